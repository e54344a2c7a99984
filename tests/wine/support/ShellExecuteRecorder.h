#pragma once
// Records every call of ShellExecuteA that the test program's own code makes, instead
// of opening anything: the program's import of it points at the recorder.
#include <windows.h>

#include <string>
#include <vector>

namespace winetest {

struct TShellCall {
  HWND owner;
  std::string verb, file;
  bool parameters, directory;
  INT show;
};

// The calls made since the recording began (or since the last clear).
std::vector<TShellCall>& ShellCalls();
// Points the program's import of ShellExecuteA at the recorder; false when it has none.
bool RecordShellExecuteCalls();

} // namespace winetest
