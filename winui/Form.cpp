#include "Form.h"

#include "Application.h"
#include "Text.h"

namespace winui {

TForm::TForm(std::string className) : FClassName(std::move(className)) {
  WindowProc = [this](TMessage& m) { WndProc(m); };
}

TForm::~TForm() {
  if (FHandle) SetWindowLongPtrW(FHandle.get(), GWLP_USERDATA, 0);
}

void TForm::DoCreate() {
  if (OnCreate) Application().Guard(OnCreate);
}

void TForm::CreateParams(TCreateParams& p) {
  p.Caption = Widen(FCaption);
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
  if (BorderStyle != bsNone && !BorderIconsNone) {
    p.Style |= WS_SYSMENU;
    if (BorderStyle == bsSingle || BorderStyle == bsSizeable) p.Style |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  }
  p.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (FormStyle == fsStayOnTop) p.ExStyle |= WS_EX_TOPMOST;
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

void TForm::RegisterWindowClass(const TCreateParams& p) {
  const std::wstring name = Widen(FClassName);
  WNDCLASSEXW existing{sizeof(existing)};
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &existing)) return;
  WNDCLASSEXW wc{sizeof(wc)};
  wc.style = p.ClassStyle;
  wc.lpfnWndProc = StaticWndProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hIcon = LoadIconW(wc.hInstance, L"MAINICON");
  wc.lpszClassName = name.c_str();
  RegisterClassExW(&wc);
}

void TForm::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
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
  RegisterWindowClass(p);
  CreateWindowExW(p.ExStyle, Widen(FClassName).c_str(), p.Caption.c_str(), p.Style, p.X, p.Y, p.Width,
                  p.Height, p.WndParent, nullptr, GetModuleHandleW(nullptr), this);
  if (FHandle) UpdateBoundsFromWindow();
}

void TForm::HandleNeeded() {
  // A window destroyed from outside (a preview's host took it along) is not made again:
  // its parent is gone, and without a window the drawing would go onto the screen.
  if (FHandle || FCreatingHandle || FDestroyed) return;
  FCreatingHandle = true;
  CreateWnd();
  FCreatingHandle = false;
}

LRESULT CALLBACK TForm::StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->FHandle.reset(wnd);
  }
  auto* self = reinterpret_cast<TForm*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(wnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
    self->FHandle.release();
    self->FDestroyed = true;
    return DefWindowProcW(wnd, msg, wp, lp);
  }
  TMessage m{msg, wp, lp, 0};
  // A copy: a handler may replace WindowProc while it runs.
  const TWndMethod proc = self->WindowProc;
  Application().Guard([&] { proc(m); });
  return m.Result;
}

void TForm::WndProc(TMessage& m) {
  auto it = FMessageMethods.find(m.Msg);
  if (it != FMessageMethods.end()) {
    it->second(m);
    return;
  }
  Inherited(m);
}

void TForm::Inherited(TMessage& m) {
  HWND wnd = FHandle.get();
  auto reflect = [&](HWND child) {
    auto it = FReflect.find(child);
    return it != FReflect.end() && it->second->Reflect(m);
  };
  switch (m.Msg) {
  case WM_ERASEBKGND:
    if (PaintBackground) {
      if (!FBrush) FBrush.reset(CreateSolidBrush(Color));
      RECT r;
      GetClientRect(wnd, &r);
      FillRect(reinterpret_cast<HDC>(m.WParam), &r, static_cast<HBRUSH>(FBrush.get()));
    }
    m.Result = 1;
    return;
  case WM_PAINT:
    if (OnPaint) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(wnd, &ps);
      OnPaint(dc);
      EndPaint(wnd, &ps);
      return;
    }
    break;
  case WM_ACTIVATE:
    if (LOWORD(m.WParam) != WA_INACTIVE && OnActivate) OnActivate();
    break;
  case WM_CLOSE:
    Close();
    return;
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN: // a key with Alt held, or F10
    if (OnKeyDown) {
      WORD key = static_cast<WORD>(m.WParam);
      OnKeyDown(key);
      if (key == 0) return;
    }
    break;
  case WM_COMMAND:
    if (m.LParam && reflect(reinterpret_cast<HWND>(m.LParam))) return;
    break;
  case WM_NOTIFY:
    if (reflect(reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom)) return;
    break;
  case WM_DRAWITEM:
    if (reflect(reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)->hwndItem)) return;
    break;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
    if (reflect(reinterpret_cast<HWND>(m.LParam))) return;
    break;
  case WM_WINDOWPOSCHANGED:
    UpdateBoundsFromWindow();
    break;
  case WM_DESTROY:
    if (OnDestroy) OnDestroy();
    break;
  default:
    break;
  }
  m.Result = DefWindowProcW(wnd, m.Msg, m.WParam, m.LParam);
}

void TForm::UpdateBoundsFromWindow() {
  HWND wnd = FHandle.get();
  RECT r;
  if (!GetWindowRect(wnd, &r)) return;
  if (HWND parent = GetAncestor(wnd, GA_PARENT); parent && (GetWindowLongW(wnd, GWL_STYLE) & WS_CHILD))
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
  if (FHandle)
    SetWindowPos(FHandle.get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm::ClientWidth() {
  RECT r{};
  GetClientRect(Handle(), &r);
  return r.right;
}

int TForm::ClientHeight() {
  RECT r{};
  GetClientRect(Handle(), &r);
  return r.bottom;
}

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
  if (Position == poScreenCenter)
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2,
              FWidth, FHeight);
}

void TForm::SetCaption(const std::string& caption) {
  FCaption = caption;
  if (FHandle) SetWindowTextW(FHandle.get(), Widen(caption).c_str());
}

void TForm::Show() {
  HWND wnd = Handle();
  if (this == Application().MainForm() && Application().Handle())
    ShowWindow(Application().Handle(), SW_SHOWNOACTIVATE);
  if (OnShow && !IsWindowVisible(wnd)) Application().Guard(OnShow);
  ShowWindow(wnd, SW_SHOW);
  UpdateWindow(wnd);
}

void TForm::Hide() {
  if (FHandle) ShowWindow(FHandle.get(), SW_HIDE);
}

bool TForm::Visible() const { return FHandle && IsWindowVisible(FHandle.get()); }

void TForm::Close() {
  if (FModal) {
    ModalResult = mrCancel;
    return;
  }
  TCloseAction action = caHide;
  if (OnClose) OnClose(action);
  if (action == caNone) return;
  if (this == Application().MainForm()) Application().Terminate();
  else Hide();
}

void TForm::CloseModal() {
  TCloseAction action = caHide;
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
  while (ModalResult == mrNone) {
    if (!Application().Terminated()) Application().HandleMessage();
    if (Application().Terminated()) ModalResult = mrCancel;
    else if (ModalResult != mrNone) CloseModal();
  }
  FModal = false;
  Hide();
  return ModalResult;
}

bool TForm::IsDialogKey(MSG&) { return false; }

} // namespace winui
