// The saver framework under Wine: command-line dispatch, preview embedding, the
// full-screen input watch, and the Windows 95/98/Me password path with stand-in
// libraries.
#include "WineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace winetest;

namespace {

constexpr const char* kPasswordKey = "Software\\OrvantoTests\\Password";
// Wine's per-program settings for the test saver; PasswordPath sets the reported Windows version
// and the mpr override here.
constexpr const char* kAppDefaults = "Software\\Wine\\AppDefaults\\TestSaver.scr";
constexpr const char* kDesktopKey = "Control Panel\\desktop";

class SaverFrame : public ::testing::Test {
protected:
  // The log path goes to the saver through an environment variable, which the started process
  // inherits. The old log is deleted so Log sees only this test's run.
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    FLog = std::string(temp) + "testsaver.log";
    DeleteFileA(FLog.c_str());
    SetEnvironmentVariableA("TESTSAVER_LOG", FLog.c_str());
    RegDeleteTree(kPasswordKey);
    // The mouse-move tests measure distances from here, and the saver logs it as "activate 100
    // 100".
    SetCursorPos(100, 100);
  }
  // Kills a saver still running after a failed check, so its full-screen window does not stay on
  // for the next test.
  void TearDown() override { Saver.Kill(); }

  // The whole log is read on every call. A missing log reads as an empty string, which the
  // invalid-handle test relies on.
  std::string Log() const {
    std::ifstream f(FLog);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The trailing newline must follow, so a line that only starts with line does not count.
  // LoggedPrefix matches anywhere, for lines whose tail varies.
  bool Logged(const std::string& line) const { return Log().find(line + "\n") != std::string::npos; }
  bool LoggedPrefix(const std::string& prefix) const { return Log().find(prefix) != std::string::npos; }

  // Starts the saver full screen and waits until its watch is on.
  HWND StartFullScreen() {
    // EXPECT rather than ASSERT, since the helper returns a value; callers check the returned
    // handle with ASSERT_NE.
    EXPECT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/s")));
    HWND w = FindProcessWindow(Saver.Pid(), "TTestSaver", 10000);
    EXPECT_TRUE(WaitUntil([&] { return LoggedPrefix("activate"); }, 10000));
    PumpMessages(100);
    return w;
  }

  // Reassigned to a fresh TestProcess in the looping tests, one run per row.
  TestProcess Saver;
  std::string FLog;
};

} // namespace

TEST_F(SaverFrame, PreviewIsEmbeddedInItsHostAndEndsOnAPostedQuit) {
  HostWindow host(320, 240);
  ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/p " + host.HandleText())));
  HWND w = FindProcessWindow(Saver.Pid(), "TTestSaver", 10000);
  ASSERT_NE(w, nullptr);
  // The preview window must be a direct child of the host, and its style exactly WS_CHILD |
  // WS_VISIBLE with no other bits.
  EXPECT_EQ(GetAncestor(w, GA_PARENT), host.Handle());
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE)), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  RECT wr, hr;
  GetWindowRect(w, &wr);
  GetWindowRect(host.Handle(), &hr);
  // Mapping the window's top-left corner into the host's client area must give (0, 0): the preview
  // covers the host from its corner and has its size.
  POINT origin{wr.left, wr.top};
  ScreenToClient(host.Handle(), &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(wr.right - wr.left, hr.right - hr.left);
  EXPECT_EQ(wr.bottom - wr.top, hr.bottom - hr.top);
  // A preview does not set the system's saver-running flag.
  EXPECT_FALSE(IsSaverRunningFlagSet());

  // The watch passes everything on in preview: keys and clicks end nothing.
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  PostMessageA(w, WM_LBUTTONDOWN, 0, 0);
  // No exit within 500 ms means the key and the click were passed on.
  EXPECT_FALSE(Saver.Wait(500).has_value());

  // WM_QUIT posted straight to the queue ends the message loop: exit code 0 and "end" logged,
  // without the input watch's "stop".
  PostMessageA(w, WM_QUIT, 0, 0);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(Logged("end"));
  EXPECT_FALSE(Logged("stop")); // a quit message skips StopSaver
}

