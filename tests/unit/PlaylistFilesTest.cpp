/*
 * Checks the playlist file helpers: the five-line head of a wallpaper playlist, writing playlists,
 * and which saver paths a file, a folder listing or a dropped name brings in. Files are reached
 * only through an ExistsTest and a LineReader. The Disk below models a file system and records
 * each path opened, so the tests can prove that playlists named inside playlists are never opened.
 * Reader errors are not caught, so a file that cannot be opened throws out of the helpers.
 */
#include "PlaylistFiles.h"

#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TextLines.h"

using player::Edges;
using player::PlayerWindowPlace;
using player::WallpaperHead;
using player::WallpaperPlacement;

namespace {

using Lines = std::vector<std::string>;

// A small file system: existing files and the contents of the readable ones.
struct Disk {
  // These are the paths that exist; the exact string is looked up, so letter case matters.
  std::set<std::string> files;
  // This holds the text of readable files; an existing file without an entry reads as empty.
  std::map<std::string, std::string> contents;
  std::set<std::string> locked; // exists, cannot be opened
  // It is mutable so the const reader can log each path before it may throw.
  mutable Lines opened;

  player::ExistsTest Exists() const {
    // The lambdas capture this, so the Disk must outlive every function they return.
    return [this](const std::string& p) { return files.count(p) > 0; };
  }
  player::LineReader Reader() const {
    return [this](const std::string& p) {
      opened.push_back(p);
      if (locked.count(p)) throw std::runtime_error("Cannot open file " + p);
      auto it = contents.find(p);
      return winui::ParseLines(it == contents.end() ? "" : it->second);
    };
  }
};

void ExpectHead(const WallpaperHead& h, std::int32_t l, std::int32_t t, std::int32_t w,
                std::int32_t ht, std::int32_t i, const char* what) {
  EXPECT_EQ(h.Left, l) << what;
  EXPECT_EQ(h.Top, t) << what;
  EXPECT_EQ(h.Width, w) << what;
  EXPECT_EQ(h.Height, ht) << what;
  EXPECT_EQ(h.IntervalIndex, i) << what;
}

} // namespace

TEST(PlaylistFiles, WallpaperHeadDefaultsForMissingOrBadLines) {
  // Each head field defaults on its own when its line is missing or does not convert: 100, 100,
  // 320, 240 and 2 for left, top, width, height and interval index.
  ExpectHead(player::ReadWallpaperHead({}), 100, 100, 320, 240, 2, "empty file");
  ExpectHead(player::ReadWallpaperHead({"5", "6"}), 5, 6, 320, 240, 2, "two lines");
  // Only the fifth line, "-1", converts; "7 " fails because of its trailing space.
  ExpectHead(player::ReadWallpaperHead({"C:\\a.scr", "x", "", "7 ", "-1"}), 100, 100, 320, 240, -1,
             "no numbers");
  // Head lines convert as ConfigInt does, so "$10" is 16, and lines after the head are ignored.
  ExpectHead(player::ReadWallpaperHead({"-20", "$10", "1024", "768", "14", "C:\\a.scr"}), -20, 16,
             1024, 768, 14, "full head");
}

TEST(PlaylistFiles, WritersGiveTheExactLines) {
  const Lines entries{"C:\\Windows\\Lines.scr", "D:\\gone.scr"};
  // An empty playlist formats to empty text; otherwise every entry line ends in CR LF.
  EXPECT_EQ(winui::FormatLines(player::WritePlaylist({})), "");
  EXPECT_EQ(winui::FormatLines(player::WritePlaylist(entries)),
            "C:\\Windows\\Lines.scr\r\nD:\\gone.scr\r\n");
  WallpaperHead head{-5, 0, 640, 480, -1};
  // A wallpaper playlist is the five head numbers followed by the entries, in order.
  EXPECT_EQ(player::WriteWallpaperPlaylist(head, {}), (Lines{"-5", "0", "640", "480", "-1"}));
  EXPECT_EQ(player::WriteWallpaperPlaylist(head, entries),
            (Lines{"-5", "0", "640", "480", "-1", "C:\\Windows\\Lines.scr", "D:\\gone.scr"}));
  // A wallpaper playlist reads back its own head.
  head = {12, 34, 56, 78, 9};
  const WallpaperHead back = player::ReadWallpaperHead(player::WriteWallpaperPlaylist(head, entries));
  ExpectHead(back, 12, 34, 56, 78, 9, "read back");
}

