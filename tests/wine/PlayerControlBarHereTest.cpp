// The control bar in the test's own process, where the program's shell call can be
// recorded as it is made: the logo's owner, verb, address and show state; and the saver
// buttons and About... as the current saver changes.
#include "MirandelSession.h"
#include "PlayerFormsHere.h"
#include "ShellExecuteRecorder.h"

#include "../../player/data/Addresses.h"

#include <gtest/gtest.h>

using namespace winetest;
using namespace mirandel_test;

namespace {

bool Shown(winui::TControl& control) { return (GetWindowLongA(control.Handle(), GWL_STYLE) & WS_VISIBLE) != 0; }
bool Usable(winui::TControl& control) { return IsWindowEnabled(control.Handle()) != FALSE; }

class ControlBarHere : public ::testing::Test {
protected:
  static void SetUpTestSuite() { CreatePlayerFormsHere(); }
};

} // namespace

TEST_F(ControlBarHere, TheLogoAsksTheShellToOpenThePlayersPageForTheBarAndGivesWayToTheNudgeButtons) {
  ASSERT_TRUE(RecordShellExecuteCalls());
  player::ControlBar& bar = *player::controlBar;
  ShellCalls().clear();
  HWND logo = bar.Logo.Handle();
  SendMessageA(logo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageA(logo, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  ASSERT_EQ(ShellCalls().size(), 1u);
  const TShellCall& c = ShellCalls().front();
  EXPECT_EQ(c.owner, bar.Handle());
  EXPECT_EQ(c.verb, "open");
  EXPECT_EQ(c.file, Addresses::BarLogo);
  EXPECT_FALSE(c.parameters);
  EXPECT_FALSE(c.directory);
  EXPECT_EQ(c.show, SW_SHOW);
  EXPECT_FALSE(Shown(bar.Logo));
  for (winui::TButton* b : {&bar.NudgeLeftButton, &bar.NudgeUpButton, &bar.NudgeDownButton, &bar.NudgeRightButton})
    EXPECT_TRUE(Shown(*b)) << b->Caption();
}

TEST_F(ControlBarHere, TheSaverButtonsNeedADotInTheCurrentSaverAndAboutFollowsConfigure) {
  player::PlaylistWindow& list = *player::playlistWindow;
  player::ControlBar& bar = *player::controlBar;
  const struct {
    const char* path;
    bool usable;
  } cases[] = {
      {"C:\\savers\\Lines.scr", true}, {"C:\\savers\\Lines", false}, {"C:\\saver.d\\Lines", true},
      {"", false},                     {".", true},                  {"Lines", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    bar.SetCurrentSaverText(c.path);
    for (winui::TButton* b : {&list.ConfigureButton, &list.RunButton, &list.InstallButton})
      EXPECT_EQ(Usable(*b), c.usable) << b->Caption();
  }

  // Every path the list takes ends in ".scr", so a saver that becomes current gives
  // About... the enabled state of Configure..., whatever About... had before.
  TempFolder folder("mirandel-bar-here");
  const std::string saver = folder.File("Lines.scr");
  ASSERT_TRUE(CopyProgram("Brenlow.scr", saver));
  bar.AboutButton.SetEnabled(false);
  list.ConfigureButton.SetEnabled(false);
  list.AddFile(saver);
  list.SetSelected(0);
  list.SelectAndPlay();
  EXPECT_EQ(bar.SaverFile, saver);
  EXPECT_TRUE(Usable(list.ConfigureButton));
  EXPECT_TRUE(Usable(bar.AboutButton));
  player::playerWindow->StartTimer.SetEnabled(false);
  list.ChangeTimer.SetEnabled(false);
}
