#pragma once
// What the checks of the shipped programs need of Windows: programs started and waited
// for, their windows, the colours the screen shows, mouse input, files.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Handles.h"

namespace guestchecks {

// Pumps this thread's messages for ms milliseconds.
void Pump(DWORD ms);
// Polls (pumping messages) until pred holds or timeoutMs passes.
bool WaitUntil(const std::function<bool()>& pred, DWORD timeoutMs, DWORD stepMs = 100);

// A program started with CreateProcess; killed when it still runs as this goes.
class Program {
public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  bool Start(const std::string& commandLine);
  // The exit code, or nullopt when it still runs after ms.
  std::optional<DWORD> Wait(DWORD ms);
  DWORD Pid() const { return FPid; }

private:
  winui::KernelHandle FProcess;
  DWORD FPid = 0;
};

std::string Quoted(const std::string& path);
std::string ClassOf(HWND wnd);
std::string TextOf(HWND wnd);
RECT RectOf(HWND wnd);
// A window whose parent is the desktop (an owned window is one too).
bool IsTopLevel(HWND wnd);
RECT ClientRectOnScreen(HWND wnd);
RECT ScreenRect();
int WidthOf(const RECT& r);
int HeightOf(const RECT& r);
// The top-level windows and their descendants that belong to a process.
std::vector<HWND> ProcessWindows(DWORD pid);
// A visible window of the process with this class, waiting up to timeoutMs.
HWND WaitForWindow(DWORD pid, const std::string& className, DWORD timeoutMs);
// The visible top-level windows of a process, as "class \"caption\"" for a report.
std::string DescribeWindows(DWORD pid);
// The number of different colours that the screen shows inside rect.
int ColoursIn(const RECT& rect);
// Moves the mouse as the user does, through the system's input queue.
void MoveMouseTo(int x, int y);
// The running processes whose program file has this name.
std::vector<DWORD> ProcessesNamed(const std::string& exeName);

std::string TempFolder();
std::string SystemFolder();
// The names of the files in folder that match the pattern ("ins*").
std::vector<std::string> FilesIn(const std::string& folder, const std::string& pattern);
std::vector<std::string> LinesOf(const std::string& path);

// A visible top-level window of the checks' own, the host of a preview.
class HostWindow {
public:
  HostWindow(int width, int height);
  HWND Handle() const { return FWnd.get(); }

private:
  winui::UniqueWindow FWnd;
};

} // namespace guestchecks
