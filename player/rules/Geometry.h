#pragma once
// Screen geometry in signed 32-bit pixels, as the windows report it.
#include <cstdint>

namespace player {

struct Point {
  std::int32_t X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t Width = 0, Height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Outer bounds: left, top, width, height.
struct Rect {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A system rectangle: left, top, right, bottom.
struct Edges {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const Edges&, const Edges&) = default;
};

} // namespace player
