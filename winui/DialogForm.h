#pragma once
// A form that holds controls: it makes their windows right after its own, gives them
// their notifications back, and does the dialog keys itself: Tab and Shift+Tab move
// the focus along the controls in the order they were placed, Enter presses the
// focused button or else the default button, Esc presses the cancel button if there
// is one and is passed on otherwise.
#include "Control.h"
#include "Form.h"

#include <vector>

namespace winui {

class TButton;

class TDialogForm : public TForm, public TWinParent {
public:
  explicit TDialogForm(std::string className);

  HWND ParentHandle() override { return Handle(); }
  TDialogForm& ParentForm() override { return *this; }

  // Every control of the form, in the order placed: the tab order.
  void AddControl(TControl* control) { FAllControls.push_back(control); }
  void RemoveControl(TControl* control);
  const std::vector<TControl*>& AllControls() const { return FAllControls; }
  // Moves a control in front of the first one placed on the same parent.
  void MoveBeforeSiblings(TControl* control);
  COLORREF BackgroundColor() override { return Color; }
  void SetDefaultButton(TButton* button, bool isDefault);
  void SetCancelButton(TButton* button, bool isCancel);

  // The control that has the focus, or that gets it when the form is activated.
  TControl* ActiveControl();
  // The next control that can take the focus after current (before it when backwards).
  TControl* FindNextControl(TControl* current, bool forward);

  bool IsDialogKey(MSG& msg) override;

protected:
  void CreateWnd() override;
  void WndProc(TMessage& m) override;

private:
  TControl* ControlOf(HWND wnd);
  TButton* FocusedButton();
  bool ComboDroppedDown(HWND focus);

  std::vector<TControl*> FAllControls;
  TButton* FDefaultButton = nullptr;
  TButton* FCancelButton = nullptr;
  HWND FLastFocus = nullptr;
};

} // namespace winui
