#pragma once
// The base of the dialog controls: a child window whose properties can be set before
// it exists (a form's create event runs before its window is made) and are applied
// when it is made. Every control sits on a parent (the form, a tab sheet, a panel or a
// group box) and belongs to one dialog form, which hands it back the notifications it
// sends and knows the tab order.
#include "ClassLibError.h"
#include "Form.h"
#include "Handles.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace winui {

class TControl;
class TDialogForm;

enum TCursor { crDefault, crArrow, crHandPoint };

// Type of a control's text; a control of the default font shares one font object.
struct TFont {
  std::string Name = "Tahoma";
  int Height = -11; // character height in pixels, negative as in LOGFONT
  COLORREF Color = GetSysColor(COLOR_WINDOWTEXT);
  bool Bold = false;
  bool Underline = false;

  bool IsDefault() const;
  HFONT Handle() const; // made on first use

private:
  std::string Key() const;
  mutable std::shared_ptr<GdiObject> FHandle;
  mutable std::string FMadeFor;
};
HFONT DefaultFont();

// What controls are placed on.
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
  virtual TDialogForm& ParentForm() = 0;

  void InsertControl(TControl* control) { FControls.push_back(control); }
  void RemoveControl(TControl* control);
  // Makes the windows of the controls placed here, in the order they were placed.
  void CreateControls();
  const std::vector<TControl*>& Controls() const { return FControls; }

private:
  friend class TControl;
  std::vector<TControl*> FControls;
};

class TControl : public TReflectTarget {
public:
  explicit TControl(TWinParent& parent);
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  HWND Handle() { HandleNeeded(); return FHandle.get(); }
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }
  void HandleNeeded();
  TWinParent& Parent() const { return FParent; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  virtual void SetBounds(int left, int top, int width, int height);
  // The rectangle in the parent window's client coordinates.
  RECT BoundsRect() const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // Takes the focus with the Tab key.
  bool TabStop = false;
  // Visible and enabled with all its parents: can take the focus now.
  bool CanFocus() const;
  void SetFocus();
  // Puts the control beneath the others of its parent.
  void SendToBack();

  TCursor Cursor = crDefault;
  TFont Font;

  std::function<void()> OnClick;
  void Click();

  bool Reflect(TMessage&) override { return false; }

protected:
  struct TControlParams {
    std::wstring ClassName;
    std::wstring Text;
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ExStyle = 0;
  };
  virtual void CreateParams(TControlParams& params) = 0;
  // Runs once the window exists: the stored properties go to the window here.
  virtual void CreateWnd() {}
  // A message to the control's own window, before its class procedure; true: handled.
  virtual bool WndProc(TMessage&) { return false; }
  // Draws what the control itself shows, in its client coordinates; false for a
  // control whose window draws itself.
  virtual bool PaintContent(HDC) { return false; }
  // A see-through control draws what lies beneath it itself: the parent's ground and
  // the controls placed before it on the same parent, so that no paint order between
  // overlapping windows matters.
  void PaintBeneath(HDC dc);
  // The painting of a control that draws itself: no erasing, then (for a see-through
  // one, what lies beneath and) PaintContent. True when m was WM_ERASEBKGND or WM_PAINT.
  bool PaintMessage(TMessage& m, bool seeThrough);
  // Registers a window class of the library's own (default procedure, arrow cursor).
  static std::wstring OwnClass(const wchar_t* name, UINT style = 0);
  void Invalidate();

  UniqueWindow FHandle;

private:
  static LRESULT CALLBACK SubclassProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR ref);
  void ApplyFont();

  TWinParent& FParent;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
};

} // namespace winui
