#include "AboutBox.h"

namespace player {

AboutBox* aboutBox = nullptr;

AboutBox::AboutBox() : TDialogForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  Position = winui::poScreenCenter;
  SetCaption("About");
}

} // namespace player
