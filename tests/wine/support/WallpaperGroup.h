#pragma once
// The playlist window's desktop-wallpaper group read from outside the player: its
// buttons, the save dialog that its buttons open while no list file is known, and the
// Startup shortcuts that "Add to autostart folder!" writes.
#include <windows.h>

#include <string>
#include <vector>

namespace winetest {

// A button of the wallpaper group of process pid (waiting for the group); null when none.
HWND WallpaperButton(DWORD pid, const std::string& caption);
// Answers the save dialog of process pid with path (cancels it when path is empty).
bool AnswerSaveDialog(DWORD pid, const std::string& path);

std::string StartupFolder();
// The file names of the wallpaper shortcuts in the Startup folder.
std::vector<std::string> StartupShortcuts();
void RemoveStartupShortcuts();

} // namespace winetest
