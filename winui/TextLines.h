#pragma once
// The line-list text format shared by every text file the player reads or writes:
// ANSI bytes, one value per line. Pure text conversion; opening and creating the
// files (and their errors) belong to the file class that calls these.
#include <string>
#include <string_view>
#include <vector>

namespace winui {

// Splits a whole file's bytes into lines: CR LF, a lone CR or a lone LF end a line,
// a last line without an end counts, blank lines are kept. Empty text gives no lines.
std::vector<std::string> ParseLines(std::string_view text);

// Joins lines into file bytes with CR LF after every line, the last one included.
// No lines give an empty text.
std::string FormatLines(const std::vector<std::string>& lines);

} // namespace winui
