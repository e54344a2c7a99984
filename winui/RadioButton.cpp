/*
 * Wraps the system BUTTON class as a radio button whose state lives in FChecked, so it can be set
 * before the window exists; CreateWnd then pushes it to the window. Checking one, by code or by a
 * reflected click, clears every other checked radio button among the parent's controls.
 */
#include "RadioButton.h"

#include "Text.h"

namespace winui {

TRadioButton::TRadioButton(TWinParent& parent) : TControl(parent) { TabStop = true; }

void TRadioButton::CreateParams(TControlParams& p) {
  p.ClassName = "BUTTON";
  p.Text = FCaption;
  p.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  SendMessageA(FHandle.get(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (HandleAllocated()) SetWindowTextA(Handle(), Utf8ToAnsi(caption).c_str());
}

bool TRadioButton::Checked() const { return FChecked; }

void TRadioButton::SetChecked(bool checked) {
  FChecked = checked;
  if (FHandle) SendMessageA(FHandle.get(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // Only the checked case walks the siblings, so the nested SetChecked(false) calls stop after one
  // step.
  if (checked) UncheckSiblings();
}

void TRadioButton::UncheckSiblings() {
  for (TControl* c : Parent().Controls())
    if (auto* other = dynamic_cast<TRadioButton*>(c); other && other != this && other->FChecked)
      other->SetChecked(false);
}

bool TRadioButton::Reflect(TMessage& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    SetChecked(true);
    Click();
    return true;
  }
  return false;
}

} // namespace winui
