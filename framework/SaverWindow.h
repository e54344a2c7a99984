#pragma once
// What every saver window shares: embedding in the preview host, the input watch that
// ends a full-screen saver after the password check, and the minimise rule.
// A saver's window derives from TSaverWindow and calls the frame's steps from its own
// create and activate handlers, in the order its program needs; it ends the saver with
// its own StopSaver.
#include "Application.h"
#include "Form.h"
#include "ScreenSaver.h"
#include "Timer.h"

#include <memory>
#include <utility>

namespace framework {

class TSaverWindow : public winui::TForm {
public:
  explicit TSaverWindow(std::string className);
  // Ends the saver: what the run changed is put back, and the message loop ends.
  virtual void StopSaver() = 0;

protected:
  // The frame's steps of the create handler.
  void SaveOwnWindowProc();       // FOldWndProc := the window's own procedure
  void PlaceWindow();             // preview: the host's size at (0, 0); full screen: PlaceFullScreen
  void HideTaskbarButton();       // WS_EX_TOOLWINDOW on the application's window
  void CreateWindowNow();         // Height := ClientHeight: the window exists from here on
  void FrameCreate();             // the four steps above, in this order
  virtual void PlaceFullScreen() = 0;

  // The frame's steps of the activate handler.
  void TakeStartCursorPos();
  void WatchOn(); // last: the watch on, and in full screen the mouse capture

  void CreateParams(winui::TCreateParams& params) override;
  void WndProc(winui::TMessage& m) override;

  void SaverWndProc(winui::TMessage& m);
  void EndSaverCheck();
  // Minimising hides the window instead.
  winui::TAfter OnSysCommand(UINT command);

  winui::TWndMethod FOldWndProc;

private:
  std::unique_ptr<winui::TTimer> FHostWatch;
};

// RunSaver for a saver window class: ends at once when a preview has no host to live in.
template <typename T, typename... Args>
void RunSaverWindow(T*& form, Args&&... args) {
  if (SaverMode == smPreview && (ParentWindow == 0 || !IsWindow(ParentWindowHandle()))) return;
  if (SaverMode == smSaver) {
    SetSaverRunning(true);
    ShowCursor(FALSE);
  }
  if (SaverMode == smPreview) winui::Application().OnException = ReportToDebugger;
  winui::Application().Initialize();
  winui::Application().CreateForm(form, std::forward<Args>(args)...);
  form->ShowModal();
  // The modal display has shown the window and ended: the loop only waits for the quit
  // message now, and must not show the window again after a close.
  winui::Application().ShowMainForm = false;
  winui::Application().Run();
}

// RunConfig for a settings dialog class.
template <typename T, typename... Args>
void RunConfigDialog(T*& form, Args&&... args) {
  winui::Application().Initialize();
  winui::Application().CreateForm(form, std::forward<Args>(args)...);
  winui::Application().Run();
}

} // namespace framework
