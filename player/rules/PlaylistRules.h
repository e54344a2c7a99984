#pragma once
// The playlist's rules, apart from its window: which entry plays, what happens to
// entries whose file is gone, the change timer's upkeep, the auto-advance, Delete and
// reordering by drag. The window keeps a Playlist mirror of its list box (or works
// on the list box's items directly) and applies the outcomes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaylistFiles.h" // ExistsTest

namespace player {

inline constexpr const char* kDesktopModeCaption = "DesktopWallpaperMode";

// Entries in list order and the selected index (-1 for none).
struct Playlist {
  std::vector<std::string> Entries;
  int Selected = -1;
  friend bool operator==(const Playlist&, const Playlist&) = default;
};

// Player window caption for a saver: "DesktopWallpaperMode" in that mode, else the
// file-name part (after the last "\" or ":") less its last four characters.
std::string PlayerCaption(std::string_view saverPath, bool desktopMode);

// Configure... (and the bar's About...) and the saver buttons are enabled exactly when
// the saver path contains a "." anywhere.
bool SaverPathUsable(std::string_view saverPath);

// Removes the entry at index; the entry before it becomes the selection (the new
// first one when index was 0, none when the list is now empty).
void RemoveEntry(Playlist& list, int index);

// Removes the selected entry while it names no existing file, the selection moving up
// each time, until an existing entry is selected or the list is empty.
void DropMissingSelection(Playlist& list, const ExistsTest& exists);

// What the change timer does at the end of every select-and-play.
enum class TimerUpkeep { Keep, Start, Stop };
TimerUpkeep ChangeTimerUpkeep(std::uint32_t intervalMs, std::size_t entryCount, bool running);

// Select-and-play on the model: drops missing selected entries, then names the saver
// that becomes current when the selected entry differs from currentSaver (exact
// comparison, letter case counts). No saver named: the running preview goes on.
struct PlayOutcome {
  std::optional<std::string> NewSaver; // set: label, caption, FSaverFile, start timer
  TimerUpkeep Timer = TimerUpkeep::Keep;
};
PlayOutcome SelectAndPlay(Playlist& list, std::string_view currentSaver,
                          std::uint32_t intervalMs, bool timerRunning,
                          const ExistsTest& exists);

// Auto-advance tick: with fewer than two entries nothing happens (false); else the
// selection moves to the next entry, the last wrapping to the first and none going to
// the first (true: select-and-play runs next).
bool AdvanceSelection(Playlist& list);

// Delete key: removes the selected entry as RemoveEntry does; nothing without a
// selection. Select-and-play runs after it for every key.
void DeleteSelected(Playlist& list);

// Drop of the dragged (selected) entry at target: the entry under the drop point, or
// -1 below the last one. The entry moves there (to the end for -1) and the selection
// becomes target (none for -1). Without a selection nothing changes.
void DropSelectedAt(Playlist& list, int target);

// The file list after "New": empty, the selection gone; nothing else changes.
void ClearPlaylist(Playlist& list);

// After File.../Load.../Win + Sys added entries: selects the first entry when none is
// selected (nothing with an empty list). Returns whether it selected one.
bool SelectFirstIfNone(Playlist& list);

} // namespace player
