/*
 * Turns paths and playlist lines into savers to add, and builds the lines the two playlist formats
 * are saved as. FileKindOf decides the kind, while the caller's ExistsTest and LineReader reach
 * the file system, so each existence test happens at the moment of the call. FilesToAdd,
 * DroppedFileAdds and AddFilesFromFolder share SaversInLines for the playlist case.
 * WallpaperHeadFor picks the head values from the player window or the shell window according to
 * the placement choice.
 */
#include "PlaylistFiles.h"

#include "FileKind.h"

namespace player {

WallpaperHead ReadWallpaperHead(const std::vector<std::string>& lines) {
  const WallpaperHead d;
  WallpaperHead head;
  // Each head line falls back on its own default independently, so one bad line leaves the others
  // as read.
  head.Left = ConfigInt(lines, 0, d.Left);
  head.Top = ConfigInt(lines, 1, d.Top);
  head.Width = ConfigInt(lines, 2, d.Width);
  head.Height = ConfigInt(lines, 3, d.Height);
  head.IntervalIndex = ConfigInt(lines, 4, d.IntervalIndex);
  return head;
}

std::vector<std::string> WritePlaylist(const std::vector<std::string>& entries) {
  return entries;
}

std::vector<std::string> WriteWallpaperPlaylist(const WallpaperHead& head,
                                                const std::vector<std::string>& entries) {
  std::vector<std::string> lines{std::to_string(head.Left), std::to_string(head.Top),
                                 std::to_string(head.Width), std::to_string(head.Height),
                                 std::to_string(head.IntervalIndex)};
  lines.insert(lines.end(), entries.begin(), entries.end());
  return lines;
}

std::vector<std::string> SaversInLines(const std::vector<std::string>& lines,
                                       const ExistsTest& exists) {
  std::vector<std::string> savers;
  for (const auto& line : lines) {
    // The kind is judged by name first, so only saver-named lines reach exists; lines are kept
    // exactly as written.
    if (FileKindOf(line) == FileKind::Saver && exists(line)) savers.push_back(line);
  }
  return savers;
}

AddedFiles FilesToAdd(const std::string& path, const ExistsTest& exists,
                      const LineReader& readLines) {
  AddedFiles added;
  const FileKind kind = FileKindOf(path);
  // Unknown kinds and missing files bring nothing, and BecomesWallpaperList stays false.
  if (kind == FileKind::None || !exists(path)) return added;
  if (kind == FileKind::Saver) {
    added.Savers.push_back(path);
    return added;
  }
  // Any kind that passes these checks and is not Saver is read as a playlist; an exception from
  // readLines leaves this function with no result.
  added.Savers = SaversInLines(readLines(path), exists);
  added.BecomesWallpaperList = kind == FileKind::WallpaperPlaylist;
  return added;
}

DroppedFile DroppedFileAdds(const std::string& name, const ExistsTest& exists,
                            const LineReader& readLines) {
  DroppedFile dropped;
  const FileKind kind = FileKindOf(name);
  // Unlike FilesToAdd, this turns a wallpaper playlist away.
  if ((kind != FileKind::Saver && kind != FileKind::Playlist) || !exists(name)) return dropped;
  dropped.IsSaver = kind == FileKind::Saver;
  dropped.Savers = dropped.IsSaver ? std::vector<std::string>{name} : SaversInLines(readLines(name), exists);
  return dropped;
}

void AddFilesFromFolder(const std::string& folder, const std::vector<std::string>& names,
                        const ExistsTest& exists, const LineReader& readLines,
                        const AppendEntries& append) {
  // A listed name counts as a dropped one would: wallpaper playlists are ignored.
  for (const auto& full : FolderEntries(folder, names)) {
    // An exception from readLines leaves the loop, so names after an unreadable playlist are never
    // looked at, while earlier appends stand.
    const auto savers = DroppedFileAdds(full, exists, readLines).Savers;
    // Names that bring no saver are skipped without calling append.
    if (!savers.empty()) append(savers);
  }
}

std::vector<std::string> FolderEntries(const std::string& folder,
                                       const std::vector<std::string>& names) {
  std::vector<std::string> entries;
  entries.reserve(names.size());
  // The separator is always added, with no test of how the folder string ends.
  for (const auto& name : names) entries.push_back(folder + "\\" + name);
  return entries;
}

SaveDialogSetup SaveDialogFor(SaveKind kind) {
  // Any kind other than Playlist gets the wallpaper set-up.
  if (kind == SaveKind::Playlist) return {"Screensaver Playlist|*.spls", ".spls"};
  return {"Desktop Wallpaper Mode Playlist|*.scfg", ".scfg"};
}

WallpaperHead WallpaperHeadFor(std::optional<WallpaperPlacement> placement,
                               const PlayerWindowPlace& player,
                               const std::optional<Edges>& desktopShellWindow,
                               std::int32_t intervalIndex) {
  WallpaperHead head;
  head.IntervalIndex = intervalIndex;
  if (placement == WallpaperPlacement::PlayerClientArea) {
    head.Left = player.ClientScreenX;
    head.Top = player.ClientScreenY;
    head.Width = player.ClientWidth;
    head.Height = player.ClientHeight;
  } else if (placement == WallpaperPlacement::PlayerWindow && !player.Maximized) {
    head.Left = player.Frame.Left;
    head.Top = player.Frame.Top;
    head.Width = player.Frame.Width;
    head.Height = player.Frame.Height;
  } else if (placement == WallpaperPlacement::PlayerWindow) {
    // A maximised window's record mixes client and frame values.
    head.Left = player.ClientScreenX;
    head.Top = player.Frame.Top;
    head.Width = player.ClientWidth;
    head.Height = player.Frame.Height;
  } else {
    // Reached by WholeWorkarea and also by an empty placement.
    const Edges shell = desktopShellWindow.value_or(Edges{});
    head.Left = shell.Left;
    head.Top = shell.Top;
    // Subtracted in 64 bits, then narrowed to 32; edges {10, 0, 1930, 1040} give Left 10, Width
    // 1920 and Height 1040.
    head.Width = static_cast<std::int32_t>(static_cast<std::int64_t>(shell.Right) - shell.Left);
    head.Height = static_cast<std::int32_t>(static_cast<std::int64_t>(shell.Bottom) - shell.Top);
  }
  return head;
}

} // namespace player
