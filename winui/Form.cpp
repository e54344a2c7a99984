/*
 * TForm turns its properties into creation parameters, makes its window on first need through
 * HandleNeeded and then its controls, and sends every message through WindowProc. Message methods
 * registered by number come first, then the built-in handling in Inherited, then the system
 * default. FLeft, FTop, FWidth and FHeight mirror the window and are read back from it after
 * creation, after SetBounds and on WM_WINDOWPOSCHANGED; before the window exists, SetClientSize
 * only records a designed size that CreateWnd turns into an outer size. Close and ShowModal share
 * FModal and ModalResult: during modal display Close only sets mrCancel, and ShowModal keeps
 * handling messages until a result other than mrNone stands after CloseModal.
 */
#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "ClassLibError.h"
#include "SystemErrors.h"
#include "Text.h"

#include <algorithm>

namespace winui {

TForm::TForm(std::string className) : FClassName(std::move(className)) {
  // The lambda captures this, so any copy of WindowProc kept by whoever replaces it still calls
  // into this form.
  WindowProc = [this](TMessage& m) { WndProc(m); };
}

void TForm::DoCreate() {
  if (OnCreate) Application().Guard(OnCreate);
}

void TForm::DoDestroy() {
  if (OnDestroy) Application().Guard(OnDestroy);
}

// Every border style makes a popup window; only bsDialog and bsToolWindow set ExStyle, so the
// other cases keep whatever p already held.
void TForm::CreateParams(TCreateParams& p) {
  p.Caption = FCaption;
  switch (BorderStyle) {
  case bsNone: p.Style = WS_POPUP; break;
  case bsSingle: p.Style = WS_POPUP | WS_CAPTION | WS_BORDER; break;
  case bsSizeable: p.Style = WS_POPUP | WS_CAPTION | WS_THICKFRAME; break;
  case bsDialog:
    p.Style = WS_POPUP | WS_CAPTION | WS_BORDER | DS_MODALFRAME;
    p.ExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    break;
  case bsToolWindow:
    p.Style = WS_POPUP | WS_CAPTION | WS_BORDER;
    p.ExStyle = WS_EX_TOOLWINDOW;
    break;
  }
  // bsNone never gets a system menu, and the minimize and maximize boxes are added only on single
  // and sizeable borders, so a dialog or tool window never shows them whatever BorderIcons says.
  if (BorderStyle != bsNone && BorderIcons.SystemMenu) {
    p.Style |= WS_SYSMENU;
    if (BorderStyle == bsSingle || BorderStyle == bsSizeable) {
      if (BorderIcons.Minimize) p.Style |= WS_MINIMIZEBOX;
      if (BorderIcons.Maximize) p.Style |= WS_MAXIMIZEBOX;
    }
  }
  p.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (FormStyle == fsStayOnTop) p.ExStyle |= WS_EX_TOPMOST;
  // Centring writes back into FLeft and FTop, e.g. a 320-wide form on a 1920-pixel screen gets
  // FLeft = (1920 - 320) / 2 = 800; CreateWnd recentres when a designed client size changes the
  // outer size.
  if (Position == poScreenCenter) {
    FLeft = (GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2;
    FTop = (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2;
  }
  p.X = FLeft;
  p.Y = FTop;
  p.Width = FWidth;
  p.Height = FHeight;
  p.WndParent = Application().Handle();
}

void TForm::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  // FDesignedClientWidth stays -1 until SetClientSize runs without a window; the client rectangle
  // is then grown by the frame these styles need, and centring is redone because CreateParams
  // centred the old FWidth and FHeight.
  if (FDesignedClientWidth >= 0) {
    RECT frame{0, 0, FDesignedClientWidth, FDesignedClientHeight};
    AdjustWindowRectEx(&frame, p.Style, FALSE, p.ExStyle);
    p.Width = frame.right - frame.left;
    p.Height = frame.bottom - frame.top;
    if (Position == poScreenCenter) {
      p.X = (GetSystemMetrics(SM_CXSCREEN) - p.Width) / 2;
      p.Y = (GetSystemMetrics(SM_CYSCREEN) - p.Height) / 2;
    }
  }
  // The window class is named after the form class and takes the executable's MAINICON icon.
  const std::string className =
      OwnClass(FClassName.c_str(), p.ClassStyle, LoadIconA(GetModuleHandleA(nullptr), "MAINICON"));
  CreateHandle(p.ExStyle, className, p.Caption, p.Style, p.X, p.Y, p.Width, p.Height, p.WndParent);
  // No window (an owner that does not exist, say): the class library's error.
  if (!FHandle) {
    // The error code is read at once, before building the message can change it.
    const DWORD error = GetLastError();
    throw EClassLibError(WithSystemReason(FormatText(Texts().WindowCreateError, FClassName), error));
  }
  // The system may have adjusted the requested position or size, so the fields take what the
  // window really got.
  UpdateBoundsFromWindow();
  CreateControls();
}

void TForm::HandleNeeded() {
  // A window destroyed from outside (a preview's host took it along) is not made again:
  // its parent is gone, and without a window the drawing would go onto the screen.
  if (FHandle || FCreatingHandle || FDestroyed) return;
  // The flag stops re-entry, because CreateWnd and the controls it makes call Handle() before
  // FHandle is set; the guard clears it on every exit, an exception from CreateWnd included, so a
  // failed creation can be tried again.
  FCreatingHandle = true;
  const struct TCreating {
    bool& Flag;
    ~TCreating() { Flag = false; }
  } creating{FCreatingHandle};
  CreateWnd();
}

// Once set, HandleNeeded never makes a new window for this form.
void TForm::HandleDestroyed() { FDestroyed = true; }

void TForm::HandleMessage(TMessage& m) {
  // A copy: a handler may replace WindowProc while it runs.
  const TWndMethod proc = WindowProc;
  proc(m);
}

void TForm::MessageMethod(TMessageBinding binding) {
  // The typed handler is wrapped into a raw one: answering PassOn continues to Inherited, any
  // other answer ends handling there. A later binding for the same number replaces the earlier
  // one, raw or typed.
  FMessageMethods[binding.Msg] = [this, handler = std::move(binding.Handler)](TMessage& m) {
    if (handler(m) == TAfter::PassOn) Inherited(m);
  };
}

void TForm::WndProc(TMessage& m) {
  // There is at most one handler per number, and a found handler alone decides whether Inherited
  // runs.
  auto it = FMessageMethods.find(m.Msg);
  if (it != FMessageMethods.end()) {
    it->second(m);
    return;
  }
  Inherited(m);
}

void TForm::Inherited(TMessage& m) {
  HWND wnd = FHandle.get();
  switch (m.Msg) {
  case WM_ERASEBKGND:
    if (PaintBackground) {
      // The brush is made on the first erase and kept in FBrush for later ones.
      if (!FBrush) FBrush.reset(CreateSolidBrush(Color));
      RECT r;
      GetClientRect(wnd, &r);
      FillRect(reinterpret_cast<HDC>(m.WParam), &r, static_cast<HBRUSH>(FBrush.get()));
    }
    // Result 1 tells the system the background is handled, also when PaintBackground is false, so
    // nothing gets erased.
    m.Result = 1;
    return;
  case WM_PAINT:
  case WM_PRINTCLIENT:
    // Without OnPaint, painting goes on to the default handler.
    if (OnPaint) {
      PaintMessage(m);
      return;
    }
    break;
  case WM_ACTIVATE:
    // Only activation raises OnActivate, not deactivation; the message still goes on to the
    // default.
    if (LOWORD(m.WParam) != WA_INACTIVE && OnActivate) OnActivate();
    break;
  case WM_CLOSE:
    // WM_CLOSE never reaches the default handler, which would destroy the window; Close decides
    // instead.
    Close();
    return;
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN: // a key with Alt held, or F10
    if (OnKeyDown) {
      WORD key = static_cast<WORD>(m.WParam);
      OnKeyDown(key);
      // A handler that sets key to 0 swallows the key; otherwise the default handler still gets
      // it.
      if (key == 0) return;
    }
    break;
  case WM_COMMAND:
  case WM_NOTIFY:
  case WM_DRAWITEM:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
    // Notifications and colour requests from a child control are handed back to that control; when
    // it does not take them, the default handler answers.
    if (ReflectToChild(m)) return;
    break;
  case WM_WINDOWPOSCHANGED:
    // Keeps the placement fields in step with moves and sizes made by the user or the system.
    UpdateBoundsFromWindow();
    break;
  default:
    break;
  }
  DefaultHandler(m);
}

void TForm::Paint(HDC dc) {
  if (OnPaint) OnPaint(dc);
}

void TForm::RemoveFormControl(TControl* control) {
  // Besides leaving the tab order, the control stops being the default or cancel button, so Enter
  // and Esc never press a removed control.
  FAllControls.erase(std::remove(FAllControls.begin(), FAllControls.end(), control), FAllControls.end());
  if (FDefaultButton == control) FDefaultButton = nullptr;
  if (FCancelButton == control) FCancelButton = nullptr;
}

void TForm::MoveBeforeSiblings(TControl* control) {
  auto& all = FAllControls;
  all.erase(std::remove(all.begin(), all.end(), control), all.end());
  // For example, with the order A1, B1, A2, moving A2 gives A2, A1, B1; a control alone on its
  // parent finds no sibling and goes to the end.
  auto first = std::find_if(all.begin(), all.end(), [&](TControl* c) { return &c->Parent() == &control->Parent(); });
  all.insert(first, control);
}

void TForm::SetDefaultButton(TButton* button, bool isDefault) {
  // Unsetting clears the pointer only when this button holds the role, so a button that already
  // lost it leaves the new holder in place.
  if (isDefault) FDefaultButton = button;
  else if (FDefaultButton == button) FDefaultButton = nullptr;
}

void TForm::SetCancelButton(TButton* button, bool isCancel) {
  if (isCancel) FCancelButton = button;
  else if (FCancelButton == button) FCancelButton = nullptr;
}

void TForm::UpdateBoundsFromWindow() {
  HWND wnd = FHandle.get();
  RECT r;
  if (!GetWindowRect(wnd, &r)) return;
  // A child window's screen rectangle is mapped into its parent's client coordinates, both corners
  // at once; a top-level window keeps screen coordinates.
  if (HWND parent = GetAncestor(wnd, GA_PARENT); parent && (GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  FLeft = r.left;
  FTop = r.top;
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // Without a window only the fields change, and CreateParams uses them later.
  if (!FHandle) return;
  SetWindowPos(FHandle.get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // The window may have taken other bounds than asked (a handler of the change moved
  // it, or kept it where it was, when no change notice follows).
  UpdateBoundsFromWindow();
}

int TForm::ClientWidth() {
  RECT r{};
  GetClientRect(Handle(), &r);
  // The client rectangle starts at 0,0, so right is the width; Handle() makes the window first
  // when it does not exist.
  return r.right;
}

int TForm::ClientHeight() {
  RECT r{};
  GetClientRect(Handle(), &r);
  return r.bottom;
}

// Afterwards the frame is the window size minus the client size, e.g. a 336x279 window around a
// 320x240 client gives dx 16 and dy 39, so asking for 400x300 sets 416x339.
void TForm::SetClientSize(int width, int height) {
  if (!FHandle) {
    FDesignedClientWidth = width;
    FDesignedClientHeight = height;
    return;
  }
  HWND wnd = FHandle.get();
  RECT client, window;
  GetClientRect(wnd, &client);
  GetWindowRect(wnd, &window);
  const int dx = (window.right - window.left) - client.right;
  const int dy = (window.bottom - window.top) - client.bottom;
  SetBounds(FLeft, FTop, width + dx, height + dy);
  // Recentres with FWidth and FHeight, which SetBounds has just read back from the window.
  if (Position == poScreenCenter)
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2,
              FWidth, FHeight);
}

void TForm::SetCaption(const std::string& caption) {
  FCaption = caption;
  // The caption is kept in UTF-8 and converted for the ANSI call.
  if (FHandle) SetWindowTextA(FHandle.get(), Utf8ToAnsi(caption).c_str());
}

void TForm::Show() {
  HWND wnd = Handle();
  if (this == Application().MainForm() && Application().Handle())
    ShowWindow(Application().Handle(), SW_SHOWNOACTIVATE);
  // OnShow fires only when a hidden form becomes visible, so calling Show on a visible form does
  // not repeat it.
  if (OnShow && !IsWindowVisible(wnd)) Application().Guard(OnShow);
  ShowWindow(wnd, SW_SHOW);
  UpdateWindow(wnd);
}

void TForm::Hide() {
  if (FHandle) ShowWindow(FHandle.get(), SW_HIDE);
}

bool TForm::Visible() const { return FHandle && IsWindowVisible(FHandle.get()); }

void TForm::Close() {
  // During ShowModal closing only sets the result; the modal loop then runs OnClose through
  // CloseModal.
  if (FModal) {
    ModalResult = mrCancel;
    return;
  }
  TCloseAction action = caHide;
  if (OnClose) OnClose(action);
  if (action == caNone) return;
  // Any action other than caNone, caFree and caMinimize included, ends the application for the
  // main form and hides any other form.
  if (this == Application().MainForm()) Application().Terminate();
  else Hide();
}

void TForm::CloseModal() {
  TCloseAction action = caHide;
  // Unlike Close, OnClose runs under the application's Guard here; caNone resets the result so the
  // modal loop goes on.
  if (OnClose) Application().Guard([&] { OnClose(action); });
  if (action == caNone) ModalResult = mrNone;
}

int TForm::ShowModal() {
  FModal = true;
  ModalResult = mrNone;
  Show();
  // The system never activates a child window (a preview inside its host), nor a window
  // of a background process: the modal display then raises the activation event itself,
  // as WM_ACTIVATE does for the others.
  if (GetActiveWindow() != Handle() && OnActivate) Application().Guard(OnActivate);
  // Each pass handles one message, and none once the application is terminated; termination forces
  // mrCancel, and a result set during the pass must survive CloseModal to end the loop.
  while (ModalResult == mrNone) {
    if (!Application().Terminated()) Application().HandleMessage();
    if (Application().Terminated()) ModalResult = mrCancel;
    else if (ModalResult != mrNone) CloseModal();
  }
  FModal = false;
  // The window is hidden, not destroyed, so the form can be shown again.
  Hide();
  return ModalResult;
}

// The base form takes no dialog keys; forms with keyboard navigation override this.
bool TForm::IsDialogKey(MSG&) { return false; }

} // namespace winui
