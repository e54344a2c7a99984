#pragma once
// The base of the controls: a child window whose properties can be set before it
// exists (a form's create event runs before its window is made) and are applied when
// it is made. Every control sits on a parent (any form, a tab sheet, a panel or a group
// box) and belongs to one form, which knows the tab order; the window it sends its
// notifications to hands them back to it.
#include "ClassLibError.h"
#include "Form.h"
#include "Handles.h"
#include "WinParent.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace winui {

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

class TControl : public TWindow {
public:
  explicit TControl(TWinParent& parent);
  ~TControl() override;

  HWND Handle() { HandleNeeded(); return FHandle.get(); }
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

  // The key-down event of a key pressed in the control (with Alt too), before the
  // control's own handling and before the form's dialog keys; key 0 afterwards takes
  // the key. Nothing by default.
  virtual void KeyDown(WORD& /*key*/) {}

protected:
  struct TControlParams {
    std::string ClassName;
    std::string Text; // UTF-8
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ExStyle = 0;
  };
  virtual void CreateParams(TControlParams& params) = 0;
  // Runs once the window exists: the stored properties go to the window here.
  virtual void CreateWnd() {}
  // The cursor first, then WndProc: a control's own messages, each ending in
  // TControl::WndProc (its window class's procedure) for what it leaves.
  void HandleMessage(TMessage& m) override;
  // Draws what the control itself shows, in its client coordinates; nothing for a
  // control whose window draws itself.
  virtual void PaintContent(HDC) {}
  // Whether the control lets what lies beneath it show through.
  virtual bool SeeThrough() const { return false; }
  // A see-through control draws what lies beneath it itself: the parent's ground and
  // the controls placed before it on the same parent, so that no paint order between
  // overlapping windows matters.
  void PaintBeneath(HDC dc);
  // The painting of a control that draws itself: no erasing, then (for a see-through
  // one, what lies beneath and) PaintContent. True when m was WM_ERASEBKGND, WM_PAINT
  // or WM_PRINTCLIENT.
  bool PaintSelf(TMessage& m);
  void Paint(HDC dc) override;
  void Invalidate();

private:
  void ApplyFont();

  TWinParent& FParent;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
};

} // namespace winui
