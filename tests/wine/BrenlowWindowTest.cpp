// The line saver's window inside the test process, full screen: the test runs the
// ticks itself, so that input can reach the window in the middle of one.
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

std::size_t CountColors(const Capture& c, const std::set<std::uint32_t>& colors) {
  std::size_t n = 0;
  for (std::uint32_t px : c.Pixels) n += colors.count(px);
  return n;
}

} // namespace

TEST(BrenlowWindow, StopSaverInsideATickStillDrawsTheBurstAndArmsNoTimer) {
  PatternWindow pattern;
  SaverMode = smSaver;
  SetSaverRunning(true); // as RunSaver does
  const int hiddenCount = ShowCursor(FALSE);
  winui::Application().Initialize();
  winui::Application().CreateForm(frmSchoner);
  frmSchoner->Timer1.SetEnabled(false); // no tick of its own
  frmSchoner->Show();
  HWND w = frmSchoner->Handle();
  ASSERT_TRUE(WaitUntil([&] { return GetCapture() == w; }, 5000)) << "the watch is on";
  const RECT screen = ScreenRect();
  const auto family10 = LineColors(10);
  const auto anyLine = LineColors();
  ASSERT_EQ(CountColors(CaptureScreen(screen), anyLine), 0u);

  // A tick without input draws a burst of the first family and arms the next tick.
  frmSchoner->Timer1Timer();
  PumpMessages(100);
  const std::size_t afterFirst = CountColors(CaptureScreen(screen), anyLine);
  EXPECT_GT(CountColors(CaptureScreen(screen), family10), 0u);
  EXPECT_TRUE(frmSchoner->Timer1.Enabled());
  EXPECT_FALSE(frmSchoner->Stopped());
  EXPECT_TRUE(IsSaverRunningFlagSet());

  // A key that arrives while the tick lets messages through stops the saver there.
  frmSchoner->Timer1.SetEnabled(false);
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  frmSchoner->Timer1Timer();
  EXPECT_TRUE(frmSchoner->Stopped());
  EXPECT_TRUE(winui::Application().Terminated()) << "the quit message was posted";
  EXPECT_FALSE(frmSchoner->Timer1.Enabled()) << "no timer after StopSaver";
  EXPECT_FALSE(IsSaverRunningFlagSet());
  EXPECT_EQ(ShowCursor(FALSE), hiddenCount) << "the cursor was shown again";
  PumpMessages(100);
  EXPECT_GT(CountColors(CaptureScreen(screen), anyLine), afterFirst) << "that tick's burst was still drawn";
}
