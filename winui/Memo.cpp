/*
 * Shows FLines in an EDIT window, joined with CR LF into one text when the window is made and on
 * each SetLines. Reflect answers the parent's colour messages with Color, making its brush at the
 * first one and keeping it for the memo's life.
 */
#include "Memo.h"

#include "Text.h"

namespace winui {

TMemo::TMemo(TWinParent& parent) : TControl(parent) {}

std::string TMemo::Text() const {
  std::string text;
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    // CR LF goes only between lines, so the text never ends in an empty line.
    if (i) text += "\r\n";
    text += FLines[i];
  }
  return text;
}

void TMemo::CreateParams(TControlParams& p) {
  p.ClassName = "EDIT";
  p.Text = Text();
  p.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (ReadOnly) p.Style |= ES_READONLY;
  if (Centered) p.Style |= ES_CENTER;
  if (!HideSelection) p.Style |= ES_NOHIDESEL;
  if (Border) p.ExStyle |= WS_EX_CLIENTEDGE;
  if (VerticalScrollBar) p.Style |= WS_VSCROLL;
}

void TMemo::WndProc(TMessage& m) {
  // With OnDblClick set, the edit never sees the double-click, so no word gets selected.
  if (m.Msg == WM_LBUTTONDBLCLK && OnDblClick) {
    OnDblClick();
    return;
  }
  TControl::WndProc(m);
}

void TMemo::SetLines(std::vector<std::string> lines) {
  FLines = std::move(lines);
  // Without a window, CreateParams brings the lines in when it is made.
  if (HandleAllocated()) SetWindowTextA(Handle(), Utf8ToAnsi(Text()).c_str());
}

POINT TMemo::CharPos(int line, int column) {
  HWND wnd = Handle();
  // EM_LINEINDEX gives the index of the line's first character; adding column gives the wanted
  // character.
  const LRESULT start = SendMessageA(wnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
  const LRESULT pos = SendMessageA(wnd, EM_POSFROMCHAR, static_cast<WPARAM>(start + column), 0);
  // EM_POSFROMCHAR packs x into the low word and y into the high word, each signed 16 bits, hence
  // the casts to short.
  return {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
}

bool TMemo::Reflect(TMessage& m) {
  // A read-only edit asks for its colours as a static does.
  if (m.Msg == WM_CTLCOLORSTATIC || m.Msg == WM_CTLCOLOREDIT) {
    if (!FBrush) FBrush.reset(CreateSolidBrush(Color));
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    SetBkColor(dc, Color);
    SetTextColor(dc, Font.Color);
    // The returned brush paints the parts that the text does not cover.
    m.Result = reinterpret_cast<LRESULT>(FBrush.get());
    return true;
  }
  return false;
}

} // namespace winui
