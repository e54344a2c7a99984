// Brenlow.scr under Wine: the preview in a host window, the full-screen run over
// what the screen showed, its end on input, and the links dialog of /c.
#include "BrenlowScreen.h"

#include <gtest/gtest.h>

using namespace winetest;
using namespace brenlowtest;

namespace {

// Tallies of a capture's pixels: those matching the pattern at their place, those in a line
// colour, and everything else.
struct ScreenCount {
  std::size_t pattern = 0, line = 0, other = 0;
};

// Each pixel is counted once. A pixel is compared first with the colour the pattern has at that
// very x, y, so a pattern colour in the wrong cell counts as other.
ScreenCount Classify(const Capture& c, const std::set<std::uint32_t>& lineColors) {
  ScreenCount n;
  for (int y = 0; y < c.Height; ++y)
    for (int x = 0; x < c.Width; ++x) {
      const std::uint32_t px = c.At(x, y);
      if (px == PatternWindow::At(x, y)) ++n.pattern;
      else if (lineColors.count(px)) ++n.line;
      else ++n.other;
    }
  return n;
}

} // namespace

TEST(Brenlow, PreviewIsEmbeddedAndKeysOrClicksChangeNothing) {
  HostWindow host(152, 112);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand("Brenlow.scr", "/p " + host.HandleText())));
  HWND w = FindProcessWindow(saver.Pid(), "TfrmSchoner", 10000);
  ASSERT_NE(w, nullptr);
  // Gathers the saver window's parent, its style, its top-left corner in the host's client
  // coordinates, and whether its width and height equal the host's.
  auto placement = [&] {
    RECT wr, hr;
    GetWindowRect(w, &wr);
    GetWindowRect(host.Handle(), &hr);
    POINT origin{wr.left, wr.top};
    ScreenToClient(host.Handle(), &origin);
    return std::make_tuple(GetAncestor(w, GA_PARENT), static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE)), origin.x,
                           origin.y, wr.right - wr.left == hr.right - hr.left, wr.bottom - wr.top == hr.bottom - hr.top);
  };
  // The style must be exactly WS_CHILD | WS_VISIBLE, with no other bit set.
  const auto expected = std::make_tuple(host.Handle(), static_cast<DWORD>(WS_CHILD | WS_VISIBLE), 0L, 0L, true, true);
  EXPECT_EQ(placement(), expected);
  // The preview does not set the system's saver-running flag.
  EXPECT_FALSE(IsSaverRunningFlagSet());

  for (UINT msg : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEMOVE}) {
    SCOPED_TRACE(msg);
    // 'A' is the key code for WM_KEYDOWN, and 0 for the others; 40,40 serves as the mouse
    // position.
    PostMessageA(w, msg, msg == WM_KEYDOWN ? 'A' : 0, MAKELPARAM(40, 40));
    // After each message the saver still runs 300 ms later, and its placement is unchanged.
    EXPECT_FALSE(saver.Wait(300).has_value());
    EXPECT_EQ(placement(), expected);
  }

  // WM_QUIT ends the process's message loop, after which it must exit with code 0.
  PostMessageA(w, WM_QUIT, 0, 0);
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
}

TEST(Brenlow, FullScreenDrawsLinesOverWhatTheScreenShowedAndNeverErases) {
  PatternWindow pattern;
  const RECT screen = ScreenRect();
  const std::set<std::uint32_t> lineColors = LineColors();
  // The two pattern colours must not be line colours, or Classify could not tell the pattern from
  // a line.
  for (std::uint32_t c : {PatternWindow::kDark, PatternWindow::kGrey}) ASSERT_EQ(lineColors.count(c), 0u);
  const ScreenCount before = Classify(CaptureScreen(screen), lineColors);
  // Before the saver starts, every pixel must match the pattern.
  ASSERT_EQ(before.line + before.other, 0u) << "the pattern is not on the screen";

  SetCursorPos(10, 10);
  PumpMessages(300); // Wine moves the cursor asynchronously; a late move would end the saver
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand("Brenlow.scr", "/s")));
  HWND w = FindProcessWindow(saver.Pid(), "TfrmSchoner", 10000);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(w) != FALSE; }, 5000));
  RECT wr;
  GetWindowRect(w, &wr);
  EXPECT_TRUE(EqualRect(&wr, &screen)) << "no shell window here: the whole virtual screen";
  EXPECT_TRUE(IsSaverRunningFlagSet());

  PumpMessages(1000);
  ASSERT_TRUE(saver.Running());
  const Capture first = CaptureScreen(screen);
  SavePng(OutputDir() + "\\brenlow-fullscreen-1s.png", first);
  const ScreenCount n1 = Classify(first, lineColors);
  EXPECT_EQ(n1.other, 0u) << "every pixel shows the pattern or a line";
  // More than 2000 pixels must be in a line colour after one second.
  EXPECT_GT(n1.line, 2000u) << "lines drawn within a second";
  // More than a fifth of all pixels still match the pattern.
  EXPECT_GT(n1.pattern, first.Pixels.size() / 5) << "the pattern stays where no line went";

  PumpMessages(1000);
  const Capture second = CaptureScreen(screen);
  const ScreenCount n2 = Classify(second, lineColors);
  EXPECT_EQ(n2.other, 0u);
  EXPECT_GT(n2.line, n1.line) << "the drawing goes on";
  // Counts the pixels that held a line colour in the first capture but not in the second.
  std::size_t erased = 0;
  for (int y = 0; y < first.Height; ++y)
    for (int x = 0; x < first.Width; ++x)
      if (lineColors.count(first.At(x, y)) && !lineColors.count(second.At(x, y))) ++erased;
  EXPECT_EQ(erased, 0u) << "a line pixel went back to the pattern";

  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_FALSE(IsSaverRunningFlagSet());
}

TEST(Brenlow, FullScreenEndsOnInput) {
  struct Input {
    const char* what;
    UINT msg;
    WPARAM wp;
    POINT cursor;
  };
  const Input inputs[] = {
      {"key", WM_KEYDOWN, VK_SPACE, {100, 100}},
      {"click", WM_LBUTTONDOWN, MK_LBUTTON, {100, 100}},
      {"mouse moved by 6 pixels", WM_MOUSEMOVE, 0, {106, 100}},
  };
  for (const Input& in : inputs) {
    SCOPED_TRACE(in.what);
    // Each input gets a fresh saver, started with the cursor at a known spot so that the later
    // move can be measured against it.
    SetCursorPos(100, 100);
    PumpMessages(200);
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand("Brenlow.scr", "/s")));
    HWND w = FindProcessWindow(saver.Pid(), "TfrmSchoner", 10000);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(w) != FALSE; }, 5000));
    PumpMessages(500);
    EXPECT_TRUE(IsSaverRunningFlagSet());
    // For the mouse case the cursor ends 6 pixels right of where the saver started. The posted
    // message's own lParam is 0.
    SetCursorPos(in.cursor.x, in.cursor.y);
    PumpMessages(200);
    PostMessageA(w, in.msg, in.wp, 0);
    EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_FALSE(IsSaverRunningFlagSet());
  }
}
