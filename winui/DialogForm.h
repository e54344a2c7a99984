#pragma once
// A form that does the dialog keys itself: Tab and Shift+Tab move the focus along the
// controls in the order they were placed, Enter presses the focused button or else
// the default button, Esc presses the cancel button if there is one and is passed on
// otherwise. The focus comes back to the control that had it when the form is
// activated again.
#include "Control.h"
#include "Form.h"

#include <vector>

namespace winui {

class TButton;

class TDialogForm : public TForm {
public:
  explicit TDialogForm(std::string className);

  // The control that has the focus, or that gets it when the form is activated.
  TControl* ActiveControl();
  // The next control that can take the focus after current (before it when backwards).
  TControl* FindNextControl(TControl* current, bool forward);

  bool IsDialogKey(MSG& msg) override;

protected:
  void WndProc(TMessage& m) override;

private:
  TControl* ControlOf(HWND wnd);
  TButton* FocusedButton();
  // Runs the key-down event of the control the key was pressed in; true when it took the key.
  bool KeyTaken(const MSG& msg);
  bool ComboDroppedDown(HWND focus);

  HWND FLastFocus = nullptr;
};

} // namespace winui
