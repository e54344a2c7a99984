/*
 * Implements what all controls share. Fonts are made on demand and cached per type. The window is
 * made lazily in HandleNeeded from the stored properties and the subclass's CreateParams, and
 * CreateWnd then hands over what the subclass stored. Each control enters its parent's list and
 * its form's list at construction and leaves both at destruction. The form's list gives the
 * placing order used when a see-through control paints what lies beneath it. Bounds are kept
 * relative to the parent's Origin and converted each time they are applied.
 */
#include "Control.h"

#include "Application.h"
#include "Text.h"

#include <algorithm>
#include <commctrl.h>

namespace winui {

namespace {
const TFont& DefaultFontSpec() {
  static const TFont font;
  return font;
}

bool SameSpec(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Bold == b.Bold && a.Underline == b.Underline;
}

HFONT MakeFont(const TFont& f) {
  LOGFONTA lf{};
  lf.lfHeight = f.Height;
  lf.lfWeight = f.Bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = f.Underline ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  const std::string name = Utf8ToAnsi(f.Name);
  // At most LF_FACESIZE - 1 bytes are copied, so the zeroed LOGFONT keeps its terminating zero.
  name.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}
} // namespace

std::string TFont::Key() const {
  // For example, "Tahoma/-11/" is plain, "Tahoma/-11/bu" is bold and underlined. Color is not part
  // of the key, since an HFONT carries no colour.
  return Name + '/' + std::to_string(Height) + (Bold ? "/b" : "/") + (Underline ? "u" : "");
}

bool TFont::IsDefault() const { return SameSpec(*this, DefaultFontSpec()); }

HFONT TFont::Handle() const {
  // Every default-type font uses the one handle DefaultFont holds; no per-control font object is
  // made for it.
  if (IsDefault()) return DefaultFont();
  // Made again when the type was changed since.
  if (!FHandle || FMadeFor != Key()) {
    FHandle = std::make_shared<GdiObject>(MakeFont(*this));
    FMadeFor = Key();
  }
  return static_cast<HFONT>(FHandle->get());
}

HFONT DefaultFont() {
  // Made on the first call and kept for the rest of the program.
  static GdiObject font(MakeFont(DefaultFontSpec()));
  return static_cast<HFONT>(font.get());
}

void TWinParent::RemoveControl(TControl* control) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
}

void TWinParent::CreateControls() {
  for (TControl* c : FControls) c->HandleNeeded();
}

TControl::TControl(TWinParent& parent) : FParent(parent) {
  parent.InsertControl(this);
  parent.ParentForm().AddFormControl(this);
}

TControl::~TControl() {
  FParent.ParentForm().RemoveFormControl(this);
  FParent.RemoveControl(this);
}

void TControl::HandleNeeded() {
  if (FHandle) return;
  HWND parent = FParent.ParentHandle();
  // ParentHandle may itself create windows, and this control's handle with them, so FHandle is
  // checked again.
  if (!parent || FHandle) return; // making the parent may have made this control too
  TControlParams p;
  CreateParams(p);
  // The stored visibility, enabling and tab stop become window styles, so the window is born in
  // that state.
  if (FVisible) p.Style |= WS_VISIBLE;
  if (!FEnabled) p.Style |= WS_DISABLED;
  if (TabStop) p.Style |= WS_TABSTOP;
  const RECT r = BoundsRect();
  HWND wnd = CreateHandle(p.ExStyle, p.ClassName, p.Text, p.Style, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, parent);
  if (!wnd) throw EClassLibError(FormatText(Texts().WindowClassError, p.ClassName));
  // A control placed later lies above the earlier ones, as in the form description.
  SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ApplyFont();
  CreateWnd();
}

void TControl::ApplyFont() {
  if (FHandle) SendMessageA(FHandle.get(), WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
}

void TControl::HandleMessage(TMessage& m) {
  // Only the client area gets the control's cursor; over borders and other areas the window's own
  // handling runs.
  if (m.Msg == WM_SETCURSOR && Cursor != crDefault && LOWORD(m.LParam) == HTCLIENT) {
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(Cursor == crHandPoint ? IDC_HAND : IDC_ARROW)));
    m.Result = TRUE;
    return;
  }
  WndProc(m);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (FHandle) {
    const RECT r = BoundsRect();
    SetWindowPos(FHandle.get(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

RECT TControl::BoundsRect() const {
  const POINT o = FParent.Origin();
  // For example, an origin of (0, 24) with left 10, top 5, width 80 and height 20 gives {10, 29,
  // 90, 49}.
  return {o.x + FLeft, o.y + FTop, o.x + FLeft + FWidth, o.y + FTop + FHeight};
}

void TControl::SetVisible(bool visible) {
  FVisible = visible;
  // SW_SHOWNA shows the window without activating it.
  if (FHandle) ShowWindow(FHandle.get(), visible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (FHandle) EnableWindow(FHandle.get(), enabled);
}

bool TControl::CanFocus() const {
  return FHandle && IsWindowVisible(FHandle.get()) && IsWindowEnabled(FHandle.get());
}

void TControl::SetFocus() {
  if (CanFocus()) ::SetFocus(FHandle.get());
}

bool TControl::PaintSelf(TMessage& m) {
  if (m.Msg == WM_ERASEBKGND) {
    // Reporting the background as erased leaves all drawing to the paint step, which covers the
    // whole client area itself.
    m.Result = 1;
    return true;
  }
  return PaintMessage(m);
}

void TControl::Paint(HDC dc) {
  if (SeeThrough()) PaintBeneath(dc);
  PaintContent(dc);
}

void TControl::PaintBeneath(HDC dc) {
  HWND wnd = FHandle.get();
  RECT mine;
  GetClientRect(wnd, &mine);
  {
    // The brush is freed at the end of this block, before the other controls draw.
    GdiObject ground(CreateSolidBrush(FParent.BackgroundColor()));
    FillRect(dc, &mine, static_cast<HBRUSH>(ground.get()));
  }
  const RECT at = BoundsRect();
  HWND parent = GetParent(wnd);
  for (TControl* c : FParent.ParentForm().AllControls()) {
    // Only controls placed before this one in the form's order lie beneath it, so the walk stops
    // here.
    if (c == this) break;
    if (!c->HandleAllocated() || GetParent(c->FHandle.get()) != parent || !IsWindowVisible(c->FHandle.get()))
      continue;
    const RECT other = c->BoundsRect();
    RECT overlap;
    if (!IntersectRect(&overlap, &at, &other)) continue;
    const int saved = SaveDC(dc);
    // Shifts the origin so the other control's PaintContent draws in its own client coordinates.
    // For example, another control at (20, 10) under this one at (30, 15) gets a viewport origin
    // of (-10, -5).
    SetViewportOrgEx(dc, other.left - at.left, other.top - at.top, nullptr);
    IntersectClipRect(dc, 0, 0, other.right - other.left, other.bottom - other.top);
    c->PaintContent(dc);
    RestoreDC(dc, saved);
  }
}

void TControl::SendToBack() {
  auto& mine = FParent.FControls;
  mine.erase(std::remove(mine.begin(), mine.end(), this), mine.end());
  // The front of the parent's list is the first placed, and so the lowest; the form's order is
  // changed too, through MoveBeforeSiblings.
  mine.insert(mine.begin(), this);
  FParent.ParentForm().MoveBeforeSiblings(this);
  if (FHandle) SetWindowPos(FHandle.get(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TControl::Click() {
  if (OnClick) OnClick();
}

void TControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle.get(), nullptr, TRUE);
}

} // namespace winui
