/*
 * Implements the helpers shared by the Windows-side tests. Paths are built from the Unix build and
 * source directories and turned into Wine's Z: drive form. Waiting is done by polling while
 * pumping this thread's messages, so windows owned by the test keep responding. TestProcess owns
 * the handle of a started process and kills the process if it still runs on destruction. The
 * remaining helpers enumerate a process's windows, drive them with posted messages, wrap registry
 * access under HKEY_CURRENT_USER and read screen pixels through a DIB section.
 */
#include "WineTest.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>



namespace winetest {

namespace {

// Wine maps the Unix root to drive Z:, e.g. /home/b/x becomes Z:\home\b\x.
std::string ToWindowsPath(std::string unixPath) {
  for (char& c : unixPath)
    if (c == '/') c = '\\';
  return "Z:" + unixPath;
}

std::string BuildDir() {
  std::string programs = PROGRAMS_DIR;
  // Gives the parent of the programs directory, e.g. /b/programs gives /b. Without a slash,
  // find_last_of returns npos and the whole string is kept.
  return programs.substr(0, programs.find_last_of('/'));
}

// Opens or creates a key under HKEY_CURRENT_USER with full access, and closes it when the object
// goes out of scope. h stays null when the open fails.
class Key {
public:
  Key(const std::string& path, bool create) {
    if (create) RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr);
    else RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &h);
  }
  ~Key() { if (h) RegCloseKey(h); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY h = nullptr;
};

} // namespace

std::string ProgramPath(const std::string& fileName) {
  const std::string shipped = std::string(PROGRAMS_DIR) + "/" + fileName;
  // A shipped program is preferred. Otherwise the path in the tests' own build folder is returned
  // without checking that the file is there.
  if (GetFileAttributesA(ToWindowsPath(shipped).c_str()) != INVALID_FILE_ATTRIBUTES) return ToWindowsPath(shipped);
  return ToWindowsPath(BuildDir() + "/programs-test/" + fileName);
}

std::string SourcePath(const std::string& relative) {
  return ToWindowsPath(std::string(SOURCE_TREE) + "/" + relative);
}

std::string OutputDir() {
  const std::string dir = ToWindowsPath(BuildDir() + "/test-output");
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

void PumpMessages(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  // A do loop, so pending messages are handled once even when ms is zero.
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= end) break;
    // Waits at most 10 ms at a time for new input, so the end time is checked often even while no
    // messages arrive.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 10)), QS_ALLINPUT);
  } while (GetTickCount64() < end);
}

bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs, DWORD stepMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    // The predicate is tested before the deadline. A condition that is already true succeeds even
    // with a zero timeout, and one that turns true during the last pump still counts.
    if (pred()) return true;
    if (GetTickCount64() >= end) return false;
    PumpMessages(stepMs);
  }
}

TestProcess::~TestProcess() { Kill(); }

bool TestProcess::Start(const std::string& commandLine) {
  STARTUPINFOA si{sizeof(si)};
  winui::ProcessInfo pi;
  std::string line = commandLine;
  // CreateProcessA takes a writable command-line buffer, so the const argument is copied first.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, pi.put())) return false;
  FPid = pi.ProcessId();
  FProcess = pi.TakeProcess();
  // Gives the new program up to five seconds to reach its message loop before callers look for its
  // windows. The result is ignored, so Start succeeds even if the program never becomes idle.
  WaitForInputIdle(FProcess.get(), 5000);
  return true;
}

std::optional<DWORD> TestProcess::Wait(DWORD ms) {
  if (!FProcess) return std::nullopt;
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    // Polled with a zero wait and 10 ms of message pumping between checks, rather than blocking,
    // so the test's own windows keep handling messages.
    if (WaitForSingleObject(FProcess.get(), 0) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(FProcess.get(), &code);
      return code;
    }
    if (GetTickCount64() >= end) return std::nullopt;
    PumpMessages(10);
  }
}

