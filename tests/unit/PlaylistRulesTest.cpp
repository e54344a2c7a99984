/*
 * Checks the playlist rules that work on a Playlist of entries and a selected index, where -1
 * means none. They cover captions, dropping missing entries at the selection, choosing the saver
 * to play, timer upkeep, auto-advance, delete, drag reordering and clearing. Existence is passed
 * in as a function. SelectAndPlay first removes a missing selection, then reports the saver to
 * start and what the change timer should do, both for the list as it stands after removal.
 */
#include "PlaylistRules.h"

#include <set>

#include <gtest/gtest.h>

#include "ControlBarChoices.h"

using player::Playlist;
using player::TimerUpkeep;

namespace {

using Lines = std::vector<std::string>;

// Entries named "+x" exist, "-x" do not.
bool Exists(const std::string& path) { return !path.empty() && path[0] == '+'; }

// The timer rules treat this interval as timed: two entries and no running timer give Start.
constexpr std::uint32_t kTimed = 21000;

} // namespace

TEST(PlaylistRules, CaptionOfASaver) {
  const struct {
    const char* path;
    bool desktop;
    const char* caption;
  } cases[] = {
      {"C:\\Windows\\Lines.scr", false, "Lines"},
      {"Lines.scr", false, "Lines"},
      {"C:Lines.scr", false, "Lines"},
      {"C:\\x\\My Saver.SCR", false, "My Saver"},
      {"C:\\x\\a.b.scr", false, "a.b"},
      {"C:\\x\\abcd", false, ""},
      {"C:\\x\\abc", false, ""},
      {"C:\\x\\", false, ""},
      {"", false, ""},
      {"C:\\Windows\\Lines.scr", true, "DesktopWallpaperMode"},
      {"", true, "DesktopWallpaperMode"},
  };
  for (const auto& c : cases) {
    // The caption is the file-name part with its last four characters cut, so "abcd" and anything
    // shorter give an empty caption. Desktop mode always gives the fixed caption.
    EXPECT_EQ(player::PlayerCaption(c.path, c.desktop), c.caption) << c.path;
  }
  // A path is usable when it holds a dot anywhere, even in a folder name.
  EXPECT_TRUE(player::SaverPathUsable("C:\\a.scr"));
  EXPECT_TRUE(player::SaverPathUsable("C:\\dir.d\\saver"));
  EXPECT_FALSE(player::SaverPathUsable("C:\\dir\\saver"));
  EXPECT_FALSE(player::SaverPathUsable(""));
}

TEST(PlaylistRules, MissingSelectedEntriesGoOneAfterAnother) {
  const struct {
    const char* name;
    Playlist before;
    Playlist after;
  } cases[] = {
      {"missing third of five selects the second",
       {{"+1", "+2", "-3", "+4", "+5"}, 2}, {{"+1", "+2", "+4", "+5"}, 1}},
      {"missing first selects the new first", {{"-1", "+2", "+3"}, 0}, {{"+2", "+3"}, 0}},
      {"a run above goes in the same step", {{"+1", "-2", "-3", "-4", "+5"}, 3}, {{"+1", "+5"}, 0}},
      {"run down to the top lands on the new first", {{"-1", "-2", "-3", "+4"}, 2}, {{"+4"}, 0}},
      {"only entry missing empties the list", {{"-1"}, 0}, {{}, -1}},
      {"all missing", {{"-1", "-2", "-3"}, 2}, {{}, -1}},
      {"existing selection stays", {{"-1", "+2"}, 1}, {{"-1", "+2"}, 1}},
      {"no selection removes nothing", {{"-1", "-2"}, -1}, {{"-1", "-2"}, -1}},
      {"missing entries below stay", {{"+1", "-2"}, 0}, {{"+1", "-2"}, 0}},
  };
  for (const auto& c : cases) {
    Playlist list = c.before;
    // While the selected entry is missing, it is removed and the one before it is selected, or
    // index 0 when the first went. For example, {+1, -2, -3, -4, +5} at 3 removes -4, -3 and -2 in
    // turn and stops on +1. Missing entries away from the selection stay, and an emptied list
    // selects -1.
    player::DropMissingSelection(list, Exists);
    EXPECT_EQ(list, c.after) << c.name;
  }
}

