// Brenlow's drawing at 1920 x 1080: the saver window's tick run back to back for a
// fixed number of ticks, then at its own 10 ms rhythm. Prints figures; passes nothing.
// Goal: a burst costs under 0.5 ms of CPU, so the rhythm takes under 5 % of one core.
#include "LineSaverWindow.h"

#include "Application.h"
#include "LineCanvas.h"

#include <chrono>
#include <cstdio>

using namespace framework;
using namespace linesaver;

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kTicks = 3000;

double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(wnd, msg, wp, lp); }

void Pump(double seconds) {
  const double end = WallSeconds() + seconds;
  while (WallSeconds() < end) {
    winui::Application().ProcessMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

} // namespace

int main() {
  // The window runs as the preview of a host of the benchmark's size.
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"BrenlowBenchHost";
  RegisterClassW(&wc);
  winui::UniqueWindow host(CreateWindowExW(0, wc.lpszClassName, L"Brenlow benchmark", WS_POPUP | WS_VISIBLE, 0, 0,
                                           kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr));
  SaverMode = smPreview;
  ParentWindow = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(host.get()));
  winui::Application().Initialize();
  TLineSaverWindow* window = nullptr;
  winui::Application().CreateForm(window);
  window->DrawTimer.SetEnabled(false);
  window->Show();
  Pump(0.2);
  std::printf("window %d x %d, %d ticks back to back\n", window->Width(), window->Height(), kTicks);

  double cpu0 = CpuSeconds(), wall0 = WallSeconds();
  for (int i = 0; i < kTicks; ++i) {
    window->OnDrawTick();
    window->DrawTimer.SetEnabled(false);
  }
  GdiFlush();
  const double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
  std::printf("bursts per second: %.0f\n", kTicks / wall);
  std::printf("CPU time per burst: %.3f ms (goal: under 0.5 ms)\n", 1000.0 * cpu / kTicks);

  // The parts of a tick: the walk alone, and the walk drawn into a bitmap of the same size.
  TClockRandom random;
  random.Randomize();
  TLinePoint a = WalkCentre(kWidth, kHeight), b = a;
  std::int32_t colorIndex = FirstColorIndex;
  cpu0 = CpuSeconds();
  long segments = 0;
  for (int i = 0; i < kTicks * 10; ++i)
    WalkBurst(a, b, colorIndex, kWidth, kHeight, random, [&](const TLineSegment&) { ++segments; });
  std::printf("walk alone: %.4f ms per burst (%.1f segments per burst)\n",
              1000.0 * (CpuSeconds() - cpu0) / (kTicks * 10), static_cast<double>(segments) / (kTicks * 10));
  {
    winui::WindowDc screen(nullptr);
    winui::MemoryDc mem(CreateCompatibleDC(screen.get()));
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    winui::GdiObject dib(CreateDIBSection(screen.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    winui::SelectObjectScope use(mem.get(), dib.get());
    cpu0 = CpuSeconds();
    for (int i = 0; i < kTicks; ++i)
      WalkBurst(a, b, colorIndex, kWidth, kHeight, random,
                [&](const TLineSegment& s) { DrawLineSegment(mem.get(), s); });
    GdiFlush();
    std::printf("walk drawn into a %d x %d bitmap: %.3f ms per burst\n", kWidth, kHeight,
                1000.0 * (CpuSeconds() - cpu0) / kTicks);
  }

  // At the window's own rhythm: a tick, then 10 ms until the next.
  window->DrawTimer.SetEnabled(true);
  cpu0 = CpuSeconds();
  wall0 = WallSeconds();
  Pump(3.0);
  const double share = (CpuSeconds() - cpu0) / (WallSeconds() - wall0);
  std::printf("CPU share at the 10 ms rhythm: %.1f %% of one core (goal: under 5 %%)\n", 100.0 * share);
  window->DrawTimer.SetEnabled(false);
  return 0;
}
