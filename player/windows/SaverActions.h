#pragma once
// Starting a program and waiting for it to end, as Run... of the playlist window does
// with the current saver full screen.
#include <string>

namespace player {

// Starts commandLine, shown normally, and when the start succeeded waits without limit
// for the process to end, on the calling thread. A failed start returns at once.
void RunAndWait(const std::string& commandLine);

} // namespace player
