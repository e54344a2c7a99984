#include "GroupBox.h"

#include "Text.h"

namespace winui {

TGroupBox::TGroupBox(TWinParent& parent) : TControl(parent) {}

void TGroupBox::CreateParams(TControlParams& p) {
  p.ClassName = L"BUTTON";
  p.Text = Widen(FCaption);
  p.Style |= BS_GROUPBOX;
}

void TGroupBox::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (HandleAllocated()) SetWindowTextW(Handle(), Widen(caption).c_str());
}

POINT TGroupBox::Origin() {
  const RECT r = BoundsRect();
  return {r.left, r.top};
}

} // namespace winui
