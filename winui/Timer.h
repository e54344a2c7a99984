#pragma once
// The window-message timer: a hidden window of its own receives WM_TIMER on the GUI
// thread and raises OnTimer.
#include "Window.h"

#include <functional>

namespace winui {

class TTimer : private TWindow {
public:
  TTimer();
  ~TTimer() override;

  UINT Interval() const { return FInterval; }
  void SetInterval(UINT ms);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // Binding the handler starts the timer when it is enabled, as the form description does.
  void SetOnTimer(std::function<void()> handler);

private:
  void WndProc(TMessage& m) override;
  void Update();

  UINT FInterval = 1000;
  bool FEnabled = true;
  bool FRunning = false;
  std::function<void()> FOnTimer;
};

} // namespace winui
