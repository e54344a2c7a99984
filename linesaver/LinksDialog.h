#pragma once
// The line saver's links dialog: links to the maker's sites, the about page, the
// award and the download tips, and an OK button that only closes it. It stores and
// reads nothing, and has no owner window.
#include "Button.h"
#include "DialogForm.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "PageControl.h"
#include "Panel.h"
#include "Shape.h"

#include <windows.h>

class TfrmConfig : public winui::TDialogForm {
public:
  TfrmConfig();

  // Components, in the order of the form description (later ones lie above); the
  // pages in their tab order.
  winui::TPageControl PageControl1{*this};
  winui::TTabSheet t3{PageControl1};
  winui::TImage Image2{t3};
  winui::TImage Image3{t3};
  winui::TImage Image4{t3};
  winui::TImage Image5{t3};
  winui::TImage Image6{t3};
  winui::TImage Image7{t3};
  winui::TImage Image8{t3};
  winui::TImage Image9{t3};
  winui::TTabSheet t5{PageControl1};
  winui::TShape AboutShape4{t5};
  winui::TMemo Memo1{t5};
  winui::TImage Image10{t5};
  winui::TLabel StaticText1{t5};
  winui::TLabel StaticText5{t5};
  winui::TButton Button1{t5};
  winui::TTabSheet TabSheet1{PageControl1};
  winui::TShape Shape1{TabSheet1};
  winui::TImage Image1{TabSheet1};
  winui::TLabel Label1{TabSheet1};
  winui::TTabSheet t4{PageControl1};
  winui::TImage Image15{t4};
  winui::TImage Image11{t4};
  winui::TImage Image12{t4};
  winui::TImage Image13{t4};
  winui::TImage Image14{t4};
  winui::TPanel Panel1{*this};
  winui::TButton Button9{Panel1};

  void Button9Click();
  // Link handlers.
  void StaticText5Click();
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
  void CreateWnd() override;

private:
  void PlaceNameLabels();
};

extern TfrmConfig* frmConfig;

// Opens a web address with the user's browser; whatever the shell shows is owned by owner.
void OpenLink(HWND owner, const char* address);
