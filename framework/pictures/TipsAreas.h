#pragma once
// Click areas over the German Tips picture (tips.jpg, 486 x 313) of Sunmere and Brenlow.
// Written by tools/pictures/generate.py headers; change the tables there, not here.
#include "PictureArea.h"

namespace TipsAreas {

// the picture that the areas lie on
inline constexpr int PictureWidth = 486;
inline constexpr int PictureHeight = 313;

// the wide program banner at the top
inline constexpr TPictureArea Banner{8, 8, 470, 118};
// lower left tip
inline constexpr TPictureArea LowerLeft{8, 136, 150, 169};
// lower middle tip
inline constexpr TPictureArea LowerMiddle{168, 136, 150, 169};
// lower right tip
inline constexpr TPictureArea LowerRight{328, 136, 150, 169};

} // namespace TipsAreas
