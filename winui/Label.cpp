/*
 * Draws its caption itself in a window of its own class, optionally over a fill in Color, and
 * turns a left-button release into Click. SetCaption and CreateParams both call AdjustSize, so
 * with AutoSize the bounds follow the caption's extent, measured in the label's font on a screen
 * DC.
 */
#include "Label.h"

#include "Text.h"

namespace winui {

TLabel::TLabel(TWinParent& parent) : TControl(parent) {}

void TLabel::CreateParams(TControlParams& p) {
  // Sizing before the window is made lets the window start at the caption's size.
  AdjustSize();
  p.ClassName = OwnClass("TLabel");
}

void TLabel::SetCaption(const std::string& caption) {
  FCaption = caption;
  AdjustSize();
  Invalidate();
}

SIZE TLabel::TextExtent(const std::string& text) const {
  WindowDc dc(nullptr);
  SelectObjectScope font(dc.get(), Font.Handle());
  const std::string ansi = Utf8ToAnsi(text);
  SIZE size{};
  GetTextExtentPoint32A(dc.get(), ansi.c_str(), static_cast<int>(ansi.size()), &size);
  return size;
}

void TLabel::AdjustSize() {
  if (!AutoSize) return;
  // An empty caption is measured as one space so that the height stays one line of text, while its
  // width is set to 0.
  const SIZE s = TextExtent(FCaption.empty() ? std::string(" ") : FCaption);
  if (s.cx != Width() || s.cy != Height()) SetBounds(Left(), Top(), FCaption.empty() ? 0 : s.cx, s.cy);
}

void TLabel::PaintContent(HDC dc) {
  RECT r;
  GetClientRect(FHandle.get(), &r);
  if (!Transparent) {
    GdiObject brush(CreateSolidBrush(Color));
    FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
  }
  SelectObjectScope font(dc, Font.Handle());
  SetBkMode(dc, TRANSPARENT);
  // A disabled label ignores Font.Color and takes the system grey.
  SetTextColor(dc, Enabled() ? Font.Color : GetSysColor(COLOR_GRAYTEXT));
  std::string text = Utf8ToAnsi(FCaption);
  const UINT align = Alignment == taCenter ? DT_CENTER : Alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  // DT_NOPREFIX shows an ampersand as itself instead of underlining the next character.
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, align | DT_SINGLELINE | DT_NOPREFIX);
}

void TLabel::WndProc(TMessage& m) {
  if (PaintSelf(m)) return;
  if (m.Msg == WM_LBUTTONUP) {
    Click();
    return;
  }
  TControl::WndProc(m);
}

} // namespace winui
