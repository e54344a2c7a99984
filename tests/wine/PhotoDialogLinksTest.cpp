// The links of the settings dialog of both builds: every click area, label, picture
// and button that opens a web page hands its address to the shell, whose "http"
// handler is a recorder here; the dialog stays open.
#include "PhotoDialogDriver.h"

#include "../../framework/pictures/LinksAreas.h"

#include "RecordedLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

using namespace winetest;

namespace {

POINT CentreOf(const TPictureArea& r, POINT origin) {
  return {origin.x + r.Left + r.Width / 2, origin.y + r.Top + r.Height / 2};
}

// The windows of a class on the visible page, largest first.
std::vector<HWND> OnPage(TPhotoDialog& d, const std::string& className) {
  return VisibleChildrenBySize(d.Process.Pid(), d.VisiblePage(), className);
}

POINT PictureOrigin(TPhotoDialog& d) {
  const auto images = OnPage(d, "TImage");
  if (images.empty()) return {0, 0};
  const RECT r = ScreenRectOf(images.front());
  return {r.left, r.top};
}

class PhotoDialogLinks : public ::testing::TestWithParam<TPhotoBuild> {
protected:
  void SetUp() override { RegDeleteTree(GetParam().Key); }
  void TearDown() override {
    Dialog.Kill();
    RegDeleteTree(GetParam().Key);
  }
  TPhotoDialog Dialog;
  RecordedLinks Links{"photodialog-links.log"};
};

} // namespace

TEST_P(PhotoDialogLinks, NameLabelLogoAndSecondBannerOpenTheMakersHomePage) {
  ASSERT_TRUE(Dialog.Open(GetParam(), "/c"));
  Dialog.StepPagesLeft(1); // About
  auto labels = OnPage(Dialog, "TLabel");
  ASSERT_EQ(labels.size(), 2u);
  // The maker's name label lies over the lower of the two name lines.
  std::sort(labels.begin(), labels.end(), [](HWND a, HWND b) { return ScreenRectOf(a).top < ScreenRectOf(b).top; });
  const auto images = OnPage(Dialog, "TImage");
  ASSERT_EQ(images.size(), 1u);

  const std::string home = Links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(labels[1]))); });
  EXPECT_NE(home.find("orvanto.example"), std::string::npos) << home;
  EXPECT_EQ(Links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(images[0]))); }), home);
  const std::string further = Links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(labels[0]))); });
  if (std::string(GetParam().Name) == "Calderra") {
    EXPECT_EQ(further, home);
  } else {
    EXPECT_NE(further, home);
  }
  EXPECT_FALSE(further.empty());

  Dialog.StepPagesLeft(1); // Links
  EXPECT_EQ(Links.Opened([&] { ClickAt(CentreOf(LinksAreas::Banner2, PictureOrigin(Dialog))); }), home);
  // The dialog stays open.
  EXPECT_FALSE(Dialog.Process.Wait(0).has_value());
}

TEST_P(PhotoDialogLinks, EveryLinksAreaOpensItsOwnPageAndThePanelTheThirdBanners) {
  ASSERT_TRUE(Dialog.Open(GetParam(), "/c"));
  Dialog.StepPagesLeft(2);
  const POINT origin = PictureOrigin(Dialog);
  std::vector<std::string> opened;
  for (const TPictureArea& r : {LinksAreas::Banner1, LinksAreas::Banner2, LinksAreas::Banner3, LinksAreas::Banner4,
                        LinksAreas::TextLine1, LinksAreas::TextLine2, LinksAreas::TallPanel})
    opened.push_back(Links.Opened([&] { ClickAt(CentreOf(r, origin)); }));
  for (const auto& a : opened) EXPECT_FALSE(a.empty());
  EXPECT_EQ(opened[6], opened[2]);
  EXPECT_EQ(std::set<std::string>(opened.begin(), opened.begin() + 6).size(), 6u);
}

TEST_P(PhotoDialogLinks, InfoPictureDonationAndTipsOpenTheirPages) {
  ASSERT_TRUE(Dialog.Open(GetParam(), "/c"));
  // Tips: the page opens in front.
  const auto areas = OnPage(Dialog, "TImage");
  const bool sunmere = std::string(GetParam().Name) == "Sunmere";
  ASSERT_EQ(areas.size(), sunmere ? 5u : 4u); // the picture and its click areas
  std::set<std::string> tips;
  for (std::size_t i = 1; i < areas.size(); ++i)
    tips.insert(Links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(areas[i]))); }));
  EXPECT_EQ(tips.size(), areas.size() - 1);
  EXPECT_EQ(tips.count(""), 0u);
  // The picture beside the areas opens nothing.
  const RECT picture = ScreenRectOf(areas[0]);
  POINT free{-1, -1};
  for (int y = picture.bottom - 3; y > picture.top && free.x < 0; y -= 4)
    for (int x = picture.left + 2; x < picture.right && free.x < 0; x += 4)
      if (WindowFromPoint({x, y}) == areas[0]) free = {x, y};
  ASSERT_GE(free.x, 0);
  EXPECT_EQ(Links.Opened([&] { ClickAt(free); }, 1500), "");

  Dialog.StepPagesLeft(1); // About: the donation button
  std::string donation = Links.Opened([&] { Dialog.Press(sunmere ? "Spende..." : "Donate..."); });
  EXPECT_FALSE(donation.empty());
  Dialog.StepPagesLeft(2); // Options: the info picture
  const auto info = OnPage(Dialog, "TImage");
  ASSERT_EQ(info.size(), 1u);
  const std::string infoPage = Links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(info[0]))); });
  EXPECT_FALSE(infoPage.empty());
  EXPECT_NE(infoPage, donation);
  EXPECT_FALSE(Dialog.Process.Wait(0).has_value());
}

INSTANTIATE_TEST_SUITE_P(Builds, PhotoDialogLinks, ::testing::Values(Sunmere, Calderra),
                         [](const auto& info) { return std::string(info.param.Name); });
