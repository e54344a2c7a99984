#pragma once
// The player's entry: "shutdown" ends every running player; anything else creates the
// four windows in their fixed order, shows the control bar and runs the message loop.

namespace player {

int PlayerMain();

} // namespace player
