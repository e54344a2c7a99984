#include "Timer.h"

#include "Application.h"

namespace winui {

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer() {
  // A message-only window; Windows 95/98/Me know none, and there a hidden window
  // of the program's own carries the timer.
  if (!CreateHandle(0, OwnClass("TTimerWindow"), "", 0, 0, 0, 0, 0, HWND_MESSAGE))
    CreateHandle(0, OwnClass("TTimerWindow"), "", WS_POPUP, 0, 0, 0, 0, nullptr);
}

TTimer::~TTimer() {
  if (FRunning) KillTimer(Hwnd(), kTimerId);
}

void TTimer::SetInterval(UINT ms) {
  if (ms == FInterval) return;
  FInterval = ms;
  Update();
}

void TTimer::SetOnTimer(std::function<void()> handler) {
  FOnTimer = std::move(handler);
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Update();
}

// Like the class library's timer: any change restarts the count; a handler is needed.
void TTimer::Update() {
  if (FRunning) KillTimer(Hwnd(), kTimerId);
  FRunning = FEnabled && FInterval != 0 && FOnTimer;
  if (FRunning) SetTimer(Hwnd(), kTimerId, FInterval, nullptr);
}

void TTimer::WndProc(TMessage& m) {
  if (m.Msg != WM_TIMER) {
    DefaultHandler(m);
    return;
  }
  if (FRunning && FOnTimer) {
    const auto handler = FOnTimer; // the handler may rebind itself
    Application().Guard(handler);
  }
}

} // namespace winui
