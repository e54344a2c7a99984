#pragma once
// The application object: its own hidden window (the owner of every form, which
// carries the program's taskbar button), the forms it created, and the message loop.
#include "ClassLibTexts.h"
#include "Handles.h"
#include "Window.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace winui {

class TForm;

// The application's hidden window: closing its taskbar button closes the main form.
class TApplicationWindow final : public TWindow {
public:
  void Create(const std::string& title);

protected:
  void WndProc(TMessage& m) override;
};

class TApplication {
public:
  TApplication() = default;
  // The program's end: the forms are freed, the last created first (DestroyForms).
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();
  HWND Handle() const { return FWindow.Hwnd(); }
  TForm* MainForm() const { return FMainForm; }
  bool Terminated() const { return FTerminated; }
  std::string Title;
  bool ShowMainForm = true;
  // The language of the class library's errors, chosen by the program at start-up.
  const TClassLibTexts* Texts = &GermanTexts;

  // Creates a form; the reference is set before its create event runs, and the first
  // form created becomes the main form.
  template <typename T, typename... Args>
  void CreateForm(T*& reference, Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    reference = form.get();
    AdoptForm(std::move(form));
  }

  // Runs the message loop until the quit message arrives (at once if it already has).
  void Run();
  // Retrieves and dispatches one message, waiting for it.
  void HandleMessage();
  // Dispatches every pending message without waiting.
  void ProcessMessages();
  // Ends the message loop (posts the quit message).
  void Terminate();

  // Runs an event handler; a class-library error it raises is shown (or handed to
  // OnException), and the program goes on.
  void Guard(const std::function<void()>& handler);
  void ShowException(const std::exception& e);
  // Where errors go instead of the message box, when set.
  std::function<void(const std::exception&)> OnException;

private:
  void AdoptForm(std::unique_ptr<TForm> form);
  // Frees every form, the last created first; each one's destroy event runs first,
  // while all of its object and its window still exist.
  void DestroyForms();
  bool ProcessMessage(MSG& msg);

  TApplicationWindow FWindow;
  std::vector<std::unique_ptr<TForm>> FForms;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
};

TApplication& Application();

} // namespace winui
