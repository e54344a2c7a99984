#pragma once
// The player's command line as the program sees it.
#include <string>

namespace player {

// The first argument after the program's name (quotes removed), in ANSI; empty when
// there is none.
std::string FirstArgument();

} // namespace player