TEST_F(SaverFrame, PreviewEndsWhenItsHostIsDestroyed) {
  HostWindow host(200, 150);
  ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/p " + host.HandleText())));
  ASSERT_NE(FindProcessWindow(Saver.Pid(), "TTestSaver", 10000), nullptr);
  host.Destroy();
  // Only that it ends counts here; the exit code is not checked.
  EXPECT_TRUE(Saver.Wait(10000).has_value());
}

TEST_F(SaverFrame, PreviewWithoutAHostEndsAtOnce) {
  // Each of these is a preview with no usable host window. Each run must exit with code 0, log a
  // line starting "run 3" and never "create".
  for (const char* args : {"/p 0", "/p 305419896", "1"}) {
    SCOPED_TRACE(args);
    DeleteFileA(FLog.c_str());
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand("TestSaver.scr", args)));
    EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(LoggedPrefix("run 3"));
    EXPECT_FALSE(Logged("create"));
  }
}

TEST_F(SaverFrame, HandleTextThatIsNoIntegerEndsBeforeAnyWindowWithAReport) {
  ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/p abc")));
  // The report comes as a standard dialog; its texts are polled because they may not be set yet
  // when the box is first found.
  HWND box = FindProcessWindow(Saver.Pid(), "#32770", 10000);
  ASSERT_NE(box, nullptr);
  std::string texts;
  const bool named = WaitUntil([&] {
    texts.clear();
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      texts += WindowText(child) + "\n";
    return texts.find("'abc' is not a valid integer value") != std::string::npos;
  }, 5000);
  EXPECT_TRUE(named) << texts;
  // Pressing OK closes the box; the program then exits with code 1 and has logged nothing.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(1));
  EXPECT_EQ(Log(), ""); // nothing was dispatched
}

TEST_F(SaverFrame, CommandLineDispatch) {
  struct Row {
    const char* args;
    const char* logged;
  };
  // No arguments and "/c 1234" both log "config 1", with the handle or 0; an unknown switch logs
  // "config 0 0". The log must be exactly that one line.
  const Row rows[] = {
      {"", "config 1 0"},
      {"/c 1234", "config 1 1234"},
      {"/x", "config 0 0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.args);
    DeleteFileA(FLog.c_str());
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand("TestSaver.scr", r.args)));
    EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_EQ(Log(), std::string(r.logged) + "\n");
  }
}

TEST_F(SaverFrame, FullScreenInputStartsTheCheck) {
  struct Input {
    const char* what;
    UINT msg;
    WPARAM wp;
    bool ends;
  };
  // Rows marked true must end the saver within 10 s, with "stop" logged and the running flag
  // cleared; the others must still run after 700 ms. The wheel's WPARAM puts a delta of 120 in its
  // high word.
  const Input inputs[] = {
      {"key down", WM_KEYDOWN, 'A', true},
      {"key up alone", WM_KEYUP, 'A', true},
      {"Alt", WM_SYSKEYDOWN, VK_MENU, true},
      {"F10 up", WM_SYSKEYUP, VK_F10, true},
      {"left button", WM_LBUTTONDOWN, MK_LBUTTON, true},
      {"right button", WM_RBUTTONDOWN, MK_RBUTTON, true},
      {"middle button", WM_MBUTTONDOWN, MK_MBUTTON, true},
      {"window deactivated", WM_ACTIVATE, WA_INACTIVE, true},
      {"application deactivated", WM_ACTIVATEAPP, FALSE, true},
      {"caption deactivated", WM_NCACTIVATE, FALSE, true},
      {"activation gained", WM_ACTIVATE, WA_ACTIVE, false},
      {"wheel", WM_MOUSEWHEEL, 120 << 16, false},
      {"button release", WM_LBUTTONUP, 0, false},
      {"character", WM_CHAR, 'a', false},
  };
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.what);
    DeleteFileA(FLog.c_str());
    Saver = TestProcess();
    HWND w = StartFullScreen();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsSaverRunningFlagSet());
    PostMessageA(w, in.msg, in.wp, 0);
    const auto code = Saver.Wait(in.ends ? 10000 : 700);
    EXPECT_EQ(code.has_value(), in.ends);
    if (in.ends) {
      EXPECT_TRUE(Logged("stop"));
      EXPECT_FALSE(IsSaverRunningFlagSet());
    }
    // Ends the rows that kept the saver running before the next row starts one.
    Saver.Kill();
  }
}

