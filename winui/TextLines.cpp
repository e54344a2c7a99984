#include "TextLines.h"

namespace winui {

std::vector<std::string> ParseLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(start, end - start));
    if (end == text.size()) break; // a last line without an end
    // One line end: CR LF, a lone CR or a lone LF.
    const bool carriageReturn = text[end] == '\r';
    ++end;
    if (carriageReturn && end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  return lines;
}

std::string FormatLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

} // namespace winui
