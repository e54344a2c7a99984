#pragma once
// Web addresses of the player, by link role.
// Written by tools/pictures/generate.py headers; change the tables there, not here.

namespace Addresses {

// the player's page, opened by the control bar's logo
inline constexpr const char* PlayerPage = "https://en.orvanto.example/software/mirandel/";

} // namespace Addresses