TEST_F(SaverFrame, MouseMovesAreMeasuredFromTheStartPosition) {
  struct Move {
    POINT to;
    bool ends;
  };
  // Distances count from (100, 100), not from the last point. In the first pair (105, 95) is 5 off
  // on each axis and keeps the saver, while (106, 100) is 6 off and ends it although it is only 1
  // from (105, 95). The second pair does the same on the y axis: (100, 94) is 6 off.
  const Move sequences[][2] = {
      {{{105, 95}, false}, {{106, 100}, true}},
      {{{104, 104}, false}, {{100, 94}, true}},
  };
  for (const auto& seq : sequences) {
    DeleteFileA(FLog.c_str());
    Saver = TestProcess();
    SetCursorPos(100, 100);
    HWND w = StartFullScreen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Logged("activate 100 100")) << Log();
    for (const auto& m : seq) {
      SCOPED_TRACE(std::to_string(m.to.x) + "," + std::to_string(m.to.y));
      SetCursorPos(m.to.x, m.to.y);
      PostMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(0, 0)); // the coordinates are not used
      EXPECT_EQ(Saver.Wait(m.ends ? 10000 : 700).has_value(), m.ends);
    }
    Saver.Kill();
  }
}

TEST_F(SaverFrame, MinimiseHidesTheWindowAndTheProgramGoesOn) {
  HostWindow host(200, 150);
  ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", "/p " + host.HandleText())));
  HWND w = FindProcessWindow(Saver.Pid(), "TTestSaver", 10000);
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE | 2, 0); // the low four bits do not count
  // Minimise hides the window without making it iconic, and the process keeps running.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(w); }, 5000));
  EXPECT_FALSE(IsIconic(w));
  EXPECT_TRUE(Saver.Running());
}

namespace {

// The Windows 95/98/Me path: Wine reports that platform to the saver, and the
// system folder holds the tests' stand-in libraries.
class PasswordPath : public SaverFrame {
public:
  void SetUp() override {
    SaverFrame::SetUp();
    char sys[MAX_PATH];
    GetSystemDirectoryA(sys, MAX_PATH);
    FSystem = sys;
    // Backs up the system mpr.dll; with the fail-if-exists flag an existing backup is kept rather
    // than overwritten.
    CopyFileA((FSystem + "\\mpr.dll").c_str(), (FSystem + "\\mpr.dll.orig").c_str(), TRUE);
    UsePasswordLibrary("StandInPassword");
    ASSERT_TRUE(CopyFileA(ProgramPath("standins-StandInMpr\\MPR.DLL").c_str(), (FSystem + "\\MPR.DLL").c_str(), FALSE));
    RegWriteString(kAppDefaults, "Version", "win98");
    RegWriteString(std::string(kAppDefaults) + "\\DllOverrides", "mpr", "native");
    RegWriteDword(kDesktopKey, "ScreenSaveUsePassword", 1);
  }
  void TearDown() override {
    SaverFrame::TearDown();
    DeleteFileA(BesideTheSaver("MPR.DLL").c_str());
    DeleteFileA((FSystem + "\\PASSWORD.CPL").c_str());
    CopyFileA((FSystem + "\\mpr.dll.orig").c_str(), (FSystem + "\\mpr.dll").c_str(), FALSE);
    RegDeleteTree(kAppDefaults);
    RegDeleteValueOf(kDesktopKey, "ScreenSaveUsePassword");
  }
  void UsePasswordLibrary(const std::string& standIn) {
    ASSERT_TRUE(CopyFileA(ProgramPath("standins-" + standIn + "\\PASSWORD.CPL").c_str(),
                          (FSystem + "\\PASSWORD.CPL").c_str(), FALSE));
  }
  // A missing value reads as 0, so a call never made and a recorded 0 look the same; where that
  // matters the tests also check RegValueExists.
  DWORD Recorded(const char* name) { return RegReadDword(kPasswordKey, name).value_or(0); }
  // A file in the test saver's own folder, where a program looks first for a library
  // named without its folder.
  static std::string BesideTheSaver(const std::string& file) {
    // Keeps everything up to and including the last backslash: "C:\t\TestSaver.scr" gives
    // "C:\t\MPR.DLL". With no backslash, npos + 1 wraps to 0 and the file name stands alone.
    const std::string saver = ProgramPath("TestSaver.scr");
    return saver.substr(0, saver.find_last_of('\\') + 1) + file;
  }
  std::string FSystem;
};

} // namespace

