/*
 * Builds the command lines and paths the player passes to savers, the shell and the startup
 * folder. It also matches process-list entries to a name without regard to ASCII case.
 */
#include "PlayerCommands.h"

#include <cstring>

#include "FileKind.h"

namespace player {

namespace {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string Quoted(std::string_view path) {
  std::string line = "\"";
  line += path;
  line += '"';
  return line;
}

} // namespace

// This test is case-sensitive: only the exact text shutdown counts.
bool IsShutdownCommand(std::string_view firstArgument) { return firstArgument == "shutdown"; }

bool IsDesktopModeArgument(std::string_view firstArgument) {
  const std::string tail = LastFourLowered(firstArgument);
  return tail == "scfg" || tail == ".scf";
}

std::string_view ProcessEntryName(const char* field, std::size_t fieldSize) {
  const void* zero = std::memchr(field, 0, fieldSize);
  // The field need not end in a zero; without one, all fieldSize bytes form the name.
  return {field, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : fieldSize};
}

bool ProcessNameMatches(std::string_view entryName, std::string_view name) {
  const std::string wanted = UpperAscii(name);
  // An entry C:\X\Saver.SCR matches the name saver.scr through its file-name part; the whole entry
  // also matches its full path.
  return UpperAscii(FileNamePart(entryName)) == wanted || UpperAscii(entryName) == wanted;
}

std::string PreviewCommandLine(std::string_view saverPath, std::uint32_t parentWindow) {
  // A saver at C:\a.scr with panel 1234 gives "C:\a.scr" /p 1234, with the path in quotes.
  return Quoted(saverPath) + " /p " + std::to_string(parentWindow);
}

std::string ConfigureCommandLine(std::string_view saverPath) { return Quoted(saverPath) + " /c "; }

std::string FullScreenCommandLine(std::string_view saverPath) { return Quoted(saverPath) + " /s "; }

std::string InstallerParameters(std::string_view saverPath) {
  // The path is appended without quotes.
  return "desk.cpl,InstallScreenSaver " + std::string(saverPath);
}

std::string StartupShortcutPath(std::string_view startupFolder,
                                std::string_view wallpaperListFile) {
  std::string path(startupFolder);
  path += "\\Desktop Wallpaper Mode Playlist - (";
  path += FileNamePart(wallpaperListFile);
  path += ").lnk";
  return path;
}

} // namespace player
