// The line saver's window as a preview inside the test process, in a host of the
// test's own: the test runs the ticks itself, so that the host can go away in one.
#include "BrenlowScreen.h"
#include "LineSaverWindow.h"

#include "Application.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace linesaver;
using namespace winetest;
using namespace brenlowtest;

namespace {
std::size_t LinePixels(const RECT& where) {
  const auto colors = LineColors();
  std::size_t n = 0;
  for (std::uint32_t px : CaptureScreen(where).Pixels) n += colors.count(px);
  return n;
}
} // namespace

TEST(BrenlowPreview, AHostDestroyedInATickLeavesNothingDrawnOnTheScreen) {
  PatternWindow pattern;
  auto host = std::make_unique<HostWindow>(300, 200, 300, 250);
  SaverMode = smPreview;
  ParentWindow = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(host->Handle()));
  winui::Application().Initialize();
  TLineSaverWindow* window = nullptr;
  winui::Application().CreateForm(window);
  window->DrawTimer.SetEnabled(false); // no tick of its own
  window->Show();
  window->OnFormActivate(); // what the modal display raises for a child window
  PumpMessages(200);
  // Where the preview's coordinates lie on the screen itself: what is drawn there
  // without a window shows on the pattern.
  const RECT screenAtPreview{0, 0, window->Width(), window->Height()};
  const RECT preview = ScreenRectOf(window->Handle());
  ASSERT_EQ(LinePixels(screenAtPreview), 0u);

  // A tick draws inside the preview.
  window->OnDrawTick();
  PumpMessages(100);
  ASSERT_GT(LinePixels(preview), 0u);

  // The host closes while the next tick lets messages through: the preview goes with it.
  PostMessageA(host->Handle(), WM_CLOSE, 0, 0);
  window->OnDrawTick();
  host.reset();
  PumpMessages(300);
  EXPECT_FALSE(window->HandleAllocated()) << "the window is not made again";
  EXPECT_TRUE(winui::Application().Terminated());
  EXPECT_EQ(LinePixels(screenAtPreview), 0u) << "nothing was drawn outside a window";
  window->OnDrawTick();
  PumpMessages(100);
  EXPECT_FALSE(window->HandleAllocated());
  EXPECT_EQ(LinePixels(screenAtPreview), 0u);
}
