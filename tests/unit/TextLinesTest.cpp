/*
 * Tests the reading and writing of line lists. ParseLines accepts CR LF, a lone CR or a lone LF as
 * one line end, and FormatLines ends every line with CR LF. The last test checks that writing then
 * reading returns the same list.
 */
#include "TextLines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct ParseCase {
  const char* name;
  std::string text;
  Lines lines;
};

} // namespace

TEST(TextLines, EveryLineEndAndBlankLines) {
  // Only CR directly followed by LF joins into one end, so "LF CR" and "CR CR LF" each give a
  // blank line. A final end adds no empty line, though "\r\n" alone yields one blank line.
  const ParseCase cases[] = {
      {"empty text", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"mixed ends", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"last line without end", "a\r\nlast", {"a", "last"}},
      {"single line without end", "only", {"only"}},
      {"blank line kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"only a line end", "\r\n", {""}},
      {"blank lines at the end", "a\n\n\n", {"a", "", ""}},
      {"blanks inside a line stay", "  C:\\x y.scr \r\n", {"  C:\\x y.scr "}},
      {"bytes above 127 stay", "\xe4\xf6\xfc.scr\n", {"\xe4\xf6\xfc.scr"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(winui::ParseLines(c.text), c.lines) << c.name;
  }
}

TEST(TextLines, WritingEndsEveryLineWithCrLf) {
  EXPECT_EQ(winui::FormatLines({}), "");
  EXPECT_EQ(winui::FormatLines({""}), "\r\n");
  EXPECT_EQ(winui::FormatLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// Includes the empty list and a list of two blank lines, both of which must survive the round
// trip.
TEST(TextLines, WrittenLinesReadBackUnchanged) {
  const Lines lists[] = {{}, {"C:\\Windows\\Lines.scr"}, {"1", "", "-3", "x y"}, {"", ""}};
  for (const auto& lines : lists) {
    EXPECT_EQ(winui::ParseLines(winui::FormatLines(lines)), lines);
  }
}
