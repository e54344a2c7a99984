/*
 * Reads and writes config.cfg line by line. ConfigNumber parses one whole line, ConfigInt and
 * ConfigBool apply it by line index with a fallback, and ReadSettings takes each field from its
 * fixed line. WriteSettings emits the same order after the header and saver path, with Switch
 * writing the "1" and "0" that ConfigBool reads back.
 */
#include "PlayerSettings.h"

namespace player {

namespace {

// Value of a hex digit in either case, -1 for anything else; the decimal path reuses it and
// rejects results of 10 or more.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decimal(std::int32_t value) { return std::to_string(value); }

const char* Switch(bool on) { return on ? "1" : "0"; }

} // namespace

std::optional<std::int32_t> ConfigNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';

  std::size_t digits = i;
  bool hex = false;
  if (i < line.size() && line[i] == '$') {
    hex = true;
    digits = i + 1;
  } else if (i + 1 < line.size() && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
    hex = true;
    digits = i + 2;
  }
  // No digits after the prefix: empty, blank-only, "-", "$" and "0x" lines give no value. A lone
  // "0" is not a prefix, because the "0x" test needs a following character.
  if (digits >= line.size()) return std::nullopt;

  // Decimal must fit the signed range; hex is a 32-bit pattern of at most eight digits.
  const std::int64_t limit = hex ? 0xFFFFFFFFll : (negative ? 2147483648ll : 2147483647ll);
  const int base = hex ? 16 : 10;
  std::int64_t value = 0;
  for (std::size_t k = digits; k < line.size(); ++k) {
    const int d = HexDigit(line[k]);
    if (d < 0 || d >= base) return std::nullopt;
    value = value * base + d;
    // Checked after every digit, so value never exceeds the limit before the next multiply and the
    // 64-bit arithmetic cannot overflow.
    if (value > limit) return std::nullopt;
  }
  auto pattern = static_cast<std::uint32_t>(value);
  // Negation on the unsigned pattern: "-2147483648" gives 0x80000000, which stays the minimum;
  // "-$10" gives -16, and "$FFFFFFFF" alone gives -1.
  if (negative) pattern = 0u - pattern;
  return static_cast<std::int32_t>(pattern);
}

std::int32_t ConfigInt(const std::vector<std::string>& lines, std::size_t index,
                       std::int32_t fallback) {
  if (index >= lines.size()) return fallback;
  return ConfigNumber(lines[index]).value_or(fallback);
}

bool ConfigBool(const std::vector<std::string>& lines, std::size_t index, bool fallback) {
  if (index >= lines.size()) return fallback;
  // Any present line other than exactly "1" reads as false, " 1" and "true" included.
  return lines[index] == "1";
}

PlayerSettings ReadSettings(const std::vector<std::string>& lines) {
  const PlayerSettings d;
  PlayerSettings s;
  s.PlayerLeft = ConfigInt(lines, 2, d.PlayerLeft);
  s.PlayerTop = ConfigInt(lines, 3, d.PlayerTop);
  s.PlayerClientWidth = ConfigInt(lines, 4, d.PlayerClientWidth);
  s.PlayerClientHeight = ConfigInt(lines, 5, d.PlayerClientHeight);
  s.BarLeft = ConfigInt(lines, 6, d.BarLeft);
  s.BarTop = ConfigInt(lines, 7, d.BarTop);
  s.PlaylistVisible = ConfigBool(lines, 8, d.PlaylistVisible);
  s.PlaylistLeft = ConfigInt(lines, 9, d.PlaylistLeft);
  s.PlaylistTop = ConfigInt(lines, 10, d.PlaylistTop);
  s.PlaylistClientWidth = ConfigInt(lines, 11, d.PlaylistClientWidth);
  s.PlaylistClientHeight = ConfigInt(lines, 12, d.PlaylistClientHeight);
  s.PlaylistIndex = ConfigInt(lines, 13, d.PlaylistIndex);
  s.IntervalIndex = ConfigInt(lines, 14, d.IntervalIndex);
  s.HelpTextVisible = ConfigBool(lines, 15, d.HelpTextVisible);
  // Fallback 0 here rather than the field's default, and only a value of 1 counts as maximised.
  s.PlayerMaximized = ConfigInt(lines, 16, 0) == 1;
  const std::int32_t placement = ConfigInt(lines, 17, 0);
  if (placement >= 1 && placement <= 3) s.Placement = static_cast<WallpaperPlacement>(placement);
  return s;
}

std::vector<std::string> WriteSettings(const PlayerSettings& s) {
  const auto placement = static_cast<std::int32_t>(
      s.Placement.value_or(WallpaperPlacement::WholeWorkarea));
  return {
      kConfigHeader,
      s.SaverFile,
      Decimal(s.PlayerLeft),
      Decimal(s.PlayerTop),
      Decimal(s.PlayerClientWidth),
      Decimal(s.PlayerClientHeight),
      Decimal(s.BarLeft),
      Decimal(s.BarTop),
      Switch(s.PlaylistVisible),
      Decimal(s.PlaylistLeft),
      Decimal(s.PlaylistTop),
      Decimal(s.PlaylistClientWidth),
      Decimal(s.PlaylistClientHeight),
      Decimal(s.PlaylistIndex),
      Decimal(s.IntervalIndex),
      Switch(s.HelpTextVisible),
      Switch(s.PlayerMaximized),
      Decimal(placement),
  };
}

int RestoredSelection(std::int32_t stored, std::size_t count) {
  // Example: stored 5 with count 3 gives -1; stored 2 gives 2.
  if (stored < 0 || static_cast<std::size_t>(stored) >= count) return -1;
  return stored;
}

} // namespace player