TEST(PlaylistFiles, OnlyExistingSaverLinesAreTaken) {
  Disk disk;
  disk.files = {"C:\\a.scr", "C:\\B.SCR", "C:\\list.spls", "Rel.scr", "C:\\dir.scr"};
  const Lines lines{"100", "100", "320", "240", "2", "C:\\a.scr", "", "C:\\a.scr ", "\"C:\\a.scr\"",
                    "C:\\B.SCR", "C:\\list.spls", "C:\\missing.scr", "Rel.scr", "C:\\a.scr"};
  // Only existing lines of saver kind are taken, in order and with duplicates kept, and an
  // existing relative path counts. The head numbers, the empty line, a trailing space, quotes, an
  // existing playlist and a missing saver all drop out.
  EXPECT_EQ(player::SaversInLines(lines, disk.Exists()),
            (Lines{"C:\\a.scr", "C:\\B.SCR", "Rel.scr", "C:\\a.scr"}));
}

TEST(PlaylistFiles, WhatAddingAPathBrings) {
  Disk disk;
  disk.files = {"C:\\a.scr", "C:\\b.scr", "C:\\list.spls", "C:\\desk.scfg", "C:\\old.spl",
                "C:\\empty.spls", "C:\\locked.spls", "C:\\note.txt"};
  disk.contents = {
      {"C:\\list.spls", "C:\\b.scr\r\nC:\\desk.scfg\r\nC:\\gone.scr\r\nC:\\a.scr\r\nC:\\b.scr"},
      {"C:\\desk.scfg", "1\r\n2\r\n3\r\n4\r\n5\r\nC:\\a.scr\r\nC:\\list.spls\r\n"},
      {"C:\\old.spl", "C:\\a.scr\n"},
  };
  disk.locked = {"C:\\locked.spls"};
  const struct {
    const char* path;
    Lines savers;
    bool wallpaper;
  } cases[] = {
      {"C:\\a.scr", {"C:\\a.scr"}, false},
      {"C:\\gone.scr", {}, false},
      {"C:\\list.spls", {"C:\\b.scr", "C:\\a.scr", "C:\\b.scr"}, false},
      {"C:\\old.spl", {"C:\\a.scr"}, false},
      {"C:\\desk.scfg", {"C:\\a.scr"}, true},
      {"C:\\gone.scfg", {}, false},
      {"C:\\empty.spls", {}, false},
      {"C:\\note.txt", {}, false},
      {"", {}, false},
  };
  for (const auto& c : cases) {
    disk.opened.clear();
    // An existing saver is taken as it is. An existing playlist is opened once and gives its
    // existing savers in order with duplicates, skipping a wallpaper list named in it. An existing
    // wallpaper playlist gives its savers and marks the list as a wallpaper list. A missing file
    // of any kind, an empty playlist, an unknown kind or an empty path gives nothing.
    const player::AddedFiles added = player::FilesToAdd(c.path, disk.Exists(), disk.Reader());
    EXPECT_EQ(added.Savers, c.savers) << c.path;
    EXPECT_EQ(added.BecomesWallpaperList, c.wallpaper) << c.path;
    // A playlist named inside a playlist is never opened.
    EXPECT_LE(disk.opened.size(), 1u) << c.path;
  }
  // The reader's exception for the locked playlist passes straight through.
  EXPECT_THROW(player::FilesToAdd("C:\\locked.spls", disk.Exists(), disk.Reader()), std::runtime_error);
}

namespace {
// The entries a folder walk appends, and how many times it appended.
struct FolderWalk {
  // These are all entries passed to the append calls, in call order.
  Lines appended;
  int appends = 0;
  player::AppendEntries Append() {
    return [this](const Lines& entries) {
      appended.insert(appended.end(), entries.begin(), entries.end());
      ++appends;
    };
  }
};
} // namespace