// False both when no process was started and when the process has already exited.
bool TestProcess::Running() { return FProcess && WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT; }

void TestProcess::Kill() {
  if (Running()) {
    // The wait lets the process actually end, so a later Wait reports exit code 99.
    TerminateProcess(FProcess.get(), 99);
    WaitForSingleObject(FProcess.get(), 5000);
  }
}

std::string SaverCommand(const std::string& program, const std::string& args) {
  std::string line = "\"" + ProgramPath(program) + "\"";
  if (!args.empty()) line += " " + args;
  return line;
}

namespace {
struct WindowSearch {
  DWORD pid;
  std::vector<HWND>* out;
};
// Returns TRUE so enumeration continues after every window, whether or not it matched.
BOOL CALLBACK CollectChild(HWND wnd, LPARAM lp) {
  auto* s = reinterpret_cast<WindowSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (pid == s->pid) s->out->push_back(wnd);
  return TRUE;
}
BOOL CALLBACK CollectTop(HWND wnd, LPARAM lp) {
  CollectChild(wnd, lp);
  // EnumChildWindows also visits nested descendants, so controls inside group boxes and pages are
  // collected too.
  EnumChildWindows(wnd, CollectChild, lp);
  return TRUE;
}
} // namespace

std::vector<HWND> ProcessWindows(DWORD pid) {
  std::vector<HWND> found;
  WindowSearch s{pid, &found};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&s));
  return found;
}

std::string WindowClass(HWND wnd) {
  char name[256] = {};
  GetClassNameA(wnd, name, sizeof(name));
  return name;
}

RECT ScreenRectOf(HWND wnd) {
  RECT r{};
  GetWindowRect(wnd, &r);
  return r;
}

std::vector<HWND> VisibleChildrenBySize(DWORD pid, HWND parent, const std::string& className) {
  std::vector<HWND> found;
  for (HWND w : ProcessWindows(pid))
    if (GetParent(w) == parent && WindowClass(w) == className && IsWindowVisible(w)) found.push_back(w);
  auto area = [](HWND w) {
    const RECT r = ScreenRectOf(w);
    return (r.right - r.left) * (r.bottom - r.top);
  };
  // Sorted by the area of the window rectangle. Windows of equal area have no set order, because
  // std::sort is not stable.
  std::sort(found.begin(), found.end(), [&](HWND a, HWND b) { return area(a) > area(b); });
  return found;
}

HWND VisibleTabSheet(DWORD pid) {
  HWND page = nullptr;
  // When several tab sheets are visible, the last one enumerated is returned.
  for (HWND w : ProcessWindows(pid))
    if (WindowClass(w) == "TTabSheet" && IsWindowVisible(w)) page = w;
  return page;
}

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void ClickAt(POINT p) {
  HWND w = WindowFromPoint(p);
  // ASSERT_NE returns from this void function on failure, so no click is posted when no window
  // lies under the point.
  ASSERT_NE(w, nullptr);
  // The posted coordinates must be client coordinates of the receiving window. Posting returns at
  // once, and the target handles the clicks when its thread reaches them.
  ScreenToClient(w, &p);
  PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

std::string WindowText(HWND wnd) {
  // Text longer than 4095 characters is cut short.
  char text[4096] = {};
  GetWindowTextA(wnd, text, sizeof(text));
  return text;
}

HWND FindProcessWindow(DWORD pid, const std::string& className, DWORD timeoutMs) {
  HWND result = nullptr;
  // Returns the first window of the class in enumeration order, or nullptr once the timeout
  // passes.
  WaitUntil([&] {
    for (HWND w : ProcessWindows(pid))
      if (WindowClass(w) == className) {
        result = w;
        return true;
      }
    return false;
  }, timeoutMs);
  return result;
}

namespace {
LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(wnd, msg, wp, lp); }
} // namespace

