/*
 * Checks that SystemLibraryPath puts exactly one backslash between folder and file, adding none
 * after a trailing one, and returns the bare file name for an empty folder.
 */
#include "SystemPath.h"

#include <gtest/gtest.h>

using namespace framework;

TEST(SystemLibraryPath, OneBackslashBetweenFolderAndFile) {
  struct Case {
    const char* folder;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS\\SYSTEM\\PASSWORD.CPL"},
      {"C:\\WINDOWS\\SYSTEM\\", "C:\\WINDOWS\\SYSTEM\\PASSWORD.CPL"},
      {"C:\\", "C:\\PASSWORD.CPL"},
      {"", "PASSWORD.CPL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(SystemLibraryPath(c.folder, "PASSWORD.CPL"), c.expected);
  }
}