TEST(PlaylistFiles, FolderListingsAddSaversAndPlaylistsButNoWallpaperLists) {
  Disk disk;
  disk.files = {"C:\\f\\a.scr", "C:\\f\\l.spls", "C:\\f\\w.scfg", "C:\\other\\x.scr"};
  disk.contents = {{"C:\\f\\l.spls", "C:\\other\\x.scr\r\nC:\\f\\w.scfg\r\n"},
                   {"C:\\f\\w.scfg", "1\r\n2\r\n3\r\n4\r\n5\r\nC:\\f\\a.scr\r\n"}};
  const Lines names{"a.scr", "gone.scr", "l.spls", "w.scfg"};
  FolderWalk walk;
  // Each name is joined to the folder with a backslash. The saver is taken, the missing one
  // dropped, and the playlist opened for its savers. The wallpaper list is neither opened nor
  // used, whether listed in the folder or named inside the playlist.
  player::AddFilesFromFolder("C:\\f", names, disk.Exists(), disk.Reader(), walk.Append());
  EXPECT_EQ(walk.appended, (Lines{"C:\\f\\a.scr", "C:\\other\\x.scr"}));
  EXPECT_EQ(disk.opened, (Lines{"C:\\f\\l.spls"}));
  FolderWalk wallpaperOnly;
  player::AddFilesFromFolder("C:\\f", {"w.scfg"}, disk.Exists(), disk.Reader(), wallpaperOnly.Append());
  EXPECT_TRUE(wallpaperOnly.appended.empty());
  // A name that yields nothing leads to no append call at all.
  EXPECT_EQ(wallpaperOnly.appends, 0);
  // Win + Sys takes every listed name untested.
  EXPECT_EQ(player::FolderEntries("C:\\WINDOWS", {"a.scr", "w.scfg"}),
            (Lines{"C:\\WINDOWS\\a.scr", "C:\\WINDOWS\\w.scfg"}));
  // The folder is joined with a backslash even when it already ends in one.
  EXPECT_EQ(player::FolderEntries("C:\\", {"a.scr"}), (Lines{"C:\\\\a.scr"}));
}

TEST(PlaylistFiles, AFolderWalkStopsAtAPlaylistThatCannotBeReadWithWhatCameBeforeAppended) {
  Disk disk;
  disk.files = {"C:\\f\\a.scr", "C:\\f\\b.spls", "C:\\f\\c.spls", "C:\\f\\d.scr", "C:\\x.scr"};
  disk.contents = {{"C:\\f\\b.spls", "C:\\x.scr\r\n"}, {"C:\\f\\c.spls", "C:\\x.scr\r\n"}};
  disk.locked = {"C:\\f\\c.spls"};
  FolderWalk walk;
  // Names are handled in order, and each appends its savers before the next is looked at, so the
  // throw from c.spls comes after two appends.
  EXPECT_THROW(player::AddFilesFromFolder("C:\\f", {"a.scr", "b.spls", "c.spls", "d.scr"}, disk.Exists(),
                                          disk.Reader(), walk.Append()),
               std::runtime_error);
  // Each name's savers were appended as it was met; d.scr, after the locked file, never.
  EXPECT_EQ(walk.appended, (Lines{"C:\\f\\a.scr", "C:\\x.scr"}));
  EXPECT_EQ(walk.appends, 2);
  // Only playlists are opened, in name order, up to and including the one that failed.
  EXPECT_EQ(disk.opened, (Lines{"C:\\f\\b.spls", "C:\\f\\c.spls"}));
}

TEST(PlaylistFiles, DroppedNames) {
  Disk disk;
  disk.files = {"C:\\A.SCR", "C:\\l.spl", "C:\\xspls", "C:\\w.scfg", "C:\\five.spls"};
  disk.contents = {{"C:\\l.spl", "C:\\A.SCR\r\n"},
                   {"C:\\xspls", "C:\\A.SCR\r\nC:\\A.SCR\r\n"},
                   {"C:\\w.scfg", "1\r\n2\r\n3\r\n4\r\n5\r\nC:\\A.SCR\r\n"},
                   {"C:\\five.spls", "C:\\A.SCR\r\nnotes\r\nC:\\gone.scr\r\n\r\nC:\\A.SCR"}};
  const struct {
    const char* name;
    Lines savers;
    bool isSaver;
  } cases[] = {
      {"C:\\A.SCR", {"C:\\A.SCR"}, true},
      {"C:\\gone.scr", {}, false},
      {"C:\\l.spl", {"C:\\A.SCR"}, false},
      {"C:\\xspls", {"C:\\A.SCR", "C:\\A.SCR"}, false},
      {"C:\\five.spls", {"C:\\A.SCR", "C:\\A.SCR"}, false},
      {"C:\\w.scfg", {}, false},
      {"C:\\folder.scr", {}, false}, // a folder does not exist as a file
  };
  for (const auto& c : cases) {
    // A dropped name counts as a saver only when it is of saver kind and exists. A playlist kind,
    // even without a dot, gives its existing saver lines with duplicates, skipping other text and
    // empty lines. A wallpaper playlist gives nothing here, unlike in FilesToAdd.
    const player::DroppedFile dropped = player::DroppedFileAdds(c.name, disk.Exists(), disk.Reader());
    EXPECT_EQ(dropped.Savers, c.savers) << c.name;
    EXPECT_EQ(dropped.IsSaver, c.isSaver) << c.name;
  }
}

