#pragma once
// The system's reason for a failed call, as the class library adds it to its errors:
// the system gives it in the ANSI code page, the errors carry UTF-8.
#include <windows.h>

#include <string>

namespace winui {

// The system's own text for the error code, without its line end; empty when it has none.
std::string SystemErrorText(DWORD error);
// The message, followed by ". " and the system's text for the error when it has one.
std::string WithSystemReason(std::string message, DWORD error);

} // namespace winui
