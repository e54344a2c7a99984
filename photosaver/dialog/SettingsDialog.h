#pragma once
// The photo saver's settings dialog: the transition between two photos, stored in
// the build's registry key, and pages of links, about and download tips. Created as
// the main form for configuration; closing it ends the program. With an owner window
// from the command line it disables that window while it is open.
#include "Button.h"
#include "ComboBox.h"
#include "DialogForm.h"
#include "GroupBox.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "PageControl.h"
#include "Panel.h"
#include "Shape.h"

#include "../framework/pictures/PictureArea.h"

class TConfig : public winui::TDialogForm {
public:
  TConfig();

  // Components, in the order of the form description (later ones lie above).
  winui::TPageControl PageControl1{*this};
  winui::TTabSheet t1{PageControl1};
  winui::TGroupBox GroupBox4{t1};
  winui::TComboBox comboEffekt{GroupBox4};
  winui::TGroupBox GroupBox10{t1};
  winui::TImage Image1{GroupBox10};
  winui::TTabSheet t2{PageControl1};
  winui::TImage Image2{t2};
  winui::TImage Image3{t2};
  winui::TImage Image4{t2};
  winui::TImage Image5{t2};
  winui::TImage Image6{t2};
  winui::TImage Image7{t2};
  winui::TImage Image8{t2};
  winui::TImage Image9{t2};
  winui::TTabSheet t3{PageControl1};
  winui::TShape AboutShape4{t3};
  winui::TMemo Memo1{t3};
  winui::TImage Image10{t3};
  winui::TLabel StaticText1{t3};
  winui::TLabel StaticText5{t3};
  winui::TButton Button1{t3};
  winui::TTabSheet t4{PageControl1};
  // The Tips page: which of these is the picture and which are click areas is data
  // of the build (its TipsPage.h).
  winui::TImage Image11{t4};
  winui::TImage Image12{t4};
  winui::TImage Image13{t4};
  winui::TImage Image14{t4};
  winui::TImage Image15{t4};
  winui::TPanel Panel1{*this};
  winui::TButton Button9{Panel1};
  winui::TButton Button10{Panel1};

  void LoadSettings();
  void SaveSettings();

  // Link handlers; each build binds those its Tips page has.
  void StaticText5Click();
  void StaticText1Click();
  void Image1Click();
  void Image3Click();
  void Image5Click();
  void Image6Click();
  void Image7Click();
  void Image8Click();
  void Button1Click();
  void Image11Click();
  void Image12Click();
  void Image13Click();
  void Image14Click();

protected:
  void CreateParams(winui::TCreateParams& params) override;
  void CreateWnd() override;

private:
  void FormCreate();
  void FormClose(winui::TCloseAction& action);
  void Button9Click();
  void Button10Click();
  void OpenLink(const char* address);
  void PlaceNameLabels();
};

extern TConfig* Config;

// A click area of the Tips page, as a build's data set places it.
struct TTipsArea {
  winui::TImage TConfig::*Component;
  TPictureArea Bounds; // on the Tips picture
  void (TConfig::*Click)();
};
