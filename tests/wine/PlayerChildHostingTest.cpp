// Mirandel hosting savers the way it does on Windows: with MIRANDEL_HOSTING=child the
// saver's window stays a child of the player window's panel, and every stop of a hosted
// saver (a change of saver, Run..., the player's close) reaches it only through the
// quit messages posted to the windows below the panel. Wine draws none of these
// windows, so the tests read the window tree and count the saver processes.
#include "MirandelSession.h"
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <optional>

using namespace winetest;

namespace {

// The player of this test inherits the setting from the test process.
class ChildHosting {
public:
  ChildHosting() {
    char old[64] = {};
    const DWORD n = GetEnvironmentVariableA(kName, old, sizeof old);
    if (n > 0 && n < sizeof old) FOld = old;
    SetEnvironmentVariableA(kName, "child");
  }
  ~ChildHosting() { SetEnvironmentVariableA(kName, FOld ? FOld->c_str() : nullptr); }
  ChildHosting(const ChildHosting&) = delete;
  ChildHosting& operator=(const ChildHosting&) = delete;

private:
  static constexpr const char* kName = "MIRANDEL_HOSTING";
  std::optional<std::string> FOld;
};

std::string Lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string ImagePathOfProcess(DWORD pid) {
  const winui::KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  char path[MAX_PATH * 4] = {};
  DWORD size = sizeof path;
  if (!process || !QueryFullProcessImageNameA(process.get(), 0, path, &size)) return {};
  return path;
}

// The running processes of the savers that lie in folder (every program there but the
// player itself).
std::vector<DWORD> SaverProcessesIn(const std::string& folder) {
  std::vector<DWORD> pids;
  const std::string prefix = Lowered(folder + "\\");
  const winui::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return pids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    const std::string image = Lowered(ImagePathOfProcess(entry.th32ProcessID));
    if (image.rfind(prefix, 0) == 0 && image != prefix + "mirandel.exe") pids.push_back(entry.th32ProcessID);
  }
  return pids;
}

DWORD PidOf(HWND wnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  return pid;
}

// The window directly below the panel that the saver program at path made; null when
// there is none.
HWND SaverChildOf(HWND panel, const std::string& saver) {
  for (HWND w = GetWindow(panel, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (Lowered(ImagePathOfProcess(PidOf(w))) == Lowered(saver)) return w;
  return nullptr;
}

HWND WaitForSaverChild(HWND panel, const std::string& saver, DWORD ms, DWORD otherThanPid = 0) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = SaverChildOf(panel, saver);
    if (found && PidOf(found) == otherThanPid) found = nullptr;
    return found != nullptr;
  }, ms, 50);
  return found;
}

// A saver process held open, to see it end.
class WatchedProcess {
public:
  explicit WatchedProcess(DWORD pid) : FProcess(OpenProcess(SYNCHRONIZE, FALSE, pid)) {}
  bool Ends(DWORD ms) const { return FProcess && WaitForSingleObject(FProcess.get(), ms) == WAIT_OBJECT_0; }

private:
  winui::KernelHandle FProcess;
};

// The top-level windows of a process that show something (the class library's
// application window is visible, but of no size).
std::vector<HWND> ShownTopLevelWindowsOf(DWORD pid) {
  std::vector<HWND> out;
  for (HWND w : ProcessWindows(pid))
    if (RECT r = ScreenRectOf(w); GetAncestor(w, GA_PARENT) == GetDesktopWindow() && IsWindowVisible(w) &&
                                   !IsRectEmpty(&r))
      out.push_back(w);
  return out;
}

// A player run with child hosting; whatever of its savers still runs at the end is ended,
// so that a failure here leaves nothing to the next test.
class ChildHostedRun : public PlayerRun {
public:
  explicit ChildHostedRun(const std::string& name) : PlayerRun(name) {}
  ~ChildHostedRun() {
    if (Process().Running()) Close();
    mirandel_test::EndProcessesIn(Folder());
  }
  ChildHostedRun(const ChildHostedRun&) = delete;
  ChildHostedRun& operator=(const ChildHostedRun&) = delete;

private:
  ChildHosting FHosting;
};

// Settings with a 3 s change interval and the playlist window shown.
void WriteChangingConfig(ChildHostedRun& run) {
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "1", "1", "0", "3"});
}

std::string SaverIn(PlayerRun& run, const std::string& program, const std::string& name) {
  const std::string path = run.File(name);
  return CopyFileA(ProgramPath(program).c_str(), path.c_str(), FALSE) ? path : std::string();
}

