// The program's end in each order a user can cause it, run with Mirandel's own start-up
// built with a check on freed memory (MirandelFreedFormsCheck): the forms are freed at
// the end, the last made first, and the windows that are still there go on receiving
// messages (an activation, a change of place) while the others go. The process ends by
// itself with exit code 0, shows no error box on the way and reads no freed form.
#include "MirandelSession.h"
#include "PlayerRun.h"

#include <gtest/gtest.h>

using namespace winetest;

namespace {

// What ends the program: a close of the bar, of the player window or of the taskbar
// button (the application window, which closes the bar), or "Mirandel shutdown".
enum class Ending { Bar, PlayerWindow, TaskbarButton, Shutdown };
// The window that is active when the end comes: the system's choice after the last step,
// or one the user clicked (the one whose close button is pressed, or any other before
// the taskbar button's Close).
enum class Active { AsLeft, Bar, PlayerWindow, PlaylistWindow };

struct EndCase {
  const char* Label;
  bool RunFullScreenFirst; // Run... of the current saver, ended by a key, before the end
  Active Activated;
  Ending How;
};

std::string TestSaverIn(PlayerRun& run, const std::string& name) {
  const std::string path = run.File(name);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), path.c_str(), FALSE);
  return path;
}

// The leftmost button of the playlist window with this caption: for "Run..." the saver's
// own, not the wallpaper group's.
HWND PlaylistButton(PlayerRun& run, const std::string& caption) {
  HWND found = nullptr;
  for (HWND w : ProcessWindows(run.Process().Pid()))
    if (WindowClass(w) == "Button" && GetAncestor(w, GA_ROOT) == run.Playlist() && WindowText(w) == caption &&
        (!found || ScreenRectOf(w).left < ScreenRectOf(found).left))
      found = w;
  return found;
}

// Run... of the current saver; the full-screen run is ended by a key, and the player
// answers again once it has waited for it.
::testing::AssertionResult RunFullScreenAndEndIt(PlayerRun& run) {
  HWND button = PlaylistButton(run, "Run...");
  if (!button || !IsWindowEnabled(button)) return ::testing::AssertionFailure() << "no Run... to press";
  PostMessageA(button, BM_CLICK, 0, 0);
  HWND full = nullptr;
  if (!WaitUntil([&] {
        const auto windows = mirandel_test::FullScreenWindows({run.Process().Pid()});
        full = windows.empty() ? nullptr : windows.front();
        return full != nullptr;
      }, 15000, 50))
    return ::testing::AssertionFailure() << "no full-screen run";
  // The saver watches its input from its activation on: the key is pressed until it ends.
  if (!WaitUntil([&] {
        PostMessageA(full, WM_KEYDOWN, VK_SPACE, 0);
        return !IsWindow(full);
      }, 10000, 500))
    return ::testing::AssertionFailure() << "the full-screen run does not end";
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(run.Bar(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer))
    return ::testing::AssertionFailure() << "the player does not answer after the run";
  return ::testing::AssertionSuccess();
}

// Starts the player with one saver, brings it to the case's end and checks how it ends.
void EndAndCheck(const EndCase& c) {
  SCOPED_TRACE(c.Label);
  PlayerRun run(std::string("player-end-") + c.Label);
  ASSERT_TRUE(CopyFileA(ProgramPath("MirandelFreedFormsCheck.exe").c_str(), run.Program().c_str(), FALSE));
  // Changed by hand only; the playlist window shown.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), {TestSaverIn(run, "Ending.scr")});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  // The preview runs: the end finds every window the player has in use.
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Ending.scr").empty(); }, 10000));
  if (c.RunFullScreenFirst) {
    ASSERT_TRUE(RunFullScreenAndEndIt(run));
  }

  HWND activated = nullptr;
  switch (c.Activated) {
  case Active::AsLeft: break;
  case Active::Bar: activated = run.Bar(); break;
  case Active::PlayerWindow: activated = run.Player(); break;
  case Active::PlaylistWindow: activated = run.Playlist(); break;
  }
  if (activated) {
    SetForegroundWindow(activated);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == activated; }, 3000));
  }

  TestProcess shutdown;
  switch (c.How) {
  case Ending::Bar: PostMessageA(run.Bar(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
  case Ending::PlayerWindow: PostMessageA(run.Player(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
  case Ending::TaskbarButton: PostMessageA(GetWindow(run.Bar(), GW_OWNER), WM_CLOSE, 0, 0); break;
  case Ending::Shutdown:
    ASSERT_TRUE(shutdown.Start("\"" + ProgramPath("Mirandel.exe") + "\" shutdown"));
    break;
  }
  bool errorBox = false;
  std::optional<DWORD> exitCode;
  WaitUntil([&] {
    for (HWND w : ProcessWindows(run.Process().Pid()))
      if (WindowClass(w) == "#32770" && IsWindowVisible(w)) errorBox = true;
    exitCode = run.Process().Wait(0);
    return exitCode.has_value();
  }, 20000, 50);
  EXPECT_FALSE(errorBox) << "an error box showed at the program's end";
  ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
  EXPECT_EQ(*exitCode, 0u) << std::hex << *exitCode;
  EXPECT_EQ(ReadLinesOf(run.File("freed.log")), std::vector<std::string>{}) << "a freed form was read";
  if (c.How == Ending::Shutdown) {
    EXPECT_EQ(shutdown.Wait(15000), std::optional<DWORD>(0));
  }
}

} // namespace

TEST(PlayerEnd, ClosingTheBarOrThePlayerWindowEndsWithExitCodeZeroAndReadsNoFreedForm) {
  for (const EndCase& c : {EndCase{"bar", false, Active::Bar, Ending::Bar},
                           EndCase{"player-window", false, Active::PlayerWindow, Ending::PlayerWindow}})
    EndAndCheck(c);
}

TEST(PlayerEnd, TheTaskbarButtonsCloseEndsWithExitCodeZeroWhicheverWindowIsActive) {
  for (const EndCase& c :
       {EndCase{"taskbar-player-window-active", false, Active::PlayerWindow, Ending::TaskbarButton},
        EndCase{"taskbar-playlist-active", false, Active::PlaylistWindow, Ending::TaskbarButton}})
    EndAndCheck(c);
}

TEST(PlayerEnd, ShutdownEndsThePlayerWithExitCodeZero) {
  EndAndCheck(EndCase{"shutdown", false, Active::AsLeft, Ending::Shutdown});
}

TEST(PlayerEnd, ClosingAfterAFullScreenRunEndsWithExitCodeZeroAndReadsNoFreedForm) {
  for (const EndCase& c : {EndCase{"run-then-taskbar", true, Active::AsLeft, Ending::TaskbarButton},
                           EndCase{"run-then-bar", true, Active::Bar, Ending::Bar},
                           EndCase{"run-then-player-window", true, Active::PlayerWindow, Ending::PlayerWindow}})
    EndAndCheck(c);
}
