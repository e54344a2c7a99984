#pragma once
// The operating-system family test.
#include <windows.h>

namespace framework {

bool GetVersionInfo(OSVERSIONINFOA& info);
bool IsNT();

} // namespace framework
