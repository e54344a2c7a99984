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
