#pragma once
// The project keeps its texts in UTF-8; windows get them as UTF-16.
#include <string>
#include <string_view>

namespace winui {
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
} // namespace winui

namespace winui {
// Text in the system's ANSI code page (files, paths of the A functions) and back.
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
} // namespace winui
