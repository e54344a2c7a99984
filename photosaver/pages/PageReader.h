#pragma once
// Reads the pages that the photo saver writes (the black start page and the slide
// page with one photo in one table cell) for the saver's own page viewer. Anything
// else is rejected with a reason; damaged or truncated text never reads past its end.
#include <string>
#include <string_view>

namespace photosaver {

// The Page-Exit transition that a page names for the change away from it.
enum class TPageExitFilter { None, Reveal, Blend };

struct TPageExit {
  TPageExitFilter Filter = TPageExitFilter::None;
  int Transition = 0;     // revealTrans only; any integer, as the page states it
  double Duration = 0.0;  // seconds
};

// How the photo fills its cell: the size attribute of the image element.
enum class TPhotoFit { FullHeight, FullWidth };

enum class TPageError {
  None,
  Empty,             // no text at all
  Truncated,         // the text ends inside an element or before the page is closed
  UnexpectedElement, // an element or text that the saver's pages do not hold
  BadMeta,           // a Page-Exit element that names no transition the viewer knows
  BadSize,           // a table or cell size that is no positive number of pixels
  MissingImage,      // a slide page without an image source
  BadSizeAttribute,  // an image without exactly one of width="100%" and height="100%"
};

struct TPageContent {
  TPageExit Exit;
  bool HasPhoto = false; // false: the black start page
  int TableWidth = 0, TableHeight = 0;
  int CellWidth = 0, CellHeight = 0;
  std::string ImageSource; // the plain path, as written
  TPhotoFit Fit = TPhotoFit::FullHeight;
};

struct TPageReadResult {
  TPageError Error = TPageError::None;
  TPageContent Page; // meaningful only without an error
  bool Ok() const { return Error == TPageError::None; }
};

TPageReadResult ReadPage(std::string_view text);

// A short English description of the error, for the debug output.
const char* PageErrorText(TPageError error);

// The largest table or cell side accepted, in pixels.
inline constexpr int kMaxPageSide = 32767;

} // namespace photosaver
