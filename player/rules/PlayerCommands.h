#pragma once
// The command words and command lines of the player: the first argument's meaning,
// the process-name match of the shutdown walk, and the saver command lines it writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace player {

inline constexpr const char* kPlayerExeName = "Mirandel.exe";
inline constexpr const char* kApplicationTitle = "Mirandel";

// The first argument is the shutdown command only as exactly "shutdown".
bool IsShutdownCommand(std::string_view firstArgument);

// Desktop-wallpaper mode: the argument's last four characters (all when shorter),
// ASCII-lower-cased, are "scfg" or ".scf".
bool IsDesktopModeArgument(std::string_view firstArgument);

// The executable name held by a process entry's fixed name field: up to its first
// zero byte, at most the field's size.
std::string_view ProcessEntryName(const char* field, std::size_t fieldSize);

// A process entry matches when its name's file-name part (after the last "\" or ":")
// or its whole name equals name, both ASCII-upper-cased (a to z only).
bool ProcessNameMatches(std::string_view entryName, std::string_view name);

// "<path>" /p <handle as unsigned decimal>
std::string PreviewCommandLine(std::string_view saverPath, std::uint32_t parentWindow);
// "<path>" /c  (trailing blank, no handle)
std::string ConfigureCommandLine(std::string_view saverPath);
// "<path>" /s  (trailing blank)
std::string FullScreenCommandLine(std::string_view saverPath);

// The saver installer: this program, opened with these parameters (path unquoted).
inline constexpr const char* kInstallerProgram = "rundll32.exe";
std::string InstallerParameters(std::string_view saverPath);

// The Startup shortcut of a wallpaper playlist: folder + "\Desktop Wallpaper Mode
// Playlist - (" + the list's file name + ").lnk".
std::string StartupShortcutPath(std::string_view startupFolder,
                                std::string_view wallpaperListFile);
inline constexpr const char* kStartupShortcutDescription = "Desktop Wallpaper Mode Playlist";

} // namespace player
