#pragma once
// The player's about box: shown, not modal, by the control bar's About... button.
#include "DialogForm.h"

namespace player {

class AboutBox : public winui::TDialogForm {
public:
  AboutBox();
};

extern AboutBox* aboutBox;

} // namespace player
