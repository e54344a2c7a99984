#pragma once
// The page-exit transitions of the page viewer: for each kind, which pixels of the
// frame show the new page at a progress p (0 the old page, 1 the new one), and the
// frame composed from the old and the new page. Frames are 32-bit pixels, rows
// top-down without padding. Works on any frame size; a frame is composed in strips of
// rows, so that no third full frame is needed.
#include "PageReader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace photosaver {

// The reveal transitions in the order of their numbers, then the fade.
enum class TTransitionKind : int {
  BoxIn = 0,
  BoxOut,
  CircleIn,
  CircleOut,
  WipeUp,
  WipeDown,
  WipeRight,
  WipeLeft,
  VerticalBlinds,
  HorizontalBlinds,
  CheckerboardAcross,
  CheckerboardDown,
  RandomDissolve,
  SplitVerticalIn,
  SplitVerticalOut,
  SplitHorizontalIn,
  SplitHorizontalOut,
  StripsLeftDown,
  StripsLeftUp,
  StripsRightDown,
  StripsRightUp,
  RandomBarsHorizontal,
  RandomBarsVertical,
  Fade,
};

inline constexpr int kRevealTransitionCount = 23; // revealTrans 0 to 22
inline constexpr int kRevealRandom = 23;          // revealTrans 23: one of them at random

const char* TransitionName(TTransitionKind kind);

struct TTransitionChoice {
  TTransitionKind Kind = TTransitionKind::Fade;
  double Duration = 0.0; // seconds
};

// The transition that leaving a page with this Page-Exit element plays; nullopt when
// the change is a cut (no element, a number outside 0 to 23, no positive duration).
// randomDraw picks the kind for the random reveal transition.
std::optional<TTransitionChoice> ChooseTransition(const TPageExit& exit, std::uint32_t randomDraw);

class TTransition {
public:
  // seed fixes the pattern of the random kinds for the whole transition.
  TTransition(TTransitionKind kind, int width, int height, std::uint32_t seed = 0);

  TTransitionKind Kind() const { return FKind; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  // Rows y0 to y1 - 1 of the frame at progress p into out (row y0 at out[0]).
  // oldFrame and newFrame are whole frames of Width x Height.
  void ComposeRows(double p, const std::uint32_t* oldFrame, const std::uint32_t* newFrame,
                   std::uint32_t* out, int y0, int y1) const;

private:
  struct TSpan {
    int Begin, End;
  };
  // The pixels of row y that show the new page, as sorted, disjoint spans.
  void NewSpans(int y, double p, std::vector<TSpan>& spans) const;
  void ComposeDissolveRow(int y, std::uint32_t level, const std::uint32_t* oldRow,
                          const std::uint32_t* newRow, std::uint32_t* out) const;

  TTransitionKind FKind;
  int FWidth, FHeight;
  std::uint32_t FSeed;
  std::vector<std::uint32_t> FRank; // random bars: the order in which rows or columns change
  std::vector<std::uint16_t> FThreshold; // random dissolve: when each pixel of a band of rows changes
};

// Per pixel, how much of the new page shows at progress p: 0 none, 255 all (the fade
// gives the levels between). Rows top-down, width x height bytes.
std::vector<std::uint8_t> TransitionMask(TTransitionKind kind, double p, int width, int height,
                                         std::uint32_t seed = 0);

} // namespace photosaver
