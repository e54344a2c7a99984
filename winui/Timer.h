#pragma once
// The window-message timer: a hidden window of its own receives WM_TIMER on the GUI
// thread and raises OnTimer.
#include "Handles.h"

#include <functional>

namespace winui {

class TTimer {
public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  UINT Interval() const { return FInterval; }
  void SetInterval(UINT ms);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // Binding the handler starts the timer when it is enabled, as the form description does.
  void SetOnTimer(std::function<void()> handler);

private:
  static LRESULT CALLBACK TimerWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
  void Update();

  UniqueWindow FWindow;
  UINT FInterval = 1000;
  bool FEnabled = true;
  bool FRunning = false;
  std::function<void()> FOnTimer;
};

} // namespace winui
