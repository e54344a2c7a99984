#pragma once
// Web addresses of Mirandel's control bar logo and about box, by link role.
// Written by tools/pictures/generate.py headers; change the tables there, not here.

namespace Addresses {

// the maker's home page
inline constexpr const char* MakerHome = "https://en.orvanto.example/";
// the control bar's logo: the player's own page
inline constexpr const char* BarLogo = "https://en.orvanto.example/software/mirandel/";
// Links, upper left: the maker's book project
inline constexpr const char* BookProject = "https://en.orvanto.example/books/light-and-land/";
// Links, upper middle: a photo gallery
inline constexpr const char* Gallery1 = "https://en.orvanto.example/gallery/calderra/";
// Links, upper right: a second photo gallery
inline constexpr const char* Gallery2 = "https://en.orvanto.example/gallery/northern-lakes/";
// Links, lower left: another program of the maker
inline constexpr const char* OtherProgram = "https://en.orvanto.example/software/tessara/";
// Links, lower middle: a third photo gallery
inline constexpr const char* Gallery3 = "https://en.orvanto.example/gallery/desert-light/";
// Links, lower right: a fourth photo gallery
inline constexpr const char* Gallery4 = "https://en.orvanto.example/gallery/morning-mist/";
// the donation button
inline constexpr const char* Donation = "https://en.orvanto.example/donate/";

} // namespace Addresses
