#include "_Config.h"

#include "Addresses.h"
#include "Application.h"
#include "Build.h"
#include "FormTexts.h"
#include "DialogPictures.h"
#include "Registry.h"
#include "Resource.h"
#include "ScreenSaver.h"
#include "Text.h"
#include "TipsPage.h"

#include <shellapi.h>

TConfig* Config = nullptr;

using winui::TImage;

namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
constexpr int kInfoPicture = 105;
// The pictures of the form description, in the build's resources.
constexpr const wchar_t* kLogoPicture = L"LOGO";
constexpr const wchar_t* kTipsPicture = L"TIPS";
constexpr const char* kEffect = "Effect";
constexpr const char* kActiveTabSheet = "ActiveTabSheet";

std::vector<std::string> Strings(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

} // namespace

TConfig::TConfig() : TDialogForm("TConfig") {
  BorderStyle = winui::bsDialog;
  BorderIconsNone = true;
  Position = winui::poScreenCenter;
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption("Vorlage");
  OnCreate = [this] { FormCreate(); };
  OnClose = [this](winui::TCloseAction& action) { FormClose(action); };

  PageControl1.SetBounds(4, 4, 505, 352);
  t1.SetCaption(std::string(FormTexts.Options));
  t2.SetCaption(std::string(FormTexts.Links));
  t3.SetCaption(std::string(FormTexts.About));
  t4.SetCaption(std::string(FormTexts.Tips));

  // First page: the transition and the info picture.
  GroupBox4.SetCaption(std::string(FormTexts.Transition));
  GroupBox4.SetBounds(8, 4, 473, 52);
  comboEffekt.SetBounds(14, 20, 445, 21);
  comboEffekt.DropDownCount = 20;
  comboEffekt.SetItems(Strings(FormTexts.Effects));
  GroupBox10.SetCaption(std::string(FormTexts.Info));
  GroupBox10.SetBounds(8, 60, 473, 258);
  Image1.SetBounds(14, 15, 445, 241);
  Image1.AutoSize = true;
  Image1.Cursor = winui::crHandPoint;
  Image1.OnClick = [this] { Image1Click(); };

  // Links: the picture and its seven click areas.
  PlaceLinksPicture(Image2, {&Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9});
  Image3.OnClick = [this] { Image3Click(); };
  Image4.OnClick = [this] { StaticText5Click(); };
  Image5.OnClick = [this] { Image5Click(); };
  Image6.OnClick = [this] { Image6Click(); };
  Image7.OnClick = [this] { Image7Click(); };
  Image8.OnClick = [this] { Image8Click(); };
  Image9.OnClick = [this] { Image5Click(); };

  // About: the text on its white shape, the logo, the name labels, the donation.
  AboutShape4.SetBounds(8, 8, 321, 306);
  AboutShape4.BrushColor = RGB(255, 255, 255);
  AboutShape4.PenColor = RGB(0, 0, 0);
  Memo1.SetBounds(9, 14, 319, 292);
  Memo1.SetLines(Strings(FormTexts.AboutLines));
  Memo1.Color = RGB(255, 255, 255);
  Memo1.Cursor = winui::crArrow;
  Image10.SetBounds(362, 40, 100, 100);
  Image10.AutoSize = true;
  Image10.LoadPicture(winui::ResourceBytes(kLogoPicture));
  Image10.Cursor = winui::crHandPoint;
  Image10.OnClick = [this] { StaticText5Click(); };
  for (winui::TLabel* label : {&StaticText1, &StaticText5}) {
    label->SetCaption(std::string(FormTexts.MakerName));
    label->Font.Underline = true;
    label->Font.Color = RGB(0, 0, 255);
    label->Color = RGB(255, 255, 255);
    label->AutoSize = true;
    label->Cursor = winui::crHandPoint;
  }
  StaticText1.OnClick = [this] { StaticText1Click(); };
  StaticText5.OnClick = [this] { StaticText5Click(); };
  Button1.SetCaption(std::string(FormTexts.Donate));
  Button1.SetBounds(362, 170, 100, 25);
  Button1.OnClick = [this] { Button1Click(); };

  // Tips: the build's picture and click areas; a component the build does not use stays hidden.
  TImage& picture = this->*TipsPicture;
  PlaceDialogPicture(picture, kTipsPicture);
  for (TImage* image : {&Image11, &Image12, &Image13, &Image14, &Image15})
    if (image != &picture) image->SetVisible(false);
  for (const TTipsArea& area : TipsLinks) {
    TImage& image = this->*area.Component;
    PlaceOnPicture(image, area.Bounds);
    image.SetVisible(true);
    image.OnClick = [this, click = area.Click] { (this->*click)(); };
  }
  picture.SendToBack();

  // The buttons: Enter presses OK; Esc presses nothing.
  Panel1.SetBounds(0, kClientHeight - 41, kClientWidth, 41);
  Button9.SetCaption(std::string(FormTexts.Ok));
  Button9.SetBounds(346, 8, 75, 25);
  Button9.SetDefault(true);
  Button9.OnClick = [this] { Button9Click(); };
  Button10.SetCaption(std::string(FormTexts.Cancel));
  Button10.SetBounds(430, 8, 75, 25);
  Button10.OnClick = [this] { Button10Click(); };
}

