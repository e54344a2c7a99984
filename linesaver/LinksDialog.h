#pragma once
// The line saver's links dialog: links to the maker's sites, the about page, the
// award and the download tips, and an OK button that only closes it. It stores and
// reads nothing, and has no owner window.
#include "Button.h"
#include "DialogForm.h"
#include "DialogPictures.h"
#include "Image.h"
#include "Label.h"
#include "LinkPages.h"
#include "PageControl.h"
#include "Panel.h"
#include "Shape.h"

namespace linesaver {

class TLinksDialog : public winui::TDialogForm {
public:
  TLinksDialog();

  // Components, in the order of the form description (later ones lie above); the
  // pages in their tab order.
  winui::TPageControl Pages{*this};
  winui::TTabSheet LinksPage{Pages};
  framework::TLinksPicture Links{LinksPage};
  winui::TTabSheet AboutPage{Pages};
  winui::TAboutPage About{AboutPage, 2};
  winui::TTabSheet AwardsPage{Pages};
  winui::TShape AwardFrame{AwardsPage};
  winui::TImage AwardBadge{AwardsPage};
  winui::TLabel AwardLine{AwardsPage};
  winui::TTabSheet TipsPage{Pages};
  framework::TTipsPicture Tips{TipsPage};
  winui::TPanel ButtonBar{*this};
  winui::TButton OkButton{ButtonBar};

  void OnOkClick();

protected:
  void CreateWnd() override;
};

} // namespace linesaver
