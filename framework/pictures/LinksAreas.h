#pragma once
// Click areas over the Links picture (links.jpg, 486 x 313), shared by every saver.
// Written by tools/pictures/generate.py headers; change the tables there, not here.
#include "PictureArea.h"

namespace LinksAreas {

// the picture that the areas lie on
inline constexpr int PictureWidth = 486;
inline constexpr int PictureHeight = 313;

// first banner of the left column
inline constexpr TPictureArea Banner1{8, 8, 310, 52};
// second banner
inline constexpr TPictureArea Banner2{8, 68, 310, 52};
// third banner
inline constexpr TPictureArea Banner3{8, 128, 310, 52};
// fourth banner
inline constexpr TPictureArea Banner4{8, 188, 310, 52};
// first text line under the banners (more screen savers)
inline constexpr TPictureArea TextLine1{8, 251, 310, 22};
// second text line (more free programs)
inline constexpr TPictureArea TextLine2{8, 279, 310, 22};
// the tall panel on the right
inline constexpr TPictureArea TallPanel{328, 8, 150, 297};

} // namespace LinksAreas
