// The control bar of the real Mirandel: a player size chosen from its list, the logo
// that opens the player's page and gives way to the nudge buttons, and the saver
// buttons of the playlist window that wait for the first current saver.
#include "MirandelSession.h"
#include "PlayerRun.h"
#include "RecordedLinks.h"

#include "../../player/data/Addresses.h"

#include <gtest/gtest.h>

using namespace winetest;
using namespace mirandel_test;

namespace {

bool Shown(HWND wnd) { return (GetWindowLongA(wnd, GWL_STYLE) & WS_VISIBLE) != 0; }

HWND DescendantWithText(HWND top, const std::string& text) {
  struct Search {
    const std::string* Text;
    HWND Found;
  } s{&text, nullptr};
  EnumChildWindows(
      top,
      [](HWND w, LPARAM p) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(p);
        if (WindowText(w) == *s.Text) s.Found = w;
        return s.Found == nullptr;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.Found;
}

} // namespace

TEST(PlayerControlBar, AChosenSizeBecomesThePlayerWindowsClientAreaWithOnePreviewStart) {
  TestSaverLog log("player-bar-sizes.log");
  PlayerRun run("player-bar-sizes");
  const std::string saver = run.File("Sizes.scr");
  ASSERT_TRUE(CopyFileA(ProgramPath("TestSaver.scr").c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start(saver));
  ASSERT_TRUE(WaitUntil([&] { return log.Runs() >= 1; }, 10000));
  PumpMessages(1000);
  HWND sizes = run.SizeCombo();
  ASSERT_NE(sizes, nullptr);

  const struct {
    int item;
    SIZE client;
  } cases[] = {{4, {640, 480}}, {1, {160, 120}}, {2, {320, 240}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const int before = log.Runs();
    const RECT place = ScreenRectOf(run.Player());
    ChooseItem(sizes, c.item);
    EXPECT_TRUE(WaitUntil([&] {
      const SIZE now = ClientSize(run.Player());
      return now.cx == c.client.cx && now.cy == c.client.cy;
    }, 3000)) << ClientSize(run.Player()).cx << " x " << ClientSize(run.Player()).cy;
    const RECT frame = ScreenRectOf(run.Player());
    EXPECT_EQ(frame.left, place.left);
    EXPECT_EQ(frame.top, place.top);
    ASSERT_TRUE(WaitUntil([&] { return log.Runs() > before; }, 5000)) << "no preview start after the size change";
    PumpMessages(1500);
    EXPECT_EQ(log.Runs(), before + 1) << "one preview start for one size change";
    EXPECT_EQ(run.SizeItem0(), std::to_string(c.client.cx) + " x " + std::to_string(c.client.cy));
  }

  // Item 0 (now the size in effect) and the size in effect again change and restart nothing.
  for (int item : {0, 2}) {
    SCOPED_TRACE(item);
    const int before = log.Runs();
    ChooseItem(sizes, item);
    PumpMessages(1500);
    EXPECT_EQ(ClientSize(run.Player()).cx, 320);
    EXPECT_EQ(ClientSize(run.Player()).cy, 240);
    EXPECT_EQ(log.Runs(), before);
  }
}

TEST(PlayerControlBar, TheLogoOpensThePlayersPageAndGivesWayToTheFourNudgeButtons) {
  RecordedLinks links("mirandel-bar-logo.log");
  TempFolder folder("mirandel-bar-logo");
  const std::string saver = folder.File("Brenlow.scr");
  ASSERT_TRUE(CopyProgram("Brenlow.scr", saver));
  MirandelSession player(folder.Path());
  ASSERT_TRUE(player.Start({saver}));

  const auto images = ChildrenOfClass(player.Bar, "TImage");
  ASSERT_EQ(images.size(), 1u);
  HWND logo = images.front();
  EXPECT_TRUE(Shown(logo));
  const char* const nudges[] = {"<", "/\\", "v", ">"};
  for (const char* caption : nudges) {
    HWND button = player.BarButton(caption);
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_FALSE(Shown(button)) << caption << " shows before the logo is clicked";
  }

  const std::string opened = links.Opened([&] {
    PostMessageA(logo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(logo, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  });
  EXPECT_EQ(opened, Addresses::BarLogo);
  EXPECT_TRUE(WaitUntil([&] { return !Shown(logo); }, 3000)) << "the logo stays";
  for (const char* caption : nudges) EXPECT_TRUE(Shown(player.BarButton(caption))) << caption;
  PumpMessages(1000);
  EXPECT_EQ(links.Count(), 1u) << "one page for one click";
  EXPECT_TRUE(IsWindowVisible(player.Bar));
}

TEST(PlayerControlBar, TheSaverButtonsWaitForTheFirstCurrentSaverWhileAboutStaysUsable) {
  // Placed first, so that it is taken away only after the player has ended.
  SystemFolderSaver placed("Brenlow.scr", "MirandelBarButtons.scr");
  TempFolder folder("mirandel-bar-buttons");
  MirandelSession player(folder.Path());
  const char* const saverButtons[] = {"Configure...", "Run...", "Install..."};
  {
    // An empty list at start-up, and Win + Sys finds nothing: no saver is current.
    FoldersWithoutSavers none;
    ASSERT_TRUE(player.Start({}));
    PumpMessages(500);
    for (const char* caption : saverButtons) {
      HWND button = player.SaverButton(caption);
      ASSERT_NE(button, nullptr) << caption;
      EXPECT_FALSE(IsWindowEnabled(button)) << caption;
    }
    // The bar's About... keeps the state of the form until a saver becomes current.
    HWND about = player.BarButton("About...");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(IsWindowEnabled(about));
  }

  // The folders are back, the placed saver with them: Win + Sys makes a saver current.
  HWND winSys = DescendantWithText(player.Playlist, "Win + Sys");
  ASSERT_NE(winSys, nullptr);
  MirandelSession::Press(winSys);
  for (const char* caption : saverButtons)
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(player.SaverButton(caption)) != FALSE; }, 5000)) << caption;
  EXPECT_TRUE(IsWindowEnabled(player.BarButton("About...")));
}
