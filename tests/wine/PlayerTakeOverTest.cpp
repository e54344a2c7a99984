// How Mirandel takes a saver's window over where it shows it as a pop-up over the panel
// (under Wine). A saver that draws once, through a device context it keeps, as soon as
// its window is made (or at its first timer tick) and never repaints, is seen in the
// player window at every one of its starts: two copies of the draw-once saver, each of
// its own colour, are chosen in turn from the list. A saver whose window becomes the
// panel's child only after it was made, gets its place once more, or sends the panel no
// creation notice, is seen over the panel too.
#include "MirandelSession.h"
#include "PlayerRun.h"
#include "fixtures/DrawOnceColours.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

using namespace winetest;

namespace {

constexpr int kStarts = 10;
// Long enough for a slow start on a busy machine; a picture that was lost never comes.
constexpr DWORD kPictureWaitMs = 3000;

// One environment setting for the player of a test (which hands it to its savers).
class ScopedSetting {
public:
  ScopedSetting(const char* name, const char* value) : FName(name) {
    char old[64] = {};
    const DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
    if (n > 0 && n < sizeof old) FOld = old;
    SetEnvironmentVariableA(name, value);
  }
  ~ScopedSetting() { SetEnvironmentVariableA(FName, FOld ? FOld->c_str() : nullptr); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
  const char* FName;
  std::optional<std::string> FOld;
};

// A player run whose savers are ended with it, so that a failure leaves nothing behind.
class SaverRun : public PlayerRun {
public:
  using PlayerRun::PlayerRun;
  ~SaverRun() {
    if (Process().Running()) Close();
    mirandel_test::EndProcessesIn(Folder());
  }
  SaverRun(const SaverRun&) = delete;
  SaverRun& operator=(const SaverRun&) = delete;
};

std::uint32_t DibPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

double ShareOf(const Capture& c, std::uint32_t pixel) {
  std::size_t n = 0;
  for (std::uint32_t p : c.Pixels)
    if (p == pixel) ++n;
  return c.Pixels.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(c.Pixels.size());
}

// The player window shows the saver's colour over (nearly) all of its panel.
bool ShowsColour(HWND player, COLORREF colour) {
  return ShareOf(CaptureScreen(ClientScreenRect(player)), DibPixel(colour)) > 0.95;
}

void ChooseEntry(HWND list, int entry) {
  const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const LPARAM at = MAKELPARAM(20, entry * h + h / 2);
  PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(list, WM_LBUTTONUP, 0, at);
}

struct DrawMoment {
  const char* Label;
  const char* When; // DRAWONCE_AT
};

class PlayerFirstPicture : public ::testing::TestWithParam<DrawMoment> {};

struct LateWindow {
  const char* Label;
  const char* How; // QUITONLY_WINDOW
};

class PlayerLateWindow : public ::testing::TestWithParam<LateWindow> {};

// The quit-only saver's colour.
constexpr COLORREF kQuitOnlyColour = RGB(160, 0, 160);

} // namespace

TEST_P(PlayerFirstPicture, ASaverThatDrawsOnceIsSeenAtEveryStart) {
  ScopedSetting moment("DRAWONCE_AT", GetParam().When);
  SaverRun run(std::string("player-first-picture-") + GetParam().Label);
  std::vector<std::string> savers;
  for (const draw_once::NamedColour& copy : draw_once::kCopies) {
    savers.push_back(run.File(copy.FileName));
    ASSERT_TRUE(CopyFileA(ProgramPath("DrawOnceSaver.scr").c_str(), savers.back().c_str(), FALSE));
  }
  // Changes by hand only, the first entry chosen, the playlist window shown.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), savers);
  ASSERT_TRUE(run.Start());
  // A size of its own before the first start: from here on every start follows its
  // choice by the 500 ms restart.
  SetWindowPos(run.Player(), nullptr, 0, 0, 330, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  std::ostringstream lost;
  int shown = 0;
  DWORD lastPid = 0;
  for (int start = 0; start < kStarts; ++start) {
    const draw_once::NamedColour& copy = draw_once::kCopies[start % 2];
    if (start > 0) ChooseEntry(run.SaverList(), start % 2);
    DWORD pid = 0;
    ASSERT_TRUE(WaitUntil([&] {
      const auto pids = ProcessesNamed(copy.FileName);
      pid = pids.size() == 1 ? pids.front() : 0;
      return pid != 0 && pid != lastPid;
    }, 15000)) << "start " << start << ": " << copy.FileName << " did not start";
    lastPid = pid;
    if (WaitUntil([&] { return ShowsColour(run.Player(), copy.Colour); }, kPictureWaitMs, 50)) {
      ++shown;
    } else {
      lost << " " << start;
      SavePng(OutputDir() + "\\player-first-picture-" + GetParam().Label + "-" + std::to_string(start) + ".png",
              CaptureScreen(ClientScreenRect(run.Player())));
    }
  }
  EXPECT_EQ(shown, kStarts) << "the saver's only picture was lost at the starts" << lost.str();
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayerFirstPicture,
                         ::testing::Values(DrawMoment{"AsItsWindowIsMade", "made"},
                                           DrawMoment{"AtItsFirstTimerTick", "tick"}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST_P(PlayerLateWindow, TheSaversWindowLiesOverThePanelAndShowsItsPicture) {
  ScopedSetting how("QUITONLY_WINDOW", GetParam().How);
  SaverRun run(std::string("player-late-window-") + GetParam().Label);
  const std::string saver = run.File("QuitOnlySaver.scr");
  ASSERT_TRUE(CopyFileA(ProgramPath("QuitOnlySaver.scr").c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("QuitOnlySaver.scr").empty(); }, 15000));
  const DWORD pid = ProcessesNamed("QuitOnlySaver.scr").front();
  const RECT panel = ClientScreenRect(run.Player());
  EXPECT_TRUE(WaitUntil([&] {
    for (HWND w : ProcessWindows(pid))
      if (RECT r = ScreenRectOf(w); IsWindowVisible(w) && GetWindow(w, GW_OWNER) == run.Player() && EqualRect(&r, &panel))
        return true;
    return false;
  }, 5000)) << "no window of the saver lies over the panel";
  EXPECT_TRUE(WaitUntil([&] { return ShowsColour(run.Player(), kQuitOnlyColour); }, 5000, 100))
      << "the player window does not show the saver's picture";
  SavePng(OutputDir() + "\\player-late-window-" + GetParam().Label + ".png", CaptureScreen(panel));
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayerLateWindow,
                         ::testing::Values(LateWindow{"MadeThePanelsChildAfterItsMaking", "attached"},
                                           LateWindow{"PlacedAgainAfterItsMaking", "placed-again"},
                                           LateWindow{"MadeWithoutCreationNotice", "no-notice"}),
                         [](const auto& info) { return std::string(info.param.Label); });
