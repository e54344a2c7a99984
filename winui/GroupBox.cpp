#include "GroupBox.h"

#include "Text.h"

namespace winui {

TGroupBox::TGroupBox(TWinParent& parent) : TControl(parent) {}

void TGroupBox::CreateParams(TControlParams& p) {
  p.ClassName = "BUTTON";
  p.Text = FCaption;
  p.Style |= BS_GROUPBOX;
}

void TGroupBox::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (HandleAllocated()) SetWindowTextA(Handle(), Utf8ToAnsi(caption).c_str());
}

void TGroupBox::WndProc(TMessage& m) {
  // The frame's inside is the ground of the parent, which does not paint under it.
  if (m.Msg != WM_ERASEBKGND) {
    TControl::WndProc(m);
    return;
  }
  RECT r;
  GetClientRect(FHandle.get(), &r);
  GdiObject ground(CreateSolidBrush(BackgroundColor()));
  FillRect(reinterpret_cast<HDC>(m.WParam), &r, static_cast<HBRUSH>(ground.get()));
  m.Result = 1;
}

POINT TGroupBox::Origin() {
  const RECT r = BoundsRect();
  return {r.left, r.top};
}

} // namespace winui
