// The line saver's window as a preview inside the test process, in a host of the
// test's own: the test runs the ticks itself, so that the host can go away in one.
#include "BrenlowScreen.h"
#include "_qmSchoner.h"

#include "Application.h"

#include <gtest/gtest.h>

using namespace winetest;
using namespace brenlowtest;

// The program file supplies these hooks; here the test runs the window itself.
void RunSaver() {}
void RunConfig() {}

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
  winui::Application().CreateForm(frmSchoner);
  frmSchoner->Timer1.SetEnabled(false); // no tick of its own
  frmSchoner->Show();
  frmSchoner->FormActivate(); // what the modal display raises for a child window
  PumpMessages(200);
  // Where the preview's coordinates lie on the screen itself: what is drawn there
  // without a window shows on the pattern.
  const RECT screenAtPreview{0, 0, frmSchoner->Width(), frmSchoner->Height()};
  const RECT preview = ScreenRectOf(frmSchoner->Handle());
  ASSERT_EQ(LinePixels(screenAtPreview), 0u);

  // A tick draws inside the preview.
  frmSchoner->Timer1Timer();
  PumpMessages(100);
  ASSERT_GT(LinePixels(preview), 0u);

  // The host closes while the next tick lets messages through: the preview goes with it.
  PostMessageA(host->Handle(), WM_CLOSE, 0, 0);
  frmSchoner->Timer1Timer();
  host.reset();
  PumpMessages(300);
  EXPECT_FALSE(frmSchoner->HandleAllocated()) << "the window is not made again";
  EXPECT_TRUE(winui::Application().Terminated());
  EXPECT_EQ(LinePixels(screenAtPreview), 0u) << "nothing was drawn outside a window";
  frmSchoner->Timer1Timer();
  PumpMessages(100);
  EXPECT_FALSE(frmSchoner->HandleAllocated());
  EXPECT_EQ(LinePixels(screenAtPreview), 0u);
}
