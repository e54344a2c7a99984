#pragma once
// The pages that the photo saver writes for the browser: the black start page and the
// slide page with one photo, each carrying the Page-Exit transition for the change to
// the next page; and the rule that makes a photo fill the window's height or width.
#include "RandomSource.h"

#include <string>

namespace photosaver {

// Values of the transition setting with a meaning of their own; 0..22 (and any other
// value, unchecked) name a reveal transition.
constexpr int kEffectBlend = 23;
constexpr int kEffectRandom = 24;

// The Page-Exit meta element for the transition setting; draws Random(23) for kEffectRandom.
std::string PageExitMeta(int effect, TRandomSource& random);

// The black empty page shown until the first photo.
std::string StartPage(const std::string& pageExitMeta);

// Round((windowHeight / photoHeight) * photoWidth), halves to even; 0 for a photo
// without height.
int ScaledWidth(int windowHeight, int photoWidth, int photoHeight);

// height="100%" when the photo, scaled to the window's height, is narrower than the
// window; width="100%" otherwise.
std::string SizeAttribute(int windowWidth, int windowHeight, int photoWidth, int photoHeight);

// The page with the photo at jpegPath (a plain path, written as it is) in a table of
// the window's size plus one, its single cell of the window's size.
std::string SlidePage(const std::string& pageExitMeta, int windowWidth, int windowHeight,
                      const std::string& jpegPath, const std::string& sizeAttribute);

} // namespace photosaver
