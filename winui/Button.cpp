/*
 * Implements the push button on the BUTTON window class. The caption and default style go into the
 * creation parameters, and later changes are applied to the live window. The owning form is told
 * which button is the default and which the cancel button. A click arrives as the BN_CLICKED
 * notification reflected back from the parent and is turned into Click.
 */
#include "Button.h"

#include "DialogForm.h"
#include "Text.h"

namespace winui {

TButton::TButton(TWinParent& parent) : TControl(parent) { TabStop = true; }

void TButton::CreateParams(TControlParams& p) {
  p.ClassName = "BUTTON";
  p.Text = FCaption;
  // A default flag set before the window exists takes effect here, when the window is created.
  p.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (HandleAllocated()) SetWindowTextA(Handle(), Utf8ToAnsi(caption).c_str());
}

void TButton::SetDefault(bool value) {
  FDefault = value;
  // The form is told even while the button has no window yet.
  Parent().ParentForm().SetDefaultButton(this, value);
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::SetCancel(bool value) {
  FCancel = value;
  Parent().ParentForm().SetCancelButton(this, value);
}

bool TButton::Reflect(TMessage& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    Click();
    // Returning true tells the caller that the notification has been handled.
    return true;
  }
  return false;
}

} // namespace winui
