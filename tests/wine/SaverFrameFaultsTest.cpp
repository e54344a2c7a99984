// The saver frame and the savers on it, run for real: the ways a run can end (a close
// request, system keys, input to the page view), what a wrong password leaves, errors
// of the class library in a preview, and the placement from a desktop shell's window.
#include "DebugOutput.h"
#include "PasswordStandIns.h"
#include "PhotoSaverRun.h"
#include "StandInShell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

using namespace winetest;
using namespace photosaver_test;

namespace {

// The test saver's record of what happened (it writes to TESTSAVER_LOG).
class TestSaverLog {
public:
  // Each log starts empty, and the saver finds its path through the environment. The variable is
  // set in this process, so a saver started afterwards gets it when the environment is passed on.
  TestSaverLog() {
    FPath = TempFolder() + "testsaver.log";
    DeleteFileA(FPath.c_str());
    SetEnvironmentVariableA("TESTSAVER_LOG", FPath.c_str());
  }
  // Rereads the whole file on each call, so it sees lines the saver wrote since the last check; a
  // file that does not exist yet reads as empty and matches nothing.
  bool Has(const std::string& prefix) const {
    std::ifstream f(FPath);
    std::stringstream s;
    s << f.rdbuf();
    return s.str().find(prefix) != std::string::npos;
  }

private:
  std::string FPath;
};

HWND CaptureOf(HWND wnd) {
  // The size must be in cbSize before the call; a failed call gives nullptr.
  GUITHREADINFO info{sizeof(info)};
  // The capture is read from the GUI thread of the window's own thread, so this works for a window
  // of another process.
  return GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info) ? info.hwndCapture : nullptr;
}

// The visible child of the photo saver's window: the page view that has the focus.
HWND PageView(HWND saver) {
  HWND view = nullptr;
  // The last visible child in the sibling order is kept, not the first.
  for (HWND c = GetWindow(saver, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) view = c;
  return view;
}

// The system's saver-running flag, set as another saver run would leave it, and
// cleared again however the test ends.
class SaverRunningElsewhere {
public:
  SaverRunningElsewhere() { Set(true); }
  ~SaverRunningElsewhere() { Set(false); }

private:
  // SPI_SETSCREENSAVERRUNNING takes the new state in its second argument; the previous state lands
  // in previous and is not used.
  static void Set(bool running) {
    UINT previous = 0;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? 1 : 0, &previous, 0);
  }
};

class SaverFrameRun : public ::testing::Test {
protected:
  void SetUp() override {
    // Run files left by an earlier test are removed first, so that RunFile and RunFiles see only
    // this run.
    RemoveRunFiles();
    // The cursor starts at a fixed place for each test.
    MoveCursorTo(100, 100);
  }
  void TearDown() override {
    // Kill runs first, so that a saver still running cannot write run files again after they are
    // removed.
    Saver.Kill();
    RemoveRunFiles();
  }
  TestProcess Saver;
};

class PhotoSaverRun : public SaverFrameRun {
protected:
  // The three registry keys the photo saver reads are backed up for each test; the error test
  // below deletes and rewrites them.
  TKeyBackup SoundBackup{kSoundKey};
  TKeyBackup IeMainBackup{kIeMainKey};
  TKeyBackup ProductBackup{kSunmereKey};

  // Starts Sunmere and waits until its start page exists.
  HWND StartSunmere(const std::string& args) {
    // A fresh TestProcess for each start, so that looped rows do not reuse the previous row's
    // object.
    Saver = TestProcess();
    EXPECT_TRUE(Saver.Start(SaverCommand("Sunmere.scr", args)));
    HWND w = SaverWindow(Saver.Pid());
    // A run file of kind htm appears once the start page exists; until then the saver has not
    // finished starting.
    EXPECT_TRUE(WaitUntil([] { return !RunFile("htm").empty(); }, 10000));
    return w;
  }
};

} // namespace

TEST_F(SaverFrameRun, ACloseRequestRunsTheStopInPreviewAndInFullScreen) {
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "preview" : "full screen");
    TestSaverLog log;
    std::unique_ptr<HostWindow> host;
    // Only the preview row has a host; the other row uses /s, so host is never read when it is
    // null.
    if (preview) host = std::make_unique<HostWindow>(200, 150);
    Saver = TestProcess();
    ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", preview ? "/p " + host->HandleText() : "/s")));
    HWND w = FindProcessWindow(Saver.Pid(), "TTestSaver", 10000);
    ASSERT_NE(w, nullptr);
    // A close request is posted only after the saver has logged its activation, so that the stop
    // runs on a saver that is fully started.
    ASSERT_TRUE(WaitUntil([&] { return log.Has("activate"); }, 10000));
    PostMessageA(w, WM_CLOSE, 0, 0);
    // Exit code 0 in both modes, with the stop and end both logged and the saver-running flag
    // cleared.
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(log.Has("stop\n"));
    EXPECT_TRUE(log.Has("end\n"));
    EXPECT_FALSE(IsSaverRunningFlagSet());
  }
}

