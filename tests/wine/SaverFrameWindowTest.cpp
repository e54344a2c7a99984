// The saver frame inside the test process: a saver window of the test's own runs
// through the frame's own RunSaverWindow, so that the test sees what the system does
// not show another process (activation, the window's showing, the cursor count).
#include "PasswordStandIns.h"
#include "WineTest.h"

#include "SaverWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace winetest;

namespace {

// What the run did, for the test to look at afterwards.
struct TRunRecord {
  bool Stopped = false;
  bool ShownAfterStop = false;
  bool CaptureWhenWatched = false;
  bool TimedOut = false;
};
TRunRecord Record;

class TFrameSaver : public TSaverWindow {
public:
  TFrameSaver() : TSaverWindow("TFrameSaver") {
    Color = RGB(0, 0, 160);
    OnCreate = [this] { FrameCreate(); };
    OnActivate = [this] {
      TakeStartCursorPos();
      WatchOn();
    };
    OnClose = [](winui::TCloseAction&) { StopSaver(); };
  }

protected:
  void PlaceFullScreen() override {
    SetBounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  }
  void WndProc(winui::TMessage& m) override {
    if (m.Msg == WM_SHOWWINDOW && m.WParam && Record.Stopped) Record.ShownAfterStop = true;
    if (m.Msg == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(m.LParam)->flags & SWP_SHOWWINDOW) && Record.Stopped)
      Record.ShownAfterStop = true;
    TSaverWindow::WndProc(m);
  }
};

TFrameSaver* FrameSaver = nullptr;

// Runs at a later moment inside whatever message loop runs then.
std::function<void()> Later;
void CALLBACK RunLater(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Later) Later();
}
// Ends a run that would otherwise never end.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  Record.TimedOut = true;
  PostQuitMessage(0);
}

void RunFrameSaver(std::function<void()> later) {
  Later = std::move(later);
  SetTimer(nullptr, 0, 500, RunLater);
  SetTimer(nullptr, 0, 8000, GiveUp);
  RunSaverWindow(FrameSaver);
}

void UseHost(const HostWindow& host) {
  ParentWindow = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(host.Handle()));
}

// The system's saver-running flag is cleared again however the test ends.
struct TFlagReset {
  ~TFlagReset() { SetSaverRunning(false); }
};

HWND FrameWindow() { return FrameSaver && FrameSaver->HandleAllocated() ? FrameSaver->Handle() : nullptr; }

} // namespace

void RunSaver() {}
void RunConfig() {}
void StopSaver() {
  Record.Stopped = true;
  if (SaverMode == smSaver) SetSaverRunning(false);
  ShowCursor(TRUE);
  PostQuitMessage(0);
}

namespace {
LRESULT CALLBACK RefuseActivation(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_ACTIVATE) return 1; // no window of this thread becomes active
  return CallNextHookEx(nullptr, code, wp, lp);
}
} // namespace

TEST(SaverFrameWindow, AFullScreenWindowThatIsNotActivatedStillWatchesTheInput) {
  // As for a saver started from a background process: the system activates nothing.
  TFlagReset flagReset;
  SaverMode = smSaver;
  HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseActivation, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  RunFrameSaver([] {
    HWND w = FrameWindow();
    Record.CaptureWhenWatched = w && GetCapture() == w;
    PostMessageW(w, WM_KEYDOWN, 'A', 0);
  });
  UnhookWindowsHookEx(hook);
  EXPECT_NE(GetActiveWindow(), FrameWindow()) << "the hook kept the window inactive";
  EXPECT_TRUE(Record.CaptureWhenWatched) << "the watch takes the mouse capture";
  EXPECT_TRUE(Record.Stopped) << "a key ends the saver";
  EXPECT_FALSE(Record.TimedOut);
}

TEST(SaverFrameWindow, ACloseRequestInPreviewStopsTheSaverAndTheWindowStaysHidden) {
  HostWindow host(200, 150);
  SaverMode = smPreview;
  UseHost(host);
  RunFrameSaver([] { PostMessageW(FrameWindow(), WM_CLOSE, 0, 0); });
  EXPECT_TRUE(Record.Stopped);
  EXPECT_FALSE(Record.TimedOut);
  EXPECT_FALSE(Record.ShownAfterStop);
  EXPECT_FALSE(FrameWindow() && IsWindowVisible(FrameWindow()));
}

TEST(SaverFrameWindow, ACloseRequestInFullScreenStopsTheSaverAndTheWindowStaysHidden) {
  TFlagReset flagReset;
  SaverMode = smSaver;
  RunFrameSaver([] { PostMessageW(FrameWindow(), WM_CLOSE, 0, 0); });
  EXPECT_TRUE(Record.Stopped);
  EXPECT_FALSE(Record.TimedOut);
  EXPECT_FALSE(Record.ShownAfterStop);
  EXPECT_FALSE(FrameWindow() && IsWindowVisible(FrameWindow()));
}

namespace {
// The cursor's display count of this thread, read without changing it.
int CursorCount() {
  const int count = ShowCursor(TRUE);
  ShowCursor(FALSE);
  return count - 1;
}
} // namespace

namespace {
bool Windows98Reported() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);
  return GetVersionExA(&info) && info.dwPlatformId != VER_PLATFORM_WIN32_NT;
}

// The platform a process is reported is settled when it starts: the test runs itself
// again in a process that sees the Windows 95/98/Me family. Its output is this one's.
std::optional<DWORD> RunThisTestAgain() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string line = std::string("\"") + self + "\" --gtest_filter=" + test->test_suite_name() + "." + test->name();
  STARTUPINFOA si{sizeof(si)};
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) return std::nullopt;
  CloseHandle(pi.hThread);
  winui::KernelHandle process(pi.hProcess);
  if (WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), 99);
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  return code;
}
} // namespace

TEST(SaverFramePassword, EveryPasswordPathLeavesTheCursorHiddenAsItFoundIt) {
  PasswordStandIns standIns("SaverFrameWindowTests.exe");
  if (!Windows98Reported()) {
    EXPECT_EQ(RunThisTestAgain(), std::optional<DWORD>(0)) << "the run on the Windows 98 platform failed";
    return;
  }
  struct Row {
    const char* what;
    std::function<void(PasswordStandIns&)> arrange;
    bool result;
    bool asked;
  };
  const Row rows[] = {
      {"right password", [](PasswordStandIns& s) { s.Answer(1); }, true, true},
      {"wrong password", [](PasswordStandIns& s) { s.Answer(0); }, false, true},
      {"no password in force", [](PasswordStandIns& s) { s.PasswordInForce(false); }, true, false},
      {"no setting at all", [](PasswordStandIns& s) { s.NoPasswordSetting(); }, true, false},
      {"no check library", [](PasswordStandIns& s) { s.RemoveLibrary(); }, true, false},
      {"no check entry", [](PasswordStandIns& s) { s.UseLibrary("StandInPasswordNoEntry"); }, true, false},
  };
  ShowCursor(FALSE); // as a full-screen saver runs
  const int hidden = CursorCount();
  ASSERT_LT(hidden, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    standIns.UseLibrary("StandInPassword");
    standIns.PasswordInForce(true);
    RegDeleteTree(PasswordStandIns::kRecordKey);
    r.arrange(standIns);
    EXPECT_EQ(VerifySaverPassword(), r.result);
    EXPECT_EQ(standIns.Recorded("VerifyCalls"), r.asked ? 1u : 0u);
    if (r.asked) {
      EXPECT_EQ(standIns.Recorded("CursorCount"), 0u) << "the cursor is shown for the dialog";
    }
    EXPECT_EQ(CursorCount(), hidden);
  }
}
