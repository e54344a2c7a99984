#pragma once
// The line saver's walk without a window: the two wandering points, their box, the
// colour families and the random draws of one burst. The window draws what these
// functions decide; the native tests drive them with a scripted random source.
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace linesaver {

// Random(n): uniform from 0 to n-1, and 0 when n is 0 (or below).
class TRandomSource {
public:
  virtual ~TRandomSource() = default;
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// The program's generator; Randomize seeds it from the clock.
class TClockRandom final : public TRandomSource {
public:
  void Randomize();
  std::int32_t Random(std::int32_t n) override;

private:
  std::mt19937 FEngine{5489u};
};

struct TLinePoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TLinePoint&, const TLinePoint&) = default;
};

struct TLineRgb {
  std::uint8_t R, G, B;
};

// The sixteen colour families, selected by the colour index mod 16.
inline constexpr std::array<TLineRgb, 16> LinePalette = {{
    {252, 174, 8}, {17, 252, 255}, {17, 255, 34},  {255, 39, 17},
    {252, 255, 17}, {255, 17, 247}, {196, 17, 255}, {28, 17, 255},
    {13, 22, 191}, {255, 255, 255}, {39, 191, 13}, {191, 13, 30},
    {7, 139, 0},   {247, 225, 8},  {247, 8, 42},   {0, 255, 216},
}};

// The colour index of a fresh program and the one drawn at each restart of the walk.
inline constexpr std::int32_t FirstColorIndex = 10;
std::int32_t RestartColorIndex(TRandomSource& random);
int ColorFamily(std::int32_t colorIndex);

// Largest step of a point per segment end: half of a 42nd of the extent.
std::int32_t JitterStep(std::int32_t extent);
// Moves p by a random step in -sx..sx and -sy..sy (the added value drawn first).
void JitterPoint(TLinePoint& p, std::int32_t width, std::int32_t height, TRandomSource& random);
// True when a or b lies outside the closed box that reaches a tenth of the window beyond each edge.
bool PointsOutside(const TLinePoint& a, const TLinePoint& b, std::int32_t width, std::int32_t height);
// The family's colour darkened by a random factor 1 - k/21, k in 0..8; red in the low byte.
std::uint32_t PickLineColor(std::int32_t colorIndex, TRandomSource& random);
// The colour of family `colorIndex` darkened by k (0..8), each channel rounded to nearest.
std::uint32_t DarkenedColor(std::int32_t colorIndex, std::int32_t k);
// Random(width div 250) + 2 pixels.
std::int32_t LinePenWidth(std::int32_t width, TRandomSource& random);
// 21 to 41 segments.
std::int32_t BurstSegments(TRandomSource& random);

struct TLineSegment {
  TLinePoint From, To;
  std::uint32_t Color; // red in the low byte
  std::int32_t PenWidth;
};

// Where both points start a walk: the centre of a width x height window.
TLinePoint WalkCentre(std::int32_t width, std::int32_t height);

// One burst of the walk of pointA and pointB in family colorIndex: its segments in
// drawing order, then, when a point has left the box, the restart at the centre with a
// new family.
void WalkBurst(TLinePoint& pointA, TLinePoint& pointB, std::int32_t& colorIndex, std::int32_t width,
               std::int32_t height, TRandomSource& random,
               const std::function<void(const TLineSegment&)>& drawSegment);

} // namespace linesaver
