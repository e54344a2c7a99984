// The stand-in display control panel, reached the way the player reaches the system's:
// rundll32 through the shell, with the saver path after the entry name.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "StandInDesk.h"

using winetest::StandInDesk;

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Install(const char* parameters) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", "rundll32.exe", parameters, nullptr, SW_SHOWNORMAL));
  ASSERT_GT(result, 32) << parameters;
}

} // namespace

TEST(StandInDesk, RecordsEachLineThatRundllHandsItAndLeavesTheSystemFolderAsItWas) {
  const bool before = Exists(StandInDesk::InstalledPath());
  {
    StandInDesk desk;
    ASSERT_TRUE(desk.Installed());
    EXPECT_TRUE(desk.Lines().empty());
    Install("desk.cpl,InstallScreenSaver C:\\some path\\x.scr");
    ASSERT_TRUE(desk.WaitForLines(1, 15000));
    Install("desk.cpl,InstallScreenSaver C:\\Savers\\Second Saver.SCR");
    ASSERT_TRUE(desk.WaitForLines(2, 15000));
    EXPECT_EQ(desk.Lines(), (std::vector<std::string>{"C:\\some path\\x.scr", "C:\\Savers\\Second Saver.SCR"}));
  }
  EXPECT_EQ(Exists(StandInDesk::InstalledPath()), before);
}
