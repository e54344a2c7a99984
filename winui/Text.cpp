/*
 * Converts text between UTF-8, UTF-16 and the ANSI code page with the system's conversion calls.
 * The ANSI conversions pass through UTF-16, since the system converts only between a code page and
 * UTF-16.
 */
#include "Text.h"

#include <windows.h>

namespace winui {

std::wstring Widen(std::string_view s) {
  // Empty input returns early, because a zero length makes the counting call fail.
  if (s.empty()) return {};
  // The call without an output buffer returns the count of UTF-16 units that the second call
  // fills. For example, a two-byte UTF-8 letter such as é becomes one unit.
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string Narrow(std::wstring_view w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

} // namespace winui

namespace winui {

namespace {
std::wstring WidenFrom(UINT codePage, std::string_view s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}
std::string NarrowTo(UINT codePage, std::wstring_view w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(codePage, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}
} // namespace

std::string AnsiToUtf8(std::string_view ansi) { return NarrowTo(CP_UTF8, WidenFrom(CP_ACP, ansi)); }
// Characters the ANSI code page lacks become its default character, so this conversion can lose
// text.
std::string Utf8ToAnsi(std::string_view utf8) { return NarrowTo(CP_ACP, WidenFrom(CP_UTF8, utf8)); }

} // namespace winui
