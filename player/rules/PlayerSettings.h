#pragma once
// config.cfg: the player's 18-line settings file and the integer and switch reading
// rules that its reader (and the head of a wallpaper playlist) uses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

inline constexpr const char* kConfigHeader = "Mirandel 2.00 Config File";
inline constexpr const char* kConfigFileName = "config.cfg";
inline constexpr const char* kLastPlaylistFileName = "myList.spls";

// A whole line as a signed 32-bit integer: leading blanks, one "+" or "-", then
// decimal digits, or "$"/"0x" and hex digits; nothing after. Otherwise no value.
std::optional<std::int32_t> ConfigNumber(std::string_view line);

// Line index converted by ConfigNumber; fallback when the line is missing or does
// not convert.
std::int32_t ConfigInt(const std::vector<std::string>& lines, std::size_t index,
                       std::int32_t fallback);

// Whether line index is exactly "1"; fallback only when the line is missing.
bool ConfigBool(const std::vector<std::string>& lines, std::size_t index, bool fallback);

// Placement choice of the wallpaper save, as config.cfg line 17 stores it.
enum class WallpaperPlacement : std::int32_t {
  PlayerClientArea = 1, // "Use player window's client area"
  PlayerWindow = 2,     // "Use player window"
  WholeWorkarea = 3,    // "Use whole desktop workarea" (the form's initial choice)
};

// Everything config.cfg holds, with the defaults of a missing file. The numbers are
// kept as read; the start-up decides which of them apply in which mode.
struct PlayerSettings {
  std::string SaverFile;                // line 1: written, never read back
  std::int32_t PlayerLeft = 341;        // line 2
  std::int32_t PlayerTop = 113;         // line 3
  std::int32_t PlayerClientWidth = 474; // line 4
  std::int32_t PlayerClientHeight = 355; // line 5
  std::int32_t BarLeft = 341;           // line 6
  std::int32_t BarTop = 37;             // line 7
  bool PlaylistVisible = true;          // line 8
  std::int32_t PlaylistLeft = 1;        // line 9
  std::int32_t PlaylistTop = 37;        // line 10
  std::int32_t PlaylistClientWidth = 327; // line 11
  std::int32_t PlaylistClientHeight = 431; // line 12
  std::int32_t PlaylistIndex = 0;       // line 13: -1 when nothing is selected
  std::int32_t IntervalIndex = 4;       // line 14: -1 when nothing is selected
  bool HelpTextVisible = true;          // line 15
  bool PlayerMaximized = false;         // line 16: read as ConfigInt(16, 0) == 1
  std::optional<WallpaperPlacement> Placement; // line 17: none unless 1, 2 or 3
};

// Reads settings from config.cfg's lines (no lines: every default).
PlayerSettings ReadSettings(const std::vector<std::string>& lines);

// The 18 lines the save writes, in order. A missing placement is written as 3.
std::vector<std::string> WriteSettings(const PlayerSettings& settings);

// The playlist selection restored from line 13: the stored index when it is below
// count and not negative, else -1 (no selection).
int RestoredSelection(std::int32_t stored, std::size_t count);

} // namespace player
