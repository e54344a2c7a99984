/*
 * Applies playlist edits to a Playlist model. Removal moves the selection to the entry before the
 * removed one, and DropMissingSelection repeats that removal until the selected file exists.
 * SelectAndPlay combines this with the timer decision, and HasSelection guards every step that
 * indexes Entries by Selected.
 */
#include "PlaylistRules.h"

#include "ControlBarChoices.h"
#include "FileKind.h"

namespace player {

namespace {

bool HasSelection(const Playlist& list) {
  return list.Selected >= 0 && static_cast<std::size_t>(list.Selected) < list.Entries.size();
}

} // namespace

std::string PlayerCaption(std::string_view saverPath, bool desktopMode) {
  if (desktopMode) return kDesktopModeCaption;
  const std::string_view name = FileNamePart(saverPath);
  // Drops the extension as four characters: "C:\S\Bubbles.scr" gives "Bubbles"; names shorter than
  // four give an empty caption.
  return std::string(name.size() < 4 ? std::string_view{} : name.substr(0, name.size() - 4));
}

bool SaverPathUsable(std::string_view saverPath) {
  return saverPath.find('.') != std::string_view::npos;
}

void RemoveEntry(Playlist& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.Entries.size()) return;
  list.Entries.erase(list.Entries.begin() + index);
  // Example: removing index 2 of three entries selects 1; removing index 0 selects the former
  // second entry, now at 0.
  list.Selected = list.Entries.empty() ? -1 : (index > 0 ? index - 1 : 0);
}

void DropMissingSelection(Playlist& list, const ExistsTest& exists) {
  // This ends because each pass removes one entry; with A, B, C, C selected and only A existing, C
  // and B go and A stays selected.
  while (HasSelection(list) && !exists(list.Entries[static_cast<std::size_t>(list.Selected)])) {
    RemoveEntry(list, list.Selected);
  }
}

TimerUpkeep ChangeTimerUpkeep(std::uint32_t intervalMs, std::size_t entryCount, bool running) {
  // A manual interval or fewer than two entries stops the timer whatever its state.
  if (intervalMs == kManualIntervalMs || entryCount < 2) return TimerUpkeep::Stop;
  // A running timer keeps its schedule: choosing by hand never postpones a change.
  return running ? TimerUpkeep::Keep : TimerUpkeep::Start;
}

PlayOutcome SelectAndPlay(Playlist& list, std::string_view currentSaver,
                          std::uint32_t intervalMs, bool timerRunning,
                          const ExistsTest& exists) {
  PlayOutcome outcome;
  DropMissingSelection(list, exists);
  if (HasSelection(list)) {
    const std::string& entry = list.Entries[static_cast<std::size_t>(list.Selected)];
    if (entry != currentSaver) outcome.NewSaver = entry;
  }
  // The count is taken after the missing entries were dropped.
  outcome.Timer = ChangeTimerUpkeep(intervalMs, list.Entries.size(), timerRunning);
  return outcome;
}

bool AdvanceSelection(Playlist& list) {
  const auto count = static_cast<int>(list.Entries.size());
  if (count < 2) return false;
  // Example with three entries: 2 wraps to 0, -1 goes to 0, 0 goes to 1.
  list.Selected = HasSelection(list) && list.Selected < count - 1 ? list.Selected + 1 : 0;
  return true;
}

void DeleteSelected(Playlist& list) {
  if (HasSelection(list)) RemoveEntry(list, list.Selected);
}

void DropSelectedAt(Playlist& list, int target) {
  if (!HasSelection(list)) return;
  const auto count = static_cast<int>(list.Entries.size());
  // Compared with the count before the erase. Example: A, B, C with A selected and target 2 become
  // B, C, A with selection 2, since index 2 is the end once A is out.
  if (target >= count) target = -1; // nothing under the drop point
  std::string moved = std::move(list.Entries[static_cast<std::size_t>(list.Selected)]);
  list.Entries.erase(list.Entries.begin() + list.Selected);
  const auto place = target < 0 ? list.Entries.end() : list.Entries.begin() + target;
  list.Entries.insert(place, std::move(moved));
  list.Selected = target < 0 ? -1 : target;
}

void ClearPlaylist(Playlist& list) {
  list.Entries.clear();
  list.Selected = -1;
}

bool SelectFirstIfNone(Playlist& list) {
  if (HasSelection(list) || list.Entries.empty()) return false;
  list.Selected = 0;
  return true;
}

} // namespace player