struct Saver {
  const char* Program;
  const char* Label;
};

// The system's savers, and one on the bare contract that ends on the quit message only.
const Saver kBrenlow{"Brenlow.scr", "Brenlow"};
const Saver kCalderra{"Calderra.scr", "Calderra"};
const Saver kQuitOnly{"QuitOnlySaver.scr", "QuitOnly"};

std::string LabelOf(const ::testing::TestParamInfo<Saver>& info) { return info.param.Label; }

} // namespace

// --- The saver's window below the panel -----------------------------------------------

class PlayerChildHostingWindow : public ::testing::TestWithParam<Saver> {};

TEST_P(PlayerChildHostingWindow, TheSaversWindowIsAChildOfThePanelWithThePreviewStyleAndThePanelsSize) {
  ChildHostedRun run(std::string("player-child-window-") + GetParam().Label);
  const std::string saver = SaverIn(run, GetParam().Program, GetParam().Program);
  ASSERT_FALSE(saver.empty());
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  HWND panel = run.Panel();
  ASSERT_TRUE(panel);

  for (const SIZE outer : {SIZE{0, 0}, SIZE{430, 310}}) {
    SCOPED_TRACE(outer.cx ? "after a change of size" : "at start-up");
    DWORD before = 0;
    if (outer.cx) {
      before = PidOf(SaverChildOf(panel, saver));
      SetWindowPos(run.Player(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND preview = WaitForSaverChild(panel, saver, 15000, before);
    ASSERT_TRUE(preview) << "no window of the saver below the panel";
    EXPECT_EQ(GetAncestor(preview, GA_PARENT), panel);
    // The saver may show its window a moment after making it.
    WaitUntil([&] { return (GetWindowLongA(preview, GWL_STYLE) & WS_VISIBLE) != 0; }, 5000);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(preview, GWL_STYLE)), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_TRUE(WaitUntil([&] {
      const RECT client = ClientScreenRect(panel);
      const RECT r = ScreenRectOf(preview);
      return EqualRect(&client, &r) != FALSE;
    }, 5000)) << "the saver's window does not cover the panel exactly";
    EXPECT_TRUE(WaitUntil([&] { return SaverProcessesIn(run.Folder()).size() == 1; }, 10000));
    // It stays there: watched for a while, nothing takes it from below the panel.
    EXPECT_FALSE(WaitUntil([&] {
      return GetAncestor(preview, GA_PARENT) != panel || !ShownTopLevelWindowsOf(PidOf(preview)).empty();
    }, 2000)) << "the saver's window is taken from below the panel";
    for (HWND w : ShownTopLevelWindowsOf(PidOf(preview)))
      ADD_FAILURE() << "a window of the saver stands outside the panel: " << WindowClass(w) << " \"" << WindowText(w)
                    << "\" " << std::hex << GetWindowLongA(w, GWL_STYLE);
  }
}

INSTANTIATE_TEST_SUITE_P(Savers, PlayerChildHostingWindow, ::testing::Values(kBrenlow, kCalderra, kQuitOnly), LabelOf);

// --- Stops that reach the saver below the panel ---------------------------------------

TEST(PlayerChildHostingStop, AChangeOfSaverEndsTheOldSaverAndLeavesOne) {
  ChildHostedRun run("player-child-change");
  const std::string brenlow = SaverIn(run, kBrenlow.Program, "Brenlow.scr");
  const std::string quitOnly = SaverIn(run, kQuitOnly.Program, "QuitOnlySaver.scr");
  WriteChangingConfig(run);
  WriteLinesTo(run.File("myList.spls"), {brenlow, quitOnly});
  ASSERT_TRUE(run.Start());
  HWND panel = run.Panel();
  for (const std::string& next : {quitOnly, brenlow, quitOnly}) {
    SCOPED_TRACE("to " + next);
    HWND current = WaitForSaverChild(panel, next == quitOnly ? brenlow : quitOnly, 15000);
    ASSERT_TRUE(current);
    const WatchedProcess old(PidOf(current));
    ASSERT_TRUE(WaitForSaverChild(panel, next, 15000));
    EXPECT_TRUE(old.Ends(10000)) << "the old saver runs on";
    EXPECT_TRUE(WaitUntil([&] { return SaverProcessesIn(run.Folder()).size() == 1; }, 10000));
  }
}

TEST(PlayerChildHostingStop, RunStopsThePreviewThePlayerWaitsAndOnlyThePreviewComesBack) {
  ChildHosting hosting;
  mirandel_test::TempFolder folder("mirandel-child-run");
  const std::string saver = folder.File("Brenlow.scr");
  ASSERT_TRUE(mirandel_test::CopyProgram(kBrenlow.Program, saver));
  mirandel_test::MirandelSession player(folder.Path());
  ASSERT_TRUE(player.Start({saver}));
  const auto panels = ChildrenOfClass(player.Player, "TPanel");
  ASSERT_EQ(panels.size(), 1u);
  HWND preview = WaitForSaverChild(panels[0], saver, 15000);
  ASSERT_TRUE(preview);
  const WatchedProcess previewProcess(PidOf(preview));
  SetCursorPos(5, 5);
  PumpMessages(200);

  mirandel_test::MirandelSession::Press(player.SaverButton("Run..."));
  HWND full = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    const auto windows = mirandel_test::FullScreenWindows({player.Pid()});
    full = windows.empty() ? nullptr : windows.front();
    return full != nullptr;
  }, 15000, 50));
  EXPECT_EQ(Lowered(mirandel_test::ImagePathOf(full)), Lowered(saver));
  EXPECT_FALSE(player.Answers(300)) << "the player waits for the saver";

  // The preview's window, a child of the waiting player's panel, may end only once the
  // player handles messages again (its destruction notifies the panel): so its process is
  // watched to its end after the full-screen run.
  const WatchedProcess fullProcess(PidOf(full));
  PostMessageA(full, WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_TRUE(fullProcess.Ends(10000));
  EXPECT_TRUE(player.Answers(15000));
  EXPECT_TRUE(previewProcess.Ends(15000)) << "the preview's saver runs on after the run";
  HWND back = WaitForSaverChild(panels[0], saver, 15000, PidOf(preview));
  EXPECT_TRUE(back) << "the preview does not come back below the panel";
  EXPECT_TRUE(WaitUntil([&] { return SaverProcessesIn(folder.Path()).size() == 1; }, 10000));
}

