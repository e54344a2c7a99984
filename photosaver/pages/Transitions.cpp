/*
 * Turns a page's exit filter into a transition kind and composes, row by row, pictures in which
 * each pixel comes from the old or the new frame, or a blend of both for Fade, at progress p from
 * 0 to 1. ChooseTransition picks the kind; the TTransition constructor prepares what a kind needs
 * ahead of time (shuffled ranks for random bars, a band of thresholds for the dissolve);
 * ComposeRows then either works pixel by pixel or asks NewSpans for the sorted runs of columns
 * that show the new page and copies old pixels between them. TransitionMask runs the same
 * composition on a black old and a white new frame.
 */
#include "Transitions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace photosaver {

namespace {

constexpr int kBlindCount = 10; // bands of the blinds
constexpr int kSquaresAcross = 16; // squares along the longer side of the checkerboard
constexpr int kStripSteps = 40;    // steps of the strips' staircase along the shorter side
constexpr int kDissolveBandRows = 256; // rows of random thresholds held for the dissolve

// lround rounds halves away from zero, so 2.5 gives 3.
int RoundToInt(double v) { return static_cast<int>(std::lround(v)); }

// A well-mixed 32-bit value for a pixel (the random dissolve's threshold).
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Multiplications and xor-shifts mix the three inputs; the dissolve uses only the high 16 bits.
  std::uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// The rank of each of n items in a seeded shuffle.
std::vector<std::uint32_t> ShuffledRanks(int n, std::uint32_t seed) {
  std::vector<std::uint32_t> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i);
  std::uint32_t state = seed * 2654435761u + 0x6D2B79F5u;
  for (int i = n - 1; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const auto j = static_cast<std::size_t>(state % static_cast<std::uint32_t>(i + 1));
    std::swap(order[static_cast<std::size_t>(i)], order[j]);
  }
  std::vector<std::uint32_t> rank(order.size());
  // Inverts the order: order[k] = i becomes rank[i] = k.
  for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<std::uint32_t>(i);
  return rank;
}

// A centred interval of length round(share * size): [begin, begin + length).
std::pair<int, int> Centred(int size, double share) {
  // For example, size 10 and share 0.35 give length round(3.5) = 4, begin 3 and the interval [3,
  // 7).
  const int length = std::clamp(RoundToInt(share * size), 0, size);
  const int begin = (size - length) / 2;
  return {begin, begin + length};
}

// Blends two pixels: level 0 gives a, 256 gives b.
inline std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t level) {
  const std::uint32_t inv = 256 - level;
  // Red and blue are blended together in one word and green alone; each channel's sum is at most
  // 255 * 256, which fits its 16 bits, and the masks drop the carries into the neighbouring bits.
  const std::uint32_t rb = (((a & 0xFF00FFu) * inv + (b & 0xFF00FFu) * level) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((a & 0x00FF00u) * inv + (b & 0x00FF00u) * level) >> 8) & 0x00FF00u;
  return rb | g;
}

} // namespace

// The names follow the order of the kinds; any other value gives an empty name.
const char* TransitionName(TTransitionKind kind) {
  static const char* const names[] = {
      "Box in", "Box out", "Circle in", "Circle out", "Wipe up", "Wipe down", "Wipe right", "Wipe left",
      "Vertical blinds", "Horizontal blinds", "Checkerboard across", "Checkerboard down",
      "Random dissolve", "Split vertical in", "Split vertical out", "Split horizontal in",
      "Split horizontal out", "Strips left down", "Strips left up", "Strips right down", "Strips right up",
      "Random bars horizontal", "Random bars vertical", "Fade"};
  const int i = static_cast<int>(kind);
  return i >= 0 && i <= static_cast<int>(TTransitionKind::Fade) ? names[i] : "";
}

std::optional<TTransitionChoice> ChooseTransition(const TPageExit& exit, std::uint32_t randomDraw) {
  // A duration that is zero, negative or NaN fails this comparison, so the page changes at once.
  if (!(exit.Duration > 0.0)) return std::nullopt;
  TTransitionChoice choice;
  choice.Duration = exit.Duration;
  switch (exit.Filter) {
  case TPageExitFilter::None: return std::nullopt;
  case TPageExitFilter::Blend: choice.Kind = TTransitionKind::Fade; return choice;
  case TPageExitFilter::Reveal: break;
  }
  // Reveal numbers below kRevealTransitionCount are cast straight to kinds, so the first kinds
  // must stay in that numbering.
  if (exit.Transition >= 0 && exit.Transition < kRevealTransitionCount)
    choice.Kind = static_cast<TTransitionKind>(exit.Transition);
  else if (exit.Transition == kRevealRandom)
    choice.Kind = static_cast<TTransitionKind>(randomDraw % kRevealTransitionCount);
  else
    return std::nullopt;
  return choice;
}

