// The line saver's forms inside the test process. The saver window full screen: the
// test runs the ticks itself, so that input can reach the window in the middle of one.
// The links dialog: what its form description holds.
#include "BrenlowScreen.h"
#include "LineSaverWindow.h"
#include "LinksDialog.h"
#include "ShellExecuteRecorder.h"

#include "Application.h"

#include "../../linesaver/data/Addresses.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <string>
#include <vector>

using namespace framework;
using namespace linesaver;
using namespace winetest;
using namespace brenlowtest;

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
  // The system's flag is cleared again however the test ends: the next tests read it.
  struct FlagReset {
    ~FlagReset() { SetSaverRunning(false); }
  } flagReset;
  SetSaverRunning(true); // as RunSaver does
  const int hiddenCount = ShowCursor(FALSE);
  winui::Application().Initialize();
  TLineSaverWindow* window = nullptr;
  winui::Application().CreateForm(window);
  window->DrawTimer.SetEnabled(false); // no tick of its own
  window->Show();
  HWND w = window->Handle();
  ASSERT_TRUE(WaitUntil([&] { return GetCapture() == w; }, 5000)) << "the watch is on";
  const RECT screen = ScreenRect();
  const auto family10 = LineColors(10);
  const auto anyLine = LineColors();
  ASSERT_EQ(CountColors(CaptureScreen(screen), anyLine), 0u);

  // A tick without input draws a burst of the first family and arms the next tick.
  window->OnDrawTick();
  PumpMessages(100);
  const std::size_t afterFirst = CountColors(CaptureScreen(screen), anyLine);
  EXPECT_GT(CountColors(CaptureScreen(screen), family10), 0u);
  EXPECT_TRUE(window->DrawTimer.Enabled());
  EXPECT_FALSE(window->Stopped());
  EXPECT_TRUE(IsSaverRunningFlagSet());

  // A key that arrives while the tick lets messages through stops the saver there.
  window->DrawTimer.SetEnabled(false);
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  window->OnDrawTick();
  EXPECT_TRUE(window->Stopped());
  EXPECT_TRUE(winui::Application().Terminated()) << "the quit message was posted";
  EXPECT_FALSE(window->DrawTimer.Enabled()) << "no timer after StopSaver";
  EXPECT_FALSE(IsSaverRunningFlagSet());
  EXPECT_EQ(ShowCursor(FALSE), hiddenCount) << "the cursor was shown again";
  PumpMessages(100);
  EXPECT_GT(CountColors(CaptureScreen(screen), anyLine), afterFirst) << "that tick's burst was still drawn";
}

TEST(BrenlowDialogForm, PicturesClickAreasLabelsAndButtonsAsDesigned) {
  winui::Application().Initialize();
  TLinksDialog* dialog = nullptr;
  winui::Application().CreateForm(dialog);
  dialog->Show();
  PumpMessages(200);
  TLinksDialog& f = *dialog;
  EXPECT_EQ(f.Pages.ActivePage(), &f.TipsPage);

  struct Picture {
    const char* name;
    winui::TImage& image;
    int width, height;
  };
  const Picture pictures[] = {{"links picture", f.Links.Picture, 486, 313}, {"tips picture", f.Tips.Picture, 486, 313},
                              {"logo", f.About.Logo, 100, 100}, {"award badge", f.AwardBadge, 120, 120}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(p.image.HasPicture());
    EXPECT_EQ(p.image.PictureWidth(), p.width);
    EXPECT_EQ(p.image.PictureHeight(), p.height);
  }
  EXPECT_TRUE(f.AwardBadge.Transparent);
  EXPECT_FALSE(f.AwardBadge.OnClick) << "the award is no link";
  EXPECT_FALSE(f.AwardLine.OnClick);
  EXPECT_FALSE(f.AwardLine.Caption().empty());
  EXPECT_EQ(f.AwardLine.Alignment, winui::taCenter);
  EXPECT_TRUE(f.About.Logo.OnClick);
  EXPECT_EQ(f.About.Logo.Cursor, winui::crHandPoint);

  // Click areas: no picture, a hand cursor, a handler, and a place on their picture.
  struct Area {
    const char* name;
    winui::TImage& area;
    winui::TImage& picture;
  };
  const Area areas[] = {{"links banner 1", f.Links.Areas[0], f.Links.Picture},   {"links banner 2", f.Links.Areas[1], f.Links.Picture},
                        {"links banner 3", f.Links.Areas[2], f.Links.Picture},   {"links banner 4", f.Links.Areas[3], f.Links.Picture},
                        {"links text line 1", f.Links.Areas[4], f.Links.Picture},   {"links text line 2", f.Links.Areas[5], f.Links.Picture},
                        {"links tall panel", f.Links.Areas[6], f.Links.Picture},   {"tips lower middle", f.Tips.Areas[0], f.Tips.Picture},
                        {"tips lower right", f.Tips.Areas[1], f.Tips.Picture}, {"tips lower left", f.Tips.Areas[2], f.Tips.Picture},
                        {"tips banner", f.Tips.Areas[3], f.Tips.Picture}};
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
  // The Tips page: the banner above the three tips, left to right.
  EXPECT_LT(f.Tips.Areas[3].Top() + f.Tips.Areas[3].Height(), f.Tips.Areas[2].Top() + 1);
  EXPECT_LT(f.Tips.Areas[2].Left(), f.Tips.Areas[0].Left());
  EXPECT_LT(f.Tips.Areas[0].Left(), f.Tips.Areas[1].Left());

  for (winui::TLabel* label : {&f.About.Names[0], &f.About.Names[1]}) {
    EXPECT_EQ(label->Caption(), "Orvanto");
    EXPECT_TRUE(label->Font.Underline);
    EXPECT_EQ(label->Font.Color, RGB(0, 0, 255));
    EXPECT_EQ(label->Color, RGB(255, 255, 255));
    EXPECT_EQ(label->Cursor, winui::crHandPoint);
    EXPECT_TRUE(label->OnClick);
  }
  EXPECT_EQ(f.About.DonateButton.Caption(), "Donate...");
  EXPECT_EQ(f.OkButton.Caption(), "OK");
  EXPECT_FALSE(f.OkButton.Default());
  EXPECT_FALSE(f.OkButton.Cancel());
  EXPECT_FALSE(f.About.Text.TabStop);
  EXPECT_EQ(f.About.Text.Lines().size(), 20u);
}

