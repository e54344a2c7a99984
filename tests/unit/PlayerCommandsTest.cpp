/*
 * Checks the command-line and process helpers: the shutdown word, desktop-mode arguments,
 * process-name matching, reading a fixed-size process name field, and the text passed to a saver
 * or to the installer. All of them are pure string functions. Each case table is checked one row
 * at a time, with that row's input printed on failure.
 */
#include "PlayerCommands.h"

#include <gtest/gtest.h>

TEST(PlayerCommands, ShutdownIsTheExactWordOnly) {
  EXPECT_TRUE(player::IsShutdownCommand("shutdown"));
  // The comparison is exact and case-sensitive, so a different letter case, a prefix, or a leading
  // or trailing space breaks the match.
  for (const char* other : {"Shutdown", "SHUTDOWN", "/shutdown", "-shutdown", "shutdown ", " shutdown",
                            "shutdow", ""}) {
    EXPECT_FALSE(player::IsShutdownCommand(other)) << other;
  }
}

TEST(PlayerCommands, DesktopModeByTheLastFourCharacters) {
  const struct {
    const char* argument;
    bool desktop;
  } cases[] = {
      {"C:\\corner.scfg", true}, {"C:\\CORNER.SCFG", true}, {"C:\\corner.scf", true},
      {"C:\\corner.SCF", true},  {"scfg", true},            {"SCFG", true},
      {".scf", true},            {"C:\\corner.scfg2", false}, {"C:\\corner.scfg ", false},
      {"C:\\list.spls", false},  {"C:\\a.scr", false},      {"cfg", false},
      {"", false},               {"shutdown", false},
  };
  // A trailing ".scf" or "scfg" in any letter case selects desktop mode, even with nothing before
  // it. A character after the extension, or fewer than four characters, does not.
  for (const auto& c : cases) {
    EXPECT_EQ(player::IsDesktopModeArgument(c.argument), c.desktop) << c.argument;
  }
}

TEST(PlayerCommands, ProcessNameMatch) {
  const struct {
    const char* entry;
    bool matches; // against "Mirandel.exe"
  } cases[] = {
      {"Mirandel.exe", true},
      {"MIRANDEL.EXE", true},
      {"mirandel.exe", true},
      {"C:\\Program Files\\Mirandel\\Mirandel.exe", true},
      {"C:Mirandel.exe", true},
      {"\\??\\C:\\x\\MIRANDEL.exe", true},
      {"C:/x/Mirandel.exe", false},
      {"Mirandel2.exe", false},
      {"Mirandel.exe ", false},
      {"Mirandel", false},
      {"", false},
      {"C:\\Mirandel.exe\\other.exe", false},
  };
  // A match is a case-blind comparison against the whole entry, or against the part after its last
  // backslash or colon. A forward slash is not a separator, and the part must match in full, so a
  // trailing space or a name after the exe fails.
  for (const auto& c : cases) {
    EXPECT_EQ(player::ProcessNameMatches(c.entry, "Mirandel.exe"), c.matches) << c.entry;
  }
  // The whole name counts as well as its file-name part.
  EXPECT_TRUE(player::ProcessNameMatches("C:\\x\\a.exe", "c:\\X\\A.EXE"));
  // Upper-casing covers a to z only.
  EXPECT_FALSE(player::ProcessNameMatches("\xe9.exe", "\xc9.EXE"));
  // Bytes outside a to z must then be equal byte for byte.
  EXPECT_TRUE(player::ProcessNameMatches("\xe9.exe", "\xe9.EXE"));
}

TEST(PlayerCommands, ProcessEntryNameEndsAtTheFirstZero) {
  // More text follows the zero in this field, and reading must stop at the zero.
  char field[260] = "Mirandel.exe\0junk";
  EXPECT_EQ(player::ProcessEntryName(field, sizeof field), "Mirandel.exe");
  // With no zero at all, the size bounds the read, so all eight bytes come back.
  char full[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  EXPECT_EQ(player::ProcessEntryName(full, sizeof full), "abcdefgh");
  char empty[4] = {};
  EXPECT_EQ(player::ProcessEntryName(empty, sizeof empty), "");
}

TEST(PlayerCommands, SaverCommandLines) {
  // The saver path is always quoted, and the handle follows /p as an unsigned decimal, so
  // 0xFFFFFFFF prints as 4294967295 and 0x80000000 as 2147483648.
  EXPECT_EQ(player::PreviewCommandLine("C:\\Windows\\Lines.scr", 1234),
            "\"C:\\Windows\\Lines.scr\" /p 1234");
  EXPECT_EQ(player::PreviewCommandLine("C:\\My Savers\\a b.scr", 0xFFFFFFFFu),
            "\"C:\\My Savers\\a b.scr\" /p 4294967295");
  EXPECT_EQ(player::PreviewCommandLine("", 0x80000000u), "\"\" /p 2147483648");
  // The /c and /s lines keep a trailing space after the switch.
  EXPECT_EQ(player::ConfigureCommandLine("C:\\My Savers\\a b.scr"), "\"C:\\My Savers\\a b.scr\" /c ");
  EXPECT_EQ(player::FullScreenCommandLine("C:\\My Savers\\a b.scr"), "\"C:\\My Savers\\a b.scr\" /s ");
  EXPECT_STREQ(player::kInstallerProgram, "rundll32.exe");
  // The installer gets the path unquoted, even when it holds spaces.
  EXPECT_EQ(player::InstallerParameters("C:\\My Savers\\a b.scr"),
            "desk.cpl,InstallScreenSaver C:\\My Savers\\a b.scr");
}

TEST(PlayerCommands, StartupShortcutName) {
  const char* startup = "C:\\Users\\u\\Start Menu\\Programs\\Startup";
  // Only the playlist's file-name part goes into the shortcut name. Two playlists of the same name
  // in different folders therefore share one shortcut, and parentheses in the name stay as they
  // are.
  EXPECT_EQ(player::StartupShortcutPath(startup, "D:\\a\\corner.scfg"),
            std::string(startup) + "\\Desktop Wallpaper Mode Playlist - (corner.scfg).lnk");
  EXPECT_EQ(player::StartupShortcutPath(startup, "E:\\b\\corner.scfg"),
            player::StartupShortcutPath(startup, "D:\\a\\corner.scfg"));
  EXPECT_EQ(player::StartupShortcutPath(startup, "D:\\my (big) list.scfg"),
            std::string(startup) + "\\Desktop Wallpaper Mode Playlist - (my (big) list.scfg).lnk");
  // An empty startup folder still gets the joining backslash.
  EXPECT_EQ(player::StartupShortcutPath("", "x.scfg"), "\\Desktop Wallpaper Mode Playlist - (x.scfg).lnk");
}
