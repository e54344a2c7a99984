/*
 * Frame behaviour of saver windows. Creation saves the window's own procedure, sizes the window
 * and, in preview, watches the host. Activation swaps in SaverWndProc, which in full screen turns
 * input into EndSaverCheck. EndSaverCheck restores the saved procedure for the password check,
 * then either stops the saver or puts the watch back.
 */
#include "SaverWindow.h"

#include <cstdlib>

namespace framework {

using winui::TMessage;

TSaverWindow::TSaverWindow(std::string className) : TForm(std::move(className)) {
  BorderStyle = winui::bsNone;
  FormStyle = winui::fsStayOnTop;
  KeyPreview = true;
  MessageMethod(winui::OnSysCommand([this](UINT command) { return OnSysCommand(command); }));
}

void TSaverWindow::SaveOwnWindowProc() { FOldWndProc = WindowProc; }

void TSaverWindow::PlaceWindow() {
  if (SaverMode == smPreview) {
    RECT r{};
    // In preview the window is a child of the host, so it sits at the host's origin with the
    // host's outer size.
    GetWindowRect(ParentWindowHandle(), &r);
    SetBounds(0, 0, r.right - r.left, r.bottom - r.top);
  } else if (SaverMode == smSaver) {
    PlaceFullScreen();
  }
}

void TSaverWindow::HideTaskbarButton() {
  HWND app = winui::Application().Handle();
  SetWindowLongA(app, GWL_EXSTYLE, GetWindowLongA(app, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

void TSaverWindow::CreateWindowNow() {
  SetHeight(ClientHeight());
  if (SaverMode == smPreview) {
    // A preview whose host goes away ends, instead of running on unseen.
    FHostWatch = std::make_unique<winui::TTimer>();
    FHostWatch->SetInterval(250);
    FHostWatch->SetOnTimer([] {
      // The host is polled every 250 ms; once its handle is no longer a window, the message loop
      // is told to quit.
      if (!IsWindow(ParentWindowHandle())) PostQuitMessage(0);
    });
  }
}

void TSaverWindow::FrameCreate() {
  SaveOwnWindowProc();
  PlaceWindow();
  HideTaskbarButton();
  CreateWindowNow();
}

void TSaverWindow::TakeStartCursorPos() { GetCursorPos(&StartCursorPos); }

void TSaverWindow::WatchOn() {
  WindowProc = [this](TMessage& m) { SaverWndProc(m); };
  if (SaverMode == smSaver) SetCapture(Handle());
}

void TSaverWindow::CreateParams(winui::TCreateParams& p) {
  TForm::CreateParams(p);
  if (ParentWindow != 0) {
    p.WndParent = ParentWindowHandle();
    p.Style = WS_CHILD | WS_VISIBLE;
  }
}

void TSaverWindow::WndProc(TMessage& m) {
  // Destroyed from outside (the host took its children with it): the program ends.
  if (m.Msg == WM_DESTROY && SaverMode == smPreview) PostQuitMessage(0);
  TForm::WndProc(m);
}

void TSaverWindow::SaverWndProc(TMessage& m) {
  if (SaverMode != smSaver) {
    FOldWndProc(m);
    return;
  }
  switch (m.Msg) {
  case WM_ACTIVATE:
  case WM_ACTIVATEAPP:
  case WM_NCACTIVATE:
    // Losing activation (low word zero) counts as input and starts the password check.
    if (LOWORD(m.WParam) == 0) EndSaverCheck();
    return;
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_SYSKEYDOWN:
  case WM_SYSKEYUP:
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_MBUTTONDOWN:
    EndSaverCheck();
    return;
  case WM_MOUSEMOVE: {
    POINT p{};
    GetCursorPos(&p);
    // Moves within MouseTolerance pixels on both axes are ignored; with 5, going from (100,100) to
    // (104,97) keeps the saver running.
    if (std::abs(p.x - StartCursorPos.x) > MouseTolerance || std::abs(p.y - StartCursorPos.y) > MouseTolerance)
      EndSaverCheck();
    return;
  }
  default:
    FOldWndProc(m);
  }
}

void TSaverWindow::EndSaverCheck() {
  ReleaseCapture();
  // While the password dialog runs, the old procedure handles messages, so input to that dialog
  // does not start the check again.
  WindowProc = FOldWndProc;
  if (VerifySaverPassword()) StopSaver();
  else WindowProc = [this](TMessage& m) { SaverWndProc(m); };
  SetCapture(Handle());
}

winui::TAfter TSaverWindow::OnSysCommand(UINT command) {
  if (command != SC_MINIMIZE) return winui::TAfter::PassOn;
  Hide();
  return winui::TAfter::Handled;
}

} // namespace framework