struct CloseCase {
  const char* Label;
  Saver Hosted;
  bool ByPlayerWindow; // else the control bar's close
};

class PlayerChildHostingClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(PlayerChildHostingClose, ThePlayersCloseLeavesNoSaverProcess) {
  const CloseCase& c = GetParam();
  ChildHostedRun run(std::string("player-child-close-") + c.Label);
  const std::string saver = SaverIn(run, c.Hosted.Program, c.Hosted.Program);
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  HWND preview = WaitForSaverChild(run.Panel(), saver, 15000);
  ASSERT_TRUE(preview);
  const WatchedProcess hosted(PidOf(preview));

  PostMessageA(c.ByPlayerWindow ? run.Player() : run.Bar(), WM_CLOSE, 0, 0);
  EXPECT_EQ(run.Process().Wait(15000), std::optional<DWORD>(0));
  EXPECT_TRUE(hosted.Ends(10000)) << "the hosted saver runs on after the player";
  EXPECT_TRUE(WaitUntil([&] { return SaverProcessesIn(run.Folder()).empty(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayerChildHostingClose,
                         ::testing::Values(CloseCase{"BarBrenlow", kBrenlow, false},
                                           CloseCase{"BarQuitOnly", kQuitOnly, false},
                                           CloseCase{"PlayerWindowQuitOnly", kQuitOnly, true}),
                         [](const auto& info) { return std::string(info.param.Label); });

// "shutdown" ends the players without a word to their savers: the savers of the system
// end because their host went away.
class PlayerChildHostingShutdown : public ::testing::TestWithParam<Saver> {};

TEST_P(PlayerChildHostingShutdown, ShutdownLeavesNoSaverProcess) {
  ChildHostedRun run(std::string("player-child-shutdown-") + GetParam().Label);
  const std::string saver = SaverIn(run, GetParam().Program, GetParam().Program);
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  HWND preview = WaitForSaverChild(run.Panel(), saver, 15000);
  ASSERT_TRUE(preview);
  const WatchedProcess hosted(PidOf(preview));

  TestProcess shutdown;
  ASSERT_TRUE(shutdown.Start("\"" + run.Program() + "\" shutdown"));
  EXPECT_EQ(shutdown.Wait(15000), std::optional<DWORD>(0));
  EXPECT_TRUE(run.Process().Wait(10000).has_value());
  EXPECT_TRUE(hosted.Ends(10000)) << "the hosted saver runs on after the player";
  EXPECT_TRUE(WaitUntil([&] { return SaverProcessesIn(run.Folder()).empty(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Savers, PlayerChildHostingShutdown, ::testing::Values(kBrenlow, kCalderra), LabelOf);
