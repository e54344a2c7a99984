// The page viewer on the screen: a 1920 x 1080 window of the viewer shows the saver's
// pages with two of its photos, and every page-exit transition plays for its whole
// duration. Prints, per transition, the frames presented per second and the CPU time per
// presented frame (the composing and the copy to the window). Prints figures; passes nothing.
// Run it with tests/bench/page-viewer-bench.sh: a virtual desktop of the screen's size.
#include "PageViewer.h"

#include "SlidePages.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace photosaver;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kSeconds = 2; // each transition's duration
constexpr double kGoalFps = 60.0, kGoalCpuMs = 8.0;
const char* const kTransitionsKey = "Software\\Microsoft\\Internet Explorer\\Main";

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

std::string WindowsPath(std::string unixPath) {
  for (char& c : unixPath)
    if (c == '/') c = '\\';
  return "Z:" + unixPath;
}

void PumpOnce() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
}

void Pump(double seconds) {
  const double end = WallSeconds() + seconds;
  while (WallSeconds() < end) PumpOnce();
}

// The frames that reach the window: the paints while a transition runs, seen from a
// procedure put in front of the viewer's own.
struct TPaintCounter {
  static inline WNDPROC ViewerProc = nullptr;
  static inline const TPageViewer* Viewer = nullptr;
  static inline long Frames = 0;
  static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT && Viewer && Viewer->InTransition()) ++Frames;
    return CallWindowProcW(ViewerProc, wnd, msg, wp, lp);
  }
};

LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(wnd, msg, wp, lp); }

// Page i's Page-Exit element: revealTrans 0 to 23 (23: one of them at random), then the fade.
std::string Meta(int i) {
  const std::string seconds = std::to_string(kSeconds);
  if (i > kRevealRandom) return "<meta http-equiv=Page-Exit content=blendTrans(Duration=" + seconds + ")>";
  return "<meta http-equiv=Page-Exit content=revealTrans(Duration=" + seconds + ",transition=" + std::to_string(i) +
         ")>";
}

void WriteTransitionsSetting(DWORD value) {
  HKEY raw = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kTransitionsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &raw, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExA(raw, "Page_Transitions", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(raw);
}

} // namespace

int main(int argc, char** argv) {
  // Transitions play only while the user's setting lets them; it is put back at the end.
  const bool transitionsOff = !PageTransitionsOn();
  if (transitionsOff) WriteTransitionsSetting(1);

  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = L"PageViewerBenchHost";
  RegisterClassW(&wc);
  winui::UniqueWindow host(CreateWindowExW(0, wc.lpszClassName, L"Page viewer benchmark", WS_POPUP | WS_VISIBLE, 0, 0,
                                           kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr));
  TPageViewer viewer(host.get());
  viewer.SetBounds(0, 0, kWidth, kHeight);
  viewer.Show();
  TPaintCounter::Viewer = &viewer;
  TPaintCounter::ViewerProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(viewer.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TPaintCounter::Proc)));
  Pump(0.3);

  RECT screen{};
  GetClientRect(GetDesktopWindow(), &screen);
  RECT client{};
  GetClientRect(viewer.Handle(), &client);
  std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : nullptr;
  auto print = [&](const char* format, auto... args) {
    std::printf(format, args...);
    if (out) std::fprintf(out, format, args...);
  };
  print("Page viewer on a %ld x %ld desktop: window %ld x %ld, page %ld x %ld, %d s per transition\n",
        static_cast<long>(screen.right), static_cast<long>(screen.bottom), static_cast<long>(client.right),
        static_cast<long>(client.bottom), static_cast<long>(client.right - 2 * TPageViewer::kBorder),
        static_cast<long>(client.bottom - 2 * TPageViewer::kBorder), kSeconds);
  print("%-3s %-32s %7s %9s %14s  %s\n", "#", "transition", "frames", "fps", "CPU ms/frame", "goal");

  // Page i carries the transition that leaving it plays; the last page carries none.
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string dir = std::string(temp) + "pageviewer-bench\\";
  CreateDirectoryA(dir.c_str(), nullptr);
  const std::string photos[] = {WindowsPath(std::string(SOURCE_DIR) + "/photosaver/Calderra/photo110.jpg"),
                                WindowsPath(std::string(SOURCE_DIR) + "/photosaver/Calderra/photo111.jpg")};
  constexpr int kinds = kRevealTransitionCount + 2;
  auto page = [&](int i) {
    const std::string path = dir + "page" + std::to_string(i % 2) + ".htm";
    const std::string text = i < kinds ? SlidePage(Meta(i), kWidth, kHeight, photos[i % 2], SizeAttribute(kWidth, kHeight, 1024, 768))
                                       : SlidePage("", kWidth, kHeight, photos[i % 2], SizeAttribute(kWidth, kHeight, 1024, 768));
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    return path;
  };
  viewer.Navigate(page(0));
  Pump(0.3);
  int missed = 0;
  for (int i = 0; i < kinds; ++i) {
    TPaintCounter::Frames = 0;
    const double wall0 = WallSeconds(), cpu0 = CpuSeconds();
    viewer.Navigate(page(i + 1));
    const auto kind = viewer.TransitionKind();
    while (viewer.InTransition()) PumpOnce();
    const double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
    const long frames = TPaintCounter::Frames;
    std::string name = !kind ? std::string("(none played)") : TransitionName(*kind);
    if (i == kRevealTransitionCount) name = "Random (" + name + ")";
    const double fps = frames / wall, cpuMs = frames ? cpu * 1000.0 / frames : 0.0;
    const bool ok = kind && fps >= kGoalFps && cpuMs <= kGoalCpuMs;
    missed += ok ? 0 : 1;
    print("%-3s %-32s %7ld %9.1f %14.3f  %s\n", i == kinds - 1 ? "-" : std::to_string(i).c_str(), name.c_str(), frames,
          fps, cpuMs, ok ? "met" : "MISSED");
    Pump(0.2);
  }
  print("%s (goals: %.0f frames per second, %.0f ms CPU per frame)\n",
        missed ? "Some transitions miss a goal" : "Every transition meets the goals", kGoalFps, kGoalCpuMs);
  if (out) std::fclose(out);

  if (transitionsOff) WriteTransitionsSetting(0);
  return 0;
}
