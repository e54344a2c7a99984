#pragma once
// What controls are placed on: a form, or a control that holds others (a panel, a tab
// sheet, a group box). Each keeps the controls placed directly on it, in order.
#include <windows.h>

#include <vector>

namespace winui {

class TControl;
class TForm;

class TWinParent {
public:
  virtual ~TWinParent() = default;
  // The window the children are made in (made itself when needed).
  virtual HWND ParentHandle() = 0;
  // Where the parent's own (0, 0) lies in ParentHandle's client area: a group box is
  // only a frame, its controls are children of the window it stands on.
  virtual POINT Origin() { return {0, 0}; }
  // The colour of the ground the controls stand on.
  virtual COLORREF BackgroundColor() { return GetSysColor(COLOR_BTNFACE); }
  // The form the controls belong to: it knows their tab order.
  virtual TForm& ParentForm() = 0;

  void InsertControl(TControl* control) { FControls.push_back(control); }
  void RemoveControl(TControl* control);
  // Makes the windows of the controls placed here, in the order they were placed.
  void CreateControls();
  const std::vector<TControl*>& Controls() const { return FControls; }

private:
  friend class TControl;
  std::vector<TControl*> FControls;
};

} // namespace winui
