// The line saver's forms inside the test process. The saver window full screen: the
// test runs the ticks itself, so that input can reach the window in the middle of one.
// The links dialog: what its form description holds.
#include "BrenlowScreen.h"
#include "ShellExecuteRecorder.h"
#include "_Config.h"
#include "_qmSchoner.h"

#include "Application.h"

#include "../../linesaver/data/Addresses.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <string>
#include <vector>

using namespace winetest;
using namespace brenlowtest;

// The program file supplies these hooks; here the test runs the window itself.
void RunSaver() {}
void RunConfig() {}

namespace {

// Counts the captured pixels whose value is in colors.
std::size_t CountColors(const Capture& c, const std::set<std::uint32_t>& colors) {
  std::size_t n = 0;
  for (std::uint32_t px : c.Pixels) n += colors.count(px);
  return n;
}

} // namespace

TEST(BrenlowWindow, StopSaverInsideATickStillDrawsTheBurstAndArmsNoTimer) {
  PatternWindow pattern;
  // Set before the form is created.
  SaverMode = smSaver;
  // The system's flag is cleared again however the test ends: the next tests read it.
  struct FlagReset {
    ~FlagReset() { SetSaverRunning(false); }
  } flagReset;
  SetSaverRunning(true); // as RunSaver does
  // ShowCursor returns the new display counter, and this value is the reference for the check
  // after the stop. For example, with a counter of 0 this gives -1. If the stop shows the cursor
  // once, the counter goes back to 0, and the second ShowCursor(FALSE) returns -1 again.
  const int hiddenCount = ShowCursor(FALSE);
  winui::Application().Initialize();
  winui::Application().CreateForm(frmSchoner);
  frmSchoner->Timer1.SetEnabled(false); // no tick of its own
  frmSchoner->Show();
  HWND w = frmSchoner->Handle();
  // The form holding mouse capture is taken as the sign that it is watching for input.
  ASSERT_TRUE(WaitUntil([&] { return GetCapture() == w; }, 5000)) << "the watch is on";
  const RECT screen = ScreenRect();
  const auto family10 = LineColors(10);
  const auto anyLine = LineColors();
  // The screen shows no line colour before any tick.
  ASSERT_EQ(CountColors(CaptureScreen(screen), anyLine), 0u);

  // A tick without input draws a burst of the first family and arms the next tick.
  frmSchoner->Timer1Timer();
  // The pump lets the drawing reach the screen before it is captured.
  PumpMessages(100);
  const std::size_t afterFirst = CountColors(CaptureScreen(screen), anyLine);
  EXPECT_GT(CountColors(CaptureScreen(screen), family10), 0u);
  // The tick re-enabled the timer that the test had disabled.
  EXPECT_TRUE(frmSchoner->Timer1.Enabled());
  EXPECT_FALSE(frmSchoner->Stopped());
  EXPECT_TRUE(IsSaverRunningFlagSet());

  // A key that arrives while the tick lets messages through stops the saver there.
  frmSchoner->Timer1.SetEnabled(false);
  // The key is queued before the tick, so it is waiting when the tick lets messages through.
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  // Called directly, so the whole tick runs inside this call.
  frmSchoner->Timer1Timer();
  EXPECT_TRUE(frmSchoner->Stopped());
  EXPECT_TRUE(winui::Application().Terminated()) << "the quit message was posted";
  EXPECT_FALSE(frmSchoner->Timer1.Enabled()) << "no timer after StopSaver";
  EXPECT_FALSE(IsSaverRunningFlagSet());
  EXPECT_EQ(ShowCursor(FALSE), hiddenCount) << "the cursor was shown again";
  PumpMessages(100);
  // After the stop, more line pixels are on the screen than after the first tick.
  EXPECT_GT(CountColors(CaptureScreen(screen), anyLine), afterFirst) << "that tick's burst was still drawn";
}