TEST(BrenlowDialogForm, EachLinkOpensItsAddressWithTheOwnerOfItsRow) {
  ASSERT_TRUE(RecordShellExecuteCalls());
  winui::Application().Initialize();
  TLinksDialog* form = nullptr;
  winui::Application().CreateForm(form);
  form->Show();
  PumpMessages(200);
  TLinksDialog& f = *form;
  HWND desktop = GetDesktopWindow(), dialog = f.Handle();
  struct Row {
    const char* what;
    std::function<void()>& click;
    const char* address;
    HWND owner;
  };
  const Row rows[] = {
      {"second name label", f.About.Names[1].OnClick, Addresses::MakerHome, desktop},
      {"first name label", f.About.Names[0].OnClick, Addresses::MakerHome, desktop},
      {"logo", f.About.Logo.OnClick, Addresses::MakerHome, desktop},
      {"links banner 2", f.Links.Areas[1].OnClick, Addresses::MakerHome, desktop},
      {"links banner 1", f.Links.Areas[0].OnClick, Addresses::SiteA, desktop},
      {"links banner 3", f.Links.Areas[2].OnClick, Addresses::SiteB, desktop},
      {"links tall panel", f.Links.Areas[6].OnClick, Addresses::SiteB, desktop},
      {"links banner 4", f.Links.Areas[3].OnClick, Addresses::SiteC, desktop},
      {"links text line 1", f.Links.Areas[4].OnClick, Addresses::MoreScreenSavers, desktop},
      {"links text line 2", f.Links.Areas[5].OnClick, Addresses::MoreFreePrograms, desktop},
      {"donate button", f.About.DonateButton.OnClick, Addresses::Donation, dialog},
      {"tips banner", f.Tips.Areas[3].OnClick, Addresses::TipsBanner, dialog},
      {"tips lower left", f.Tips.Areas[2].OnClick, Addresses::TipsLowerLeft, dialog},
      {"tips lower right", f.Tips.Areas[1].OnClick, Addresses::TipsLowerRight, dialog},
      {"tips lower middle", f.Tips.Areas[0].OnClick, Addresses::TipsLowerMiddle, dialog},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ShellCalls().clear();
    ASSERT_TRUE(r.click);
    r.click();
    ASSERT_EQ(ShellCalls().size(), 1u);
    const TShellCall& c = ShellCalls().front();
    EXPECT_EQ(c.owner, r.owner);
    EXPECT_EQ(c.verb, "open");
    EXPECT_EQ(c.file, r.address);
    EXPECT_FALSE(c.parameters);
    EXPECT_FALSE(c.directory);
    EXPECT_EQ(c.show, SW_SHOW);
  }
  EXPECT_TRUE(f.Visible()) << "the dialog stays open";
}