TEST(PlaylistRules, SelectAndPlayNamesANewSaverOnlyWhenItDiffers) {
  const struct {
    const char* name;
    Playlist before;
    const char* current;
    std::optional<std::string> newSaver;
    int selected;
  } cases[] = {
      {"other entry plays", {{"+a.scr", "+b.scr"}, 1}, "+a.scr", "+b.scr", 1},
      {"same path restarts nothing", {{"+a.scr", "+b.scr"}, 0}, "+a.scr", std::nullopt, 0},
      {"other letter case plays anew", {{"+A.SCR", "+b.scr"}, 0}, "+a.scr", "+A.SCR", 0},
      {"missing entry removed, the one above is current", {{"+a.scr", "-b.scr"}, 1}, "+a.scr",
       std::nullopt, 0},
      {"missing entry removed, the one above plays", {{"+a.scr", "-b.scr"}, 1}, "+c.scr", "+a.scr", 0},
      {"no selection plays nothing", {{"+a.scr"}, -1}, "", std::nullopt, -1},
      {"emptied list keeps the preview", {{"-a.scr"}, 0}, "+x.scr", std::nullopt, -1},
      {"first saver after start-up", {{"+a.scr"}, 0}, "", "+a.scr", 0},
  };
  for (const auto& c : cases) {
    Playlist list = c.before;
    // NewSaver is set only when the selected entry, after removals, differs from the current path.
    // The comparison is case-sensitive, so "+A.SCR" against "+a.scr" plays anew, and an emptied
    // list reports nothing.
    const auto outcome = player::SelectAndPlay(list, c.current, kTimed, false, Exists);
    EXPECT_EQ(outcome.NewSaver, c.newSaver) << c.name;
    EXPECT_EQ(list.Selected, c.selected) << c.name;
  }
}

TEST(PlaylistRules, ChangeTimerUpkeep) {
  const struct {
    std::uint32_t interval;
    std::size_t entries;
    bool running;
    TimerUpkeep upkeep;
  } cases[] = {
      {kTimed, 2, false, TimerUpkeep::Start},
      {kTimed, 5, false, TimerUpkeep::Start},
      {kTimed, 2, true, TimerUpkeep::Keep}, // choosing by hand does not postpone a change
      {kTimed, 1, false, TimerUpkeep::Stop},
      {kTimed, 1, true, TimerUpkeep::Stop},
      {kTimed, 0, true, TimerUpkeep::Stop},
      {player::kManualIntervalMs, 5, false, TimerUpkeep::Stop},
      {player::kManualIntervalMs, 5, true, TimerUpkeep::Stop},
      {player::kManualIntervalMs - 1, 5, false, TimerUpkeep::Start},
      {player::kInitialChangeIntervalMs, 3, false, TimerUpkeep::Start},
  };
  for (const auto& c : cases) {
    // Fewer than two entries, or an interval equal to kManualIntervalMs, stops the timer; one
    // millisecond less already counts as timed. Otherwise a running timer is kept and a stopped
    // one is started.
    EXPECT_EQ(player::ChangeTimerUpkeep(c.interval, c.entries, c.running), c.upkeep)
        << c.interval << " ms, " << c.entries << " entries, running " << c.running;
  }
  // Select-and-play gives the upkeep for the list as it is after removals.
  Playlist list{{"+a", "-b"}, 1};
  // The missing second entry is removed first, leaving one entry, so even a running timer stops.
  EXPECT_EQ(player::SelectAndPlay(list, "", kTimed, true, Exists).Timer, TimerUpkeep::Stop);
  Playlist none{{"+a", "+b"}, -1};
  // There is no selection, yet two entries and no running timer give Start.
  EXPECT_EQ(player::SelectAndPlay(none, "", kTimed, false, Exists).Timer, TimerUpkeep::Start);
}

TEST(PlaylistRules, AutoAdvanceWrapsAndNeedsTwoEntries) {
  const struct {
    Playlist before;
    bool advanced;
    int selected;
  } cases[] = {
      {{{"+a", "+b", "+c"}, 0}, true, 1},
      {{{"+a", "+b", "+c"}, 1}, true, 2},
      {{{"+a", "+b", "+c"}, 2}, true, 0},
      {{{"+a", "+b"}, -1}, true, 0},
      {{{"+a"}, 0}, false, 0},
      {{{"+a"}, -1}, false, -1},
      {{{}, -1}, false, -1},
  };
  for (const auto& c : cases) {
    Playlist list = c.before;
    // Advancing needs two entries. It moves to the next index, wrapping from the last to 0 and
    // going from no selection to 0, and the entries never change.
    EXPECT_EQ(player::AdvanceSelection(list), c.advanced) << c.before.Selected;
    EXPECT_EQ(list.Selected, c.selected) << c.before.Selected;
    EXPECT_EQ(list.Entries, c.before.Entries);
  }
  // Two equal entries in a row: moving from one to the other restarts nothing.
  Playlist twins{{"+a", "+a", "+b"}, 0};
  ASSERT_TRUE(player::AdvanceSelection(twins));
  // Both paths are "+a", so no saver is started.
  EXPECT_FALSE(player::SelectAndPlay(twins, "+a", kTimed, true, Exists).NewSaver.has_value());
}

