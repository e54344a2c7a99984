#include "SystemErrors.h"

#include "Text.h"

namespace winui {

std::string SystemErrorText(DWORD error) {
  char* text = nullptr;
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string s = n && text ? AnsiToUtf8(std::string_view(text, n)) : std::string();
  if (text) LocalFree(text);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string WithSystemReason(std::string message, DWORD error) {
  const std::string reason = SystemErrorText(error);
  return reason.empty() ? message : message + ". " + reason;
}

} // namespace winui
