#pragma once
// The root of every window of the class library: forms, controls, the timer's and the
// application's hidden windows, the page viewer. One static window procedure finds the
// object from its window (stored once, when the window is made or adopted) and calls
// the virtual HandleMessage; what nobody handles goes to the window class's own
// procedure. WM_PAINT and WM_PRINTCLIENT share one paint routine.
#include "Handles.h"
#include "Message.h"

#include <string>

namespace winui {

class TWindow {
public:
  TWindow() = default;
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // The window, or nullptr while it does not exist (nothing is made here).
  HWND Hwnd() const { return FHandle.get(); }
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }

  // The object of a window made or adopted by the class library; nullptr for others.
  static TWindow* FromHandle(HWND wnd);

  // Notifications a parent receives about a child (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
  // WM_CTLCOLOR*): the child's object may take them; true when it did.
  virtual bool Reflect(TMessage&) { return false; }
  // Hands such a notification, received by any window, to the child's object; true when taken.
  static bool ReflectToChild(TMessage& m);

protected:
  // Every message of the window arrives here; by default WndProc.
  virtual void HandleMessage(TMessage& m) { WndProc(m); }
  // The class's own handling; by default the window class's procedure.
  virtual void WndProc(TMessage& m) { DefaultHandler(m); }
  // The window class's procedure (DefWindowProc for the library's own classes).
  void DefaultHandler(TMessage& m);
  // Registers a window class of the library's own, whose procedure is the root's.
  static std::string OwnClass(const char* name, UINT style = 0, HICON icon = nullptr);
  // Makes the window with this object as its owner. A window of a class of the system
  // (a button, an edit) is adopted right after it is made. The texts are UTF-8; the
  // window is an ANSI one (the only kind Windows 95/98/Me make), so it gets them, and
  // gives every text of its messages, in the system's ANSI code page.
  HWND CreateHandle(DWORD exStyle, const std::string& className, const std::string& text, DWORD style, int x,
                    int y, int width, int height, HWND parent);
  // Called when the window is gone (destroyed by its parent or from outside).
  virtual void HandleDestroyed() {}

  // The paint routine of WM_PAINT (between BeginPaint and EndPaint) and WM_PRINTCLIENT
  // (into the DC it brings). True when m was one of them.
  bool PaintMessage(TMessage& m);
  virtual void Paint(HDC) {}

  UniqueWindow FHandle;

private:
  static LRESULT CALLBACK StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
  void Attach(HWND wnd);
  void Detach();

  WNDPROC FClassProc = DefWindowProcA; // the adopted window's own procedure
  bool FAdopted = false;
};

} // namespace winui