void TConfig::CreateParams(winui::TCreateParams& p) {
  TDialogForm::CreateParams(p);
  if (ParentWindow == 0) return;
  p.WndParent = ParentWindowHandle();
  // The owner takes no input while the dialog exists.
  EnableWindow(ParentWindowHandle(), FALSE);
  // A tool window gets no taskbar button.
  HWND app = winui::Application().Handle();
  SetWindowLongA(app, GWL_EXSTYLE, GetWindowLongA(app, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

void TConfig::CreateWnd() {
  TDialogForm::CreateWnd();
  if (HandleAllocated()) PlaceNameLabels();
}

void TConfig::PlaceNameLabels() {
  // Each label covers the maker's name in its line of the about text, so that the
  // name reads as a link.
  winui::TLabel* labels[] = {&StaticText1, &StaticText5};
  for (int i = 0; i < 2; ++i) {
    const int line = FormTexts.NameLabels[static_cast<std::size_t>(i)].Line;
    const std::string_view text = FormTexts.AboutLines[static_cast<std::size_t>(line)];
    const std::size_t at = text.find(FormTexts.MakerName);
    const int column = static_cast<int>(winui::Widen(text.substr(0, at == std::string_view::npos ? 0 : at)).size());
    const POINT p = Memo1.CharPos(line, column);
    labels[i]->SetBounds(Memo1.Left() + p.x, Memo1.Top() + p.y, labels[i]->Width(), labels[i]->Height());
  }
}

void TConfig::FormCreate() {
  Image1.LoadJpeg(winui::ResourceBytes(kInfoPicture));
  LoadSettings();
  SetCaption(ProductCaption);
}

void TConfig::LoadSettings() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  const bool open = reg.OpenKey(ProductKey, true);
  // The dialog always opens on the Tips page.
  PageControl1.SetActivePage(&t4);
  if (open && reg.ValueExists(kEffect)) comboEffekt.SetItemIndex(reg.ReadInteger(kEffect));
  else comboEffekt.SetItemIndex(DefaultEffect);
}

void TConfig::SaveSettings() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  const bool open = reg.OpenKey(ProductKey, true);
  auto write = [&](const char* name, int value) {
    // A key that could not be opened takes no value (nothing lands under the root).
    if (!open) throw winui::ERegistryException(std::string("Fehler beim Setzen der Daten für '") + name + "'");
    reg.WriteInteger(name, value);
  };
  if (winui::TTabSheet* page = PageControl1.ActivePage(); page && page != &t4)
    write(kActiveTabSheet, page->PageIndex() + 1);
  write(kEffect, comboEffekt.ItemIndex());
}

void TConfig::Button9Click() {
  SaveSettings();
  Close();
}

void TConfig::Button10Click() { Close(); }

void TConfig::FormClose(winui::TCloseAction&) {
  if (ParentWindow == 0) return;
  EnableWindow(ParentWindowHandle(), TRUE);
  SetForegroundWindow(ParentWindowHandle());
}

void TConfig::OpenLink(const char* address) {
  ShellExecuteA(Handle(), "open", address, nullptr, nullptr, SW_SHOW);
}

void TConfig::StaticText5Click() { OpenLink(Addresses::MakerHome); }
void TConfig::StaticText1Click() { OpenLink(Addresses::FurtherSite); }
void TConfig::Image1Click() { OpenLink(Addresses::InfoPicture); }
void TConfig::Image3Click() { OpenLink(Addresses::SiteA); }
void TConfig::Image5Click() { OpenLink(Addresses::SiteB); }
void TConfig::Image6Click() { OpenLink(Addresses::SiteC); }
void TConfig::Image7Click() { OpenLink(Addresses::MoreScreenSavers); }
void TConfig::Image8Click() { OpenLink(Addresses::MoreFreePrograms); }
void TConfig::Button1Click() { OpenLink(Addresses::Donation); }
// The Tips links are the build's own: TipsPage.h.
