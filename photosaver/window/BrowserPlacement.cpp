#include "BrowserPlacement.h"

namespace photosaver {

TBrowserBounds BrowserBounds(int windowWidth, int windowHeight, int cxHScroll, int cyVScroll) {
  TBrowserBounds b;
  b.Height = cyVScroll + windowHeight + 4;
  b.Width = cxHScroll + windowWidth + 4;
  b.Top = -2;
  b.Left = -2;
  // The browser has no frame of its own: its client width is its width.
  if (b.Width < kMinBrowserWidth) b.Width = kMinBrowserWidth;
  return b;
}

} // namespace photosaver
