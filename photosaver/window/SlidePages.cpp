/*
 * Builds the HTML pages the saver writes for the browser. Each page starts with a Page-Exit meta
 * element chosen from the transition setting, followed by a shared black body with no margins that
 * blocks the context menu. StartPage leaves that body empty. SlidePage puts one photo in it, sized
 * by the attribute that SizeAttribute derives from ScaledWidth.
 */
#include "SlidePages.h"

#include <cmath>

namespace photosaver {

namespace {
constexpr const char* kBlendMeta = "<meta http-equiv=Page-Exit content=blendTrans(Duration=3)>";
constexpr const char* kRevealMetaStart = "<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=";
constexpr const char* kBodyStart =
    "</head><body oncontextmenu=\"return false;\" "
    "style=\"margin-top:0;margin-left:0;margin-bottom:0;margin-right:0\" bgcolor=\"#000000\">";

std::string RevealMeta(int transition) { return kRevealMetaStart + std::to_string(transition) + ")>"; }
} // namespace

std::string PageExitMeta(int effect, TRandomSource& random) {
  if (effect == kEffectBlend) return kBlendMeta;
  if (effect == kEffectRandom) return random.Random(23) != 0 ? RevealMeta(23) : kBlendMeta;
  // Any value other than the two special ones goes into the reveal transition unchanged.
  return RevealMeta(effect);
}

std::string StartPage(const std::string& pageExitMeta) {
  return "<html><head>" + pageExitMeta + kBodyStart + "</body></html>";
}

int ScaledWidth(int windowHeight, int photoWidth, int photoHeight) {
  // A zero height would divide by zero, so the photo then counts as zero wide.
  if (photoHeight == 0) return 0;
  // Extended precision, the division first; nearbyint rounds halves to even in the
  // default rounding mode.
  const long double scaled =
      (static_cast<long double>(windowHeight) / static_cast<long double>(photoHeight)) *
      static_cast<long double>(photoWidth);
  // Window height 768, photo 4000 x 3000: 768 / 3000 * 4000 = 1024. A result of exactly 2.5 gives
  // 2.
  return static_cast<int>(std::nearbyint(scaled));
}

std::string SizeAttribute(int windowWidth, int windowHeight, int photoWidth, int photoHeight) {
  // Window 1024 x 768, photo 3000 x 4000: the scaled width is 576, less than 1024, so height
  // fills. A 4000 x 3000 photo scales to 1024, not less than the window, so width fills. A
  // zero-height photo scales to 0 and takes height.
  return windowWidth > ScaledWidth(windowHeight, photoWidth, photoHeight) ? "height=\"100%\"" : "width=\"100%\"";
}

std::string SlidePage(const std::string& pageExitMeta, int windowWidth, int windowHeight,
                      const std::string& jpegPath, const std::string& sizeAttribute) {
  std::string page;
  // Reserves room for the fixed markup plus the path, so the appends seldom regrow the buffer.
  page.reserve(512 + jpegPath.size());
  page += "<html><head>";
  page += pageExitMeta;
  page += kBodyStart;
  page += "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"";
  page += std::to_string(windowWidth + 1);
  page += "\" height=\"";
  page += std::to_string(windowHeight + 1);
  page += "\" style=\"overflow:hidden\"><tr><td width=\"";
  page += std::to_string(windowWidth);
  page += "\" height=\"";
  page += std::to_string(windowHeight);
  page += "\" style=\"overflow:hidden\"><div align=\"center\" style=\"overflow:hidden\">";
  page += "<img src=\"";
  page += jpegPath;
  page += "\" ";
  page += sizeAttribute;
  page += "></div></td></tr></table></body></html>";
  return page;
}

} // namespace photosaver
