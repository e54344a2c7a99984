// Playlists of either kind over any bytes: the savers picked out of the lines, the
// wallpaper head, and a written wallpaper playlist that reads back as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FileKind.h"
#include "PlaylistFiles.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = winui::ParseLines(text);
  // Some lines exist, some do not, decided by the line itself.
  const player::ExistsTest exists = [](const std::string& p) { return p.size() % 3 != 0; };
  const auto savers = player::SaversInLines(lines, exists);
  if (savers.size() > lines.size()) std::abort();
  for (const std::string& s : savers) {
    if (player::FileKindOf(s) != player::FileKind::Saver || !exists(s)) std::abort();
  }

  const player::WallpaperHead head = player::ReadWallpaperHead(lines);
  const auto written = winui::FormatLines(player::WriteWallpaperPlaylist(head, savers));
  const auto back = winui::ParseLines(written);
  if (player::ReadWallpaperHead(back) != head) std::abort();
  // The head's numbers are no savers; every saver written comes back in order.
  if (player::SaversInLines(back, exists) != savers) std::abort();

  int reads = 0;
  const player::LineReader reader = [&](const std::string&) {
    ++reads;
    return lines;
  };
  const std::string path = lines.empty() ? std::string("list.spls") : lines.front();
  const auto added = player::FilesToAdd(path, exists, reader);
  if (reads > 1) std::abort(); // nothing named inside a playlist is followed
  if (added.BecomesWallpaperList && player::FileKindOf(path) != player::FileKind::WallpaperPlaylist)
    std::abort();
  return 0;
}
