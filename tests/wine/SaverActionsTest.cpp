// The playlist window's saver actions with the real player and the real savers:
// Configure... opens the saver's settings dialog beside the running preview, Run... runs
// the saver full screen while the player waits and brings the preview back, Install...
// hands the path to the display control panel's installer (the tests' stand-in).
#include "MirandelSession.h"
#include "StandInDesk.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace winetest;
using namespace mirandel_test;

namespace {

// The top-level windows of this class that a program of this path shows.
std::vector<HWND> WindowsOf(const std::string& className, const std::string& program) {
  // Walks every top-level window from the top of the z-order down, so the result lists matches
  // front to back; the program path is compared without regard to case.
  std::vector<HWND> found;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (WindowClass(w) == className && IsWindowVisible(w) && _stricmp(ImagePathOf(w).c_str(), program.c_str()) == 0)
      found.push_back(w);
  return found;
}

// Polls WindowsOf every 50 ms for up to ms milliseconds and keeps the frontmost match; returns
// nullptr when nothing shows in time.
HWND WaitForWindowOf(const std::string& className, const std::string& program, DWORD ms) {
  HWND found = nullptr;
  WaitUntil([&] {
    const auto windows = WindowsOf(className, program);
    found = windows.empty() ? nullptr : windows.front();
    return found != nullptr;
  }, ms, 50);
  return found;
}

// The player's own full-screen windows are left out through exceptPid; when several windows of the
// program match in one poll, the last one listed is kept.
HWND WaitForFullScreenOf(const std::string& program, DWORD exceptPid, DWORD ms) {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND w : FullScreenWindows({exceptPid}))
      if (_stricmp(ImagePathOf(w).c_str(), program.c_str()) == 0) found = w;
    return found != nullptr;
  }, ms, 50);
  return found;
}

// A saver copied to its place in the test's folder, in a subfolder when given.
std::string PlaceSaver(const TempFolder& folder, const std::string& program, const std::string& subfolder,
                       const std::string& name) {
  // The saver goes straight into the test folder, or into a subfolder of it so that the path has a
  // space in it, as with "saver folder".
  std::string dir = folder.Path();
  if (!subfolder.empty()) {
    dir += "\\" + subfolder;
    // The result is not checked: a folder that already exists serves as well, and a failure shows
    // up as the copy failing.
    CreateDirectoryA(dir.c_str(), nullptr);
  }
  const std::string path = dir + "\\" + name;
  // An empty string means the copy failed; every caller asserts on that before going on.
  return CopyProgram(program, path) ? path : std::string();
}

DWORD ProcessOf(HWND wnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  return pid;
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

} // namespace

TEST(SaverActions, ConfigureOpensTheSettingsDialogOwnedAsTheSaverSaysWhileThePreviewRunsOn) {
  struct Case {
    const char* program;
    const char* subfolder;
    const char* name;
    const char* dialogClass;
    bool ownedByForeground; // the photo saver takes the foreground window; the line saver none
  };
  // Both savers are placed under names with spaces, but only the first in a subfolder; the dialog
  // class and the owner rule differ per saver.
  const Case cases[] = {
      {"Sunmere.scr", "saver folder", "Sunmere Photos.scr", "TConfig", true},
      {"Brenlow.scr", "", "Brenlow.scr", "TfrmConfig", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("mirandel-configure");
    const std::string saver = PlaceSaver(folder, c.program, c.subfolder, c.name);
    ASSERT_FALSE(saver.empty());
    // The session is rooted in the test folder and starts with the one saver as its playlist, so
    // the preview shows that saver.
    MirandelSession player(folder.Path());
    ASSERT_TRUE(player.Start({saver}));
    HWND preview = player.WaitForPreviewOf(saver, 1000);
    ASSERT_NE(preview, nullptr);
    // Taken now so that the check after Configure... can prove the preview was not restarted under
    // a new process.
    const DWORD previewProcess = ProcessOf(preview);
    MirandelSession::Press(player.BarButton("Playlist..."));
    // Configure... is pressed only once the playlist window is in the foreground, because the
    // photo saver takes the foreground window as its dialog's owner.
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == player.Playlist; }, 5000));

    MirandelSession::Press(player.SaverButton("Configure..."));
    HWND dialog = WaitForWindowOf(c.dialogClass, saver, 15000);
    ASSERT_NE(dialog, nullptr);
    // The player must answer within 2 s while the dialog is still open; a player blocked on the
    // configure run would fail here.
    EXPECT_TRUE(player.Answers(2000)) << "Configure... does not wait for the dialog";
    // An owned dialog disables its owner, so the playlist is disabled exactly when it is the
    // owner.
    if (c.ownedByForeground) {
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), player.Playlist);
      EXPECT_FALSE(IsWindowEnabled(player.Playlist));
    } else {
      EXPECT_NE(GetWindow(dialog, GW_OWNER), player.Playlist);
      EXPECT_TRUE(IsWindowEnabled(player.Playlist));
    }
    // Gives the preview a second of messages, so that a restart caused by Configure... would have
    // time to show up in the checks below.
    PumpMessages(1000);
    // The same preview process goes on showing the saver.
    const auto previews = player.Previews();
    ASSERT_EQ(previews.size(), 1u) << "the preview goes on";
    EXPECT_EQ(ProcessOf(previews[0]), previewProcess);
    EXPECT_EQ(_stricmp(ImagePathOf(previews[0]).c_str(), saver.c_str()), 0);
  }
}

