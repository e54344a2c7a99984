#pragma once
// Click areas over the Links picture of the player's about box (links.jpg, 486 x 313).
// Written by tools/pictures/generate.py headers; change the tables there, not here.
#include "../../framework/pictures/PictureArea.h"

namespace PlayerLinksAreas {

// the picture that the areas lie on
inline constexpr int PictureWidth = 486;
inline constexpr int PictureHeight = 313;

// upper row, left: the book project
inline constexpr TPictureArea UpperLeft{8, 46, 150, 125};
// upper row, middle: the first photo gallery
inline constexpr TPictureArea UpperMiddle{168, 46, 150, 125};
// upper row, right: the second photo gallery
inline constexpr TPictureArea UpperRight{328, 46, 150, 125};
// lower row, left: another program
inline constexpr TPictureArea LowerLeft{8, 180, 150, 125};
// lower row, middle: the third photo gallery
inline constexpr TPictureArea LowerMiddle{168, 180, 150, 125};
// lower row, right: the fourth photo gallery
inline constexpr TPictureArea LowerRight{328, 180, 150, 125};

} // namespace PlayerLinksAreas
