/*
 * Checks that a path's kind is chosen from its last four characters in any letter case, and that
 * the file-name part is cut after the last backslash or colon.
 */
#include "FileKind.h"

#include <gtest/gtest.h>

using player::FileKind;

TEST(PlayerFileKind, LastFourCharactersDecide) {
  const struct {
    const char* path;
    FileKind kind;
  } cases[] = {
      {"C:\\Windows\\Lines.scr", FileKind::Saver},
      {"Lines.SCR", FileKind::Saver},
      {"Lines.ScR", FileKind::Saver},
      {".scr", FileKind::Saver},
      {"Lines.scr ", FileKind::None},
      {"\"C:\\Lines.scr\"", FileKind::None},
      {"list.spl", FileKind::Playlist},
      {"list.spls", FileKind::Playlist},
      {"LIST.SPLS", FileKind::Playlist},
      {"spls", FileKind::Playlist},
      {"listspls", FileKind::Playlist},
      {"desk.scf", FileKind::WallpaperPlaylist},
      {"desk.scfg", FileKind::WallpaperPlaylist},
      {"DESK.SCFG", FileKind::WallpaperPlaylist},
      {"scfg", FileKind::WallpaperPlaylist},
      {"desk.scfg2", FileKind::None},
      {"scr", FileKind::None},
      {"", FileKind::None},
      {"Lines.exe", FileKind::None},
      {"Lines.sc", FileKind::None},
      {"C:\\folder.scr\\x", FileKind::None},
  };
  // A ".scr", ".spl"/"spls" or ".scf"/"scfg" ending decides the kind. Anything after it, a closing
  // quote, or fewer than four characters gives None, and "listspls" is a playlist because no dot
  // is needed.
  for (const auto& c : cases) {
    EXPECT_EQ(player::FileKindOf(c.path), c.kind) << c.path;
  }
}

TEST(PlayerFileKind, FileNamePartFollowsTheLastBackslashOrColon) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\Windows\\Lines.scr", "Lines.scr"},
      {"C:Lines.scr", "Lines.scr"},
      {"Lines.scr", "Lines.scr"},
      {"C:\\dir\\", ""},
      {"a/b.scr", "a/b.scr"},
      {"\\\\server\\share:x\\y.scr", "y.scr"},
      {"dir\\a:b.scr", "b.scr"},
  };
  // A forward slash is not a separator, a colon inside a name still is, and a trailing backslash
  // leaves an empty name.
  for (const auto& c : cases) {
    EXPECT_EQ(player::FileNamePart(c.path), c.name) << c.path;
  }
}