TEST(SaverActions, RunEndsThePreviewRunsTheSaverFullScreenAndBringsThePreviewBackAtTheSameSize) {
  struct Case {
    const char* subfolder;
    const char* name;
  };
  const Case cases[] = {{"", "Brenlow.scr"}, {"saver folder", "Brenlow Lines.scr"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("mirandel-run");
    const std::string saver = PlaceSaver(folder, "Brenlow.scr", c.subfolder, c.name);
    ASSERT_FALSE(saver.empty());
    MirandelSession player(folder.Path());
    ASSERT_TRUE(player.Start({saver}));
    HWND preview = player.WaitForPreviewOf(saver, 1000);
    ASSERT_NE(preview, nullptr);
    // Recorded before the run, so that the preview that comes back can be compared to the player's
    // client area as it was.
    const RECT client = player.PlayerClient();
    SetCursorPos(5, 5);
    PumpMessages(200);

    MirandelSession::Press(player.SaverButton("Run..."));
    // Run... first ends the preview; only then does the saver start full screen.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(preview); }, 10000)) << "the preview ends";
    HWND full = WaitForFullScreenOf(saver, player.Pid(), 15000);
    ASSERT_NE(full, nullptr);
    PumpMessages(500);
    // While the full-screen saver runs, the player does not answer within 300 ms, which shows it
    // is waiting for the saver's process.
    EXPECT_FALSE(player.Answers(300)) << "the player waits for the saver";
    // A key ends the run once the saver watches its input; on a busy machine that can
    // come later than the pause above, so the key is pressed again until the run ends.
    ASSERT_TRUE(WaitUntil([&] {
      // The key goes to the saver's full-screen window once every 500 ms poll until that window is
      // gone.
      PostMessageA(full, WM_KEYDOWN, VK_SPACE, 0);
      return !IsWindow(full);
    }, 10000, 500));
    // After the run ends the player answers again, within 5 s.
    EXPECT_TRUE(player.Answers(5000));

    EXPECT_NE(player.WaitForPreviewOf(saver, 15000), nullptr) << "the preview is back";
    // The returning preview must not have changed the player's size: its client area equals the
    // one recorded before Run....
    EXPECT_TRUE(SameRect(player.PlayerClient(), client));
    EXPECT_EQ(player.Previews().size(), 1u);
  }
}

TEST(SaverActions, ACurrentSaverDeletedAfterwardsStartsNothingAndThePreviewRestartsEmpty) {
  TempFolder folder("mirandel-gone");
  const std::string saver = PlaceSaver(folder, "Brenlow.scr", "", "Gone.scr");
  ASSERT_FALSE(saver.empty());
  MirandelSession player(folder.Path());
  ASSERT_TRUE(player.Start({saver}));
  HWND preview = player.WaitForPreviewOf(saver, 1000);
  ASSERT_NE(preview, nullptr);
  // The saver is moved aside after the preview started, so the player's current saver path no
  // longer leads to a file.
  CreateDirectoryA(folder.File("aside").c_str(), nullptr);
  ASSERT_TRUE(MoveFileA(saver.c_str(), folder.File("aside\\Gone.scr").c_str()));
  const std::string moved = folder.File("aside\\Gone.scr");

  MirandelSession::Press(player.SaverButton("Configure..."));
  PumpMessages(2000);
  EXPECT_TRUE(player.Answers(2000));
  // No settings dialog may appear from the moved file either: Configure... starts nothing.
  EXPECT_TRUE(WindowsOf("TfrmConfig", moved).empty());
  EXPECT_TRUE(IsWindow(preview)) << "Configure... leaves the preview alone";

  MirandelSession::Press(player.SaverButton("Run..."));
  // Run... still ends the preview before trying to start the missing saver.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(preview); }, 10000));
  EXPECT_TRUE(player.Answers(5000)) << "a failed start returns at once";
  PumpMessages(2000);
  // No full-screen window of any process except the player's may appear.
  EXPECT_TRUE(FullScreenWindows({player.Pid()}).empty());
  // The preview restarts but finds no saver at the old path, so it shows no preview window.
  EXPECT_TRUE(player.Previews().empty()) << "the restarted preview stays empty";
  EXPECT_TRUE(player.Answers(2000));
}

TEST(SaverActions, InstallHandsTheInstallerThePathUnquotedAfterItsEntryName) {
  StandInDesk desk;
  // The test needs the desk to be installed before the player starts, or Install... would have
  // nothing to reach.
  ASSERT_TRUE(desk.Installed());
  TempFolder folder("mirandel-install");
  // The path contains spaces in both the folder and the file name, so an added pair of quotes
  // would show up in the recorded line.
  const std::string saver = PlaceSaver(folder, "Brenlow.scr", "saver folder", "Brenlow Lines.scr");
  ASSERT_FALSE(saver.empty());
  MirandelSession player(folder.Path());
  ASSERT_TRUE(player.Start({saver}));

  HWND install = player.SaverButton("Install...");
  ASSERT_NE(install, nullptr);
  // Install... is expected to be enabled for a saver in the playlist.
  EXPECT_TRUE(IsWindowEnabled(install));
  MirandelSession::Press(install);
  ASSERT_TRUE(desk.WaitForLines(1, 15000));
  // Exactly one line is recorded, and it is the bare path with no quotes around it.
  EXPECT_EQ(desk.Lines(), std::vector<std::string>{saver});
  // The player does not wait for the installer and answers within 2 s.
  EXPECT_TRUE(player.Answers(2000));
}
