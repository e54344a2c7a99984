#pragma once
// Ends every running process of one executable name (the player's "shutdown").
#include <string>

namespace player {

// The process snapshot functions are looked up by name in the loaded kernel32; where
// they are missing, nothing is terminated. The walk does not skip the calling process.
void TerminateProcessesByName(const std::string& name);

} // namespace player
