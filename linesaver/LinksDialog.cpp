#include "_Config.h"

#include "DialogPictures.h"
#include "pictures/TipsAreas.h"
#include "Resource.h"
#include "Text.h"
#include "data/Addresses.h"
#include "data/ConfigTexts.h"

#include <shellapi.h>

#include <string>
#include <vector>

TfrmConfig* frmConfig = nullptr;

using winui::TImage;

namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
// The pictures of the form description, in the program's resources.
constexpr const wchar_t* kTipsPicture = L"TIPS";
constexpr const wchar_t* kLogoPicture = L"LOGO";
constexpr const wchar_t* kAwardPicture = L"AWARD";
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

void OpenLink(HWND owner, const char* address) {
  ShellExecuteA(owner, "open", address, nullptr, nullptr, SW_SHOW);
}

TfrmConfig::TfrmConfig() : TDialogForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  BorderIconsNone = true;
  Position = winui::poScreenCenter;
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption(std::string(ConfigTexts::Caption));

  PageControl1.SetBounds(4, 4, 505, 352);
  PageControl1.MultiLine = true;
  t3.SetCaption(std::string(ConfigTexts::Links));
  t5.SetCaption(std::string(ConfigTexts::About));
  TabSheet1.SetCaption(std::string(ConfigTexts::Awards));
  t4.SetCaption(std::string(ConfigTexts::Tips));
  PageControl1.SetActivePage(&t4);

  // Links: the shared picture and its seven click areas, placed as in the photo saver.
  PlaceLinksPicture(Image2, {&Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9});
  Image3.OnClick = [this] { Image3Click(); };
  Image4.OnClick = [this] { StaticText5Click(); };
  Image5.OnClick = [this] { Image5Click(); };
  Image6.OnClick = [this] { Image6Click(); };
  Image7.OnClick = [this] { Image7Click(); };
  Image8.OnClick = [this] { Image8Click(); };
  Image9.OnClick = [this] { Image5Click(); };

  // About: the text on its white shape, the grey logo, the name labels, the donation.
  AboutShape4.SetBounds(8, 8, 321, 306);
  AboutShape4.BrushColor = kWhite;
  AboutShape4.PenColor = RGB(0, 0, 0);
  Memo1.SetBounds(9, 14, 319, 292);
  Memo1.SetLines({std::begin(ConfigTexts::AboutLines), std::end(ConfigTexts::AboutLines)});
  Memo1.Color = kWhite;
  Memo1.Cursor = winui::crArrow;
  Memo1.TabStop = false;
  Image10.SetBounds(362, 40, 100, 100);
  Image10.LoadPicture(winui::ResourceBytes(kLogoPicture));
  Image10.Cursor = winui::crHandPoint;
  Image10.OnClick = [this] { StaticText5Click(); };
  for (winui::TLabel* label : {&StaticText1, &StaticText5}) {
    label->SetCaption(std::string(ConfigTexts::MakerName));
    label->Font.Underline = true;
    label->Font.Color = RGB(0, 0, 255);
    label->Color = kWhite;
    label->Cursor = winui::crHandPoint;
    const SIZE size = label->TextExtent(label->Caption());
    label->SetBounds(0, 0, size.cx, size.cy);
    label->OnClick = [this] { StaticText5Click(); };
  }
  Button1.SetCaption(std::string(ConfigTexts::Donate));
  Button1.SetBounds(362, 170, 100, 25);
  Button1.OnClick = [this] { Button1Click(); };

  // Awards: the badge and its line on a white ground; no link.
  Shape1.SetBounds(8, 8, 481, 306);
  Shape1.BrushColor = kWhite;
  Shape1.PenColor = RGB(128, 128, 128);
  Image1.SetBounds(188, 70, 120, 120);
  Image1.AutoSize = true;
  Image1.Transparent = true;
  Image1.LoadPicture(winui::ResourceBytes(kAwardPicture));
  Label1.SetCaption(std::string(ConfigTexts::AwardLine));
  Label1.Alignment = winui::taCenter;
  Label1.Color = kWhite;
  Label1.SetBounds(16, 206, 465, 16);

  // Tips: the shared picture and its four click areas.
  PlaceDialogPicture(Image15, kTipsPicture);
  PlaceOnPicture(Image14, TipsAreas::Banner);
  PlaceOnPicture(Image13, TipsAreas::LowerLeft);
  PlaceOnPicture(Image11, TipsAreas::LowerMiddle);
  PlaceOnPicture(Image12, TipsAreas::LowerRight);
  Image14.OnClick = [this] { Image14Click(); };
  Image13.OnClick = [this] { Image13Click(); };
  Image11.OnClick = [this] { Image11Click(); };
  Image12.OnClick = [this] { Image12Click(); };

  // OK only closes; it is neither the default nor a cancel button.
  Panel1.SetBounds(0, kClientHeight - 41, kClientWidth, 41);
  Button9.SetCaption(std::string(ConfigTexts::Ok));
  Button9.SetBounds(430, 8, 75, 25);
  Button9.OnClick = [this] { Button9Click(); };
}

void TfrmConfig::CreateWnd() {
  TDialogForm::CreateWnd();
  if (HandleAllocated()) PlaceNameLabels();
}

void TfrmConfig::PlaceNameLabels() {
  // Each label covers the maker's name in its line of the about text, so that the
  // name reads as a link.
  winui::TLabel* labels[] = {&StaticText1, &StaticText5};
  for (std::size_t i = 0; i < 2; ++i) {
    const int line = ConfigTexts::NameLines[i];
    const std::string_view text = ConfigTexts::AboutLines[line];
    const std::size_t at = text.find(ConfigTexts::MakerName);
    const int column = static_cast<int>(winui::Widen(text.substr(0, at == std::string_view::npos ? 0 : at)).size());
    const POINT pos = Memo1.CharPos(line, column);
    labels[i]->SetBounds(Memo1.Left() + pos.x, Memo1.Top() + pos.y, labels[i]->Width(), labels[i]->Height());
  }
}

void TfrmConfig::Button9Click() { Close(); }

// The name labels, the logo and the Links page open their pages owned by the desktop;
// the donation button and the Tips links by the dialog.
void TfrmConfig::StaticText5Click() { OpenLink(GetDesktopWindow(), Addresses::MakerHome); }
void TfrmConfig::Image3Click() { OpenLink(GetDesktopWindow(), Addresses::SiteA); }
void TfrmConfig::Image5Click() { OpenLink(GetDesktopWindow(), Addresses::SiteB); }
void TfrmConfig::Image6Click() { OpenLink(GetDesktopWindow(), Addresses::SiteC); }
void TfrmConfig::Image7Click() { OpenLink(GetDesktopWindow(), Addresses::MoreScreenSavers); }
void TfrmConfig::Image8Click() { OpenLink(GetDesktopWindow(), Addresses::MoreFreePrograms); }
void TfrmConfig::Button1Click() { OpenLink(Handle(), Addresses::Donation); }
void TfrmConfig::Image14Click() { OpenLink(Handle(), Addresses::TipsBanner); }
void TfrmConfig::Image13Click() { OpenLink(Handle(), Addresses::TipsLowerLeft); }
void TfrmConfig::Image12Click() { OpenLink(Handle(), Addresses::TipsLowerRight); }
void TfrmConfig::Image11Click() { OpenLink(Handle(), Addresses::TipsLowerMiddle); }
