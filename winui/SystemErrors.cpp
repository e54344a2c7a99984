/*
 * Turns system error codes into UTF-8 text and appends that text to the library's error messages.
 */
#include "SystemErrors.h"

#include "ClassLibTexts.h"
#include "Text.h"

namespace winui {

std::string SystemErrorText(DWORD error) {
  if (error == ERROR_SUCCESS) return {}; // a failure the system did not explain
  char text[1024];
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                 sizeof text, nullptr);
  // When FormatMessageA fails, n is 0, the text comes out empty, and WithSystemReason adds
  // nothing.
  std::string s = AnsiToUtf8(std::string_view(text, n));
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string WithSystemReason(std::string message, DWORD error) {
  const std::string reason = SystemErrorText(error);
  return reason.empty() ? message : message + ". " + reason;
}

std::string FileErrorText(const char* text, std::string_view ansiPath, DWORD error) {
  return WithSystemReason(FormatText(text, AnsiToUtf8(ansiPath)), error);
}

} // namespace winui
