/*
 * Implements the Windows helpers the guest checks use: waits that keep this thread's messages
 * flowing, an owner for a started program, window lookup by process, a count of the colours on
 * screen, mouse input, and file and folder reads. WaitUntil drives Pump, and both Program::Wait
 * and WaitForWindow wait through WaitUntil. So the checks' own windows, such as a HostWindow, keep
 * answering messages while a check waits on another program. Each window lookup enumerates every
 * top-level window and its descendants again, so a window that appears later is found on the next
 * poll.
 */
#include "GuestSession.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace guestchecks {

// Dispatches everything queued, then sleeps in MsgWaitForMultipleObjects for at most 20 ms or the
// time left, so new input wakes it early. The queue is drained at least once even when ms is 0.
void Pump(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 20)), QS_ALLINPUT);
  }
}

// The predicate is tested before the deadline check, so it runs at least once even with a timeout
// of 0, and once more after the last pump. Since a pump lasts stepMs, the wait can run up to
// stepMs past timeoutMs.
bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs, DWORD stepMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (pred()) return true;
    if (GetTickCount64() >= end) return false;
    Pump(stepMs);
  }
}

// Only a process that still runs, because the zero wait times out, is killed with exit code 99. It
// is then waited on for up to 10 s so that it is gone before the destructor returns.
Program::~Program() {
  if (FProcess && WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(FProcess.get(), 99);
    WaitForSingleObject(FProcess.get(), 10000);
  }
}

// The command line is copied into a writable buffer because CreateProcessA may modify it. The
// first token names the program, so a path with spaces has to go through Quoted.
bool Program::Start(const std::string& commandLine) {
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  winui::ProcessInfo pi;
  std::string line = commandLine;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, pi.put())) return false;
  FPid = pi.ProcessId();
  FProcess = pi.TakeProcess();
  return true;
}