TEST(BrenlowDialogForm, PicturesClickAreasLabelsAndButtonsAsDesigned) {
  winui::Application().Initialize();
  winui::Application().CreateForm(frmConfig);
  frmConfig->Show();
  PumpMessages(200);
  TfrmConfig& f = *frmConfig;
  // The dialog opens with t4 as the active page.
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.t4);

  struct Picture {
    const char* name;
    winui::TImage& image;
    int width, height;
  };
  // Expected sizes in pixels of each picture.
  const Picture pictures[] = {{"Image2", f.Image2, 486, 313}, {"Image15", f.Image15, 486, 313},
                              {"Image10", f.Image10, 100, 100}, {"Image1", f.Image1, 120, 120}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(p.image.HasPicture());
    EXPECT_EQ(p.image.PictureWidth(), p.width);
    EXPECT_EQ(p.image.PictureHeight(), p.height);
  }
  EXPECT_TRUE(f.Image1.Transparent);
  EXPECT_FALSE(f.Image1.OnClick) << "the award is no link";
  EXPECT_FALSE(f.Label1.OnClick);
  EXPECT_FALSE(f.Label1.Caption().empty());
  EXPECT_EQ(f.Label1.Alignment, winui::taCenter);
  EXPECT_TRUE(f.Image10.OnClick);
  EXPECT_EQ(f.Image10.Cursor, winui::crHandPoint);

  // Click areas: no picture, a hand cursor, a handler, and a place on their picture.
  struct Area {
    const char* name;
    winui::TImage& area;
    winui::TImage& picture;
  };
  const Area areas[] = {{"Image3", f.Image3, f.Image2},   {"Image4", f.Image4, f.Image2},
                        {"Image5", f.Image5, f.Image2},   {"Image6", f.Image6, f.Image2},
                        {"Image7", f.Image7, f.Image2},   {"Image8", f.Image8, f.Image2},
                        {"Image9", f.Image9, f.Image2},   {"Image11", f.Image11, f.Image15},
                        {"Image12", f.Image12, f.Image15}, {"Image13", f.Image13, f.Image15},
                        {"Image14", f.Image14, f.Image15}};
  // Each area must lie within its picture's 486 by 313 bounds, and must be clickable with a hand
  // cursor.
  for (const Area& a : areas) {
    SCOPED_TRACE(a.name);
    EXPECT_FALSE(a.area.HasPicture());
    EXPECT_EQ(a.area.Cursor, winui::crHandPoint);
    EXPECT_TRUE(a.area.OnClick);
    EXPECT_GT(a.area.Width(), 0);
    EXPECT_GT(a.area.Height(), 0);
    EXPECT_GE(a.area.Left(), a.picture.Left());
    EXPECT_GE(a.area.Top(), a.picture.Top());
    EXPECT_LE(a.area.Left() + a.area.Width(), a.picture.Left() + 486);
    EXPECT_LE(a.area.Top() + a.area.Height(), a.picture.Top() + 313);
  }
  // The Tips page: the banner above the three tips, left to right Image13, Image11, Image12.
  EXPECT_LT(f.Image14.Top() + f.Image14.Height(), f.Image13.Top() + 1);
  // Left to right, the tips order is Image13, Image11, Image12.
  EXPECT_LT(f.Image13.Left(), f.Image11.Left());
  EXPECT_LT(f.Image11.Left(), f.Image12.Left());

  // Both name labels look like links: underlined blue on white, with a hand cursor and a click
  // handler.
  for (winui::TLabel* label : {&f.StaticText1, &f.StaticText5}) {
    EXPECT_EQ(label->Caption(), "Orvanto");
    EXPECT_TRUE(label->Font.Underline);
    EXPECT_EQ(label->Font.Color, RGB(0, 0, 255));
    EXPECT_EQ(label->Color, RGB(255, 255, 255));
    EXPECT_EQ(label->Cursor, winui::crHandPoint);
    EXPECT_TRUE(label->OnClick);
  }
  EXPECT_EQ(f.Button1.Caption(), "Donate...");
  EXPECT_EQ(f.Button9.Caption(), "OK");
  // Neither default nor cancel, so Enter and Esc do not press OK.
  EXPECT_FALSE(f.Button9.Default());
  EXPECT_FALSE(f.Button9.Cancel());
  EXPECT_FALSE(f.Memo1.TabStop);
  // The memo holds exactly 20 lines, as the window test reads them.
  EXPECT_EQ(f.Memo1.Lines().size(), 20u);
}

TEST(BrenlowDialogForm, EachLinkOpensItsAddressWithTheOwnerOfItsRow) {
  // Without the recorder in place, no click below could be checked.
  ASSERT_TRUE(RecordShellExecuteCalls());
  winui::Application().Initialize();
  winui::Application().CreateForm(frmConfig);
  frmConfig->Show();
  PumpMessages(200);
  TfrmConfig& f = *frmConfig;
  // The expected owners: the desktop for some links, and the dialog's own handle for others.
  HWND desktop = GetDesktopWindow(), dialog = f.Handle();
  struct Row {
    const char* what;
    // A reference to the handler member, so the test calls the handler directly without any mouse
    // input.
    std::function<void()>& click;
    const char* address;
    HWND owner;
  };
  const Row rows[] = {
      {"StaticText5", f.StaticText5.OnClick, Addresses::MakerHome, desktop},
      {"StaticText1", f.StaticText1.OnClick, Addresses::MakerHome, desktop},
      {"Image10", f.Image10.OnClick, Addresses::MakerHome, desktop},
      {"Image4", f.Image4.OnClick, Addresses::MakerHome, desktop},
      {"Image3", f.Image3.OnClick, Addresses::SiteA, desktop},
      {"Image5", f.Image5.OnClick, Addresses::SiteB, desktop},
      {"Image9", f.Image9.OnClick, Addresses::SiteB, desktop},
      {"Image6", f.Image6.OnClick, Addresses::SiteC, desktop},
      {"Image7", f.Image7.OnClick, Addresses::MoreScreenSavers, desktop},
      {"Image8", f.Image8.OnClick, Addresses::MoreFreePrograms, desktop},
      {"Button1", f.Button1.OnClick, Addresses::Donation, dialog},
      {"Image14", f.Image14.OnClick, Addresses::TipsBanner, dialog},
      {"Image13", f.Image13.OnClick, Addresses::TipsLowerLeft, dialog},
      {"Image12", f.Image12.OnClick, Addresses::TipsLowerRight, dialog},
      {"Image11", f.Image11.OnClick, Addresses::TipsLowerMiddle, dialog},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The recorded calls are cleared for each row, so the check below proves each handler makes
    // exactly one call.
    ShellCalls().clear();
    ASSERT_TRUE(r.click);
    r.click();
    ASSERT_EQ(ShellCalls().size(), 1u);
    const TShellCall& c = ShellCalls().front();
    EXPECT_EQ(c.owner, r.owner);
    EXPECT_EQ(c.verb, "open");
    EXPECT_EQ(c.file, r.address);
    // Neither parameters nor a working directory are passed.
    EXPECT_FALSE(c.parameters);
    EXPECT_FALSE(c.directory);
    EXPECT_EQ(c.show, SW_SHOW);
  }
  // Running every handler left the dialog visible.
  EXPECT_TRUE(f.Visible()) << "the dialog stays open";
}
