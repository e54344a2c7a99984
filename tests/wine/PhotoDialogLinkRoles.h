#pragma once
// The links of a photo build's settings dialog inside the test process, with the
// build's own data: each place on each page is clicked as a user would, and the shell
// call it makes must open the address of that place's role, owned by the dialog, with
// the verb "open", no parameters, no folder and SW_SHOW. The build's data folder
// (its Addresses.h) is on the include path.
#include "ShellExecuteRecorder.h"
#include "WineTest.h"

#include "Addresses.h"
#include "Application.h"
#include "SettingsDialog.h"

#include "../../framework/pictures/LinksAreas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace photodialog_test {

using photosaver::TSettingsDialog;

struct TLinkPlace {
  const char* what;
  winui::TTabSheet TSettingsDialog::*page;
  std::function<POINT(TSettingsDialog&)> where; // screen point
  const char* address;
};

inline POINT OnPicture(winui::TImage& picture, const TPictureArea& a) {
  const RECT r = winetest::ScreenRectOf(picture.Handle());
  return {r.left + a.Left + a.Width / 2, r.top + a.Top + a.Height / 2};
}
inline POINT CentreOfControl(HWND w) { return winetest::CentreOf(winetest::ScreenRectOf(w)); }

// tipsPlaces: the build's Tips areas by role.
inline void CheckEveryLinkPlace(const photosaver::TBuildData& build, std::vector<TLinkPlace> tipsPlaces) {
  using namespace winetest;
  ASSERT_TRUE(RecordShellExecuteCalls());
  winui::Application().Initialize();
  TSettingsDialog* dialog = nullptr;
  winui::Application().CreateForm(dialog, build);
  dialog->Show();
  PumpMessages(200);
  TSettingsDialog& f = *dialog;
  auto links = [](const TPictureArea& a) { return [a](TSettingsDialog& d) { return OnPicture(d.Links.Picture, a); }; };
  auto control = [](auto c) { return [c](TSettingsDialog& d) { return CentreOfControl(c(d).Handle()); }; };
  std::vector<TLinkPlace> places = {
      {"info picture", &TSettingsDialog::OptionsPage, control([](TSettingsDialog& d) -> auto& { return d.InfoPicture; }),
       Addresses::InfoPicture},
      {"first banner", &TSettingsDialog::LinksPage, links(LinksAreas::Banner1), Addresses::SiteA},
      {"second banner", &TSettingsDialog::LinksPage, links(LinksAreas::Banner2), Addresses::MakerHome},
      {"third banner", &TSettingsDialog::LinksPage, links(LinksAreas::Banner3), Addresses::SiteB},
      {"fourth banner", &TSettingsDialog::LinksPage, links(LinksAreas::Banner4), Addresses::SiteC},
      {"first text line", &TSettingsDialog::LinksPage, links(LinksAreas::TextLine1), Addresses::MoreScreenSavers},
      {"second text line", &TSettingsDialog::LinksPage, links(LinksAreas::TextLine2), Addresses::MoreFreePrograms},
      {"tall panel", &TSettingsDialog::LinksPage, links(LinksAreas::TallPanel), Addresses::SiteB},
      {"lower name label", &TSettingsDialog::AboutPage,
       control([](TSettingsDialog& d) -> auto& { return d.About.Names[1]; }), Addresses::MakerHome},
      {"upper name label", &TSettingsDialog::AboutPage,
       control([](TSettingsDialog& d) -> auto& { return d.About.Names[0]; }), Addresses::FurtherSite},
      {"logo", &TSettingsDialog::AboutPage, control([](TSettingsDialog& d) -> auto& { return d.About.Logo; }),
       Addresses::MakerHome},
      {"donation button", &TSettingsDialog::AboutPage,
       control([](TSettingsDialog& d) -> auto& { return d.About.DonateButton; }), Addresses::Donation},
  };
  places.insert(places.end(), tipsPlaces.begin(), tipsPlaces.end());
  ASSERT_GT(f.About.Names[1].Top(), f.About.Names[0].Top());
  for (const TLinkPlace& p : places) {
    SCOPED_TRACE(p.what);
    f.Pages.SetActivePage(&(f.*p.page));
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

inline std::function<POINT(TSettingsDialog&)> OnTips(const TPictureArea& a) {
  return [a](TSettingsDialog& d) { return OnPicture(d.Tips.Picture, a); };
}

} // namespace photodialog_test
