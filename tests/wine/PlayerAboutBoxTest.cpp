// The player's about box with the real player: its window, pages and texts, the links
// of the Links picture, the maker's name, the logo and the donation button (the shell's
// http handler is a recorder here), OK as its only way to close, and the bar's About...
// hidden while it shows. It keeps its page and its place from one showing to the next.
#include "MirandelSession.h"
#include "RecordedLinks.h"

#include "../../player/data/Addresses.h"
#include "../../player/data/LinksAreas.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>

using namespace winetest;
using namespace mirandel_test;

namespace {

// The visible windows of a class on the about box's page in front, largest first.
std::vector<HWND> OnPage(DWORD pid, const std::string& className) {
  return VisibleChildrenBySize(pid, VisibleTabSheet(pid), className);
}

// A tab's text, read through memory of the tab control's process.
std::string TabText(HWND tabs, int index) {
  DWORD pid = 0;
  GetWindowThreadProcessId(tabs, &pid);
  const winui::KernelHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  if (!process) return "?";
  constexpr SIZE_T kSize = 4096;
  auto* remote = static_cast<char*>(VirtualAllocEx(process.get(), nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
  if (!remote) return "?";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = remote + sizeof(TCITEMA);
  item.cchTextMax = 256;
  SIZE_T done = 0;
  WriteProcessMemory(process.get(), remote, &item, sizeof(item), &done);
  SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote));
  char text[257] = {};
  ReadProcessMemory(process.get(), remote + sizeof(TCITEMA), text, 256, &done);
  VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
  return text;
}

HWND ButtonOf(DWORD pid, HWND top, const std::string& caption) {
  for (HWND w : ProcessWindows(pid))
    if (WindowClass(w) == "Button" && WindowText(w) == caption && GetAncestor(w, GA_ROOT) == top) return w;
  return nullptr;
}

} // namespace

