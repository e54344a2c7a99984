/*
 * Implements the window-free walk of the line saver: a clock-seeded engine behind the
 * random-source interface, and plain functions that move the points, choose colours and pen widths
 * and test the box. WalkBurst ties them together. For each segment it moves A, then B, then draws
 * the colour and then the pen width, and hands the segment to the callback. Only after the whole
 * burst does it check the box. The order of draws never changes, so a scripted source sees the
 * same sequence for each burst.
 */
#include "LineWalk.h"

#include <chrono>

namespace linesaver {

void TClockRandom::Randomize() {
  // XOR with the count shifted right by 32 folds the high bits into the low ones, so they still
  // count when the value is cut to the engine's 32-bit seed type.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  FEngine.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

std::int32_t TClockRandom::Random(std::int32_t n) {
  // Zero or below returns 0 at once, without asking the distribution for an empty range.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(FEngine);
}

// Gives 0..210; only its value mod 16 picks the family.
std::int32_t RestartColorIndex(TRandomSource& random) { return random.Random(211); }

int ColorFamily(std::int32_t colorIndex) {
  const int family = colorIndex % 16;
  // In C++, % keeps the dividend's sign: -3 % 16 is -3, and adding 16 maps it to family 13.
  return family < 0 ? family + 16 : family;
}

// Both divisions truncate: 1920 gives 45 and then 22, and any extent below 84 gives 0, so the
// point never moves on that axis.
std::int32_t JitterStep(std::int32_t extent) { return (extent / 42) / 2; }

void JitterPoint(TLinePoint& p, std::int32_t width, std::int32_t height, TRandomSource& random) {
  const std::int32_t sx = JitterStep(width);
  const std::int32_t sy = JitterStep(height);
  // The added value is drawn first: two separate statements fix the order of the draws.
  std::int32_t added = random.Random(sx + 1);
  // The difference of two draws in 0..sx covers -sx..sx and is most often near 0; with sx = 22 the
  // step runs from -22 to 22.
  p.X += added - random.Random(sx + 1);
  added = random.Random(sy + 1);
  p.Y += added - random.Random(sy + 1);
}

bool PointsOutside(const TLinePoint& a, const TLinePoint& b, std::int32_t width, std::int32_t height) {
  // The margins truncate: a width of 1920 lets X run from -192 to 2112 inclusive.
  const std::int32_t mx = width / 10;
  const std::int32_t my = height / 10;
  auto outside = [&](const TLinePoint& p) {
    return p.X < -mx || p.X > width + mx || p.Y < -my || p.Y > height + my;
  };
  return outside(a) || outside(b);
}

std::uint32_t DarkenedColor(std::int32_t colorIndex, std::int32_t k) {
  const TLineRgb& c = LinePalette[static_cast<std::size_t>(ColorFamily(colorIndex))];
  // c * (1 - k/21) to the nearest integer; the product is never an exact half, so the
  // integer form equals the floating-point one.
  auto scale = [k](std::uint32_t v) { return (2 * v * static_cast<std::uint32_t>(21 - k) + 21) / 42; };
  // Example with v = 255 and k = 8: (2*255*13 + 21) / 42 = 6651 / 42 = 158, which is 157.86
  // rounded.
  return scale(c.R) | (scale(c.G) << 8) | (scale(c.B) << 16);
}

std::uint32_t PickLineColor(std::int32_t colorIndex, TRandomSource& random) {
  // k is 0..8, so the darkest line keeps 13/21 of each channel.
  return DarkenedColor(colorIndex, random.Random(9));
}

// A width of 1920 gives Random(7), so pens of 2..8; below 250 the pen is always 2.
std::int32_t LinePenWidth(std::int32_t width, TRandomSource& random) { return random.Random(width / 250) + 2; }

std::int32_t BurstSegments(TRandomSource& random) { return 21 + random.Random(21); }

TLinePoint WalkCentre(std::int32_t width, std::int32_t height) { return {width / 2, height / 2}; }

void WalkBurst(TLinePoint& pointA, TLinePoint& pointB, std::int32_t& colorIndex, std::int32_t width,
               std::int32_t height, TRandomSource& random,
               const std::function<void(const TLineSegment&)>& drawSegment) {
  // The segment count is drawn first, before any point moves.
  const std::int32_t n = BurstSegments(random);
  for (std::int32_t i = 0; i < n; ++i) {
    JitterPoint(pointA, width, height, random);
    JitterPoint(pointB, width, height, random);
    const std::uint32_t color = PickLineColor(colorIndex, random);
    const std::int32_t penWidth = LinePenWidth(width, random);
    drawSegment({pointA, pointB, color, penWidth});
  }
  // The box is tested only once per burst, so a point that leaves it keeps drawing until the burst
  // ends.
  if (PointsOutside(pointA, pointB, width, height)) {
    pointA = WalkCentre(width, height);
    // Both points restart on the same spot, so the new walk begins with very short segments.
    pointB = pointA;
    colorIndex = RestartColorIndex(random);
  }
}

} // namespace linesaver