// Negative sizes count as 0; only the two random-bars kinds and the dissolve keep per-transition
// data.
TTransition::TTransition(TTransitionKind kind, int width, int height, std::uint32_t seed)
    : FKind(kind), FWidth(std::max(width, 0)), FHeight(std::max(height, 0)), FSeed(seed) {
  if (kind == TTransitionKind::RandomBarsHorizontal) FRank = ShuffledRanks(FHeight, seed);
  if (kind == TTransitionKind::RandomBarsVertical) FRank = ShuffledRanks(FWidth, seed);
  if (kind == TTransitionKind::RandomDissolve) {
    // One band of thresholds, reused shifted for the bands below it.
    const int rows = std::min(FHeight, kDissolveBandRows);
    FThreshold.resize(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < FWidth; ++x)
        FThreshold[static_cast<std::size_t>(y) * FWidth + x] =
            static_cast<std::uint16_t>(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) >> 16);
  }
}

// Fills spans with sorted, non-overlapping column runs within [0, w) that show the new page in row
// y; add relies on being called from left to right.
void TTransition::NewSpans(int y, double p, std::vector<TSpan>& spans) const {
  spans.clear();
  const int w = FWidth, h = FHeight;
  auto add = [&](int b, int e) {
    b = std::clamp(b, 0, w);
    e = std::clamp(e, 0, w);
    if (b >= e) return;
    // A run that starts at or before the last one's end, as adjacent checkerboard squares do, is
    // merged into it.
    if (!spans.empty() && spans.back().End >= b) spans.back().End = std::max(spans.back().End, e);
    else spans.push_back({b, e});
  };
  auto all = [&] { add(0, w); };
  auto outside = [&](std::pair<int, int> inner) { add(0, inner.first); add(inner.second, w); };
  auto inBand = [](int v, std::pair<int, int> band) { return v >= band.first && v < band.second; };

  switch (FKind) {
  case TTransitionKind::BoxIn: { // the old page shrinks to the centre
    // Rows outside the shrinking centred box are wholly new; rows inside it are new only outside
    // the box's columns.
    const auto rows = Centred(h, 1.0 - p);
    if (inBand(y, rows)) outside(Centred(w, 1.0 - p));
    else all();
    break;
  }
  case TTransitionKind::BoxOut: { // the new page grows from the centre
    if (inBand(y, Centred(h, p))) { const auto cols = Centred(w, p); add(cols.first, cols.second); }
    break;
  }
  case TTransitionKind::CircleIn:
  case TTransitionKind::CircleOut: {
    // The radius reaches the corners at full size, so at p = 1 CircleOut covers every pixel and
    // CircleIn none; a 640 by 480 frame has a full radius of hypot(320, 240) = 400.
    const double radius = std::hypot(w / 2.0, h / 2.0) * (FKind == TTransitionKind::CircleIn ? 1.0 - p : p);
    const double dy = y + 0.5 - h / 2.0;
    std::pair<int, int> inside{0, 0};
    if (std::fabs(dy) < radius) {
      const double half = std::sqrt(radius * radius - dy * dy);
      // Pixels whose centre lies inside the circle.
      inside = {static_cast<int>(std::ceil(w / 2.0 - half - 0.5)),
                static_cast<int>(std::ceil(w / 2.0 + half - 0.5))};
      if (inside.first < 0) inside.first = 0;
    }
    if (FKind == TTransitionKind::CircleIn) outside(inside);
    else add(inside.first, inside.second);
    break;
  }
  case TTransitionKind::WipeUp:
    // The new page rises from the bottom row.
    if (y >= h - RoundToInt(p * h)) all();
    break;
  case TTransitionKind::WipeDown:
    if (y < RoundToInt(p * h)) all();
    break;
  case TTransitionKind::WipeRight: add(0, RoundToInt(p * w)); break;
  case TTransitionKind::WipeLeft: add(w - RoundToInt(p * w), w); break;
  case TTransitionKind::VerticalBlinds:
    for (int i = 0; i < kBlindCount; ++i) {
      // Integer division makes the bands cover [0, w) exactly, differing by at most one pixel: w =
      // 25 gives bands starting at 0, 2, 5, 7, 10 and so on.
      const int b = i * w / kBlindCount, e = (i + 1) * w / kBlindCount;
      add(b, b + RoundToInt(p * (e - b)));
    }
    break;
  case TTransitionKind::HorizontalBlinds: {
    // Band i holds the rows from i * h / n to (i + 1) * h / n, as the vertical blinds' columns.
    int band = std::min(kBlindCount - 1, y * kBlindCount / h);
    while (band > 0 && y < band * h / kBlindCount) --band;
    while (band < kBlindCount - 1 && y >= (band + 1) * h / kBlindCount) ++band;
    const int b = band * h / kBlindCount, e = (band + 1) * h / kBlindCount;
    if (y - b < RoundToInt(p * (e - b))) all();
    break;
  }
  case TTransitionKind::CheckerboardAcross:
  case TTransitionKind::CheckerboardDown: {
    const int side = std::max(1, std::max(w, h) / kSquaresAcross);
    // Reach runs over a pair of squares, so at p = 0.5 one square of each pair is new and the
    // checkerboard shows.
    const int reach = std::clamp(RoundToInt(p * 2 * side), 0, 2 * side); // along a pair of squares
    if (FKind == TTransitionKind::CheckerboardAcross) {
      // Every other row of squares is shifted by one square; each pair opens to the right.
      const int shift = ((y / side) % 2) * side;
      for (int x0 = -shift; x0 < w; x0 += 2 * side) add(x0, x0 + reach);
    } else {
      // Every other column of squares is shifted by one square; each pair opens downwards.
      for (int x0 = 0, col = 0; x0 < w; x0 += side, ++col) {
        // The phase of odd columns is shifted by one square, so neighbouring columns open
        // alternate squares.
        const int v = (y + (col % 2) * side) % (2 * side);
        if (v < reach) add(x0, x0 + side);
      }
    }
    break;
  }
  case TTransitionKind::SplitVerticalIn: outside(Centred(w, 1.0 - p)); break;
  case TTransitionKind::SplitVerticalOut: { const auto c = Centred(w, p); add(c.first, c.second); break; }
  case TTransitionKind::SplitHorizontalIn:
    if (!inBand(y, Centred(h, 1.0 - p))) all();
    break;
  case TTransitionKind::SplitHorizontalOut:
    if (inBand(y, Centred(h, p))) all();
    break;
  case TTransitionKind::StripsLeftDown:
  case TTransitionKind::StripsLeftUp:
  case TTransitionKind::StripsRightDown:
  case TTransitionKind::StripsRightUp: {
    // A staircase of square steps runs diagonally from one corner to the opposite one.
    const int step = std::max(1, std::min(w, h) / kStripSteps);
    // The counts of steps across and down, rounded up so that a partial step at the edge counts.
    const int nx = (w + step - 1) / step, ny = (h + step - 1) / step;
    // The StripsLeft kinds grow from the right edge; the Up kinds count step rows from the bottom.
    const bool fromRight = FKind == TTransitionKind::StripsLeftDown || FKind == TTransitionKind::StripsLeftUp;
    const bool fromBottom = FKind == TTransitionKind::StripsLeftUp || FKind == TTransitionKind::StripsRightUp;
    const int by = (fromBottom ? h - 1 - y : y) / step;
    // Steps bx with (bx / nx + by / ny) / 2 < p have changed.
    const double limit = nx * (2.0 * p - static_cast<double>(by) / ny);
    // For nx = ny = 10, p = 0.5 and by = 5, limit is 10 * (1 - 0.5) = 5 and five steps have
    // changed; at p = 1 every row reaches nx.
    const int count = limit <= 0.0 ? 0 : std::min(nx, static_cast<int>(std::ceil(limit - 1e-9)));
    const int reach = std::min(w, count * step);
    if (fromRight) add(w - reach, w);
    else add(0, reach);
    break;
  }
  case TTransitionKind::RandomBarsHorizontal:
    // Row y changes once its rank falls below round(p * h), so at p = 1 every row has changed.
    if (FRank[static_cast<std::size_t>(y)] < static_cast<std::uint32_t>(RoundToInt(p * h))) all();
    break;
  case TTransitionKind::RandomBarsVertical: // per column, see ComposeRows
  case TTransitionKind::RandomDissolve:
  case TTransitionKind::Fade: break; // per pixel, see ComposeRows
  }
}

