#pragma once
// Web addresses of the Sunmere build, by link role.
// Written by tools/pictures/generate.py headers; change the tables there, not here.

namespace Addresses {

// the maker's home page
inline constexpr const char* MakerHome = "https://www.orvanto.example/";
// a further web site of the maker (the second name label)
inline constexpr const char* FurtherSite = "https://studio.orvanto.example/";
// behind the info picture on the first page
inline constexpr const char* InfoPicture = "https://sunmere.orvanto.example/";
// Links, first banner
inline constexpr const char* SiteA = "https://freeware.orvanto.example/";
// Links, third banner and the tall panel
inline constexpr const char* SiteB = "https://galerie.orvanto.example/";
// Links, fourth banner
inline constexpr const char* SiteC = "https://forum.orvanto.example/";
// Links, first text line: more screen savers
inline constexpr const char* MoreScreenSavers = "https://freeware.orvanto.example/bildschirmschoner/";
// Links, second text line: more free programs
inline constexpr const char* MoreFreePrograms = "https://freeware.orvanto.example/programme/";
// the donation button
inline constexpr const char* Donation = "https://www.orvanto.example/spende/";
// Tips, the program banner at the top
inline constexpr const char* TipsBanner = "https://www.orvanto.example/programme/mirandel/";
// Tips, lower left
inline constexpr const char* TipsLowerLeft = "https://www.orvanto.example/programme/tessara/";
// Tips, lower middle
inline constexpr const char* TipsLowerMiddle = "https://www.orvanto.example/programme/wolkenuhr/";
// Tips, lower right
inline constexpr const char* TipsLowerRight = "https://www.orvanto.example/programme/lumen/";

} // namespace Addresses
