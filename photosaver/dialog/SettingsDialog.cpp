/*
 * Builds and runs the settings dialog from one build's data. The constructor lays out every
 * component at fixed pixel positions in a 513 by 401 client area and fills them with the build's
 * texts and link addresses. OnFormCreate then loads the info picture, the stored transition and
 * the real caption. With an owner window, CreateParams disables that owner and OnFormClose enables
 * it again, so the two must stay paired. OK writes the settings to the build's registry key before
 * closing; Cancel only closes.
 */
#include "SettingsDialog.h"

#include "Application.h"
#include "PhotoSettings.h"
#include "Resource.h"
#include "ScreenSaver.h"

namespace photosaver {

using framework::ParentWindow;
using framework::ParentWindowHandle;
using winui::TLinkOwner;

namespace {

// The button bar takes the bottom 41 pixels, from y 360, below the page control, which spans y 4
// to 356.
constexpr int kClientWidth = 513;
constexpr int kClientHeight = 401;
constexpr int kInfoPicture = 105;
// The pictures of the form description, in the build's resources.
constexpr const wchar_t* kLogoPicture = L"LOGO";

// Copies the views into owned strings, the form the combo box takes.
std::vector<std::string> Strings(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

} // namespace

// The window class name is looked up from outside; it stays.
TSettingsDialog::TSettingsDialog(const TBuildData& build) : TDialogForm("TConfig"), FBuild(build) {
  const TDialogTexts& texts = build.Texts;
  const TBuildAddresses& addresses = build.Addresses;
  BorderStyle = winui::bsDialog;
  BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
  Position = winui::poScreenCenter;
  SetClientSize(kClientWidth, kClientHeight);
  // A placeholder; OnFormCreate replaces it with the build's caption.
  SetCaption("Vorlage");
  OnCreate = [this] { OnFormCreate(); };
  OnClose = [this](winui::TCloseAction& action) { OnFormClose(action); };

  Pages.SetBounds(4, 4, 505, 352);
  OptionsPage.SetCaption(std::string(texts.Options));
  LinksPage.SetCaption(std::string(texts.Links));
  AboutPage.SetCaption(std::string(texts.About));
  TipsPage.SetCaption(std::string(texts.Tips));

  // First page: the transition and the info picture.
  TransitionGroup.SetCaption(std::string(texts.Transition));
  TransitionGroup.SetBounds(8, 4, 473, 52);
  TransitionCombo.SetBounds(14, 20, 445, 21);
  TransitionCombo.DropDownCount = 20;
  // The item order follows Effects, so an item's index is the stored Effect value.
  TransitionCombo.SetItems(Strings(texts.Effects));
  InfoGroup.SetCaption(std::string(texts.Info));
  InfoGroup.SetBounds(8, 60, 473, 258);
  InfoPicture.SetBounds(14, 15, 445, 241);
  InfoPicture.AutoSize = true;
  winui::BindLink(InfoPicture, *this, {addresses.InfoPicture, TLinkOwner::Dialog});

  // Every link of the dialog opens with the dialog as the owner of what the shell shows.
  framework::PlaceLinksPage(Links, *this, addresses.Links, TLinkOwner::Dialog);
  // The order matters: the first label links to the further site and the second to the maker's
  // home, matching NameLabels.
  FNames = {winui::TNameLabel{texts.NameLabels[0].Line, {addresses.FurtherSite, TLinkOwner::Dialog}},
            winui::TNameLabel{texts.NameLabels[1].Line, {addresses.MakerHome, TLinkOwner::Dialog}}};
  FAbout = {texts.AboutLines,
            texts.MakerName,
            FNames,
            texts.Donate,
            kLogoPicture,
            true,
            {addresses.MakerHome, TLinkOwner::Dialog},
            {addresses.Donation, TLinkOwner::Dialog},
            framework::kAboutFrameWidth,
            framework::kAboutFrameColor};
  About.Place(*this, FAbout);
  framework::PlaceTipsPage(Tips, *this, build.Tips);

  // The buttons: Enter presses OK; Esc presses nothing.
  ButtonBar.SetBounds(0, kClientHeight - 41, kClientWidth, 41);
  OkButton.SetCaption(std::string(texts.Ok));
  OkButton.SetBounds(346, 8, 75, 25);
  OkButton.SetDefault(true);
  OkButton.OnClick = [this] { OnOkClick(); };
  CancelButton.SetCaption(std::string(texts.Cancel));
  CancelButton.SetBounds(430, 8, 75, 25);
  CancelButton.OnClick = [this] { OnCancelClick(); };
}

void TSettingsDialog::CreateParams(winui::TCreateParams& p) {
  TDialogForm::CreateParams(p);
  if (ParentWindow == 0) return;
  p.WndParent = ParentWindowHandle();
  // The owner takes no input while the dialog exists.
  EnableWindow(ParentWindowHandle(), FALSE);
  // A tool window gets no taskbar button.
  HWND app = winui::Application().Handle();
  // The style is set on the application's window, not on the dialog.
  SetWindowLongA(app, GWL_EXSTYLE, GetWindowLongA(app, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

void TSettingsDialog::CreateWnd() {
  TDialogForm::CreateWnd();
  // The name labels are placed only once the base class has created the window handle.
  if (HandleAllocated()) About.PlaceNameLabels();
}

void TSettingsDialog::OnFormCreate() {
  InfoPicture.LoadJpeg(winui::ResourceBytes(kInfoPicture));
  LoadSettings();
  SetCaption(std::string(FBuild.ProductCaption));
}

void TSettingsDialog::LoadSettings() {
  // The dialog always opens on the Tips page.
  Pages.SetActivePage(&TipsPage);
  // The combo index is the stored effect number read from the build's key.
  TransitionCombo.SetItemIndex(TPhotoSettings(FBuild.ProductKey).ReadEffect());
}

void TSettingsDialog::SaveSettings() {
  const TPhotoSettings settings(FBuild.ProductKey);
  // The Tips page is never stored; any other page is written as its PageIndex plus 1, so a page
  // with index 1 is stored as 2.
  if (winui::TTabSheet* page = Pages.ActivePage(); page && page != &TipsPage)
    settings.WriteActiveTabSheet(page->PageIndex() + 1);
  settings.WriteEffect(TransitionCombo.ItemIndex());
}

void TSettingsDialog::OnOkClick() {
  SaveSettings();
  Close();
}

void TSettingsDialog::OnCancelClick() { Close(); }

void TSettingsDialog::OnFormClose(winui::TCloseAction&) {
  // Without an owner window, CreateParams disabled nothing, so there is nothing to restore.
  if (ParentWindow == 0) return;
  EnableWindow(ParentWindowHandle(), TRUE);
  SetForegroundWindow(ParentWindowHandle());
}

} // namespace photosaver
