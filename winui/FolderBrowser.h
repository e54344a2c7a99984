#pragma once
// The shell's folder browser, rooted at the desktop, offering file-system folders only.
#include <windows.h>

#include <optional>
#include <string>

namespace winui {

// The chosen folder's path; none when cancelled or when the choice has no path.
std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title);

} // namespace winui
