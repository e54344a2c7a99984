/*
 * Builds the about box's controls in its constructor. The Links page has six image areas over one
 * picture, each opening a fixed web address. The About page holds the text, logo, maker label and
 * donation button. The maker label is placed over its word in the about text only once the window
 * exists, in CreateWnd, because the text's character positions need the memo's window. Showing the
 * box hides the control bar's About button and closing shows it again, so controlBar must exist by
 * then.
 */
#include "AboutBox.h"

#include "ControlBar.h"
#include "Resource.h"
#include "Text.h"
#include "data/Addresses.h"
#include "data/LinksAreas.h"

#include <shellapi.h>

#include <string_view>
#include <vector>

namespace player {

AboutBox* aboutBox = nullptr;

namespace {
constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
constexpr int kStripHeight = 41;
constexpr POINT kPictureAt{5, 4};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFrameGrey = RGB(128, 128, 128);
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
// The program's resources of the two pictures.
constexpr const wchar_t* kLinksPicture = L"LINKS";
constexpr const wchar_t* kLogoPicture = L"ABOUTLOGO";

constexpr std::string_view kMaker = "Orvanto";
constexpr int kMakerLine = 10; // the line under "Coding, Design"
// The entry at kMakerLine must hold kMaker, because PlaceMakerName looks the name up there; here
// it is the eleventh entry, index 10.
const std::vector<std::string> kAboutLines = {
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
    std::string(kMaker),
    "",
    "N o t e",
    "Savers are small programs: play them, share them.",
};
} // namespace

AboutBox::AboutBox() : TDialogForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  BorderIconsNone = true;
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

  LinksPicture.SetBounds(kPictureAt.x, kPictureAt.y, PlayerLinksAreas::PictureWidth, PlayerLinksAreas::PictureHeight);
  LinksPicture.LoadPicture(winui::ResourceBytes(kLinksPicture));
  struct Link {
    winui::TImage* Area;
    TPictureArea Place;
    const char* Address;
  };
  const Link links[] = {
      {&BookArea, PlayerLinksAreas::UpperLeft, Addresses::BookProject},
      {&FirstGalleryArea, PlayerLinksAreas::UpperMiddle, Addresses::Gallery1},
      {&SecondGalleryArea, PlayerLinksAreas::UpperRight, Addresses::Gallery2},
      {&ProgramArea, PlayerLinksAreas::LowerLeft, Addresses::OtherProgram},
      {&ThirdGalleryArea, PlayerLinksAreas::LowerMiddle, Addresses::Gallery3},
      {&FourthGalleryArea, PlayerLinksAreas::LowerRight, Addresses::Gallery4},
  };
  for (const Link& l : links) {
    // Each area sits at the picture's origin plus its own offset: UpperMiddle goes to 5 + 168, 4 +
    // 46 = 173, 50.
    l.Area->SetBounds(kPictureAt.x + l.Place.Left, kPictureAt.y + l.Place.Top, l.Place.Width, l.Place.Height);
    l.Area->Cursor = winui::crHandPoint;
    // The address is captured by value, since the links array ends with the constructor.
    l.Area->OnClick = [this, address = l.Address] { OpenPage(address); };
  }

  AboutFrame.SetBounds(8, 8, 481, 306);
  AboutFrame.BrushColor = kWhite;
  AboutFrame.PenColor = kFrameGrey;
  AboutText.SetBounds(9, 14, 319, 292);
  AboutText.SetLines(kAboutLines);
  AboutText.Color = kWhite;
  AboutText.Cursor = winui::crArrow;
  AboutText.TabStop = false;
  Logo.SetBounds(362, 40, 100, 100);
  Logo.LoadPicture(winui::ResourceBytes(kLogoPicture));
  Logo.Cursor = winui::crHandPoint;
  Logo.OnClick = [this] { OpenPage(Addresses::MakerHome); };
  MakerName.SetCaption(std::string(kMaker));
  MakerName.Font.Underline = true;
  MakerName.Font.Color = kLinkBlue;
  MakerName.Color = kWhite;
  MakerName.Cursor = winui::crHandPoint;
  // The label is as large as its text and stays at 0, 0 until PlaceMakerName moves it.
  const SIZE size = MakerName.TextExtent(MakerName.Caption());
  MakerName.SetBounds(0, 0, size.cx, size.cy);
  MakerName.OnClick = [this] { OpenPage(Addresses::MakerHome); };
  DonateButton.SetCaption("Donate...");
  DonateButton.SetBounds(362, 170, 100, 25);
  DonateButton.OnClick = [this] { OpenPage(Addresses::Donation); };

  // The strip spans the client's last 41 rows, from y 360 to 401.
  BottomStrip.SetBounds(0, kClientHeight - kStripHeight, kClientWidth, kStripHeight);
  OkButton.SetCaption("OK");
  OkButton.SetBounds(430, 8, 75, 25);
  OkButton.OnClick = [this] { Close(); };
}

void AboutBox::CreateWnd() {
  TDialogForm::CreateWnd();
  // Only once the window exists can the memo report character positions.
  if (HandleAllocated()) PlaceMakerName();
}

// The name lies over its place in the about text, so that the name there reads as a link.
void AboutBox::PlaceMakerName() {
  const std::string& line = kAboutLines[kMakerLine];
  const std::size_t at = line.find(kMaker);
  // The column counts the wide characters before the name, or is 0 when the name is not found; for
  // the maker line, which holds the name alone, it is 0.
  const int column = static_cast<int>(winui::Widen(line.substr(0, at == std::string::npos ? 0 : at)).size());
  const POINT pos = AboutText.CharPos(kMakerLine, column);
  // CharPos is relative to the memo, so the memo's own Left and Top are added; the label keeps its
  // size.
  MakerName.SetBounds(AboutText.Left() + pos.x, AboutText.Top() + pos.y, MakerName.Width(), MakerName.Height());
}

// What the shell makes of the address is its own affair; a failure is not reported.
void AboutBox::OpenPage(const char* address) { ShellExecuteA(Handle(), "open", address, nullptr, nullptr, SW_SHOW); }

} // namespace player
