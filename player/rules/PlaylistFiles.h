#pragma once
// The two playlist formats (.spls: one saver path per line; .scfg: a five-line head
// with the desktop window's place, size and change interval, then the savers), the
// readers that pick savers out of their lines and the save dialog's two set-ups.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "PlayerSettings.h"

namespace player {

// Whether a path names an existing file (not a folder), asked at the moment of use.
using ExistsTest = std::function<bool(const std::string& path)>;
// Reads a file's lines; throws the class library's file error when it cannot open it.
using LineReader = std::function<std::vector<std::string>(const std::string& path)>;

// Head of a desktop-wallpaper playlist, with the defaults for missing or bad lines.
struct WallpaperHead {
  std::int32_t Left = 100;         // line 0
  std::int32_t Top = 100;          // line 1
  std::int32_t Width = 320;        // line 2: client width of the player window
  std::int32_t Height = 240;       // line 3: client height
  std::int32_t IntervalIndex = 2;  // line 4: -1 when no interval is chosen
  friend bool operator==(const WallpaperHead&, const WallpaperHead&) = default;
};

inline constexpr std::size_t kWallpaperHeadLines = 5;

// The head as the wallpaper start-up reads it, line by line number.
WallpaperHead ReadWallpaperHead(const std::vector<std::string>& lines);

// A playlist's lines: the entries as they stand, missing files included.
std::vector<std::string> WritePlaylist(const std::vector<std::string>& entries);

// A wallpaper playlist's lines: the five head lines in decimal, then every entry.
std::vector<std::string> WriteWallpaperPlaylist(const WallpaperHead& head,
                                                const std::vector<std::string>& entries);

// The lines of a playlist of either kind that are savers by name and exist, as
// written and in file order; playlists named inside are not followed.
std::vector<std::string> SaversInLines(const std::vector<std::string>& lines,
                                       const ExistsTest& exists);

// What adding one path brings: for an existing saver the path itself; for an
// existing playlist or wallpaper playlist its existing savers (readLines may throw);
// anything else nothing. An existing wallpaper playlist also becomes the current one.
struct AddedFiles {
  std::vector<std::string> Savers;
  bool BecomesWallpaperList = false;
};
AddedFiles FilesToAdd(const std::string& path, const ExistsTest& exists,
                      const LineReader& readLines);

// What one dropped name brings: an existing saver itself (IsSaver: the player window
// and the bar then select it and play), the existing savers of an existing playlist;
// wallpaper playlists, folders and everything else nothing.
struct DroppedFile {
  std::vector<std::string> Savers;
  bool IsSaver = false;
};
DroppedFile DroppedFileAdds(const std::string& name, const ExistsTest& exists,
                            const LineReader& readLines);

// What a folder's listed names bring ("Dir..."), name by name in the lister's order, each
// as folder + "\" + name: an existing saver, or the existing savers of an existing
// playlist, handed to append before the next name is looked at; wallpaper playlists
// ignored. A playlist that cannot be read (readLines throws) ends the walk there, with
// what came before it appended.
using AppendEntries = std::function<void(const std::vector<std::string>& entries)>;
void AddFilesFromFolder(const std::string& folder, const std::vector<std::string>& names,
                        const ExistsTest& exists, const LineReader& readLines,
                        const AppendEntries& append);

// Every listed name as folder + "\" + name, untested ("Win + Sys").
std::vector<std::string> FolderEntries(const std::string& folder,
                                       const std::vector<std::string>& names);

// The two branches of the playlist window's Save...: the plain playlist for its own
// button, the wallpaper playlist for any other sender.
enum class SaveKind { Playlist, WallpaperPlaylist };
struct SaveDialogSetup {
  const char* Filter;
  const char* DefaultExtension;
};
SaveDialogSetup SaveDialogFor(SaveKind kind);

// The open dialog of File... and Load...: filter (first choice selected), extension.
inline constexpr const char* kOpenFilter =
    "Screensaver or Playlist|*.scr; *.spls; *.scfg|Screensaver |*.scr|Screensaver Playlist|"
    "*.spls|Desktop Wallpaper Mode Playlist|*.scfg";
inline constexpr const char* kOpenDefaultExtension = ".scr";

// The player window as the wallpaper save sees it at the moment of saving.
struct PlayerWindowPlace {
  Rect Frame;                 // Left, Top, Width, Height of the outer frame
  std::int32_t ClientScreenX = 0; // screen position of the client area's top-left corner
  std::int32_t ClientScreenY = 0;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  bool Maximized = false;
};

// Head lines 0 to 3 by the placement choice: client area; the frame (a maximised
// window gives client X, frame Top, client width, frame Height); else the shell
// window's rectangle as width and height, all 0 when there is no such window.
WallpaperHead WallpaperHeadFor(std::optional<WallpaperPlacement> placement,
                               const PlayerWindowPlace& player,
                               const std::optional<Edges>& desktopShellWindow,
                               std::int32_t intervalIndex);

} // namespace player
