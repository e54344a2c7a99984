#pragma once
// Click areas over Calderra's Tips picture (tips.jpg, 486 x 313); the lower middle has none.
// Written by tools/pictures/generate.py headers; change the tables there, not here.
#include "../../framework/pictures/PictureArea.h"

namespace CalderraTipsAreas {

// the picture that the areas lie on
inline constexpr int PictureWidth = 486;
inline constexpr int PictureHeight = 313;

// the wide program banner at the top
inline constexpr TPictureArea Banner{8, 8, 470, 118};
// lower left tip
inline constexpr TPictureArea LowerLeft{0, 134, 243, 179};
// lower right tip
inline constexpr TPictureArea LowerRight{243, 134, 243, 179};

} // namespace CalderraTipsAreas
