#include "AboutBox.h"

#include "../../framework/DialogPictures.h"
#include "ControlBar.h"
#include "../data/Addresses.h"
#include "../data/LinksAreas.h"

#include <string_view>

namespace player {

AboutBox* aboutBox = nullptr;

namespace {
constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
constexpr int kStripHeight = 41;
constexpr POINT kPictureAt{5, 4};
constexpr COLORREF kFrameGrey = RGB(128, 128, 128);
// The program's resources of the two pictures.
constexpr const wchar_t* kLinksPicture = L"LINKS";
constexpr const wchar_t* kLogoPicture = L"ABOUTLOGO";

using framework::AreaOf;

constexpr winui::TLinkOwner kOwner = winui::TLinkOwner::Dialog;
constexpr winui::TPictureLinks<6>::TRow kLinks[] = {
    {0, AreaOf(PlayerLinksAreas::UpperLeft), {Addresses::BookProject, kOwner}},
    {1, AreaOf(PlayerLinksAreas::UpperMiddle), {Addresses::Gallery1, kOwner}},
    {2, AreaOf(PlayerLinksAreas::UpperRight), {Addresses::Gallery2, kOwner}},
    {3, AreaOf(PlayerLinksAreas::LowerLeft), {Addresses::OtherProgram, kOwner}},
    {4, AreaOf(PlayerLinksAreas::LowerMiddle), {Addresses::Gallery3, kOwner}},
    {5, AreaOf(PlayerLinksAreas::LowerRight), {Addresses::Gallery4, kOwner}},
};

constexpr std::string_view kMaker = "Orvanto";
constexpr std::string_view kAboutLines[] = {
    "",
    "Orvanto's Mirandel",
    "",
    "V e r s i o n",
    "3.00",
    "",
    "T y p e",
    "Freeware",
    "",
    "C o d i n g ,   D e s i g n",
    kMaker,
    "",
    "N o t e",
    "Savers are small programs: play them, share them.",
};
// The name label lies over the line under "Coding, Design".
constexpr winui::TNameLabel kNames[] = {{10, {Addresses::MakerHome, kOwner}}};
// The white ground spans the page, outlined in grey.
const winui::TAboutContent kAbout{
    kAboutLines,
    kMaker,
    kNames,
    "Donate...",
    kLogoPicture,
    false,
    {Addresses::MakerHome, kOwner},
    {Addresses::Donation, kOwner},
    481,
    kFrameGrey,
};
} // namespace

AboutBox::AboutBox() : TDialogForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
  FormStyle = winui::fsStayOnTop;
  Position = winui::poScreenCenter;
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption("Orvanto's Mirandel - About");
  OnShow = [] { controlBar->AboutButton.SetVisible(false); };
  OnClose = [](winui::TCloseAction&) { controlBar->AboutButton.SetVisible(true); };

  Pages.SetBounds(4, 4, 505, 352);
  Pages.MultiLine = true;
  LinksPage.SetCaption("Links");
  AboutPage.SetCaption("About");
  Pages.SetActivePage(&LinksPage);

  // Every link opens with the about box as the owner of what the shell shows.
  Links.Place(*this, kPictureAt, {PlayerLinksAreas::PictureWidth, PlayerLinksAreas::PictureHeight}, kLinksPicture,
              kLinks);
  About.Place(*this, kAbout);

  BottomStrip.SetBounds(0, kClientHeight - kStripHeight, kClientWidth, kStripHeight);
  OkButton.SetCaption("OK");
  OkButton.SetBounds(430, 8, 75, 25);
  OkButton.OnClick = [this] { Close(); };
}

// Freed at the program's end with the other forms: from the start of its destruction
// nothing reaches it through its reference.
AboutBox::~AboutBox() {
  if (aboutBox == this) aboutBox = nullptr;
}

void AboutBox::CreateWnd() {
  TDialogForm::CreateWnd();
  if (HandleAllocated()) About.PlaceNameLabels();
}

} // namespace player
