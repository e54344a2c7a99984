#pragma once

namespace photosaver {

// Where the browser goes in the saver window: two pixels beyond every edge and a
// scroll bar's breadth larger, so that neither its border nor its scroll bars show;
// never narrower than 700 pixels, below which its pages would lay out differently.
struct TBrowserBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBrowserBounds&) const = default;
};

constexpr int kMinBrowserWidth = 700;

// cxHScroll and cyVScroll: the system's SM_CXHSCROLL and SM_CYVSCROLL.
TBrowserBounds BrowserBounds(int windowWidth, int windowHeight, int cxHScroll, int cyVScroll);

} // namespace photosaver
