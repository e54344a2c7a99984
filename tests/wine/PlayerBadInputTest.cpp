// Mirandel fed bad settings and playlist files: each gives its defined outcome (defaults,
// skipped lines, an empty green panel) and the player keeps running.
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace winetest;

namespace {

// A linear congruential generator that takes the top byte of each step; the same seed always gives
// the same bytes, so every case is repeatable.
std::string RandomBytes(std::size_t n, std::uint32_t seed) {
  std::string bytes(n, '\0');
  for (char& c : bytes) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// Each line, the last one included, ends in CRLF: {"a", "b"} gives "a\r\nb\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Binary mode writes the bytes as given, with no newline translation, and replaces any earlier
// file.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Eighteen lines that the cases with a bad playlist use, so that only the playlist is bad.
const std::string kGoodConfig = Lines({"Mirandel 2.00 Config File", "", "200", "150", "300", "200", "341", "37", "1", "1",
                                       "37", "327", "431", "0", "0", "1", "0", "3"});

// In the player's folder: "{good}" is a working saver, "{self}" the last playlist itself,
// "{other}" another playlist naming a second saver, "{fake}" a saver file that is no program.
struct BadInput {
  const char* Name;
  std::string Config;
  std::string Playlist;
  std::vector<std::string> Entries; // with the same placeholders
  // When set, the player's place, client size and interval choice must be the defaults checked in
  // the test.
  bool SettingsDefaults;
  // When set, the panel must be wholly green and the fake saver must never start.
  bool PanelStaysGreen;
};

// Placeholders are replaced everywhere in the text, as paths inside this run's folder, before the
// file is written.
std::string Fill(std::string text, const PlayerRun& run) {
  const std::pair<const char*, std::string> names[] = {{"{good}", run.File("Good.scr")},
                                                       {"{self}", run.File("myList.spls")},
                                                       {"{other}", run.File("other.spls")},
                                                       {"{fake}", run.File("Fake.scr")}};
  for (const auto& [key, value] : names)
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, std::string(key).size(), value);
  return text;
}

const std::string kHuge = "99999999999999999999";
const std::string kLong(100000, '7');

// In every case only the good saver (or the fake one) is left as an entry: unreadable lines and
// lines naming playlists are dropped.
const BadInput kCases[] = {
    {"ConfigOfRandomBytes", RandomBytes(4096, 1), Lines({"{good}"}), {"{good}"}, true, false},
    {"ConfigOfHugeNumbers", Lines(std::vector<std::string>(18, kHuge)), Lines({"{good}"}), {"{good}"}, true, false},
    {"ConfigOfLongLines", Lines(std::vector<std::string>(18, kLong)), Lines({"{good}"}), {"{good}"}, true, false},
    {"PlaylistOfRandomBytes", kGoodConfig, RandomBytes(8192, 2) + "\r\n{good}\r\n", {"{good}"}, false, false},
    {"PlaylistOfLongLines", kGoodConfig, Lines({std::string(100000, 'x') + ".scr", kLong, "{good}"}), {"{good}"}, false,
     false},
    {"PlaylistNamingPlaylists", kGoodConfig, Lines({"{self}", "{other}", "{good}"}), {"{good}"}, false, false},
    {"SaverThatIsNoProgram", kGoodConfig, Lines({"{fake}"}), {"{fake}"}, false, true},
};

class PlayerBadInput : public ::testing::TestWithParam<BadInput> {};

} // namespace

TEST_P(PlayerBadInput, GivesItsOutcomeAndThePlayerRuns) {
  const BadInput& c = GetParam();
  PlayerRun run(std::string("player-bad-") + c.Name);
  // Two copies of the same test saver: Good.scr for the playlist, Second.scr named only by
  // other.spls.
  ASSERT_TRUE(CopyFileA(ProgramPath("TestSaver.scr").c_str(), run.File("Good.scr").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(ProgramPath("TestSaver.scr").c_str(), run.File("Second.scr").c_str(), FALSE));
  WriteBytes(run.File("other.spls"), Lines({run.File("Second.scr")}));
  WriteBytes(run.File("Fake.scr"), "This is a text file, not a program.\r\n");
  WriteBytes(run.File("config.cfg"), c.Config);
  WriteBytes(run.File("myList.spls"), Fill(c.Playlist, run));
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  PumpMessages(3000); // past the first preview start

  EXPECT_TRUE(run.Process().Running());
  std::vector<std::string> expected;
  for (const auto& e : c.Entries) expected.push_back(Fill(e, run));
  EXPECT_EQ(run.Entries(), expected);
  EXPECT_EQ(run.Selected(), 0);
  // Defaults: frame at 341,113, client 474 by 355, and interval index 4.
  if (c.SettingsDefaults) {
    const RECT frame = ScreenRectOf(run.Player());
    EXPECT_EQ(frame.left, 341);
    EXPECT_EQ(frame.top, 113);
    const SIZE client = ClientSize(run.Player());
    EXPECT_EQ(client.cx, 474);
    EXPECT_EQ(client.cy, 355);
    EXPECT_EQ(SendMessageA(run.IntervalCombo(), CB_GETCURSEL, 0, 0), 4);
  }
  if (c.PanelStaysGreen) {
    // The player is raised first so that no other window covers the captured client area.
    SetWindowPos(run.Player(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages(500);
    const Capture shot = CaptureScreen(ClientScreenRect(run.Player()));
    std::size_t green = 0;
    for (std::uint32_t p : shot.Pixels)
      if ((p & 0xFFFFFF) == 0x008000) ++green;
    EXPECT_EQ(green, shot.Pixels.size());
    EXPECT_TRUE(ProcessesNamed("Fake.scr").empty());
  }
  EXPECT_TRUE(run.Close()) << "the player ends as it should after the bad input";
}

// The test names come from each case's Name, which is why they contain only letters.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerBadInput, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });
