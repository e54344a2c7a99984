#pragma once
// How the player tells savers, playlists and desktop-wallpaper playlists apart: by
// the last four characters of a path alone, never by looking at the file.
#include <string>
#include <string_view>

namespace player {

enum class FileKind { None, Saver, Playlist, WallpaperPlaylist };

// Last four characters (the whole text when shorter), ASCII-lower-cased:
// ".scr" saver; "spls"/".spl" playlist; "scfg"/".scf" wallpaper playlist; else none.
FileKind FileKindOf(std::string_view path);

// The last four characters of text (all of it when shorter), A-Z lower-cased only.
std::string LastFourLowered(std::string_view text);

// The file-name part of a path: the text after its last "\" or ":" (all of it when
// it holds neither).
std::string_view FileNamePart(std::string_view path);

} // namespace player
