#include "LinksDialog.h"

#include "Resource.h"
#include "pictures/TipsAreas.h"
#include "data/Addresses.h"
#include "data/ConfigTexts.h"

#include <iterator>
#include <string>

namespace linesaver {

namespace {

using winui::TLinkOwner;

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
// The pictures of the form description, in the program's resources.
constexpr const wchar_t* kLogoPicture = L"LOGO";
constexpr const wchar_t* kAwardPicture = L"AWARD";
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The name labels, the logo and the Links page open their pages owned by the desktop;
// the donation button and the Tips links by the dialog.
constexpr winui::TNameLabel kNames[] = {
    {ConfigTexts::NameLines[0], {Addresses::MakerHome, TLinkOwner::Desktop}},
    {ConfigTexts::NameLines[1], {Addresses::MakerHome, TLinkOwner::Desktop}},
};
const winui::TAboutContent kAbout{
    ConfigTexts::AboutLines,
    ConfigTexts::MakerName,
    kNames,
    ConfigTexts::Donate,
    kLogoPicture,
    false,
    {Addresses::MakerHome, TLinkOwner::Desktop},
    {Addresses::Donation, TLinkOwner::Dialog},
    framework::kAboutFrameWidth,
    framework::kAboutFrameColor,
};

constexpr framework::TLinksAddresses kLinks{Addresses::MakerHome,       Addresses::SiteA,
                                            Addresses::SiteB,           Addresses::SiteC,
                                            Addresses::MoreScreenSavers, Addresses::MoreFreePrograms};

// The shared Tips picture and its four click areas.
constexpr framework::TTipsPicture::TRow kTips[] = {
    {3, framework::AreaOf(TipsAreas::Banner), {Addresses::TipsBanner, TLinkOwner::Dialog}},
    {2, framework::AreaOf(TipsAreas::LowerLeft), {Addresses::TipsLowerLeft, TLinkOwner::Dialog}},
    {0, framework::AreaOf(TipsAreas::LowerMiddle), {Addresses::TipsLowerMiddle, TLinkOwner::Dialog}},
    {1, framework::AreaOf(TipsAreas::LowerRight), {Addresses::TipsLowerRight, TLinkOwner::Dialog}},
};

} // namespace

// The window class name is looked up from outside; it stays.
TLinksDialog::TLinksDialog() : TDialogForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
  Position = winui::poScreenCenter;
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption(std::string(ConfigTexts::Caption));

  Pages.SetBounds(4, 4, 505, 352);
  Pages.MultiLine = true;
  LinksPage.SetCaption(std::string(ConfigTexts::Links));
  AboutPage.SetCaption(std::string(ConfigTexts::About));
  AwardsPage.SetCaption(std::string(ConfigTexts::Awards));
  TipsPage.SetCaption(std::string(ConfigTexts::Tips));
  Pages.SetActivePage(&TipsPage);

  framework::PlaceLinksPage(Links, *this, kLinks, TLinkOwner::Desktop);
  About.Place(*this, kAbout);

  // Awards: the badge and its line on a white ground; no link.
  AwardFrame.SetBounds(8, 8, 481, 306);
  AwardFrame.BrushColor = kWhite;
  AwardFrame.PenColor = RGB(128, 128, 128);
  AwardBadge.SetBounds(188, 70, 120, 120);
  AwardBadge.AutoSize = true;
  AwardBadge.Transparent = true;
  AwardBadge.LoadPicture(winui::ResourceBytes(kAwardPicture));
  AwardLine.SetCaption(std::string(ConfigTexts::AwardLine));
  AwardLine.Alignment = winui::taCenter;
  AwardLine.Color = kWhite;
  AwardLine.SetBounds(16, 206, 465, 16);

  framework::PlaceTipsPage(Tips, *this, kTips);

  // OK only closes; it is neither the default nor a cancel button.
  ButtonBar.SetBounds(0, kClientHeight - 41, kClientWidth, 41);
  OkButton.SetCaption(std::string(ConfigTexts::Ok));
  OkButton.SetBounds(430, 8, 75, 25);
  OkButton.OnClick = [this] { OnOkClick(); };
}

void TLinksDialog::CreateWnd() {
  TDialogForm::CreateWnd();
  if (HandleAllocated()) About.PlaceNameLabels();
}

void TLinksDialog::OnOkClick() { Close(); }

} // namespace linesaver