void TTransition::ComposeDissolveRow(int y, std::uint32_t level, const std::uint32_t* oldRow,
                                     const std::uint32_t* newRow, std::uint32_t* out) const {
  // The thresholds come from row y % 256 of the band; a pixel shows the new page once its
  // threshold is below level, which ComposeRows scales to 0..65536, so p = 1 changes every pixel.
  const int band = y / kDissolveBandRows;
  const std::uint16_t* thresholds =
      FThreshold.data() + static_cast<std::size_t>(y % kDissolveBandRows) * static_cast<std::size_t>(FWidth);
  // Each band starts its row of thresholds at another column, so that no pattern repeats.
  const int shift = static_cast<int>(Hash(static_cast<std::uint32_t>(band), 0, FSeed) % static_cast<std::uint32_t>(FWidth));
  auto select = [&](int from, int to, int t0) {
    for (int x = from; x < to; ++x) {
      const std::uint32_t keep = thresholds[x - from + t0] < level ? 0u : ~0u;
      out[x] = (oldRow[x] & keep) | (newRow[x] & ~keep);
    }
  };
  // Together the two calls rotate the threshold row left by shift: column x reads threshold x +
  // shift until the row's end, then wraps to threshold 0.
  select(0, FWidth - shift, shift);
  select(FWidth - shift, FWidth, 0);
}

