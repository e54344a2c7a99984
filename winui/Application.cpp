/*
 * Implements the single application object and its taskbar window. A form handed over by
 * CreateForm runs its create event at once, and the first form becomes the main form and gets its
 * window right away. Run shows the main form and then loops on HandleMessage until WM_QUIT sets
 * the terminated flag. Each message is first offered to every form's dialog-key handling before
 * normal dispatch. Errors from handlers run through Guard are shown in a message box, or handed to
 * OnException.
 */
#include "Application.h"

#include "ClassLibError.h"
#include "Form.h"
#include "Text.h"

namespace winui {

TApplication& Application() {
  // A function-local static: it is created on first use and destroyed at program end, when its
  // destructor frees the forms.
  static TApplication app;
  return app;
}

const TClassLibTexts& Texts() { return *Application().Texts; }

void TApplicationWindow::Create(const std::string& title) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // A zero-sized visible popup with a caption: it carries the taskbar button.
  CreateHandle(0, OwnClass("TApplication", 0, LoadIconA(instance, "MAINICON")), title,
               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr);
}

void TApplicationWindow::WndProc(TMessage& m) {
  if (m.Msg == WM_CLOSE) {
    // Closing the taskbar button closes the main form.
    if (TForm* main = Application().MainForm()) main->Close();
    // WM_CLOSE never reaches the default handler, so this window itself is not destroyed; only the
    // main form is asked to close.
    return;
  }
  DefaultHandler(m);
}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::DestroyForms() {
  // The main form pointer is cleared first, so MainForm returns null while forms are being
  // destroyed.
  FMainForm = nullptr;
  while (!FForms.empty()) {
    // Each form is taken out of the list before its destroy event runs, so code walking FForms no
    // longer finds it.
    std::unique_ptr<TForm> form = std::move(FForms.back());
    FForms.pop_back();
    form->DoDestroy();
  }
}

void TApplication::Initialize() {
  // Later calls do nothing once the window exists.
  if (FWindow.HandleAllocated()) return;
  if (Title.empty()) {
    char path[MAX_PATH]{};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = AnsiToUtf8(path);
    // The folder and the last extension are cut off, e.g. C:\x\Player.exe gives Player. Without a
    // slash or a dot, that part of the name is kept whole.
    name = name.substr(name.find_last_of("\\/") + 1);
    name = name.substr(0, name.find_last_of('.'));
    Title = name;
  }
  FWindow.Create(Title);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* f = form.get();
  FForms.push_back(std::move(form));
  // The create event runs while FMainForm may still be null, so a form created inside the first
  // form's create event becomes the main form instead.
  f->DoCreate();
  if (!FMainForm) {
    f->HandleNeeded();
    FMainForm = f;
  }
}

void TApplication::Run() {
  if (FMainForm && ShowMainForm && !FTerminated) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  for (const auto& f : FForms)
    if (f->HandleAllocated() && f->IsDialogKey(msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

void TApplication::HandleMessage() {
  MSG msg;
  const BOOL r = GetMessageA(&msg, nullptr, 0, 0);
  // GetMessage's error result leaves the loop running. Zero means WM_QUIT was retrieved.
  if (r == -1) return;
  if (r == 0) {
    FTerminated = true;
    return;
  }
  ProcessMessage(msg);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (!FTerminated && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(msg);
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    if (OnException) OnException(e);
    else ShowException(e);
  }
}

void TApplication::ShowException(const std::exception& e) {
  std::string text = e.what();
  // A period is added unless the text already ends with one, e.g. "Disk full" becomes "Disk
  // full.".
  if (!text.empty() && text.back() != '.') text += '.';
  HWND owner = GetActiveWindow();
  // Falls back to the application's own window when no window of this thread is active.
  if (!owner) owner = Handle();
  MessageBoxW(owner, Widen(text).c_str(), Widen(Title).c_str(), MB_OK | MB_ICONSTOP);
}

} // namespace winui
