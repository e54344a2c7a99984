// The player's three windows as the system sees them in the running Mirandel: their
// frames (caption buttons, fixed or sizeable border, stay-on-top), their registration
// for dropped files while they live, and its withdrawal when the program ends.
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace winetest;

namespace {

// Copies the test saver into the run's folder under the given name and returns the copy's path,
// which is the path the list file then names.
std::string TestSaverIn(PlayerRun& run, const std::string& name) {
  const std::string path = run.File(name);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), path.c_str(), FALSE);
  return path;
}

// Manual changes only; one saver in the list, selected.
void PrepareOneSaver(PlayerRun& run) {
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
  // The list file holds a single line, the full path of the saver copy made just above.
  WriteLinesTo(run.File("myList.spls"), {TestSaverIn(run, "Frames.scr")});
}

// Only the extended-style bit is read, so the check shows whether the window is a drop target at
// this moment and nothing about how it became one.
bool AcceptsFiles(HWND wnd) { return (GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

struct PlayerWindows {
  const char* What;
  HWND Wnd;
};

// The handles are read from the run on each call, so calling this again after windows are hidden
// or shown checks the current handles.
std::vector<PlayerWindows> ThreeWindows(const PlayerRun& run) {
  return {{"control bar", run.Bar()}, {"player window", run.Player()}, {"playlist window", run.Playlist()}};
}

} // namespace

TEST(PlayerWindowStyles, EachFrameHasItsOwnBorderIconsBorderAndStayOnTop) {
  PlayerRun run("player-frames");
  PrepareOneSaver(run);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  struct Frame {
    const char* What;
    HWND Wnd;
    bool Minimize, Maximize, Sizeable, StayOnTop;
  };
  // Expected frames: only the control bar has a minimize box and a fixed border, and only the
  // player window stays on top. Every window must also have a caption and a system menu.
  const Frame frames[] = {
      {"control bar", run.Bar(), true, false, false, false},
      {"player window", run.Player(), false, true, true, true},
      {"playlist window", run.Playlist(), false, true, true, false},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.What);
    // GetWindowLongA returns a signed LONG. The cast lets the masks compare as unsigned, and a
    // failure prints the whole style in hex.
    const auto style = static_cast<DWORD>(GetWindowLongA(f.Wnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongA(f.Wnd, GWL_EXSTYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, f.Minimize) << std::hex << style;
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, f.Maximize) << std::hex << style;
    EXPECT_EQ((style & WS_THICKFRAME) != 0, f.Sizeable) << std::hex << style;
    EXPECT_EQ((exStyle & WS_EX_TOPMOST) != 0, f.StayOnTop) << std::hex << exStyle;
  }
}

TEST(PlayerWindowStyles, TheThreeWindowsAcceptDroppedFilesWhileTheyLive) {
  PlayerRun run("player-drop-registration");
  PrepareOneSaver(run);
  ASSERT_TRUE(run.Start());
  // This check comes before the selection wait, so the registration must already be there right
  // after start-up.
  for (const auto& w : ThreeWindows(run)) EXPECT_TRUE(AcceptsFiles(w.Wnd)) << w.What << " at start";
  ASSERT_TRUE(run.WaitForSelection());
  // Hidden and shown again, resized, a preview started: still the same windows, still
  // drop targets.
  PostMessageA(run.Playlist(), WM_CLOSE, 0, 0);
  // The playlist must end up hidden rather than destroyed: the same handle is shown again further
  // down and checked again.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Playlist()); }, 5000));
  for (const auto& w : ThreeWindows(run)) EXPECT_TRUE(AcceptsFiles(w.Wnd)) << w.What << " with the playlist hidden";
  HWND playlistButton = nullptr;
  // Only the bar's direct children are scanned, for the exact text "Playlist..."; if several
  // match, the last one wins.
  for (HWND c = GetWindow(run.Bar(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (WindowText(c) == "Playlist...") playlistButton = c;
  ASSERT_NE(playlistButton, nullptr);
  PostMessageA(playlistButton, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(run.Playlist()) != FALSE; }, 5000));
  SetWindowPos(run.Player(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const SIZE client = ClientSize(run.Player());
  // The wait ends once the first size item reads the player's new client size, for example a
  // client of 292 by 173 gives "292 x 173".
  ASSERT_TRUE(WaitUntil([&] { return run.SizeItem0() == std::to_string(client.cx) + " x " + std::to_string(client.cy); },
                        5000));
  for (const auto& w : ThreeWindows(run)) EXPECT_TRUE(AcceptsFiles(w.Wnd)) << w.What << " after a preview start";
}

// Mirandel's own start-up and end with a watch on its windows: each of the three writes
// whether it still accepted dropped files when its WM_DESTROY came.
TEST(PlayerWindowStyles, TheDropRegistrationsAreWithdrawnBeforeTheWindowsGoAtTheProgramsEnd) {
  struct Ending {
    const char* What;
    bool ThroughPlayerWindow;
  };
  // Each ending gets a fresh run, so one ending's log cannot leak into the other's.
  for (const Ending& e : {Ending{"the bar closed", false}, Ending{"the player window closed", true}}) {
    SCOPED_TRACE(e.What);
    PlayerRun run("player-destroy-events");
    // The watch program is copied over the run's program before Start, so it is the one that
    // starts and writes destroyed.log.
    ASSERT_TRUE(CopyFileA(ProgramPath("MirandelDestroyWatch.exe").c_str(), run.Program().c_str(), FALSE));
    PrepareOneSaver(run);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForSelection());
    if (e.ThroughPlayerWindow) {
      PostMessageA(run.Player(), WM_CLOSE, 0, 0);
      // Closing the player window has to end the whole process within 15 seconds.
      ASSERT_TRUE(run.Process().Wait(15000).has_value());
    } else {
      ASSERT_TRUE(run.Close());
    }
    std::vector<std::string> ends = ReadLinesOf(run.File("destroyed.log"));
    // The three windows may be destroyed in any order, so the lines are sorted first; the expected
    // list is already alphabetical and names each window class exactly once.
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<std::string>{"TForm1 withdrawn", "TfrmKRBActive withdrawn",
                                              "TfrmKRBOptions withdrawn"}));
  }
}
