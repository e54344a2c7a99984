// Mirandel hosting real savers: their previews are seen inside the player window, and
// a change of saver leaves exactly one saver process.
#include "PlayerRun.h"

#include <gtest/gtest.h>

using namespace winetest;

namespace {

constexpr std::uint32_t kPanelGreen = 0x008000;

struct HostedSaver {
  const char* Name;
};

class PlayerHosting : public ::testing::TestWithParam<HostedSaver> {};

// Share of the area's pixels that are not the panel's green.
double NotGreenShare(const Capture& c) {
  std::size_t other = 0;
  for (std::uint32_t p : c.Pixels)
    if ((p & 0xFFFFFF) != kPanelGreen) ++other;
  return c.Pixels.empty() ? 0.0 : static_cast<double>(other) / static_cast<double>(c.Pixels.size());
}

} // namespace

TEST_P(PlayerHosting, ThePreviewIsSeenInsideThePlayerWindow) {
  const std::string name = GetParam().Name;
  PlayerRun run("player-hosting-" + name);
  const std::string saver = run.File(name);
  ASSERT_TRUE(CopyFileA(ProgramPath(name).c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  ASSERT_TRUE(WaitUntil([&] { return !ProcessesNamed(name).empty(); }, 10000));
  double share = 0;
  Capture shot;
  // The saver needs a moment for its first frames.
  WaitUntil([&] {
    shot = CaptureScreen(ClientScreenRect(run.Player()));
    share = NotGreenShare(shot);
    return share > 0.3;
  }, 15000, 250);
  SavePng(OutputDir() + "\\player-hosting-" + name + ".png", shot);
  EXPECT_GT(share, 0.3) << "the player window shows its green panel, not the saver";

  // Moved and sized, the player window keeps the saver's picture over its panel.
  SetWindowPos(run.Player(), nullptr, 200, 300, 420, 320, SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT panel = ClientScreenRect(run.Player());
  EXPECT_TRUE(WaitUntil([&] {
    RECT saver{};
    for (HWND w : ProcessWindows(ProcessesNamed(name).empty() ? 0 : ProcessesNamed(name).front()))
      if (RECT r{}; IsWindowVisible(w) && GetAncestor(w, GA_PARENT) == GetDesktopWindow() && GetWindowRect(w, &r) &&
                    !IsRectEmpty(&r))
        saver = r;
    return EqualRect(&saver, &panel) != FALSE;
  }, 5000)) << "the saver's window does not lie over the moved panel";
  WaitUntil([&] { return NotGreenShare(CaptureScreen(ClientScreenRect(run.Player()))) > 0.3; }, 5000, 250);
  EXPECT_GT(NotGreenShare(CaptureScreen(ClientScreenRect(run.Player()))), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Savers, PlayerHosting, ::testing::Values(HostedSaver{"Brenlow.scr"}, HostedSaver{"Calderra.scr"}),
                         [](const auto& info) { return std::string(info.param.Name).substr(0, 7); });

TEST(PlayerSaverChange, AChangeOfSaverLeavesExactlyOneSaverProcess) {
  PlayerRun run("player-saver-change");
  const std::string brenlow = run.File("Brenlow.scr");
  const std::string calderra = run.File("Calderra.scr");
  ASSERT_TRUE(CopyFileA(ProgramPath("Brenlow.scr").c_str(), brenlow.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(ProgramPath("Calderra.scr").c_str(), calderra.c_str(), FALSE));
  // Changes every 3 seconds between the two, starting with Brenlow.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "1", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), {brenlow, calderra});
  ASSERT_TRUE(run.Start());
  auto savers = [] { return ProcessesNamed("Brenlow.scr").size() + ProcessesNamed("Calderra.scr").size(); };
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Brenlow.scr").empty(); }, 10000));
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Calderra.scr").empty(); }, 10000));
  // The old saver got its quit message; it has ended once the new one draws.
  EXPECT_TRUE(WaitUntil([&] { return savers() == 1; }, 3000));
  EXPECT_EQ(ProcessesNamed("Brenlow.scr").size(), 0u);
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Brenlow.scr").empty(); }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return savers() == 1; }, 3000));
  EXPECT_EQ(ProcessesNamed("Calderra.scr").size(), 0u);
}

namespace {
// Whether the saver keeps drawing inside the player window: its picture is no longer
// the green panel and changes from one look to the next.
bool SaverDrawsInside(HWND player) {
  return WaitUntil([&] {
    const Capture before = CaptureScreen(ClientScreenRect(player));
    PumpMessages(300);
    const Capture after = CaptureScreen(ClientScreenRect(player));
    return NotGreenShare(after) > 0.3 && before.Pixels != after.Pixels;
  }, 10000, 100);
}
} // namespace

// Minimising the application window (its taskbar button, Win+D) makes the system hide
// the windows it owns with WM_SHOWWINDOW(FALSE, SW_PARENTCLOSING) and its restoring show
// them again with SW_PARENTOPENING; Wine does not do it for a minimised owner, so the
// two messages are sent here as the system sends them. The preview goes on through
// both; a hide of the player window itself still stops it.
TEST(PlayerMinimise, TheOwnersMinimiseAndRestoreLeaveThePreviewRunningAndARealHideStopsIt) {
  PlayerRun run("player-minimise");
  const std::string saver = run.File("Brenlow.scr");
  ASSERT_TRUE(CopyFileA(ProgramPath("Brenlow.scr").c_str(), saver.c_str(), FALSE));
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  ASSERT_TRUE(WaitUntil([&] { return ProcessesNamed("Brenlow.scr").size() == 1; }, 10000));
  const DWORD hosted = ProcessesNamed("Brenlow.scr").front();
  ASSERT_TRUE(SaverDrawsInside(run.Player())) << "the preview never drew";

  SendMessageA(run.Player(), WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
  EXPECT_FALSE(IsWindowVisible(run.Player())) << "the system's handling hides the window with its owner";
  PumpMessages(1000);
  SendMessageA(run.Player(), WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(run.Player()) != FALSE; }, 5000));
  // Longer than a preview start after a resize or a selection would take.
  PumpMessages(3000);
  EXPECT_EQ(ProcessesNamed("Brenlow.scr"), std::vector<DWORD>{hosted}) << "the preview was stopped or restarted";
  EXPECT_TRUE(SaverDrawsInside(run.Player())) << "the player window no longer shows the saver drawing";

  ShowWindow(run.Player(), SW_HIDE);
  EXPECT_TRUE(WaitUntil([&] { return ProcessesNamed("Brenlow.scr").empty(); }, 10000))
      << "hiding the player window leaves its saver running";
}
