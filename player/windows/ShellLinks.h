#pragma once
// The shell routines of the Startup shortcut: a special folder's path and a shell link
// written through the shell's link object.
#include <windows.h>

#include <string>

namespace player {

// path := the file-system path of the special folder (a CSIDL value); empty when the
// folder has none. When the shell's allocator cannot be had, an error box owned by owner
// says so and path stays as it was.
void GetSpecialFolderPath(HWND owner, int folder, std::string& path);

// Writes the link file linkPath to target (all ANSI); true when the link object was
// created and asked to save itself.
bool CreateShellLink(const std::string& target, const std::string& linkPath, const std::string& description,
                     const std::string& arguments, const std::string& iconFile, int iconIndex);

} // namespace player
