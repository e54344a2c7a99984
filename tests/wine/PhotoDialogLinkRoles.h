#pragma once
// The links of a photo build's settings dialog inside the test process: each place on
// each page is clicked as a user would, and the shell call it makes must open the
// address of that place's role, owned by the dialog, with the verb "open", no
// parameters, no folder and SW_SHOW. The build's data set is on the include path.
#include "ShellExecuteRecorder.h"
#include "WineTest.h"

#include "Addresses.h"
#include "Application.h"
#include "_Config.h"
#include "TipsPage.h"

#include "../../framework/pictures/LinksAreas.h"

#include <gtest/gtest.h>

#include <functional>

namespace photodialog_test {

struct TLinkPlace {
  const char* what;
  winui::TTabSheet TConfig::*page;
  std::function<POINT(TConfig&)> where; // screen point
  const char* address;
};

inline POINT OnPicture(winui::TImage& picture, const TPictureArea& a) {
  const RECT r = winetest::ScreenRectOf(picture.Handle());
  return {r.left + a.Left + a.Width / 2, r.top + a.Top + a.Height / 2};
}
inline POINT CentreOfControl(HWND w) { return winetest::CentreOf(winetest::ScreenRectOf(w)); }

inline void CheckEveryLinkPlace() {
  using namespace winetest;
  ASSERT_TRUE(RecordShellExecuteCalls());
  winui::Application().Initialize();
  winui::Application().CreateForm(Config);
  Config->Show();
  PumpMessages(200);
  TConfig& f = *Config;
  auto links = [](const TPictureArea& a) { return [a](TConfig& d) { return OnPicture(d.Image2, a); }; };
  auto tips = [](const TPictureArea& a) { return [a](TConfig& d) { return OnPicture(d.*TipsPicture, a); }; };
  auto control = [](auto c) { return [c](TConfig& d) { return CentreOfControl((d.*c).Handle()); }; };
  std::vector<TLinkPlace> places = {
      {"info picture", &TConfig::t1, control(&TConfig::Image1), Addresses::InfoPicture},
      {"first banner", &TConfig::t2, links(LinksAreas::Banner1), Addresses::SiteA},
      {"second banner", &TConfig::t2, links(LinksAreas::Banner2), Addresses::MakerHome},
      {"third banner", &TConfig::t2, links(LinksAreas::Banner3), Addresses::SiteB},
      {"fourth banner", &TConfig::t2, links(LinksAreas::Banner4), Addresses::SiteC},
      {"first text line", &TConfig::t2, links(LinksAreas::TextLine1), Addresses::MoreScreenSavers},
      {"second text line", &TConfig::t2, links(LinksAreas::TextLine2), Addresses::MoreFreePrograms},
      {"tall panel", &TConfig::t2, links(LinksAreas::TallPanel), Addresses::SiteB},
      {"lower name label", &TConfig::t3, control(&TConfig::StaticText5), Addresses::MakerHome},
      {"upper name label", &TConfig::t3, control(&TConfig::StaticText1), Addresses::FurtherSite},
      {"logo", &TConfig::t3, control(&TConfig::Image10), Addresses::MakerHome},
      {"donation button", &TConfig::t3, control(&TConfig::Button1), Addresses::Donation},
      {"tips banner", &TConfig::t4, tips(TipsAreas::Banner), Addresses::TipsBanner},
      {"lower left tip", &TConfig::t4, tips(TipsAreas::LowerLeft), Addresses::TipsLowerLeft},
      {"lower right tip", &TConfig::t4, tips(TipsAreas::LowerRight), Addresses::TipsLowerRight},
  };
#ifdef SUNMERE_BUILD
  // Calderra's two lower tips share the lower half; Sunmere has a third between them.
  places.push_back({"lower middle tip", &TConfig::t4, tips(TipsAreas::LowerMiddle), Addresses::TipsLowerMiddle});
#endif
  // The name labels lie one above the other: the lower one is StaticText5.
  ASSERT_GT(f.StaticText5.Top(), f.StaticText1.Top());
  for (const TLinkPlace& p : places) {
    SCOPED_TRACE(p.what);
    f.PageControl1.SetActivePage(&(f.*p.page));
    PumpMessages(150);
    ShellCalls().clear();
    ClickAt(p.where(f));
    PumpMessages(150);
    ASSERT_EQ(ShellCalls().size(), 1u);
    const TShellCall& c = ShellCalls().front();
    EXPECT_EQ(c.owner, f.Handle());
    EXPECT_EQ(c.verb, "open");
    EXPECT_EQ(c.file, p.address);
    EXPECT_FALSE(c.parameters);
    EXPECT_FALSE(c.directory);
    EXPECT_EQ(c.show, SW_SHOW);
  }
  EXPECT_TRUE(f.Visible()) << "the dialog stays open";
}

} // namespace photodialog_test
