// Mirandel run for real: the start-up without settings, the settings file's restore and
// save, the "shutdown" command, and the preview start's command line and timing.
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace winetest;

namespace {

const std::vector<std::string> kSystemSavers = {"Brenlow.scr", "Calderra.scr", "Sunmere.scr"};

std::string SystemFolder() {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  return system;
}

RECT WindowRectOf(HWND wnd) { return ScreenRectOf(wnd); }

class PlayerStart : public ::testing::Test {
protected:
  void SetUp() override { PlaceSaversInSystemFolder(kSystemSavers); }
};

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

} // namespace

TEST_F(PlayerStart, FirstStartWithoutSettingsTakesEveryDefaultAndPlaysTheFirstSystemSaver) {
  PlayerRun run("player-first-start");
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());

  const RECT player = WindowRectOf(run.Player());
  EXPECT_EQ(player.left, 341);
  EXPECT_EQ(player.top, 113);
  EXPECT_EQ(ClientSize(run.Player()).cx, 474);
  EXPECT_EQ(ClientSize(run.Player()).cy, 355);
  // The default places are snapped as they are taken: the bar's top 37 brings its bottom
  // edge within reach of the player window's top; the playlist window's left 1 lies
  // within reach of the screen's left edge, and once its client width is set, the change
  // of its client height finds its right edge within reach of the player window's left
  // edge and its top within reach of the bar's: it lands on both.
  const RECT bar = WindowRectOf(run.Bar());
  EXPECT_EQ(bar.left, 341);
  EXPECT_EQ(bar.bottom, player.top);
  EXPECT_EQ(ClientSize(run.Bar()).cx, 476);
  EXPECT_EQ(ClientSize(run.Bar()).cy, 44);
  const RECT playlist = WindowRectOf(run.Playlist());
  EXPECT_EQ(playlist.right, player.left);
  EXPECT_EQ(playlist.top, bar.top);
  EXPECT_EQ(ClientSize(run.Playlist()).cx, 327);
  EXPECT_EQ(ClientSize(run.Playlist()).cy, 431);
  EXPECT_TRUE(IsWindowVisible(run.Playlist()));
  EXPECT_EQ(SendMessageA(run.IntervalCombo(), CB_GETCURSEL, 0, 0), 4);

  // The help text covers the wallpaper group.
  const std::string help = run.HelpText();
  EXPECT_EQ(help.rfind("What is this? It's cool! ;-) If you double-click on a \r\nwallpaper playlist", 0), 0u) << help;
  EXPECT_NE(help.find("\r\n\r\nDouble-click this box to close it! :-)"), std::string::npos);

  // Win + Sys: the savers of the Windows and System folders, the first one selected and playing.
  const std::vector<std::string> expected = {SystemFolder() + "\\Brenlow.scr", SystemFolder() + "\\Calderra.scr",
                                             SystemFolder() + "\\Sunmere.scr"};
  EXPECT_EQ(run.Entries(), expected);
  EXPECT_EQ(run.Selected(), 0);
  EXPECT_EQ(WindowText(run.Player()), "Brenlow");
  EXPECT_TRUE(WaitUntil([] { return ProcessesNamed("Brenlow.scr").size() == 1; }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return run.SizeItem0() == "474 x 355"; }, 5000));
}

// Every window of the player is an ANSI window, the only kind Windows 95/98/Me make.
TEST_F(PlayerStart, EveryWindowOfThePlayerIsAnAnsiWindow) {
  PlayerRun run("player-ansi-windows");
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  int checked = 0;
  for (HWND w : ProcessWindows(run.Process().Pid())) {
    // Windows the system makes itself: Wine's input-method window, a combo box's list.
    if (WindowClass(w) == "IME" || WindowClass(w) == "ComboLBox") continue;
    EXPECT_FALSE(IsWindowUnicode(w)) << WindowClass(w) << " \"" << WindowText(w) << "\"";
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST_F(PlayerStart, SettingsAreRestoredAtStartAndWrittenBackAtClose) {
  PlayerRun run("player-settings");
  const std::string brenlow = SystemFolder() + "\\Brenlow.scr";
  const std::string calderra = SystemFolder() + "\\Calderra.scr";
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "ignored", "300", "200", "320", "240", "20", "30",
                                         "1", "20", "300", "250", "400", "1", "7", "0", "0", "2"});
  WriteLinesTo(run.File("myList.spls"), {brenlow, calderra});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());

  EXPECT_EQ(WindowRectOf(run.Player()).left, 300);
  EXPECT_EQ(WindowRectOf(run.Player()).top, 200);
  EXPECT_EQ(ClientSize(run.Player()).cx, 320);
  EXPECT_EQ(ClientSize(run.Player()).cy, 240);
  EXPECT_EQ(WindowRectOf(run.Bar()).left, 20);
  EXPECT_EQ(WindowRectOf(run.Bar()).top, 30);
  EXPECT_EQ(WindowRectOf(run.Playlist()).left, 20);
  EXPECT_EQ(WindowRectOf(run.Playlist()).top, 300);
  EXPECT_EQ(ClientSize(run.Playlist()).cx, 250);
  EXPECT_EQ(ClientSize(run.Playlist()).cy, 400);
  EXPECT_EQ(SendMessageA(run.IntervalCombo(), CB_GETCURSEL, 0, 0), 7);
  // The stored selection is restored, so Win + Sys adds nothing.
  EXPECT_EQ(run.Entries(), (std::vector<std::string>{brenlow, calderra}));
  EXPECT_EQ(run.Selected(), 1);
  EXPECT_EQ(WindowText(run.Player()), "Calderra");

  ASSERT_TRUE(run.Close());
  EXPECT_EQ(ReadLinesOf(run.File("config.cfg")),
            (std::vector<std::string>{"Mirandel 2.00 Config File", calderra, "300", "200", "320", "240", "20", "30", "1",
                                      "20", "300", "250", "400", "1", "7", "0", "0", "2"}));
  EXPECT_EQ(ReadAll(run.File("myList.spls")), brenlow + "\r\n" + calderra + "\r\n");
}

