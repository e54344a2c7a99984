#pragma once
// The start-up of every saver program and the services it asks of the system:
// run mode and parent window from the command line, the saver-running flag, and the
// saver password of Windows 95/98/Me.
#include "SaverCommandLine.h"

#include <windows.h>

#include <cstdint>
#include <exception>
#include <functional>

namespace framework {

extern TSaverMode SaverMode;       // set once by ParseCommandLine
extern std::int32_t ParentWindow;  // 32-bit handle from the command line, 0 when none
extern const std::int32_t MouseTolerance;
extern POINT StartCursorPos;

// ParentWindow as a window handle: the 32 bits sign-extended, as the system does.
inline HWND ParentWindowHandle() {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(ParentWindow));
}

// What a saver program supplies: its saver window run (preview and full screen) and
// its settings dialog run (everything else).
struct TSaverProgram {
  std::function<void()> RunSaver;
  std::function<void()> RunConfig;
};

// The program's main routine; returns the process exit code.
int SaverMain(const TSaverProgram& program);
// Reads the command line into SaverMode and ParentWindow; false when a handle text is
// no integer (the error has been reported then).
bool ParseCommandLine();

// A class-library error in a preview: nobody looks at a preview's message box, and it
// would keep the program alive after its host has gone, so it goes to the debugger output.
void ReportToDebugger(const std::exception& e);

void SetSaverRunning(bool running);
void ChangeSaverPassword();
bool VerifySaverPassword();

} // namespace framework
