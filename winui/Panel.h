#pragma once
// A plain area of one colour that holds controls (no bevel).
#include "Control.h"

namespace winui {

class TPanel : public TControl, public TWinParent {
public:
  explicit TPanel(TWinParent& parent);
  COLORREF Color = GetSysColor(COLOR_BTNFACE);

  HWND ParentHandle() override { return Handle(); }
  TDialogForm& ParentForm() override { return Parent().ParentForm(); }
  COLORREF BackgroundColor() override { return Color; }

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override { CreateControls(); }
  bool WndProc(TMessage& m) override;
};

// What a window that holds controls does with their messages: the notifications go
// to the form, which hands them back to the controls; the ground is one colour.
bool ContainerMessage(HWND wnd, COLORREF color, TMessage& m);

} // namespace winui
