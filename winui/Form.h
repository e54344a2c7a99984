#pragma once
// The form base class: one Windows window class per form class, named after it; the
// creation-parameters hook; a replaceable window procedure (the original is kept by
// whoever swaps it); message methods by number; create, activate, show and close
// events; modal display; placement and client size. The window itself is created on
// first need, as the forms expect.
#include "Handles.h"
#include "Message.h"

#include <functional>
#include <map>
#include <string>

namespace winui {

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

struct TCreateParams {
  std::wstring Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  UINT ClassStyle = CS_DBLCLKS;
};

// A child control that wants the notifications its parent receives about it.
class TReflectTarget {
public:
  virtual ~TReflectTarget() = default;
  // WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_CTLCOLOR* about this control.
  virtual bool Reflect(TMessage& m) = 0;
};

class TForm {
public:
  explicit TForm(std::string className);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const std::string& ClassName() const { return FClassName; }
  HWND Handle() { HandleNeeded(); return FHandle.get(); }
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }
  void HandleNeeded();

  // Events, bound where the form declares its layout.
  std::function<void()> OnCreate, OnActivate, OnShow, OnDestroy;
  std::function<void(TCloseAction&)> OnClose;
  std::function<void(WORD& key)> OnKeyDown;
  std::function<void(HDC dc)> OnPaint;

  // The current window procedure; WndProc, bound to this form, until replaced.
  TWndMethod WindowProc;
  // The form's own window procedure: message methods first, then the built-in handling.
  virtual void WndProc(TMessage& m);
  // The built-in handling of a message, then the system's default (what "inherited" does).
  void Inherited(TMessage& m);
  void MessageMethod(UINT msg, TWndMethod handler) { FMessageMethods[msg] = std::move(handler); }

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
  bool BorderIconsNone = false;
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

  // Children that want their own notifications.
  void RegisterReflect(HWND child, TReflectTarget* target) { FReflect[child] = target; }
  void UnregisterReflect(HWND child) { FReflect.erase(child); }
  // Keyboard navigation of the form's controls, asked by the message loop first.
  virtual bool IsDialogKey(MSG& msg);

  void DoCreate();

protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd(); // makes the window; may be extended by forms with children

private:
  static LRESULT CALLBACK StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
  void RegisterWindowClass(const TCreateParams& p);
  void CloseModal();
  void UpdateBoundsFromWindow();

  std::string FClassName;
  std::string FCaption;
  UniqueWindow FHandle;
  int FLeft = 0, FTop = 0, FWidth = 320, FHeight = 240;
  int FDesignedClientWidth = -1, FDesignedClientHeight = -1;
  bool FModal = false;
  bool FCreatingHandle = false;
  bool FDestroyed = false; // the window existed and is gone
  std::map<UINT, TWndMethod> FMessageMethods;
  std::map<HWND, TReflectTarget*> FReflect;
  GdiObject FBrush;
};

} // namespace winui