TEST(PlayerAboutBox, ShowsItsPagesOpensEveryLinkOfItsRoleAndKeepsItsPageBetweenShowings) {
  RecordedLinks links("mirandel-about-links.log");
  TempFolder folder("mirandel-about");
  const std::string saver = folder.File("Brenlow.scr");
  ASSERT_TRUE(CopyProgram("Brenlow.scr", saver));
  MirandelSession player(folder.Path());
  ASSERT_TRUE(player.Start({saver}));
  const DWORD pid = player.Pid();

  HWND about = player.BarButton("About...");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(IsWindowVisible(about));
  MirandelSession::Press(about);
  HWND box = FindProcessWindow(pid, "TfrmConfig", 5000);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(about); }, 2000)) << "About... hides while the box shows";

  // The window: caption, dialog frame without border icons, on top, centred, its client size.
  EXPECT_EQ(WindowText(box), "Orvanto's Mirandel - About");
  const LONG style = GetWindowLongA(box, GWL_STYLE), exStyle = GetWindowLongA(box, GWL_EXSTYLE);
  EXPECT_FALSE(style & WS_SYSMENU) << "no close box";
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  RECT client{};
  GetClientRect(box, &client);
  EXPECT_EQ(client.right, 513);
  EXPECT_EQ(client.bottom, 401);
  const RECT screen = ScreenRect(), frame = ScreenRectOf(box);
  EXPECT_NEAR(frame.left + frame.right, screen.left + screen.right, 2) << "centred";
  EXPECT_NEAR(frame.top + frame.bottom, screen.top + screen.bottom, 2) << "centred";
  HWND ok = ButtonOf(pid, box, "OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_GT(ScreenRectOf(ok).top, ScreenRectOf(box).bottom - 60) << "OK on the bottom strip";

  HWND tabs = FindProcessWindow(pid, "SysTabControl32", 1000);
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(GetWindowLongA(tabs, GWL_STYLE) & TCS_MULTILINE);
  ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(TabText(tabs, 0), "Links");
  EXPECT_EQ(TabText(tabs, 1), "About");
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);

  // Links: the picture in front, six areas over it in two rows of three.
  const auto images = OnPage(pid, "TImage");
  ASSERT_EQ(images.size(), 7u);
  const RECT picture = ScreenRectOf(images.front());
  EXPECT_EQ(picture.right - picture.left, PlayerLinksAreas::PictureWidth);
  EXPECT_EQ(picture.bottom - picture.top, PlayerLinksAreas::PictureHeight);
  struct Link {
    const char* what;
    TPictureArea area;
    const char* address;
  };
  const Link areas[] = {
      {"upper left", PlayerLinksAreas::UpperLeft, Addresses::BookProject},
      {"upper middle", PlayerLinksAreas::UpperMiddle, Addresses::Gallery1},
      {"upper right", PlayerLinksAreas::UpperRight, Addresses::Gallery2},
      {"lower left", PlayerLinksAreas::LowerLeft, Addresses::OtherProgram},
      {"lower middle", PlayerLinksAreas::LowerMiddle, Addresses::Gallery3},
      {"lower right", PlayerLinksAreas::LowerRight, Addresses::Gallery4},
  };
  for (const Link& l : areas) {
    const POINT at{picture.left + l.area.Left + l.area.Width / 2, picture.top + l.area.Top + l.area.Height / 2};
    EXPECT_EQ(links.Opened([&] { ClickAt(at); }), l.address) << l.what;
  }

  // About: the framed text, the maker's name over its line, the logo, Donate...
  SendMessageA(tabs, TCM_SETCURFOCUS, 1, 0);
  PumpMessages(300);
  const auto edits = OnPage(pid, "Edit");
  ASSERT_EQ(edits.size(), 1u);
  char buffer[4096] = {};
  SendMessageA(edits[0], WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
  const std::string text = buffer;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13) << "fourteen lines";
  for (const char* line : {"\r\nOrvanto's Mirandel\r\n", "\r\nV e r s i o n\r\n3.00\r\n", "\r\nT y p e\r\nFreeware\r\n",
                           "\r\nC o d i n g ,   D e s i g n\r\nOrvanto\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  const LONG editStyle = GetWindowLongA(edits[0], GWL_STYLE);
  EXPECT_TRUE(editStyle & ES_READONLY);
  EXPECT_TRUE(editStyle & ES_CENTER);
  EXPECT_FALSE(GetWindowLongA(edits[0], GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(OnPage(pid, "TShape").size(), 1u);
  const auto names = OnPage(pid, "TLabel");
  ASSERT_EQ(names.size(), 1u);
  const RECT name = ScreenRectOf(names[0]), edit = ScreenRectOf(edits[0]);
  EXPECT_TRUE(name.left > edit.left && name.right < edit.right && name.top > edit.top && name.bottom < edit.bottom)
      << "the name lies on the text";
  const auto logo = OnPage(pid, "TImage");
  ASSERT_EQ(logo.size(), 1u);
  const RECT logoRect = ScreenRectOf(logo[0]);
  EXPECT_EQ(logoRect.right - logoRect.left, 100);
  EXPECT_EQ(logoRect.bottom - logoRect.top, 100);
  for (HWND w : {names[0], logo[0]})
    EXPECT_EQ(links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(w))); }), Addresses::MakerHome);
  HWND donate = ButtonOf(pid, box, "Donate...");
  ASSERT_NE(donate, nullptr);
  EXPECT_EQ(links.Opened([&] { MirandelSession::Press(donate); }), Addresses::Donation);
  EXPECT_TRUE(IsWindowVisible(box)) << "links leave the box open";

  // OK hides it and brings About... back; the next showing keeps its place and its page.
  SetWindowPos(box, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages(200);
  const RECT moved = ScreenRectOf(box);
  MirandelSession::Press(ok);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(box); }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(about) != FALSE; }, 3000));
  EXPECT_TRUE(IsWindow(box)) << "OK only hides the box";
  MirandelSession::Press(about);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(about); }, 2000));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(OnPage(pid, "Edit").size(), 1u) << "the About page in front";
  const RECT again = ScreenRectOf(box);
  EXPECT_TRUE(EqualRect(&again, &moved));
  EXPECT_EQ(FindProcessWindow(pid, "TfrmConfig", 100), box) << "one about box";
}
