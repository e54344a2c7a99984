#pragma once
// A click area over a dialog picture, in the picture's own pixels.
// Written by tools/pictures/generate.py headers; change the tables there, not here.

struct TPictureArea {
  int Left, Top, Width, Height;
  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
};
