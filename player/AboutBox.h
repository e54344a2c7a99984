#pragma once
// The player's about box: a page of picture links to the maker's pages and a page with
// the about text, the maker's name as a link and the donation button. Shown, not
// modal, by the control bar's About..., which it hides while it is visible; OK only
// hides it again, so it keeps its place and its last page.
#include "Button.h"
#include "DialogForm.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "PageControl.h"
#include "Panel.h"
#include "Shape.h"

namespace player {

class AboutBox : public winui::TDialogForm {
public:
  AboutBox();

  winui::TPageControl Pages{*this};
  winui::TTabSheet LinksPage{Pages};
  winui::TImage LinksPicture{LinksPage};
  // The click areas over the picture: upper row left to right, then the lower row.
  winui::TImage BookArea{LinksPage};
  winui::TImage FirstGalleryArea{LinksPage};
  winui::TImage SecondGalleryArea{LinksPage};
  winui::TImage ProgramArea{LinksPage};
  winui::TImage ThirdGalleryArea{LinksPage};
  winui::TImage FourthGalleryArea{LinksPage};
  winui::TTabSheet AboutPage{Pages};
  winui::TShape AboutFrame{AboutPage};
  winui::TMemo AboutText{AboutPage};
  winui::TImage Logo{AboutPage};
  winui::TLabel MakerName{AboutPage};
  winui::TButton DonateButton{AboutPage};
  winui::TPanel BottomStrip{*this};
  winui::TButton OkButton{BottomStrip};

protected:
  void CreateWnd() override;

private:
  void OpenPage(const char* address);
  void PlaceMakerName();
};

extern AboutBox* aboutBox;

} // namespace player
