#include "SlidePages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr const char* kBlendMeta = "<meta http-equiv=Page-Exit content=blendTrans(Duration=3)>";
constexpr const char* kRevealMetaStart = "<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=";
constexpr const char* kBodyStart =
    "</head><body oncontextmenu=\"return false;\" "
    "style=\"margin-top:0;margin-left:0;margin-bottom:0;margin-right:0\" bgcolor=\"#000000\">";

std::string RevealMeta(int transition) { return kRevealMetaStart + std::to_string(transition) + ")>"; }

// The scaled width rounded, not yet brought into the range of int.
long double ExactScaledWidth(int windowHeight, int photoWidth, int photoHeight) {
  if (photoHeight == 0) return 0;
  // Extended precision, the division first; nearbyint rounds halves to even in the
  // default rounding mode.
  const long double scaled =
      (static_cast<long double>(windowHeight) / static_cast<long double>(photoHeight)) *
      static_cast<long double>(photoWidth);
  return std::nearbyint(scaled);
}
} // namespace

std::string PageExitMeta(int effect, TRandomSource& random) {
  if (effect == kEffectBlend) return kBlendMeta;
  if (effect == kEffectRandom) return random.Random(23) != 0 ? RevealMeta(23) : kBlendMeta;
  return RevealMeta(effect);
}

std::string StartPage(const std::string& pageExitMeta) {
  return "<html><head>" + pageExitMeta + kBodyStart + "</body></html>";
}

int ScaledWidth(int windowHeight, int photoWidth, int photoHeight) {
  const long double scaled = ExactScaledWidth(windowHeight, photoWidth, photoHeight);
  // A width beyond the range of int gives its nearest end.
  return static_cast<int>(std::clamp(scaled, static_cast<long double>(std::numeric_limits<int>::min()),
                                     static_cast<long double>(std::numeric_limits<int>::max())));
}

std::string SizeAttribute(int windowWidth, int windowHeight, int photoWidth, int photoHeight) {
  // Compared unclamped: a scaled width beyond the range of int is still wider or narrower.
  return windowWidth > ExactScaledWidth(windowHeight, photoWidth, photoHeight) ? "height=\"100%\"" : "width=\"100%\"";
}

std::string SlidePage(const std::string& pageExitMeta, int windowWidth, int windowHeight,
                      const std::string& jpegPath, const std::string& sizeAttribute) {
  std::string page;
  page.reserve(512 + jpegPath.size());
  page += "<html><head>";
  page += pageExitMeta;
  page += kBodyStart;
  page += "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"";
  page += std::to_string(std::int64_t{windowWidth} + 1); // no overflow for any window size
  page += "\" height=\"";
  page += std::to_string(std::int64_t{windowHeight} + 1);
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