void TTransition::ComposeRows(double p, const std::uint32_t* oldFrame, const std::uint32_t* newFrame,
                              std::uint32_t* out, int y0, int y1) const {
  // Also keeps a zero width from reaching the dissolve's modulo.
  if (FWidth <= 0) return;
  p = std::clamp(p, 0.0, 1.0);
  y0 = std::max(y0, 0);
  y1 = std::min(y1, FHeight);
  const auto w = static_cast<std::size_t>(FWidth);
  std::vector<TSpan> spans;
  spans.reserve(2 * kSquaresAcross + 4);
  // p is the same for every row of one call, so the column mask is built once per call.
  std::vector<std::uint32_t> columnMask; // random bars: all ones where the old page still shows
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* oldRow = oldFrame + static_cast<std::size_t>(y) * w;
    const std::uint32_t* newRow = newFrame + static_cast<std::size_t>(y) * w;
    // out holds only rows y0 to y1, with row y stored at y - y0.
    std::uint32_t* row = out + static_cast<std::size_t>(y - y0) * w;
    if (FKind == TTransitionKind::Fade) {
      // For example, p = 0.5 gives level 128, an even mix.
      const auto level = static_cast<std::uint32_t>(RoundToInt(p * 256));
      for (std::size_t x = 0; x < w; ++x) row[x] = Blend(oldRow[x], newRow[x], level);
      continue;
    }
    if (FKind == TTransitionKind::RandomBarsVertical) {
      if (columnMask.empty()) {
        const auto changed = static_cast<std::uint32_t>(RoundToInt(p * FWidth));
        columnMask.resize(w);
        for (std::size_t x = 0; x < w; ++x) columnMask[x] = FRank[x] < changed ? 0u : ~0u;
      }
      for (std::size_t x = 0; x < w; ++x) row[x] = (oldRow[x] & columnMask[x]) | (newRow[x] & ~columnMask[x]);
      continue;
    }
    if (FKind == TTransitionKind::RandomDissolve) {
      ComposeDissolveRow(y, static_cast<std::uint32_t>(RoundToInt(p * 65536)), oldRow, newRow, row);
      continue;
    }
    NewSpans(y, p, spans);
    std::size_t x = 0;
    for (const TSpan& s : spans) {
      const auto b = static_cast<std::size_t>(s.Begin), e = static_cast<std::size_t>(s.End);
      // Old pixels fill the gap before each span, new pixels the span itself, and old pixels the
      // rest of the row after the last span.
      if (b > x) std::memcpy(row + x, oldRow + x, (b - x) * sizeof(std::uint32_t));
      std::memcpy(row + b, newRow + b, (e - b) * sizeof(std::uint32_t));
      x = e;
    }
    if (x < w) std::memcpy(row + x, oldRow + x, (w - x) * sizeof(std::uint32_t));
  }
}

// The mask byte is the blue channel of the composed picture: 0 where the old page shows, 255 where
// the new one shows, and values in between only for Fade.
std::vector<std::uint8_t> TransitionMask(TTransitionKind kind, double p, int width, int height,
                                         std::uint32_t seed) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::vector<std::uint32_t> oldFrame(n, 0x000000u), newFrame(n, 0xFFFFFFu);
  std::vector<std::uint32_t> out(n);
  TTransition(kind, width, height, seed).ComposeRows(p, oldFrame.data(), newFrame.data(), out.data(), 0, height);
  std::vector<std::uint8_t> mask(n);
  for (std::size_t i = 0; i < n; ++i) mask[i] = static_cast<std::uint8_t>(out[i] & 0xFF);
  return mask;
}

} // namespace photosaver
