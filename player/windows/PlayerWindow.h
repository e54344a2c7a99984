#pragma once
// The player window: a green panel over its whole client area in which the current
// saver runs as a preview of its own process. A one-shot timer starts the preview;
// every size change restarts it 500 ms after the last one.
#include "DropHandle.h"
#include "FollowUpChecks.h"
#include "Form.h"
#include "PreviewPanel.h"
#include "PreviewPopups.h"
#include "Timer.h"

namespace player {

class PlayerWindow : public winui::TForm {
public:
  PlayerWindow();
  ~PlayerWindow() override;

  PreviewPanel SaverPanel{*this};
  winui::TTimer StartTimer;

  // Posts the quit message to every window of the hosted saver (fire and forget).
  void StopHostedSaver();
  // Client size; runs the resize restart when it differs.
  void SetClientSize(int width, int height) { TForm::SetClientSize(width, height); }
  bool Maximized();
  void Maximize();
  // Another process made a window (the hosting layer's window-creation event).
  void ForeignWindowMade(HWND wnd);

protected:
  void CreateParams(winui::TCreateParams& p) override;

private:
  void OnCreateWindow();
  void OnDestroyWindow();
  void OnCloseWindow(winui::TCloseAction& action);
  void OnHideWindow();
  void OnResize();
  void OnStartTick();
  void OnSizeChanged(UINT kind, SIZE client);
  void OnShowWindowMessage(winui::TMessage& m);
  winui::TAfter OnPlaceChanging(WINDOWPOS& pos); // snapping
  winui::TAfter OnFilesDropped(winui::DropHandle& drop);
  void FollowPanel();
  void CheckPopups();

  PreviewPopups FPopups;
  FollowUpChecks FPopupChecks{[this] { CheckPopups(); }};
  int FClientWidth = -1, FClientHeight = -1;
  bool FFollowingOwner = false; // inside the system's hide or show along with the owner
};

// The enumeration callback that stops a hosted saver: the quit message to one window.
BOOL CALLBACK QuitChildProc(HWND wnd, LPARAM);

extern PlayerWindow* playerWindow;

} // namespace player
