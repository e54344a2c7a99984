/*
 * Fills the client area in BrushColor and draws a one-pixel frame in PenColor. Messages that
 * PaintSelf does not take go to TControl.
 */
#include "Shape.h"

namespace winui {

TShape::TShape(TWinParent& parent) : TControl(parent) {}

void TShape::CreateParams(TControlParams& p) { p.ClassName = OwnClass("TShape"); }

void TShape::PaintContent(HDC dc) {
  RECT r;
  GetClientRect(FHandle.get(), &r);
  GdiObject fill(CreateSolidBrush(BrushColor));
  GdiObject outline(CreateSolidBrush(PenColor));
  FillRect(dc, &r, static_cast<HBRUSH>(fill.get()));
  FrameRect(dc, &r, static_cast<HBRUSH>(outline.get()));
}

void TShape::WndProc(TMessage& m) {
  if (!PaintSelf(m)) TControl::WndProc(m);
}

} // namespace winui
