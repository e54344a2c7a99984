#pragma once
// The system's reason for a failed call, as the class library adds it to its errors:
// the system gives it in the ANSI code page, the errors carry UTF-8.
#include <windows.h>

#include <string>
#include <string_view>

namespace winui {

// The system's own text for the error code, without its line end; empty when it has
// none, and for ERROR_SUCCESS (a failure that the system gave no reason for).
std::string SystemErrorText(DWORD error);
// The message, followed by ". " and the system's text for the error when it has one.
std::string WithSystemReason(std::string message, DWORD error);
// The text of a file error: the path (in the ANSI code page, as the file functions
// take it) in its place, and the system's reason after it.
std::string FileErrorText(const char* text, std::string_view ansiPath, DWORD error);

} // namespace winui
