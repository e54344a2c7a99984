/*
 * Gives panels a window class of the library's own. ContainerMessage, which other holders of
 * controls can share, paints the ground in Color and hands child notifications to the children's
 * objects. Messages it leaves go to TControl.
 */
#include "Panel.h"

namespace winui {

TPanel::TPanel(TWinParent& parent) : TControl(parent) {}

void TPanel::CreateParams(TControlParams& p) {
  p.ClassName = OwnClass("TPanel");
  p.Style |= WS_CLIPCHILDREN;
}

void TPanel::WndProc(TMessage& m) {
  if (!ContainerMessage(FHandle.get(), Color, m)) TControl::WndProc(m);
}

bool ContainerMessage(HWND wnd, COLORREF color, TMessage& m) {
  switch (m.Msg) {
  case WM_ERASEBKGND: {
    RECT r;
    GetClientRect(wnd, &r);
    GdiObject brush(CreateSolidBrush(color));
    FillRect(reinterpret_cast<HDC>(m.WParam), &r, static_cast<HBRUSH>(brush.get()));
    // A nonzero result tells Windows that the ground is already erased.
    m.Result = 1;
    return true;
  }
  case WM_COMMAND:
  case WM_NOTIFY:
  case WM_DRAWITEM:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
    return TWindow::ReflectToChild(m);
  default:
    return false;
  }
}

} // namespace winui
