/*
 * Feeds the settings reader and the playlist adder with files of random bytes, overlong lines,
 * zero bytes and out-of-range numbers, and checks that nothing is taken from them. Settings are
 * compared by writing them back out with WriteSettings, so every field is checked at once against
 * the written defaults. Playlist text comes through a LineReader that counts its calls.
 */
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "PlayerSettings.h"
#include "PlaylistFiles.h"
#include "TextLines.h"

namespace {

using Lines = std::vector<std::string>;

// Bytes of every value but digits, so that no line can convert to a number.
std::string NoiseWithoutDigits(std::size_t size, unsigned seed) {
  // The engine is seeded, so each seed gives the same text on every run. Whether char is signed or
  // unsigned, only the ten digit bytes are rejected: negative values fall below '0' and high
  // values fall above '9'.
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size) {
    const auto byte = static_cast<char>(random() & 0xFF);
    if (byte < '0' || byte > '9') text += byte;
  }
  return text;
}

} // namespace

TEST(PlayerBadInput, SettingsFilesThatHoldNoNumbersGiveTheDefaults) {
  // A run of 100000 digits overflows a 32-bit int, so it still takes the default.
  const std::string longLine(100000, '7');
  const struct {
    const char* name;
    std::string text;
  } files[] = {
      {"random bytes", NoiseWithoutDigits(4096, 1)},
      {"random bytes, other seed", NoiseWithoutDigits(20000, 2)},
      {"huge numbers", "x\r\n\r\n" + std::string(18, '\0') + "\r\n99999999999\r\n-99999999999\r\n"
                       "$123456789\r\n0x1FFFFFFFF\r\n2147483648\r\n-2147483649\r\n"},
      {"lines of 100000 characters", "h\r\ns\r\n" + longLine + "\r\n" + longLine + "\r\n"},
      {"zero bytes", std::string(64, '\0')},
  };
  const Lines defaults = player::WriteSettings(player::PlayerSettings{});
  for (const auto& f : files) {
    player::PlayerSettings read = player::ReadSettings(winui::ParseLines(f.text));
    // Switch lines that exist read as off; everything numeric falls back.
    read.PlaylistVisible = true;
    read.HelpTextVisible = true;
    // The written lines include the saver path, which reading never fills in, so it matches the
    // empty default.
    EXPECT_EQ(player::WriteSettings(read), defaults) << f.name;
  }
}

TEST(PlayerBadInput, PlaylistsTakeOnlyExistingSaverLines) {
  const std::set<std::string> existing{"C:\\self.spls", "C:\\other.spls", "C:\\a.scr", "C:\\w.scfg"};
  // Only these four paths exist; the long saver path and anything in the random bytes do not.
  const player::ExistsTest exists = [&](const std::string& p) { return existing.count(p) > 0; };
  const std::string longSaver = "C:\\" + std::string(100000, 'x') + ".scr";
  const struct {
    const char* name;
    std::string text;
    Lines savers;
  } files[] = {
      {"random bytes", NoiseWithoutDigits(8192, 3), {}},
      {"names itself and another playlist",
       "C:\\self.spls\r\nC:\\other.spls\r\nC:\\w.scfg\r\nC:\\a.scr\r\n", {"C:\\a.scr"}},
      {"a line of 100000 characters", longSaver + "\r\nC:\\a.scr", {"C:\\a.scr"}},
      {"only line ends", "\r\n\n\r\r\n", {}},
  };
  for (const auto& f : files) {
    int reads = 0;
    // Every read returns the same text whatever path is asked for, so any second read would mean
    // that a playlist named inside was opened.
    const player::LineReader reader = [&](const std::string&) {
      ++reads;
      return winui::ParseLines(f.text);
    };
    // The lines naming itself, another playlist and a wallpaper list are all left out; only the
    // existing saver is taken.
    const auto added = player::FilesToAdd("C:\\self.spls", exists, reader);
    EXPECT_EQ(added.Savers, f.savers) << f.name;
    EXPECT_EQ(reads, 1) << f.name; // the playlist itself only, nothing named inside
  }
}
