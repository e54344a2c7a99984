#include "Shape.h"

namespace winui {

TShape::TShape(TWinParent& parent) : TControl(parent) {}

void TShape::CreateParams(TControlParams& p) { p.ClassName = OwnClass(L"TShape"); }

bool TShape::PaintContent(HDC dc) {
  RECT r;
  GetClientRect(FHandle.get(), &r);
  GdiObject fill(CreateSolidBrush(BrushColor));
  GdiObject outline(CreateSolidBrush(PenColor));
  FillRect(dc, &r, static_cast<HBRUSH>(fill.get()));
  FrameRect(dc, &r, static_cast<HBRUSH>(outline.get()));
  return true;
}

bool TShape::WndProc(TMessage& m) {
  HWND wnd = FHandle.get();
  switch (m.Msg) {
  case WM_ERASEBKGND:
    m.Result = 1;
    return true;
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    PaintContent(dc);
    EndPaint(wnd, &ps);
    return true;
  }
  default:
    return false;
  }
}

} // namespace winui
