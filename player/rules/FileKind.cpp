/*
 * Classifies paths by their lower-cased last four characters and cuts file names out of paths,
 * without opening any file.
 */
#include "FileKind.h"

namespace player {

std::string LastFourLowered(std::string_view text) {
  std::string tail(text.size() > 4 ? text.substr(text.size() - 4) : text);
  for (char& c : tail) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tail;
}

FileKind FileKindOf(std::string_view path) {
  const std::string tail = LastFourLowered(path);
  if (tail == ".scr") return FileKind::Saver;
  // "LIST.SPLS" ends in "spls"; any path ending in these four letters counts, dot or not.
  if (tail == "spls" || tail == ".spl") return FileKind::Playlist;
  if (tail == "scfg" || tail == ".scf") return FileKind::WallpaperPlaylist;
  return FileKind::None;
}

std::string_view FileNamePart(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\:");
  // C:\a\b.scr and C:b.scr both give b.scr; a path ending in a separator gives empty text.
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

} // namespace player
