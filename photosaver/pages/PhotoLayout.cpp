/*
 * Places the photo in its cell: one side equal to the cell's, as the fit says, the other scaled by
 * the photo's aspect ratio with rounding, then centred, or put at 0 when it overflows the cell.
 */
#include "PhotoLayout.h"

#include <cstdint>

namespace photosaver {

namespace {

// a * b / c rounded to the nearest integer, halves up; all positive.
int MulDivRound(int a, int b, int c) {
  const std::int64_t p = static_cast<std::int64_t>(a) * b;
  // Doubling before dividing rounds halves up: 3 * 2 / 4 = 1.5 gives (12 + 4) / 8 = 2; the product
  // is taken in 64 bits.
  return static_cast<int>((2 * p + c) / (2 * static_cast<std::int64_t>(c)));
}

int Centre(int space, int size) { return size < space ? (space - size) / 2 : 0; }

} // namespace

TPhotoRect PhotoRectInCell(int cellWidth, int cellHeight, int photoWidth, int photoHeight, TPhotoFit fit) {
  if (cellWidth <= 0 || cellHeight <= 0 || photoWidth <= 0 || photoHeight <= 0) return {};
  TPhotoRect r;
  if (fit == TPhotoFit::FullHeight) {
    r.Height = cellHeight;
    r.Width = MulDivRound(photoWidth, cellHeight, photoHeight);
  } else {
    r.Width = cellWidth;
    r.Height = MulDivRound(photoHeight, cellWidth, photoWidth);
  }
  // A very thin photo can round to 0 pixels; at least one is kept.
  if (r.Width < 1) r.Width = 1;
  if (r.Height < 1) r.Height = 1;
  r.Left = Centre(cellWidth, r.Width);
  r.Top = Centre(cellHeight, r.Height);
  return r;
}

} // namespace photosaver