TEST_F(SaverFrameRun, AWrongPasswordLeavesTheCaptureWithTheSaver) {
  PasswordStandIns standIns("TestSaver.scr");
  standIns.Answer(0);
  TestSaverLog log;
  ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/s")));
  HWND w = FindProcessWindow(Saver.Pid(), "TTestSaver", 10000);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return log.Has("activate"); }, 10000));
  // The key is sent only after the watch holds the capture, so that it reaches the saver's input
  // check.
  ASSERT_TRUE(WaitUntil([&] { return CaptureOf(w) == w; }, 5000)) << "the watch takes the capture";
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  // With Answer(0) the password check fails.
  ASSERT_TRUE(WaitUntil([&] { return standIns.Recorded("VerifyCalls") == 1; }, 10000));
  // An empty result from Wait(500) means the process is still running after 500 ms.
  EXPECT_FALSE(Saver.Wait(500).has_value());
  // The check gives up the capture for its dialog, so the capture must be back with the saver
  // afterwards.
  EXPECT_TRUE(WaitUntil([&] { return CaptureOf(w) == w; }, 5000)) << "taken again after the check";
  EXPECT_TRUE(IsSaverRunningFlagSet());

  // Now the check succeeds, and a right mouse button, like a key, starts a second check that ends
  // the run with code 0.
  standIns.Answer(1);
  PostMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(standIns.Recorded("VerifyCalls"), 2u);
}

TEST_F(SaverFrameRun, AFullScreenLineSaverCoversTheShellWindow) {
  struct Row {
    const char* what;
    // nullopt builds the shell with its default placement.
    std::optional<RECT> shell; // nullopt: the shell covers the screen
  };
  // The first row places the shell at (40,30) with a size of 800 x 600.
  const Row rows[] = {{"a shell over part of the screen", RECT{40, 30, 840, 630}},
                      {"a shell over the screen", std::nullopt}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::unique_ptr<StandInShell> shell =
        r.shell ? std::make_unique<StandInShell>(*r.shell) : std::make_unique<StandInShell>();
    ASSERT_NE(shell->Window(), nullptr);
    ASSERT_NE(shell->IconView(), nullptr);
    // The expected place is read back from the shell's window, not taken from the row, because the
    // shell places itself in the nullopt row.
    const RECT expected = ScreenRectOf(shell->Window());
    if (r.shell) {
      EXPECT_EQ(expected.left, r.shell->left);
      EXPECT_EQ(expected.bottom, r.shell->bottom);
    }
    Saver = TestProcess();
    ASSERT_TRUE(Saver.Start(SaverCommand("Brenlow.scr", "/s")));
    HWND w = FindProcessWindow(Saver.Pid(), "TfrmSchoner", 10000);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(w) != FALSE; }, 5000));
    // Both position and size are compared with the shell window's, so the saver covers exactly
    // that window rather than the whole screen.
    const RECT placed = ScreenRectOf(w);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    EXPECT_EQ(placed.right - placed.left, expected.right - expected.left);
    EXPECT_EQ(placed.bottom - placed.top, expected.bottom - expected.top);
    PostMessageA(w, WM_KEYDOWN, 'A', 0);
    // Only an exit is required here, whatever its code.
    EXPECT_TRUE(Saver.Wait(10000).has_value());
    EXPECT_FALSE(IsSaverRunningFlagSet());
  }
}

