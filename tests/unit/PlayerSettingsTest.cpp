/*
 * Checks reading and writing of the player's line-based settings file. ConfigInt and ConfigBool
 * read one line by index with a default, ReadSettings builds PlayerSettings from them, and
 * WriteSettings gives the eighteen lines back. Because of that, several tests compare written
 * lines instead of fields. A missing or unconvertible line yields that field's default, never an
 * error.
 */
#include "PlayerSettings.h"

#include <gtest/gtest.h>

#include "TextLines.h"

using player::ConfigBool;
using player::ConfigInt;
using player::PlayerSettings;
using player::WallpaperPlacement;

namespace {

using Lines = std::vector<std::string>;

// A config.cfg whose line index holds text, lines before it "0".
Lines WithLine(std::size_t index, const std::string& text) {
  // The filler lines are "0", so the earlier lines convert and only the line under test varies.
  Lines lines(index, "0");
  lines.push_back(text);
  return lines;
}

} // namespace

TEST(PlayerSettings, ConfigIntConvertsTheWholeLine) {
  const struct {
    const char* line;
    std::int32_t value; // -77 is the default
  } cases[] = {
      {"474", 474},
      {"-12", -12},
      {"+12", 12},
      {"   12", 12},
      {"  -12", -12},
      {"0", 0},
      {"007", 7},
      {"$1F", 31},
      {"$1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"-0x10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", -77},
      {"-2147483649", -77},
      {"$100000000", -77},
      {"12 ", -77},
      {"12a", -77},
      {"12\t", -77},
      {"\t12", -77},
      {"1.5", -77},
      {"", -77},
      {"   ", -77},
      {"-", -77},
      {"+", -77},
      {"+-1", -77},
      {"$", -77},
      {"0x", -77},
      {"$G", -77},
      {"x1F", -77},
      {"- 1", -77},
      {"99999999999999999999", -77},
  };
  for (const auto& c : cases) {
    // Only leading spaces and one sign may come before the digits. A "$" or "0x" prefix reads hex
    // as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is INT32_MIN. A value needing more
    // than 32 bits, a decimal outside int32, a tab, or any trailing character gives the default.
    EXPECT_EQ(ConfigInt(WithLine(3, c.line), 3, -77), c.value) << '"' << c.line << '"';
  }
}

TEST(PlayerSettings, MissingLinesGiveTheDefault) {
  const Lines three{"a", "1", "5"};
  // Index 3 of a three-line list is past the end, so the default comes back; the same holds for an
  // empty list.
  EXPECT_EQ(ConfigInt(three, 2, 9), 5);
  EXPECT_EQ(ConfigInt(three, 3, 9), 9);
  EXPECT_EQ(ConfigInt({}, 0, -4), -4);
  EXPECT_TRUE(ConfigBool(three, 1, false));
  EXPECT_TRUE(ConfigBool(three, 3, true));
  EXPECT_FALSE(ConfigBool(three, 3, false));
  EXPECT_TRUE(ConfigBool({}, 0, true));
}

TEST(PlayerSettings, ASwitchIsOnOnlyForExactlyOne) {
  const struct {
    const char* line;
    bool on;
  } cases[] = {
      {"1", true}, {"0", false}, {"", false},   {" 1", false}, {"1 ", false}, {"01", false},
      {"+1", false}, {"$1", false}, {"true", false}, {"2", false}, {"-1", false},
  };
  for (const auto& c : cases) {
    // Unlike ConfigInt, a present switch line is on only for the exact text "1". Spaces, a leading
    // zero, a sign or a hex prefix turn it off, and the default of true is not used.
    EXPECT_EQ(ConfigBool(WithLine(8, c.line), 8, true), c.on) << '"' << c.line << '"';
  }
}

TEST(PlayerSettings, NoFileGivesEveryDefault) {
  const PlayerSettings s = player::ReadSettings({});
  EXPECT_EQ(s.PlayerLeft, 341);
  EXPECT_EQ(s.PlayerTop, 113);
  EXPECT_EQ(s.PlayerClientWidth, 474);
  EXPECT_EQ(s.PlayerClientHeight, 355);
  EXPECT_EQ(s.BarLeft, 341);
  EXPECT_EQ(s.BarTop, 37);
  EXPECT_TRUE(s.PlaylistVisible);
  EXPECT_EQ(s.PlaylistLeft, 1);
  EXPECT_EQ(s.PlaylistTop, 37);
  EXPECT_EQ(s.PlaylistClientWidth, 327);
  EXPECT_EQ(s.PlaylistClientHeight, 431);
  EXPECT_EQ(s.PlaylistIndex, 0);
  EXPECT_EQ(s.IntervalIndex, 4);
  EXPECT_TRUE(s.HelpTextVisible);
  EXPECT_FALSE(s.PlayerMaximized);
  EXPECT_FALSE(s.Placement.has_value());
}

TEST(PlayerSettings, WritesEighteenLinesInOrder) {
  PlayerSettings s;
  s.SaverFile = "C:\\Windows\\Lines.scr";
  s.PlayerLeft = -8;
  s.PlayerTop = -8;
  s.PlayerClientWidth = 1024;
  s.PlayerClientHeight = 700;
  s.BarLeft = 10;
  s.BarTop = 20;
  s.PlaylistVisible = false;
  s.PlaylistLeft = 30;
  s.PlaylistTop = 40;
  s.PlaylistClientWidth = 300;
  s.PlaylistClientHeight = 400;
  s.PlaylistIndex = -1;
  s.IntervalIndex = 14;
  s.HelpTextVisible = false;
  s.PlayerMaximized = true;
  s.Placement = WallpaperPlacement::PlayerWindow;
  // The line order is: header, saver path, player left, top, client width and height, bar left and
  // top, playlist switch, playlist left, top, client width and height, selected index, interval
  // index, help switch, maximised and placement. Switches are written as 1 or 0.
  const Lines expected{"Mirandel 2.00 Config File", "C:\\Windows\\Lines.scr", "-8", "-8", "1024",
                       "700", "10", "20", "0", "30", "40", "300", "400", "-1", "14", "0", "1", "2"};
  EXPECT_EQ(player::WriteSettings(s), expected);
  // Every line, the last included, ends in CR LF, and the default saver path is an empty line.
  EXPECT_EQ(winui::FormatLines(player::WriteSettings(PlayerSettings{})),
            "Mirandel 2.00 Config File\r\n\r\n341\r\n113\r\n474\r\n355\r\n341\r\n37\r\n1\r\n1\r\n"
            "37\r\n327\r\n431\r\n0\r\n4\r\n1\r\n0\r\n3\r\n");
}

TEST(PlayerSettings, WrittenSettingsReadBack) {
  PlayerSettings s;
  s.SaverFile = "ignored on reading";
  s.PlayerLeft = -2000;
  s.BarTop = 5000;
  s.PlaylistVisible = false;
  s.PlaylistIndex = 7;
  s.IntervalIndex = -1;
  s.HelpTextVisible = false;
  s.PlayerMaximized = true;
  s.Placement = WallpaperPlacement::PlayerClientArea;
  // This is a round trip through the text form. The saver path line is not read back, so it is
  // copied over before comparing.
  PlayerSettings back = player::ReadSettings(winui::ParseLines(winui::FormatLines(player::WriteSettings(s))));
  EXPECT_EQ(back.SaverFile, "");
  back.SaverFile = s.SaverFile;
  EXPECT_EQ(player::WriteSettings(back), player::WriteSettings(s));
}

TEST(PlayerSettings, ShortAndBadFilesKeepWhatTheyCan) {
  // Fewer lines: those present count, the rest default.
  const PlayerSettings few = player::ReadSettings({"header", "", "10", "20", "30"});
  EXPECT_EQ(few.PlayerLeft, 10);
  EXPECT_EQ(few.PlayerTop, 20);
  EXPECT_EQ(few.PlayerClientWidth, 30);
  EXPECT_EQ(few.PlayerClientHeight, 355);
  EXPECT_TRUE(few.PlaylistVisible);
  EXPECT_EQ(few.IntervalIndex, 4);

  // Bad geometry takes the default; a present switch other than "1" is off.
  const PlayerSettings bad = player::ReadSettings(
      {"h", "s", "10px", "", " 5", "-", "1", "2", "yes", "3", "4", "5", "6", "x", "99", "0", "+1", "4"});
  // Here "10px", "" and "-" fail, while " 5" converts because leading spaces are allowed. "yes"
  // turns the playlist switch off, "x" leaves the index at 0, and "0" turns help off.
  EXPECT_EQ(bad.PlayerLeft, 341);
  EXPECT_EQ(bad.PlayerTop, 113);
  EXPECT_EQ(bad.PlayerClientWidth, 5);
  EXPECT_EQ(bad.PlayerClientHeight, 355);
  EXPECT_FALSE(bad.PlaylistVisible);
  EXPECT_EQ(bad.PlaylistIndex, 0);
  EXPECT_EQ(bad.IntervalIndex, 99);
  EXPECT_FALSE(bad.HelpTextVisible);
  EXPECT_TRUE(bad.PlayerMaximized); // line 16 is read as a number
  // Placement "4" is outside 1 to 3, so none is chosen.
  EXPECT_FALSE(bad.Placement.has_value());
}

TEST(PlayerSettings, MaximisedAndPlacementLines) {
  const struct {
    const char* maximised;
    bool on;
  } maximised[] = {{"1", true}, {"$1", true}, {" 1", true}, {"0", false}, {"2", false}, {"", false}, {"1 ", false}};
  for (const auto& c : maximised) {
    EXPECT_EQ(player::ReadSettings(WithLine(16, c.maximised)).PlayerMaximized, c.on) << c.maximised;
  }
  const struct {
    const char* line;
    std::optional<WallpaperPlacement> placement;
  } placements[] = {
      {"1", WallpaperPlacement::PlayerClientArea}, {"2", WallpaperPlacement::PlayerWindow},
      {"3", WallpaperPlacement::WholeWorkarea},    {"0", std::nullopt},
      {"4", std::nullopt},                         {"-1", std::nullopt},
      {"", std::nullopt},                          {"0x2", WallpaperPlacement::PlayerWindow},
  };
  for (const auto& c : placements) {
    EXPECT_EQ(player::ReadSettings(WithLine(17, c.line)).Placement, c.placement) << c.line;
  }
}

TEST(PlayerSettings, RestoredSelectionNeedsAnEntryThere) {
  // The saved index is kept only when it names an entry, from 0 to count minus one; otherwise
  // nothing is selected.
  EXPECT_EQ(player::RestoredSelection(0, 3), 0);
  EXPECT_EQ(player::RestoredSelection(2, 3), 2);
  EXPECT_EQ(player::RestoredSelection(3, 3), -1);
  EXPECT_EQ(player::RestoredSelection(0, 0), -1);
  EXPECT_EQ(player::RestoredSelection(-1, 3), -1);
  EXPECT_EQ(player::RestoredSelection(INT32_MIN, 3), -1);
  EXPECT_EQ(player::RestoredSelection(INT32_MAX, 3), -1);
}