TEST_F(PlayerStart, ShortOrBadSettingsLinesTakeTheirDefaults) {
  PlayerRun run("player-bad-settings");
  // Geometry with trailing characters or empty; a switch that is not exactly "1" is off.
  WriteLinesTo(run.File("config.cfg"), {"x", "", "300x", "", "$140", "0x64", "-50", "+400", "yes"});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  EXPECT_EQ(WindowRectOf(run.Player()).left, 341);
  EXPECT_EQ(WindowRectOf(run.Player()).top, 113);
  EXPECT_EQ(ClientSize(run.Player()).cx, 320);
  EXPECT_EQ(ClientSize(run.Player()).cy, 100);
  EXPECT_EQ(WindowRectOf(run.Bar()).left, -50);
  EXPECT_EQ(WindowRectOf(run.Bar()).top, 400);
  EXPECT_FALSE(IsWindowVisible(run.Playlist()));
  EXPECT_EQ(SendMessageA(run.IntervalCombo(), CB_GETCURSEL, 0, 0), 4);
}

TEST_F(PlayerStart, ShutdownEndsEveryRunningPlayerAndItself) {
  PlayerRun first("player-shutdown-1");
  PlayerRun second("player-shutdown-2");
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(second.Start());
  TestProcess shutdown;
  ASSERT_TRUE(shutdown.Start("\"" + first.Program() + "\" shutdown further arguments"));
  EXPECT_EQ(shutdown.Wait(15000), std::optional<DWORD>(0));
  EXPECT_EQ(first.Process().Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(second.Process().Wait(10000), std::optional<DWORD>(0));
}

TEST_F(PlayerStart, OtherLetterCaseOrASlashIsNoShutdown) {
  PlayerRun running("player-no-shutdown");
  ASSERT_TRUE(running.Start());
  for (const char* word : {"Shutdown", "/shutdown", "SHUTDOWN"}) {
    SCOPED_TRACE(word);
    PlayerRun other(std::string("player-no-shutdown-") + (word[0] == '/' ? "slash" : word));
    ASSERT_TRUE(other.Start(word));
    PumpMessages(500);
    EXPECT_TRUE(running.Process().Running());
    EXPECT_TRUE(other.Process().Running());
  }
}

namespace {
// The test saver records its command line's mode and host window in this log.
class PlayerPreview : public PlayerStart {
protected:
  void SetUp() override {
    PlayerStart::SetUp();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    FLog = std::string(temp) + "player-testsaver.log";
    DeleteFileA(FLog.c_str());
    SetEnvironmentVariableA("TESTSAVER_LOG", FLog.c_str());
  }
  void TearDown() override { SetEnvironmentVariableA("TESTSAVER_LOG", nullptr); }
  int Runs() const {
    std::ifstream f(FLog);
    int n = 0;
    for (std::string line; std::getline(f, line);)
      if (line.rfind("run ", 0) == 0) ++n;
    return n;
  }
  std::string LastRun() const {
    std::ifstream f(FLog);
    std::string last;
    for (std::string line; std::getline(f, line);)
      if (line.rfind("run ", 0) == 0) last = line;
    return last;
  }
  std::string FLog;
};
} // namespace

TEST_F(PlayerPreview, ASaverPathWithBlanksStartsWithThePanelAsItsHost) {
  PlayerRun run("player-blank-path");
  const std::string folder = run.File("saver folder");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string saver = folder + "\\Test Saver.scr";
  ASSERT_TRUE(CopyFileA(ProgramPath("TestSaver.scr").c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  ASSERT_TRUE(WaitUntil([&] { return Runs() >= 1; }, 10000));
  const auto panel = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(run.Panel()));
  EXPECT_EQ(LastRun(), "run 3 " + std::to_string(panel));
  EXPECT_EQ(run.Entries().front(), saver);
  EXPECT_EQ(WindowText(run.Player()), "Test Saver");
}

TEST_F(PlayerPreview, ARunOfResizesStartsThePreviewOnceAfterTheLastOne) {
  PlayerRun run("player-resizes");
  const std::string saver = run.File("TestSaver.scr");
  ASSERT_TRUE(CopyFileA(ProgramPath("TestSaver.scr").c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start(saver));
  ASSERT_TRUE(WaitUntil([&] { return Runs() >= 1; }, 10000));
  PumpMessages(300);
  const int before = Runs();
  for (int i = 1; i <= 8; ++i) {
    SetWindowPos(run.Player(), nullptr, 0, 0, 400 + 10 * i, 300 + 5 * i, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages(150);
    EXPECT_EQ(Runs(), before) << "restarted during the run of resizes, at step " << i;
  }
  const SIZE last = ClientSize(run.Player());
  ASSERT_TRUE(WaitUntil([&] { return Runs() > before; }, 3000));
  PumpMessages(1000);
  EXPECT_EQ(Runs(), before + 1);
  EXPECT_EQ(run.SizeItem0(), std::to_string(last.cx) + " x " + std::to_string(last.cy));
}