TEST(PlaylistRules, DeleteKey) {
  const struct {
    const char* name;
    Playlist before;
    Playlist after;
  } cases[] = {
      {"no selection removes nothing", {{"+a", "+b"}, -1}, {{"+a", "+b"}, -1}},
      {"first of several selects the new first", {{"+a", "+b", "+c"}, 0}, {{"+b", "+c"}, 0}},
      {"middle selects the one before", {{"+a", "+b", "+c"}, 1}, {{"+a", "+c"}, 0}},
      {"last selects the one before", {{"+a", "+b", "+c"}, 2}, {{"+a", "+b"}, 1}},
      {"last remaining entry empties the list", {{"+a"}, 0}, {{}, -1}},
  };
  for (const auto& c : cases) {
    Playlist list = c.before;
    // The selected entry is removed and the one before it becomes selected, or the new first when
    // the first went. Removing the only entry leaves -1, and with no selection nothing is removed.
    player::DeleteSelected(list);
    EXPECT_EQ(list, c.after) << c.name;
  }
  // Deleting the first plays the new first; deleting the last one keeps the preview.
  Playlist list{{"+a", "+b"}, 0};
  player::DeleteSelected(list);
  // After +a is deleted, +b is selected and differs from the current +a, so it plays.
  EXPECT_EQ(player::SelectAndPlay(list, "+a", kTimed, true, Exists).NewSaver, "+b");
  player::DeleteSelected(list);
  // The list is now empty, so nothing new plays and the timer stops.
  const auto outcome = player::SelectAndPlay(list, "+b", kTimed, true, Exists);
  EXPECT_FALSE(outcome.NewSaver.has_value());
  EXPECT_EQ(outcome.Timer, TimerUpkeep::Stop);
}

TEST(PlaylistRules, DragReordering) {
  const struct {
    const char* name;
    Playlist before;
    int target;
    Playlist after;
  } cases[] = {
      {"down", {{"a", "b", "c", "d"}, 0}, 2, {{"b", "c", "a", "d"}, 2}},
      {"up", {{"a", "b", "c", "d"}, 3}, 1, {{"a", "d", "b", "c"}, 1}},
      {"onto the last", {{"a", "b", "c"}, 0}, 2, {{"b", "c", "a"}, 2}},
      {"onto itself changes nothing", {{"a", "b", "c"}, 1}, 1, {{"a", "b", "c"}, 1}},
      {"below the last goes to the end, unselected", {{"a", "b", "c"}, 0}, -1, {{"b", "c", "a"}, -1}},
      {"last below the last", {{"a", "b", "c"}, 2}, -1, {{"a", "b", "c"}, -1}},
      {"no selection changes nothing", {{"a", "b", "c"}, -1}, 0, {{"a", "b", "c"}, -1}},
  };
  for (const auto& c : cases) {
    Playlist list = c.before;
    // The selected entry moves to the target index and stays selected there, so {a, b, c, d}
    // moving 0 to 2 gives {b, c, a, d}. A target of -1 moves it to the end and clears the
    // selection.
    player::DropSelectedAt(list, c.target);
    EXPECT_EQ(list, c.after) << c.name;
  }
}

TEST(PlaylistRules, NewAndFirstSelection) {
  Playlist list{{"a", "b"}, 1};
  player::ClearPlaylist(list);
  EXPECT_EQ(list, (Playlist{{}, -1}));
  // An empty list has nothing to select, so false comes back and -1 stays.
  EXPECT_FALSE(player::SelectFirstIfNone(list));
  EXPECT_EQ(list.Selected, -1);
  list.Entries = {"a", "b"};
  // True comes back only when the selection changed from none to the first entry.
  EXPECT_TRUE(player::SelectFirstIfNone(list));
  EXPECT_EQ(list.Selected, 0);
  list.Selected = 1;
  EXPECT_FALSE(player::SelectFirstIfNone(list));
  EXPECT_EQ(list.Selected, 1);
}
