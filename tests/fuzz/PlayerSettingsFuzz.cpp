// The player's settings file over any bytes: line splitting, the number and switch
// rules, and a written file that reads back as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "PlayerSettings.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = winui::ParseLines(text);
  for (const std::string& line : lines) {
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    // A converted number is written in decimal and reads back the same.
    if (const auto n = player::ConfigNumber(line)) {
      if (player::ConfigNumber(std::to_string(*n)) != n) std::abort();
    }
  }
  if (winui::ParseLines(winui::FormatLines(lines)) != lines) std::abort();

  player::PlayerSettings settings = player::ReadSettings(lines);
  settings.SaverFile = lines.size() > 1 ? lines[1] : std::string();
  const auto written = player::WriteSettings(settings);
  if (written.size() != 18) std::abort();
  const auto back = winui::ParseLines(winui::FormatLines(written));
  if (player::WriteSettings(player::ReadSettings(back)) !=
      player::WriteSettings([&] {
        player::PlayerSettings s = settings;
        s.SaverFile.clear(); // line 1 is never read back
        return s;
      }())) {
    std::abort();
  }
  const int selection = player::RestoredSelection(settings.PlaylistIndex, lines.size());
  if (selection < -1 || selection >= static_cast<int>(lines.size())) std::abort();
  return 0;
}