HostWindow::HostWindow(int clientWidth, int clientHeight, int left, int top) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = L"TestPreviewHost";
  // A second registration fails once the class exists, and CreateWindowW then uses the class
  // already registered.
  RegisterClassW(&wc);
  RECT r{0, 0, clientWidth, clientHeight};
  // Grows the rectangle by the frame and caption, so the client area, not the outer window, gets
  // the requested size.
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  FWnd.reset(CreateWindowW(wc.lpszClassName, L"Preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                           left, top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr));
  PumpMessages(50);
}

std::string HostWindow::HandleText() const {
  // For example, a handle of 0x1002A is written as 65578.
  return std::to_string(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(FWnd.get())));
}

void RegWriteDword(const std::string& key, const std::string& name, DWORD value) {
  Key k(key, true);
  RegSetValueExA(k.h, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

void RegWriteString(const std::string& key, const std::string& name, const std::string& value, DWORD type) {
  Key k(key, true);
  // The size also counts the terminating null.
  RegSetValueExA(k.h, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

std::optional<DWORD> RegReadDword(const std::string& key, const std::string& name) {
  Key k(key, false);
  DWORD type = 0, v = 0, size = sizeof(v);
  // A value of another type, or one larger than four bytes, also gives nullopt.
  if (!k.h || RegQueryValueExA(k.h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&v), &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return std::nullopt;
  return v;
}

std::optional<std::pair<std::string, DWORD>> RegReadString(const std::string& key, const std::string& name) {
  Key k(key, false);
  char buf[4096] = {};
  // One byte is held back so the buffer always ends in a null, even when the stored string has
  // none. Longer values fail and give nullopt.
  DWORD type = 0, size = sizeof(buf) - 1;
  if (!k.h || RegQueryValueExA(k.h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::make_pair(std::string(buf), type);
}

bool RegValueExists(const std::string& key, const std::string& name) {
  Key k(key, false);
  return k.h && RegQueryValueExA(k.h, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool RegKeyExists(const std::string& key) {
  Key k(key, false);
  return k.h != nullptr;
}

void RegDeleteValueOf(const std::string& key, const std::string& name) {
  Key k(key, false);
  if (k.h) RegDeleteValueA(k.h, name.c_str());
}

void RegDeleteTree(const std::string& key) {
  RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
}

RECT ScreenRect() {
  // The virtual screen spans all monitors, and its left and top can be negative.
  return RECT{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
              GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Capture CaptureScreen(const RECT& r) {
  Capture c;
  c.Width = r.right - r.left;
  c.Height = r.bottom - r.top;
  c.Pixels.assign(static_cast<std::size_t>(c.Width) * c.Height, 0);
  winui::WindowDc screen(nullptr);
  winui::MemoryDc mem(CreateCompatibleDC(screen.get()));
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = c.Width;
  // A negative height makes the DIB top-down, so row 0 of Pixels is the top of the rectangle.
  bi.bmiHeader.biHeight = -c.Height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  winui::GdiObject dib(CreateDIBSection(screen.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  {
    winui::SelectObjectScope sel(mem.get(), dib.get());
    BitBlt(mem.get(), 0, 0, c.Width, c.Height, screen.get(), r.left, r.top, SRCCOPY);
    // Flushes so the blit has finished before the bits are read directly below.
    GdiFlush();
  }
  const auto* px = static_cast<const std::uint32_t*>(bits);
  // Clearing the top byte of each 32-bit pixel leaves 0x00RRGGBB.
  for (std::size_t i = 0; i < c.Pixels.size(); ++i) c.Pixels[i] = px[i] & 0xFFFFFF;
  return c;
}

bool SaveScreenPng(const std::string& path, const RECT& rect) { return SavePng(path, CaptureScreen(rect)); }

bool IsSaverRunningFlagSet() {
  TestProcess query;
  if (!query.Start("\"" + ProgramPath("SaverRunningFlag.exe") + "\"")) return false;
  // Only exit code 1 counts as set. A failed start gives false, and a process still running after
  // ten seconds gives 0.
  return query.Wait(10000).value_or(0) == 1;
}

} // namespace winetest