TEST_F(PhotoSaverRun, SystemKeysInPreviewCloseTheWindow) {
  struct Row {
    const char* what;
    WPARAM key;
    LPARAM flags;
    bool toPageView;
  };
  // Bit 29 of a key message's lParam is the context code, set while Alt is held; the 1 in the low
  // bits is the repeat count.
  constexpr LPARAM kAltHeld = 1 << 29;
  const Row rows[] = {
      {"Alt+X to the window", 'X', 1 | kAltHeld, false},
      {"F10 to the window", VK_F10, 1, false},
      {"Alt+X to the page view", 'X', 1 | kAltHeld, true},
      {"F10 to the page view", VK_F10, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    HostWindow host(160, 120);
    HWND w = StartSunmere("/p " + host.HandleText());
    ASSERT_NE(w, nullptr);
    // Each key is sent once to the saver window itself and once to the page view inside it, which
    // has the focus.
    HWND target = r.toPageView ? PageView(w) : w;
    ASSERT_NE(target, nullptr);
    PostMessageA(target, WM_SYSKEYDOWN, r.key, r.flags);
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    // No run file is left, so the stop ran before the process exited.
    EXPECT_TRUE(RunFiles().empty()) << "the stop ran";
  }
}

TEST_F(PhotoSaverRun, AKeyToThePageViewInFullScreenStartsTheCheck) {
  PasswordStandIns standIns("Sunmere.scr");
  standIns.Answer(0);
  HWND w = StartSunmere("/s");
  ASSERT_NE(w, nullptr);
  HWND view = PageView(w);
  ASSERT_NE(view, nullptr);
  // Gives the full-screen saver 300 ms of messages before the key, so that its input watch is
  // running.
  PumpMessages(300);
  PostMessageA(view, WM_KEYDOWN, VK_SPACE, 1);
  ASSERT_TRUE(WaitUntil([&] { return standIns.Recorded("VerifyCalls") == 1; }, 10000));
  // The htm run file is still there, so the wrong password did not stop the saver.
  EXPECT_FALSE(Saver.Wait(500).has_value()) << "a wrong password keeps the saver";
  EXPECT_FALSE(RunFile("htm").empty());

  standIns.Answer(1);
  PostMessageA(view, WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(standIns.Recorded("VerifyCalls"), 2u);
  EXPECT_TRUE(RunFiles().empty());
}

TEST_F(PhotoSaverRun, TheStopInPreviewLeavesTheSaverRunningFlagAlone) {
  // The flag is set as though another saver were running, and cleared again when the test ends.
  SaverRunningElsewhere running;
  ASSERT_TRUE(IsSaverRunningFlagSet());
  HostWindow host(160, 120);
  HWND w = StartSunmere("/p " + host.HandleText());
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, 'X', 0);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(RunFiles().empty()) << "the stop ran";
  // A preview's stop does not touch the system's saver-running flag, so it stays set.
  EXPECT_TRUE(IsSaverRunningFlagSet());
}

TEST_F(PhotoSaverRun, InPreviewAClassLibraryErrorGoesToTheDebuggerOutputAndTheRunGoesOn) {
  struct Row {
    const char* what;
    std::function<void()> arrange;
    std::size_t reports; // at the start, and then in all
    // The count of reports by the time the saver is closed; the sound row reports again later in
    // the run.
    std::size_t reportsInAll;
  };
  const Row rows[] = {
      {"a navigation sound that is no text",
       [] { RegWriteDword(kSoundKey, "", 5); },
       1, 2},
      {"a transition setting that is no number",
       [] { RegWriteString(kSunmereKey, "Effect", "7"); },
       1, 1},
  };
  DebugOutput debugOutput;
  ASSERT_TRUE(debugOutput.Listening());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row starts without run files and without either registry key, so only this row's
    // arrange changes the settings.
    RemoveRunFiles();
    RegDeleteTree(kSoundKey);
    RegDeleteTree(kSunmereKey);
    r.arrange();
    HostWindow host(160, 120);
    HWND w = StartSunmere("/p " + host.HandleText());
    ASSERT_NE(w, nullptr);
    // Waits until at least the row's starting count of reports from this process has arrived.
    EXPECT_TRUE(WaitUntil([&] { return debugOutput.Of(Saver.Pid()).size() >= r.reports; }, 5000));
    // "#32770" is the dialog class, so no error dialog may appear.
    EXPECT_EQ(FindProcessWindow(Saver.Pid(), "#32770", 1000), nullptr) << "no message box";
    // The run goes on: the first photo comes.
    EXPECT_TRUE(WaitUntil([] { return !RunFile("jpg").empty(); }, 10000));
    PostMessageA(w, WM_KEYDOWN, 'X', 0);
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(RunFiles().empty());
    const auto reports = debugOutput.Of(Saver.Pid());
    // After the stop the exact total must match, and every report must have text.
    EXPECT_EQ(reports.size(), r.reportsInAll);
    for (const auto& text : reports) EXPECT_FALSE(text.empty());
  }
}
