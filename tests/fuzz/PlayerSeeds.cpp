// Writes settings files and playlists as the player itself writes them, one file each,
// into the two directories named on the command line: the seeds of the player's
// settings and playlist fuzz targets.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "PlayerSettings.h"
#include "PlaylistFiles.h"
#include "TextLines.h"

int main(int argc, char** argv) {
  // Exactly two arguments, the settings directory and then the playlist directory; otherwise a
  // usage line and exit code 2.
  if (argc != 3) {
    std::fprintf(stderr, "usage: PlayerSeeds <settings directory> <playlist directory>\n");
    return 2;
  }
  auto write = [](const std::string& path, const std::vector<std::string>& lines) {
    // Binary mode keeps the text that FormatLines gives byte for byte, with no newline conversion.
    std::ofstream(path, std::ios::binary) << winui::FormatLines(lines);
  };
  const std::string settingsDir = argv[1], playlistDir = argv[2];

  player::PlayerSettings settings;
  write(settingsDir + "/defaults.cfg", player::WriteSettings(settings));
  // The same settings object is changed, so maximised.cfg holds these values over the defaults,
  // negative position and index included.
  settings.SaverFile = "C:\\Windows\\System32\\Brenlow.scr";
  settings.PlayerLeft = -4;
  settings.PlayerTop = -4;
  settings.PlayerMaximized = true;
  settings.PlaylistVisible = false;
  settings.PlaylistIndex = -1;
  settings.IntervalIndex = 14;
  settings.Placement = player::WallpaperPlacement::PlayerWindow;
  write(settingsDir + "/maximised.cfg", player::WriteSettings(settings));
  // A hand-written file far shorter than the 18 lines WriteSettings gives, with a blank line and
  // numbers with a dollar sign, a 0x prefix, a leading space and a plus sign.
  write(settingsDir + "/short.cfg", {"Mirandel 2.00 Config File", "", "$1F", "0x20", " 12", "+7"});

  // The list mixes folders, an upper-case extension, a playlist file among the savers and a name
  // with no folder.
  const std::vector<std::string> savers{"C:\\Windows\\System32\\Brenlow.scr",
                                        "C:\\Program Files\\Savers\\Sunmere.SCR",
                                        "D:\\lists\\other.spls", "Calderra.scr"};
  write(playlistDir + "/list.spls", player::WritePlaylist(savers));
  write(playlistDir + "/empty.spls", player::WritePlaylist({}));
  write(playlistDir + "/corner.scfg", player::WriteWallpaperPlaylist({704, 0, 320, 240, 2}, savers));
  // A wallpaper head with negative numbers and no savers at all.
  write(playlistDir + "/head-only.scfg", player::WriteWallpaperPlaylist({-1280, -20, 1024, 768, -1}, {}));
  return 0;
}
