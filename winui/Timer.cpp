#include "Timer.h"

#include "Application.h"

namespace winui {

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = TimerWndProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TTimerWindow";
  RegisterClassW(&wc); // fails harmlessly when already registered
  FWindow.reset(CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr));
  SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTimer::~TTimer() {
  if (FRunning) KillTimer(FWindow.get(), kTimerId);
  SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, 0);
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
  if (FRunning) KillTimer(FWindow.get(), kTimerId);
  FRunning = FEnabled && FInterval != 0 && FOnTimer;
  if (FRunning) SetTimer(FWindow.get(), kTimerId, FInterval, nullptr);
}

LRESULT CALLBACK TTimer::TimerWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER) {
    auto* self = reinterpret_cast<TTimer*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    if (self && self->FRunning && self->FOnTimer) {
      const auto handler = self->FOnTimer; // the handler may rebind itself
      Application().Guard(handler);
    }
    return 0;
  }
  return DefWindowProcW(wnd, msg, wp, lp);
}

} // namespace winui