// Polls every 20 ms through WaitUntil. A Program that was never started also gives nullopt, the
// same as one that still runs.
std::optional<DWORD> Program::Wait(DWORD ms) {
  if (!FProcess) return std::nullopt;
  if (!WaitUntil([&] { return WaitForSingleObject(FProcess.get(), 0) == WAIT_OBJECT_0; }, ms, 20)) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(FProcess.get(), &code);
  return code;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string ClassOf(HWND wnd) {
  // The zeroed buffer makes a failed call return an empty string; longer class names are cut at
  // 255 characters.
  char name[256] = {};
  GetClassNameA(wnd, name, sizeof(name));
  return name;
}

std::string TextOf(HWND wnd) {
  // Captions longer than 511 characters are cut.
  char text[512] = {};
  GetWindowTextA(wnd, text, sizeof(text));
  return text;
}

RECT RectOf(HWND wnd) {
  RECT r{};
  GetWindowRect(wnd, &r);
  return r;
}

// GA_PARENT of an owned pop-up is the desktop too, so owned windows count as top-level and child
// windows do not.
bool IsTopLevel(HWND wnd) { return GetAncestor(wnd, GA_PARENT) == GetDesktopWindow(); }

RECT ClientRectOnScreen(HWND wnd) {
  RECT r{};
  GetClientRect(wnd, &r);
  // The RECT is passed as its two corner POINTs, so one call maps both the top-left and
  // bottom-right corners to screen coordinates.
  MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Only the primary screen's size is used, anchored at 0,0.
RECT ScreenRect() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
int WidthOf(const RECT& r) { return r.right - r.left; }
int HeightOf(const RECT& r) { return r.bottom - r.top; }

namespace {
// Carries the wanted process id and the output list through the LPARAM of the enumeration
// callbacks.
struct WindowSearch {
  DWORD pid;
  std::vector<HWND>* found;
};
// Keeps any window of the wanted process. Returning TRUE lets the enumeration go on through every
// window.
BOOL CALLBACK CollectChild(HWND wnd, LPARAM lp) {
  auto* s = reinterpret_cast<WindowSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (pid == s->pid) s->found->push_back(wnd);
  return TRUE;
}
BOOL CALLBACK CollectTop(HWND wnd, LPARAM lp) {
  CollectChild(wnd, lp);
  // EnumChildWindows walks all descendants, not only direct children, so each top-level window is
  // followed by its whole tree.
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

// Takes the first visible match in enumeration order, polling at WaitUntil's default step of 100
// ms. The assignment inside the return yields true for any non-null window, and on timeout wnd
// stays null.
HWND WaitForWindow(DWORD pid, const std::string& className, DWORD timeoutMs) {
  HWND wnd = nullptr;
  WaitUntil([&] {
    for (HWND w : ProcessWindows(pid))
      if (ClassOf(w) == className && IsWindowVisible(w)) return (wnd = w) != nullptr;
    return false;
  }, timeoutMs);
  return wnd;
}

// Lists only visible top-level windows, joined by ", ", for example: Cls "caption", Other "".
std::string DescribeWindows(DWORD pid) {
  std::string text;
  for (HWND w : ProcessWindows(pid))
    if (IsTopLevel(w) && IsWindowVisible(w)) text += (text.empty() ? "" : ", ") + ClassOf(w) + " \"" + TextOf(w) + "\"";
  return text.empty() ? "no visible window" : text;
}

// Copies the rectangle from the screen into a 32-bit top-down DIB (its height is negative), then
// counts the distinct RGB values. The top byte is masked off because it is not part of a BI_RGB
// colour; sorting followed by unique then leaves one entry per colour. An empty or inverted
// rectangle, or a failed DC or bitmap, gives 0.
int ColoursIn(const RECT& rect) {
  const int w = WidthOf(rect), h = HeightOf(rect);
  if (w <= 0 || h <= 0) return 0;
  winui::WindowDc screen(nullptr);
  winui::MemoryDc memory(CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  winui::GdiObject bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits || !memory) return 0;
  {
    winui::SelectObjectScope selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, w, h, screen.get(), rect.left, rect.top, SRCCOPY);
  }
  // Makes sure that pending GDI drawing into the DIB has finished before the CPU reads the bits.
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(w) * h);
  for (auto& p : pixels) p &= 0xFFFFFFu;
  std::sort(pixels.begin(), pixels.end());
  return static_cast<int>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

// Absolute input spans 0..65535 across the primary screen, so x 0 maps to 0 and x width-1 maps to
// 65535. For example, on a 1024-wide screen x 512 gives MulDiv(512, 65535, 1023), about 32800.
void MoveMouseTo(int x, int y) {
  const RECT screen = ScreenRect();
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(x, 65535, WidthOf(screen) - 1);
  in.mi.dy = MulDiv(y, 65535, HeightOf(screen) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof(in));
}

// Names are compared without regard to case. szExeFile holds only the file name, so pass a name
// such as "Mirandel.exe" rather than a path. A failed snapshot yields an empty list.
std::vector<DWORD> ProcessesNamed(const std::string& exeName) {
  std::vector<DWORD> pids;
  winui::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return pids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
    if (lstrcmpiA(entry.szExeFile, exeName.c_str()) == 0) pids.push_back(entry.th32ProcessID);
  return pids;
}

std::string TempFolder() {
  char path[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, path);
  return path;
}

std::string SystemFolder() {
  char path[MAX_PATH] = {};
  GetSystemDirectoryA(path, MAX_PATH);
  return path;
}

// A backslash is appended only when the folder lacks one. Folders that match are left out, and no
// match or a missing folder gives an empty list.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA((dir + pattern).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  while (FindNextFileA(find, &found));
  FindClose(find);
  return names;
}

// Reads byte by byte and splits at \n, dropping one \r before it, so both CRLF and LF files work.
// A last line without a newline still counts, and a file that ends in a newline gets no empty
// extra line. A file that cannot be opened gives no lines.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return lines;
  std::string line;
  bool open = false;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
      open = false;
    } else {
      line += static_cast<char>(c);
      open = true;
    }
  }
  if (open) lines.push_back(line);
  std::fclose(f);
  return lines;
}

// Registering the class a second time fails, and the result is not checked; CreateWindowExA then
// uses the class that is already registered.
HostWindow::HostWindow(int width, int height) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = "GuestPreviewHost";
  RegisterClassA(&wc);
  FWnd.reset(CreateWindowExA(0, wc.lpszClassName, "Preview host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                             100, 100, width, height, nullptr, nullptr, wc.hInstance, nullptr));
  // Gives the new window 200 ms of messages to be shown and painted before a preview is put into
  // it.
  Pump(200);
}

} // namespace guestchecks
