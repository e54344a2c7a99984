/*
 * Tests how a screen saver's command line is read. SplitParams cuts the raw line into parameters
 * after the program name, and ParseSaverParams turns them into a mode and a parent handle.
 * ParseSaverParams calls the supplied callback for the foreground window only when it needs one.
 * StrToInt32 reads the integer text. Each table row is checked under SCOPED_TRACE with its command
 * line. When NoInteger is set, it holds the text that failed to convert, and then mode and parent
 * are not compared.
 */
#include "SaverCommandLine.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

constexpr std::int32_t kForeground = 0x1A2B;

struct Case {
  const char* commandLine; // program name first, as the system passes it
  TSaverMode mode;
  std::int32_t parent;
  // Set when the row expects a conversion failure; mode and parent of such rows go unchecked.
  bool fails = false;
};

TSaverCommand Parse(const char* line) {
  // The lambda takes the place of the system's foreground-window query and answers kForeground.
  return ParseSaverParams(SplitParams(line), [] { return kForeground; });
}

} // namespace

TEST(SaverCommandLine, EveryRowOfTheSwitchTable) {
  // Worked rows: "$1F", "x1f" and "0X1F" all read as hex 31. "$FFFFFFFF" wraps to -1 in 32 bits,
  // while decimal 4294967295 is out of range and fails. "/p:12 34" takes 12 from the colon form
  // and ignores "34".
  const Case cases[] = {
      {"saver.scr", smConfig, 0},
      {"saver.scr    \t ", smConfig, 0},
      {"saver.scr /s", smSaver, 0},
      {"saver.scr /S", smSaver, 0},
      {"saver.scr -s", smSaver, 0},
      {"saver.scr s", smSaver, 0},
      {"saver.scr /screensaver", smSaver, 0},
      {"saver.scr /s 99", smSaver, 0},
      {"saver.scr /p 1234", smPreview, 1234},
      {"saver.scr /P:1234", smPreview, 1234},
      {"saver.scr /l 1234", smPreview, 1234},
      {"saver.scr 1234", smPreview, 1234},
      {"saver.scr +1234", smPreview, 1234},
      {"saver.scr /p:12 34", smPreview, 12},
      {"saver.scr -1234", smPreview, -1234},
      {"saver.scr $1F", smPreview, 31},
      {"saver.scr x1f", smPreview, 31},
      {"saver.scr 0X1F", smPreview, 31},
      {"saver.scr /p 0x1A", smPreview, 26},
      {"saver.scr /p $FFFFFFFF", smPreview, -1},
      {"saver.scr /p 4294967295", smNone, 0, true},
      {"saver.scr /p", smNone, 0, true},
      {"saver.scr /p:", smNone, 0, true},
      {"saver.scr /p abc", smNone, 0, true},
      {"saver.scr /c", smConfig, kForeground},
      {"saver.scr /c:", smConfig, kForeground},
      {"saver.scr /c 1234", smConfig, 1234},
      {"saver.scr /c:1234", smConfig, 1234},
      {"saver.scr /c abc", smNone, 0, true},
      {"saver.scr /a 5678", smPassword, 5678},
      {"saver.scr /a:5678", smPassword, 5678},
      {"saver.scr /a", smNone, 0, true},
      {"saver.scr /x", smNone, 0},
      {"saver.scr /help", smNone, 0},
      {"saver.scr /123", smNone, 0},
      {"saver.scr 12a", smNone, 0},
      {"saver.scr \"/p\" \"1234\"", smPreview, 1234},
      {"\"C:\\Program Files\\saver.scr\" \"/s\"", smSaver, 0},
      // Left open by the switch table: nothing but slashes and hyphens is no switch.
      {"saver.scr /", smNone, 0},
      {"saver.scr --", smNone, 0},
      // A third parameter is never read, the second only without a colon form.
      {"saver.scr /p 77 88", smPreview, 77},
      {"saver.scr /a:0", smPassword, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const auto r = Parse(c.commandLine);
    // Distinguishes a bad number (NoInteger set) from an unknown switch such as "/x", which gives
    // smNone without an error.
    EXPECT_EQ(r.NoInteger.has_value(), c.fails);
    if (!c.fails) {
      EXPECT_EQ(r.Mode, c.mode);
      EXPECT_EQ(r.Parent, c.parent);
    }
  }
}

TEST(SaverCommandLine, ConversionErrorNamesTheText) {
  // The text as the report names it: a handle after a colon was upper-cased with the switch.
  for (const auto& [line, text] : {std::pair{"saver.scr /p abc", "abc"}, std::pair{"saver.scr /c:12x", "12X"}}) {
    const auto r = Parse(line);
    ASSERT_TRUE(r.NoInteger) << line;
    // For "/c:12x" the expected text is "12X", not "12x".
    EXPECT_EQ(*r.NoInteger, text);
  }
}

// The probe counts its calls: "/c 5" and "/s" must not ask it, and a bare "/c" asks once and takes
// its 7 as parent.
TEST(SaverCommandLine, ForegroundWindowIsAskedOnlyForConfigWithoutHandle) {
  int asked = 0;
  auto probe = [&] { ++asked; return 7; };
  ParseSaverParams(SplitParams("x /c 5"), probe);
  ParseSaverParams(SplitParams("x /s"), probe);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ParseSaverParams(SplitParams("x /c"), probe).Parent, 7);
  EXPECT_EQ(asked, 1);
}

TEST(SaverCommandLine, ParameterSplitting) {
  struct Split {
    const char* line;
    std::vector<std::string> params;
  };
  const Split cases[] = {
      {"prog", {}},
      {"prog a b", {"a", "b"}},
      {"prog \x01" "a\x1f" "b", {"a", "b"}},
      {"prog \"a b\" c", {"a b", "c"}},
      {"prog ab\"c d\"e", {"abc de"}},
      {"prog \"unterminated stretch", {"unterminated stretch"}},
      {"prog \"\" a", {"a"}},
      {"prog \"\"\"\" a", {"a"}},
      {"\"C:\\with space\\prog.scr\" /p 5", {"/p", "5"}},
      {"prog \xe4\xf6 x", {"\xe4\xf6", "x"}}, // bytes above 127 are no separators
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitParams(c.line), c.params);
  }
}

TEST(SaverCommandLine, IntegerSyntax) {
  struct Int {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Int cases[] = {
      {"0", 0}, {"007", 7}, {"  42", 42}, {"+5", 5}, {"-5", -5},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
      {"$ff", 255}, {"$FF", 255}, {"x10", 16}, {"X10", 16}, {"0x10", 16}, {"0X10", 16},
      {"$FFFFFFFF", -1}, {"$80000000", INT32_MIN}, {"$000000001", 1},
      {"$100000000", std::nullopt}, {"-$1", -1}, {"-$FFFFFFFF", 1},
      {"", std::nullopt}, {" ", std::nullopt}, {"+", std::nullopt}, {"$", std::nullopt},
      {"0x", std::nullopt}, {"+-1", std::nullopt}, {"12 ", std::nullopt}, {"1a", std::nullopt},
      {"$fg", std::nullopt}, {"\t1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt32(c.text), c.value);
  }
}
