#include "LineListFile.h"

#include "ClassLibError.h"
#include "Handles.h"
#include "TextLines.h"

namespace winui {

namespace {
// The platform's own text for the last error, without its line end.
std::string SystemErrorText() {
  char* text = nullptr;
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, GetLastError(), 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string s = n && text ? std::string(text, n) : std::string();
  if (text) LocalFree(text);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string WithReason(std::string message) {
  const std::string reason = SystemErrorText();
  return reason.empty() ? message : message + ". " + reason;
}
} // namespace

std::vector<std::string> LoadLines(const std::string& path) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw EFOpenError(WithReason(FormatText(Texts().FileOpenError, path)));
  std::string text;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return ParseLines(text);
}

void SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw EFCreateError(WithReason(FormatText(Texts().FileCreateError, path)));
  const std::string text = FormatLines(lines);
  DWORD written = 0;
  if (!text.empty() &&
      (!WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size()))
    throw EClassLibError(FormatText(Texts().FileWriteError, path));
}

} // namespace winui
