#pragma once
#include <string>
#include <string_view>

namespace framework {

// The path of a system library: the system folder, one backslash, the file name.
std::string SystemLibraryPath(std::string_view systemFolder, std::string_view fileName);

} // namespace framework
