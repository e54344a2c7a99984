#pragma once
// The form base class: one Windows window class per form class, named after it; the
// creation-parameters hook; a replaceable window procedure (the original is kept by
// whoever swaps it); message methods by number, raw or typed; create, activate, show,
// close and destroy events; modal display; placement and client size. The window itself is
// created on first need, as the forms expect. Controls may be placed on any form: their
// windows are made right after the form's, in the order placed (the tab order).
#include "Handles.h"
#include "MessageCrackers.h"
#include "WinParent.h"
#include "Window.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace winui {

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The buttons of a form's caption, as its form description gives them. The minimize and
// maximize boxes exist only beside the system menu, on a single or sizeable border.
struct TBorderIcons {
  bool SystemMenu = true;
  bool Minimize = true;
  bool Maximize = true;
};

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

struct TCreateParams {
  std::string Caption; // UTF-8
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  UINT ClassStyle = CS_DBLCLKS;
};

class TButton;

class TForm : public TWindow, public TWinParent {
public:
  explicit TForm(std::string className);

  const std::string& ClassName() const { return FClassName; }
  HWND Handle() { HandleNeeded(); return FHandle.get(); }
  void HandleNeeded();

  // Events, bound where the form declares its layout. OnDestroy runs when the form's
  // owner frees it (DoDestroy), not when its window goes.
  std::function<void()> OnCreate, OnActivate, OnShow, OnDestroy;
  std::function<void(TCloseAction&)> OnClose;
  std::function<void(WORD& key)> OnKeyDown;
  std::function<void(HDC dc)> OnPaint;

  // The current window procedure; WndProc, bound to this form, until replaced.
  TWndMethod WindowProc;
  // The form's own window procedure: message methods first, then the built-in handling.
  void WndProc(TMessage& m) override;
  // The built-in handling of a message, then the system's default (what "inherited" does).
  void Inherited(TMessage& m);
  // A message method by number: the handler gets the raw message and calls Inherited
  // itself where the message is to go on.
  void MessageMethod(UINT msg, TWndMethod handler) { FMessageMethods[msg] = std::move(handler); }
  // A typed handler (MessageCrackers.h), bound to its message's number; the message goes
  // on to the built-in handling when the handler answers TAfter::PassOn.
  void MessageMethod(TMessageBinding binding);

  // Placement: window rectangle in the parent's (or the screen's) coordinates.
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth();
  int ClientHeight();
  // Before the window exists this is the designed client size, which the window
  // is made with (centred on the screen with poScreenCenter).
  void SetClientSize(int width, int height);

  // Properties from the form description; set them before the window exists.
  TBorderStyle BorderStyle = bsSizeable;
  TFormStyle FormStyle = fsNormal;
  TPosition Position = poDesigned;
  bool KeyPreview = false;
  TBorderIcons BorderIcons;
  COLORREF Color = GetSysColor(COLOR_BTNFACE);
  bool PaintBackground = true; // false: WM_ERASEBKGND paints nothing
  void SetCaption(const std::string& caption);
  std::string Caption() const { return FCaption; }

  void Show();
  void Hide();
  bool Visible() const;
  void Close();
  int ShowModal();
  int ModalResult = mrNone;
  bool Modal() const { return FModal; }

  // Keyboard navigation of the form's controls, asked by the message loop first.
  virtual bool IsDialogKey(MSG& msg);

  void DoCreate();
  // The destroy event, run by the form's owner before it frees the form: the object is
  // whole and its window (when it has one) still exists.
  void DoDestroy();

  // The controls placed on the form.
  HWND ParentHandle() override { return Handle(); }
  TForm& ParentForm() override { return *this; }
  COLORREF BackgroundColor() override { return Color; }
  // Every control of the form, on it or on its panels and pages, in the order placed:
  // the tab order.
  void AddFormControl(TControl* control) { FAllControls.push_back(control); }
  void RemoveFormControl(TControl* control);
  const std::vector<TControl*>& AllControls() const { return FAllControls; }
  // Moves a control in front of the first one placed on the same parent.
  void MoveBeforeSiblings(TControl* control);
  // The button that Enter presses, and the one that Esc presses (dialog forms).
  void SetDefaultButton(TButton* button, bool isDefault);
  void SetCancelButton(TButton* button, bool isCancel);

protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd(); // makes the window and its controls; may be extended by forms with children
  void HandleMessage(TMessage& m) override;
  void HandleDestroyed() override;
  void Paint(HDC dc) override;
  TButton* DefaultButton() const { return FDefaultButton; }
  TButton* CancelButton() const { return FCancelButton; }

private:
  void CloseModal();
  void UpdateBoundsFromWindow();

  std::string FClassName;
  std::string FCaption;
  int FLeft = 0, FTop = 0, FWidth = 320, FHeight = 240;
  int FDesignedClientWidth = -1, FDesignedClientHeight = -1;
  bool FModal = false;
  bool FCreatingHandle = false;
  bool FDestroyed = false; // the window existed and is gone
  std::map<UINT, TWndMethod> FMessageMethods;
  std::vector<TControl*> FAllControls;
  TButton* FDefaultButton = nullptr;
  TButton* FCancelButton = nullptr;
  GdiObject FBrush;
};

} // namespace winui
