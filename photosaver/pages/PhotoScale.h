#pragma once
// Draws a decoded photo into a frame at a given size and place: a tent filter as wide
// as the scale asks (bilinear when enlarging, an average over the covered pixels when
// shrinking), so that a shrunk photo shows no jagged edges or moiré.
#include "PhotoLayout.h"

#include <cstdint>
#include <span>

namespace photosaver {

struct TPhotoPixels {
  int Width = 0, Height = 0;
  std::span<const std::uint8_t> Bgr; // rows top-down, 3 bytes a pixel (B, G, R)
};

// Scales the photo to rect (in frame coordinates) and writes the part of it that lies
// inside clip and inside the frame; frame pixels are 0x00RRGGBB, rows top-down.
void DrawPhotoScaled(const TPhotoPixels& photo, const TPhotoRect& rect, const TPhotoRect& clip,
                     std::uint32_t* frame, int frameWidth, int frameHeight);

} // namespace photosaver
