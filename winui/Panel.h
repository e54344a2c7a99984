#pragma once
// A plain area of one colour that holds controls (no bevel).
#include "Control.h"

namespace winui {

class TPanel : public TControl, public TWinParent {
public:
  explicit TPanel(TWinParent& parent);
  COLORREF Color = GetSysColor(COLOR_BTNFACE);

  HWND ParentHandle() override { return Handle(); }
  TForm& ParentForm() override { return Parent().ParentForm(); }
  COLORREF BackgroundColor() override { return Color; }

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override { CreateControls(); }
  void WndProc(TMessage& m) override;
};

// What a window that holds controls does with their messages: the notifications go
// back to the controls they are about; the ground is one colour. True when handled.
bool ContainerMessage(HWND wnd, COLORREF color, TMessage& m);

} // namespace winui
