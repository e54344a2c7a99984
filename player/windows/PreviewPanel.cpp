/*
 * Forwards each child-creation notice to OnChildMade, then gives the message to the panel.
 */
#include "PreviewPanel.h"

namespace player {

void PreviewPanel::WndProc(winui::TMessage& m) {
  if (m.Msg == WM_PARENTNOTIFY && LOWORD(m.WParam) == WM_CREATE && OnChildMade)
    OnChildMade(reinterpret_cast<HWND>(m.LParam));
  TPanel::WndProc(m);
}

} // namespace player
