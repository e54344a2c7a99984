#pragma once
// The player's about box: a page of picture links to the maker's pages and a page with
// the about text, the maker's name as a link and the donation button. Shown, not
// modal, by the control bar's About..., which it hides while it is visible; OK only
// hides it again, so it keeps its place and its last page.
#include "Button.h"
#include "DialogForm.h"
#include "LinkPages.h"
#include "PageControl.h"
#include "Panel.h"

namespace player {

class AboutBox : public winui::TDialogForm {
public:
  AboutBox();
  ~AboutBox() override;

  winui::TPageControl Pages{*this};
  winui::TTabSheet LinksPage{Pages};
  // The picture and its click areas: upper row left to right, then the lower row.
  winui::TPictureLinks<6> Links{LinksPage};
  winui::TTabSheet AboutPage{Pages};
  winui::TAboutPage About{AboutPage, 1};
  winui::TPanel BottomStrip{*this};
  winui::TButton OkButton{BottomStrip};

protected:
  void CreateWnd() override;
};

extern AboutBox* aboutBox;

} // namespace player
