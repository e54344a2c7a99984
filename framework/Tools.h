#pragma once
// The operating-system family test.
#include <windows.h>

bool GetVersionInfo(OSVERSIONINFOA& info);
bool IsNT();
