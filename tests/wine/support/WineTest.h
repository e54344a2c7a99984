#pragma once
// What the Windows-side tests share: starting the programs under test, finding their
// windows, a host window of the test's own, registry access and screen captures.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Handles.h"

namespace winetest {

// Windows path of a built program (the shipped ones, then the tests' own).
std::string ProgramPath(const std::string& fileName);
// Windows path of a file of the source tree.
std::string SourcePath(const std::string& relative);

// Pumps this thread's messages for ms milliseconds.
void PumpMessages(DWORD ms);
// Polls (pumping messages) until pred holds or timeoutMs passes.
bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs, DWORD stepMs = 20);

class TestProcess {
public:
  TestProcess() = default;
  ~TestProcess(); // kills a process that still runs
  TestProcess(TestProcess&&) = default;
  TestProcess& operator=(TestProcess&&) = default;
  // commandLine as CreateProcess takes it: the program path quoted, then its arguments.
  bool Start(const std::string& commandLine);
  // Exit code, or nullopt when it still runs after ms.
  std::optional<DWORD> Wait(DWORD ms);
  bool Running();
  void Kill();
  DWORD Pid() const { return FPid; }

private:
  winui::KernelHandle FProcess;
  DWORD FPid = 0;
};

// "\"<path>\" args"
std::string SaverCommand(const std::string& program, const std::string& args);

// The windows of a process (all threads), top-level and children.
std::vector<HWND> ProcessWindows(DWORD pid);
// A window of the process with this class name (any level), waiting up to timeoutMs.
HWND FindProcessWindow(DWORD pid, const std::string& className, DWORD timeoutMs);
std::string WindowClass(HWND wnd);
RECT ScreenRectOf(HWND wnd);
// The visible children of one parent in a process's windows with this class name,
// largest first.
std::vector<HWND> VisibleChildrenBySize(DWORD pid, HWND parent, const std::string& className);
// The visible tab sheet of a process (the page in front of its dialog), or null.
HWND VisibleTabSheet(DWORD pid);
POINT CentreOf(const RECT& r);
// A click (button down and up) at a screen point, on whatever window lies there.
void ClickAt(POINT screenPoint);
std::string WindowText(HWND wnd);

// A visible top-level window of the test's own with the given client size.
class HostWindow {
public:
  HostWindow(int clientWidth, int clientHeight, int left = 50, int top = 50);
  HWND Handle() const { return FWnd.get(); }
  // The handle as the saver command line writes it: unsigned decimal of its 32 bits.
  std::string HandleText() const;
  void Destroy() { FWnd.reset(); }

private:
  winui::UniqueWindow FWnd;
};

// Registry under HKEY_CURRENT_USER.
void RegWriteDword(const std::string& key, const std::string& name, DWORD value);
void RegWriteString(const std::string& key, const std::string& name, const std::string& value,
                    DWORD type = REG_SZ);
std::optional<DWORD> RegReadDword(const std::string& key, const std::string& name);
// Value and type; nullopt when missing.
std::optional<std::pair<std::string, DWORD>> RegReadString(const std::string& key, const std::string& name);
bool RegValueExists(const std::string& key, const std::string& name);
bool RegKeyExists(const std::string& key);
void RegDeleteValueOf(const std::string& key, const std::string& name);
void RegDeleteTree(const std::string& key);

// Screen pixels of rect (0x00RRGGBB each, rows top-down).
struct Capture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};
Capture CaptureScreen(const RECT& rect);
RECT ScreenRect();
bool SavePng(const std::string& path, const Capture& capture);
bool SaveScreenPng(const std::string& path, const RECT& rect);
// Where the tests write files a person may look at (screenshots): <build>/test-output.
std::string OutputDir();

// The system's saver-running flag, as a new process reads it.
bool IsSaverRunningFlagSet();

} // namespace winetest
