#pragma once
// Snap geometry of the player's three windows: the screen-edge rule, the seven edge
// relations between two windows, and the touch test built from them. Outer
// rectangles in signed 32-bit screen pixels; sums are formed without overflow.
#include <cstdint>

#include "Geometry.h"

namespace player {

inline constexpr std::int32_t SnapDistance = 10;

// Screen edges, y first, then x: a near edge within [-10, 10] goes to 0; otherwise a
// far edge strictly within 10 of the screen's size goes onto it.
Point SnapToScreen(Point proposed, Size size, Size screen);

// The seven edge relations against other, in order, each seeing the values the ones
// before it left; other is never moved.
Point SnapToWindow(Point proposed, Size size, const Rect& other);

// Whether a touches b by any of the seven relations; symmetric in a and b.
bool WindowsTouch(const Rect& a, const Rect& b);

} // namespace player
