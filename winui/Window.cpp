/*
 * Ties each window to its TWindow object through a window property and routes every message
 * through StaticWndProc. Windows of own classes are attached at WM_NCCREATE from the creation
 * parameter. System windows are subclassed right after they are made, and their procedure is kept
 * in FClassProc for DefaultHandler. At WM_NCDESTROY the object lets the handle go, so the object
 * can outlive its window.
 */
#include "Window.h"

#include "Application.h"
#include "Text.h"

namespace winui {

TWindow::~TWindow() {
  // No message reaches the half-destroyed object while its window goes.
  if (FHandle) Detach();
}

namespace {
// The window property that carries the object: a system class may use the user data.
constexpr char kObjectProperty[] = "winui.TWindow";
} // namespace

TWindow* TWindow::FromHandle(HWND wnd) {
  return wnd ? static_cast<TWindow*>(GetPropA(wnd, kObjectProperty)) : nullptr;
}

std::string TWindow::OwnClass(const char* name, UINT style, HICON icon) {
  WNDCLASSEXA existing{sizeof(existing)};
  // A class is registered once per module. Later calls with the same name only return it, whatever
  // style or icon they pass.
  if (!GetClassInfoExA(GetModuleHandleA(nullptr), name, &existing)) {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.style = style;
    wc.lpfnWndProc = StaticWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hIcon = icon;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
  }
  return name;
}

HWND TWindow::CreateHandle(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                           int x, int y, int width, int height, HWND parent) {
  WNDCLASSEXA wc{sizeof(wc)};
  const std::string ansiClass = Utf8ToAnsi(className);
  // The class counts as own only when its procedure is the root's. Only then is this passed as the
  // creation parameter for StaticWndProc to attach.
  const bool own = GetClassInfoExA(GetModuleHandleA(nullptr), ansiClass.c_str(), &wc) && wc.lpfnWndProc == StaticWndProc;
  HWND wnd = CreateWindowExA(exStyle, ansiClass.c_str(), Utf8ToAnsi(text).c_str(), style, x, y, width, height, parent,
                             nullptr, GetModuleHandleA(nullptr), own ? this : nullptr);
  if (wnd && !own && IsWindow(wnd)) {
    // A class of the system: its procedure stays behind the root's.
    FClassProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(wnd, GWLP_WNDPROC));
    FAdopted = true;
    Attach(wnd);
    SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWndProc));
  }
  return FHandle.get();
}

void TWindow::Attach(HWND wnd) {
  SetPropA(wnd, kObjectProperty, this);
  FHandle.reset(wnd);
}

void TWindow::Detach() {
  HWND wnd = FHandle.get();
  RemovePropA(wnd, kObjectProperty);
  if (FAdopted) SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FClassProc));
}

LRESULT CALLBACK TWindow::StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and go to
  // DefWindowProcA.
  if (msg == WM_NCCREATE) {
    if (auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams))
      self->Attach(wnd);
  }
  TWindow* self = FromHandle(wnd);
  if (!self) return DefWindowProcA(wnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    // The window goes (with its parent, or from outside): the object lets it go.
    const WNDPROC proc = self->FClassProc;
    self->Detach();
    // release, not reset: the window is already going, and the object must not try to destroy it
    // again.
    self->FHandle.release();
    self->FAdopted = false;
    self->FClassProc = DefWindowProcA;
    self->HandleDestroyed();
    return CallWindowProcA(proc, wnd, msg, wp, lp);
  }
  TMessage m{msg, wp, lp, 0};
  Application().Guard([&] { self->HandleMessage(m); });
  return m.Result;
}

void TWindow::DefaultHandler(TMessage& m) {
  m.Result = CallWindowProcA(FClassProc, FHandle.get(), m.Msg, m.WParam, m.LParam);
}

bool TWindow::ReflectToChild(TMessage& m) {
  HWND child = nullptr;
  switch (m.Msg) {
  case WM_COMMAND: child = reinterpret_cast<HWND>(m.LParam); break;
  // For WM_NOTIFY the sender comes from the NMHDR that LParam points to, not from LParam itself.
  case WM_NOTIFY: child = reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom; break;
  case WM_DRAWITEM: child = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)->hwndItem; break;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX: child = reinterpret_cast<HWND>(m.LParam); break;
  default: return false;
  }
  TWindow* target = FromHandle(child);
  // When the child is unknown to the library, or its Reflect declines, the caller keeps the
  // message for its own handling.
  return target && target->Reflect(m);
}

bool TWindow::PaintMessage(TMessage& m) {
  // WM_PRINTCLIENT brings its DC in WParam and needs no BeginPaint.
  if (m.Msg == WM_PRINTCLIENT) {
    Paint(reinterpret_cast<HDC>(m.WParam));
    return true;
  }
  if (m.Msg != WM_PAINT) return false;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(FHandle.get(), &ps);
  Paint(dc);
  EndPaint(FHandle.get(), &ps);
  return true;
}

} // namespace winui
