#pragma once
// The photo saver's settings dialog: the transition between two photos, stored in
// the build's registry key, and pages of links, about and download tips. Created as
// the main form for configuration; closing it ends the program. With an owner window
// from the command line it disables that window while it is open.
#include "BuildData.h"

#include "Button.h"
#include "ComboBox.h"
#include "DialogForm.h"
#include "GroupBox.h"
#include "Image.h"
#include "LinkPages.h"
#include "PageControl.h"
#include "Panel.h"

namespace photosaver {

class TSettingsDialog : public winui::TDialogForm {
public:
  explicit TSettingsDialog(const TBuildData& build);

  // Components, in the order of the form description (later ones lie above).
  winui::TPageControl Pages{*this};
  winui::TTabSheet OptionsPage{Pages};
  winui::TGroupBox TransitionGroup{OptionsPage};
  winui::TComboBox TransitionCombo{TransitionGroup};
  winui::TGroupBox InfoGroup{OptionsPage};
  winui::TImage InfoPicture{InfoGroup};
  winui::TTabSheet LinksPage{Pages};
  framework::TLinksPicture Links{LinksPage};
  winui::TTabSheet AboutPage{Pages};
  winui::TAboutPage About{AboutPage, 2};
  winui::TTabSheet TipsPage{Pages};
  framework::TTipsPicture Tips{TipsPage};
  winui::TPanel ButtonBar{*this};
  winui::TButton OkButton{ButtonBar};
  winui::TButton CancelButton{ButtonBar};

  void LoadSettings();
  void SaveSettings();

protected:
  void CreateParams(winui::TCreateParams& params) override;
  void CreateWnd() override;

private:
  void OnFormCreate();
  void OnFormClose(winui::TCloseAction& action);
  void OnOkClick();
  void OnCancelClick();

  const TBuildData& FBuild;
  std::array<winui::TNameLabel, 2> FNames;
  winui::TAboutContent FAbout;
};

} // namespace photosaver
