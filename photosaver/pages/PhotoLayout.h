#pragma once
// Where the browser puts the photo of a slide page: scaled to the cell's full height
// or full width as the image's size attribute says, its aspect ratio kept, centred in
// the cell (a photo larger than the cell is aligned to its top left and cut off).
#include "PageReader.h"

namespace photosaver {

struct TPhotoRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TPhotoRect&) const = default;
};

// Cell and photo sizes in pixels; an empty rectangle when a size is not positive.
TPhotoRect PhotoRectInCell(int cellWidth, int cellHeight, int photoWidth, int photoHeight, TPhotoFit fit);

} // namespace photosaver
