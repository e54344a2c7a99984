// Drop handles built by the tests read back through the system's own drop functions, and
// one delivered to a window of the test process as the shell delivers it.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "DropFiles.h"
#include "Handles.h"

using winetest::BuildDrop;

namespace {

std::vector<std::string> ReadNames(HDROP drop) {
  std::vector<std::string> names;
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileA(drop, i, nullptr, 0);
    std::string name(length + 1, '\0');
    EXPECT_EQ(DragQueryFileA(drop, i, name.data(), length + 1), length) << i;
    name.resize(length);
    names.push_back(name);
  }
  return names;
}

} // namespace

TEST(DropFiles, TheSystemReadsBackTheCountTheNamesAndThePoint) {
  struct Case {
    const char* What;
    std::vector<std::string> Names;
    POINT Point;
    bool NonClient;
  };
  const Case cases[] = {
      {"three savers", {"C:\\Savers\\Lines.scr", "C:\\some path\\x.scr", "D:\\NAME.SCR"}, {12, 34}, false},
      {"one playlist, in the frame", {"C:\\Lists\\evening.spls"}, {-3, 5}, true},
      {"a name longer than MAX_PATH", {"C:\\" + std::string(400, 'a') + ".scr", "C:\\b.spl"}, {0, 0}, false},
      {"ANSI letters beyond ASCII", {"C:\\Bildschirmschoner\\Gr\xFC\xDF" "e.scr"}, {1, 1}, false},
      {"a folder beside a file", {"C:\\Savers\\Folder.scr", "C:\\Savers\\Folder.scr\\Inner.scr"}, {7, 8}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    auto drop = BuildDrop(c.Names, c.Point, c.NonClient);
    ASSERT_TRUE(drop);
    EXPECT_EQ(DragQueryFileA(drop.Get(), 0xFFFFFFFF, nullptr, 0), c.Names.size());
    EXPECT_EQ(ReadNames(drop.Get()), c.Names);
    POINT point{};
    EXPECT_EQ(DragQueryPoint(drop.Get(), &point) != FALSE, !c.NonClient);
    EXPECT_EQ(point.x, c.Point.x);
    EXPECT_EQ(point.y, c.Point.y);
    char small[4] = "zzz"; // a short buffer gets the start of the name, ended by a zero
    EXPECT_EQ(DragQueryFileA(drop.Get(), 0, small, sizeof(small)), 3u);
    EXPECT_EQ(std::string(small), c.Names[0].substr(0, 3));
    DragFinish(drop.Release());
    EXPECT_FALSE(drop);
  }
}

namespace {

// A window of the test's own that handles the drop as the player's windows do: reads it and
// releases it. The names go to the list that the window's user data points to.
LRESULT CALLBACK DropTarget(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DROPFILES) {
    auto drop = reinterpret_cast<HDROP>(wParam);
    if (auto* received = reinterpret_cast<std::vector<std::string>*>(GetWindowLongPtrA(wnd, GWLP_USERDATA)))
      *received = ReadNames(drop);
    DragFinish(drop);
    return 0;
  }
  return DefWindowProcA(wnd, msg, wParam, lParam);
}

} // namespace

TEST(DropFiles, AWindowOfTheTestProcessReceivesTheDropAndReleasesIt) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DropTarget;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "TestDropTarget";
  RegisterClassA(&wc);
  winui::UniqueWindow wnd(CreateWindowExA(WS_EX_ACCEPTFILES, "TestDropTarget", "drop", WS_OVERLAPPEDWINDOW, 0, 0,
                                          200, 100, nullptr, nullptr, wc.hInstance, nullptr));
  ASSERT_TRUE(wnd);
  std::vector<std::string> received;
  SetWindowLongPtrA(wnd.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
  const std::vector<std::string> names{"C:\\one.scr", "C:\\two list.spls"};
  EXPECT_EQ(winetest::DeliverDrop(wnd.get(), names, {10, 10}), 0);
  EXPECT_EQ(received, names);
}