TEST_F(PasswordPath, RightPasswordEndsTheSaver) {
  // Answer 1 is a right password. The check runs once, with the saver window as its owner,
  // compared as a DWORD, and the saver then stops.
  RegWriteDword(kPasswordKey, "Answer", 1);
  HWND w = StartFullScreen();
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  EXPECT_TRUE(Saver.Wait(10000).has_value());
  EXPECT_EQ(Recorded("VerifyCalls"), 1u);
  EXPECT_EQ(Recorded("VerifyOwner"), static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(w)));
  EXPECT_TRUE(Logged("stop"));
}

TEST_F(PasswordPath, WrongPasswordKeepsTheSaverWithTheStartPositionRenewed) {
  // Only the lowest byte of the answer counts: 0x100 is a wrong password. While the
  // dialog is up, the mouse goes to (300, 300).
  RegWriteDword(kPasswordKey, "Answer", 0x100);
  RegWriteDword(kPasswordKey, "MoveCursorX", 300);
  RegWriteDword(kPasswordKey, "MoveCursorY", 300);
  SetCursorPos(100, 100);
  HWND w = StartFullScreen();
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  // The saver stays up after one check with the wrong answer.
  EXPECT_FALSE(Saver.Wait(1000).has_value());
  EXPECT_EQ(Recorded("VerifyCalls"), 1u);
  RegDeleteValueOf(kPasswordKey, "MoveCursorX");

  // Measured from where the mouse was when the dialog closed, not from (100, 100).
  auto moveTo = [&](int x, int y) {
    SetCursorPos(x, y); // Wine moves the cursor asynchronously: let it settle
    PumpMessages(300);
    PostMessageA(w, WM_MOUSEMOVE, 0, 0);
  };
  // (304, 296) is 4 off (300, 300) on each axis and starts nothing. (310, 300) is 10 off, so a
  // second check follows while the answer is still wrong, and the saver keeps running.
  moveTo(304, 296);
  EXPECT_FALSE(Saver.Wait(500).has_value());
  EXPECT_EQ(Recorded("VerifyCalls"), 1u);
  moveTo(310, 300);
  EXPECT_TRUE(WaitUntil([&] { return Recorded("VerifyCalls") >= 2; }, 5000));
  EXPECT_TRUE(Saver.Running());

  // Now a right answer: the click's check lets the saver end.
  RegWriteDword(kPasswordKey, "Answer", 1);
  PostMessageA(w, WM_LBUTTONDOWN, 0, 0);
  EXPECT_TRUE(Saver.Wait(10000).has_value());
}