TEST(PlaylistFiles, SaveDialogOfEachBranch) {
  const auto plain = player::SaveDialogFor(player::SaveKind::Playlist);
  // Filter text joins a description and a pattern with a bar.
  EXPECT_STREQ(plain.Filter, "Screensaver Playlist|*.spls");
  EXPECT_STREQ(plain.DefaultExtension, ".spls");
  const auto wallpaper = player::SaveDialogFor(player::SaveKind::WallpaperPlaylist);
  EXPECT_STREQ(wallpaper.Filter, "Desktop Wallpaper Mode Playlist|*.scfg");
  EXPECT_STREQ(wallpaper.DefaultExtension, ".scfg");
}

TEST(PlaylistFiles, WallpaperRecordByPlacement) {
  PlayerWindowPlace normal;
  normal.Frame = {200, 150, 490, 394};
  normal.ClientScreenX = 208;
  normal.ClientScreenY = 180;
  normal.ClientWidth = 474;
  normal.ClientHeight = 355;
  PlayerWindowPlace maximised = normal;
  maximised.Maximized = true;
  maximised.Frame = {-4, -4, 1032, 776};
  maximised.ClientScreenX = 0;
  maximised.ClientScreenY = 22;
  maximised.ClientWidth = 1024;
  maximised.ClientHeight = 746;
  // Shell edges are left, top, right and bottom: the workarea case {-1280, 0, 1024, 1024} gives a
  // width of 1024 - (-1280) = 2304 and a height of 1024.
  const Edges shell{0, 0, 1024, 768};

  const struct {
    const char* name;
    std::optional<WallpaperPlacement> placement;
    const PlayerWindowPlace* player;
    std::optional<Edges> shell;
    Lines head;
  } cases[] = {
      {"client area", WallpaperPlacement::PlayerClientArea, &normal, shell, {"208", "180", "474", "355", "3"}},
      {"client area maximised", WallpaperPlacement::PlayerClientArea, &maximised, shell,
       {"0", "22", "1024", "746", "3"}},
      {"frame", WallpaperPlacement::PlayerWindow, &normal, shell, {"200", "150", "490", "394", "3"}},
      {"frame maximised mixes client and frame", WallpaperPlacement::PlayerWindow, &maximised, shell,
       {"0", "-4", "1024", "776", "3"}},
      {"workarea", WallpaperPlacement::WholeWorkarea, &normal, Edges{-1280, 0, 1024, 1024},
       {"-1280", "0", "2304", "1024", "3"}},
      {"no choice is the workarea", std::nullopt, &normal, shell, {"0", "0", "1024", "768", "3"}},
      {"no shell window", WallpaperPlacement::WholeWorkarea, &normal, std::nullopt, {"0", "0", "0", "0", "3"}},
  };
  for (const auto& c : cases) {
    // The last head line is always the interval index passed in, 3 here. Client area uses the
    // client's screen position and size, and a frame that is not maximised passes Frame's four
    // values through. A maximised frame takes left and width from the client and top and height
    // from Frame. No placement acts as the whole workarea, and with no shell window all four
    // fields are zero.
    const WallpaperHead head = player::WallpaperHeadFor(c.placement, *c.player, c.shell, 3);
    EXPECT_EQ(player::WriteWallpaperPlaylist(head, {}), c.head) << c.name;
  }
}