TEST_F(PasswordPath, EveryFailureOfThePasswordMachineryLetsTheSaverEnd) {
  struct Row {
    const char* what;
    std::function<void(PasswordPath&)> arrange;
    DWORD cplLoads;
  };
  // Each row switches off one part of the password machinery. The key press must then end the
  // saver with no check made and no control-panel library loaded, even though the stored answer of
  // 0 would otherwise keep it running.
  const Row rows[] = {
      {"no password in force", [](PasswordPath&) { RegWriteDword(kDesktopKey, "ScreenSaveUsePassword", 0); }, 0},
      {"no setting at all", [](PasswordPath&) { RegDeleteValueOf(kDesktopKey, "ScreenSaveUsePassword"); }, 0},
      {"no check library", [](PasswordPath& t) { DeleteFileA((t.FSystem + "\\PASSWORD.CPL").c_str()); }, 0},
      {"no check entry", [](PasswordPath& t) { t.UsePasswordLibrary("StandInPasswordNoEntry"); }, 0},
      {"NT family", [](PasswordPath&) { RegDeleteValueOf(kAppDefaults, "Version"); }, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Puts back what an earlier row's arrange changed, so each row starts from the full setup with
    // one part removed.
    RegWriteDword(kDesktopKey, "ScreenSaveUsePassword", 1);
    UsePasswordLibrary("StandInPassword");
    RegWriteString(kAppDefaults, "Version", "win98");
    RegDeleteTree(kPasswordKey);
    RegWriteDword(kPasswordKey, "Answer", 0); // would keep the saver, were it asked
    r.arrange(*this);
    Saver = TestProcess();
    HWND w = StartFullScreen();
    ASSERT_NE(w, nullptr);
    PostMessageA(w, WM_KEYDOWN, 'A', 0);
    EXPECT_TRUE(Saver.Wait(10000).has_value());
    EXPECT_EQ(Recorded("CplLoads"), r.cplLoads);
    EXPECT_EQ(Recorded("VerifyCalls"), 0u);
  }
}

TEST_F(PasswordPath, PasswordChangePassesProviderOwnerAndTwoZeros) {
  // "/a" with a handle must exit with code 0 after one change call, with provider "SCRSAVE", the
  // handle as owner, and a present third and fourth argument of 0. The run is repeated with handle
  // 0.
  for (const char* handle : {"5678", "0"}) {
    SCOPED_TRACE(handle);
    RegDeleteTree(kPasswordKey);
    ASSERT_TRUE(Saver.Start(SaverCommand("TestSaver.scr", std::string("/a ") + handle)));
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    const auto provider = RegReadString(kPasswordKey, "ChangeProvider");
    ASSERT_TRUE(provider.has_value());
    EXPECT_EQ(provider->first, "SCRSAVE");
    EXPECT_EQ(Recorded("ChangeOwner"), static_cast<DWORD>(std::stoul(handle)));
    EXPECT_TRUE(RegValueExists(kPasswordKey, "ChangeArg3"));
    EXPECT_EQ(Recorded("ChangeArg3"), 0u);
    EXPECT_EQ(Recorded("ChangeArg4"), 0u);
  }
}

// Where the change library or its entry is missing, nothing happens and the program
// ends: nothing else of the library is called in the entry's stead, and no library of
// that name is looked for anywhere but in the system folder.
TEST_F(PasswordPath, PasswordChangeWithoutTheLibraryOrItsEntryDoesNothing) {
  const std::string besideTheSaver = BesideTheSaver("MPR.DLL");
  struct Row {
    const char* what;
    std::function<void()> arrange;
    DWORD systemLibraryLoaded; // and released again by the program
  };
  const Row rows[] = {
      {"a library without the entry",
       [&] {
         // A system-folder library without the entry: it is loaded once and freed once, and no
         // change is called.
         ASSERT_TRUE(CopyFileA(ProgramPath("standins-StandInMprNoEntry\\MPR.DLL").c_str(),
                               (FSystem + "\\MPR.DLL").c_str(), FALSE));
       },
       1},
      {"no library in the system folder, one with the entry beside the saver",
       [&] {
         // Only the copy beside the saver has the entry. MprLoaded stays 0 and no change is
         // recorded, which shows that copy is never loaded.
         ASSERT_TRUE(DeleteFileA((FSystem + "\\MPR.DLL").c_str()));
         ASSERT_TRUE(CopyFileA(ProgramPath("standins-StandInMpr\\MPR.DLL").c_str(), besideTheSaver.c_str(), FALSE));
       },
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    RegDeleteTree(kPasswordKey);
    r.arrange();
    TestProcess change;
    ASSERT_TRUE(change.Start(SaverCommand("TestSaver.scr", "/a 5678")));
    EXPECT_EQ(change.Wait(10000), std::optional<DWORD>(0));
    // Removed at once, so the next row and later tests do not find it.
    DeleteFileA(besideTheSaver.c_str());
    EXPECT_FALSE(RegValueExists(kPasswordKey, "ChangeProvider")) << "a password change was called";
    EXPECT_FALSE(RegValueExists(kPasswordKey, "UnexpectedCall"))
        << RegReadString(kPasswordKey, "UnexpectedCall").value_or(std::make_pair(std::string(), DWORD{0})).first;
    EXPECT_EQ(Recorded("MprLoaded"), r.systemLibraryLoaded);
    EXPECT_EQ(Recorded("MprFreed"), r.systemLibraryLoaded);
  }
}
