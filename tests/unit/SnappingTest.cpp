/*
 * Tests the snapping rules for a window being moved. SnapToScreen pulls a proposed position onto
 * the screen edges, SnapToWindow onto another window's edges, and WindowsTouch says whether two
 * rectangles lie within snapping distance. Positions are top-left points, sizes are widths and
 * heights, and Rect is left, top, width, height. Table cases print readable coordinates through
 * Show. Further tests cover order of rules, symmetry and 32-bit extremes.
 */
#include "Snapping.h"

#include <vector>

#include <gtest/gtest.h>

using player::Point;
using player::Rect;
using player::Size;

namespace {

// Screen of 1024 x 768, so a 100-pixel window's far edges snap at x 924 and y 668.
constexpr Size kScreen{1024, 768};

// Turns a point into text so a failed comparison prints both coordinates.
std::string Show(Point p) { return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")"; }

} // namespace

// Near-edge band is inclusive: -10 and 10 snap to 0, 11 stays. Far band is exclusive: with height
// 100 the target is 768 - 100 = 668, so 659 and 677 snap, while 658 and 678 (10 away) stay.
TEST(Snapping, ScreenBandsIncludeTheNearBoundsAndExcludeTheFarOnes) {
  const struct {
    std::int32_t proposed, snapped;
  } vertical[] = {
      {-11, -11}, {-10, 0}, {-5, 0}, {0, 0}, {10, 0},  {11, 11},
      {658, 658}, {659, 668}, {668, 668}, {677, 668}, {678, 678},
  };
  for (const auto& c : vertical) {
    EXPECT_EQ(player::SnapToScreen({500, c.proposed}, {100, 100}, kScreen), (Point{500, c.snapped}))
        << "y " << c.proposed;
  }
  const struct {
    std::int32_t proposed, snapped;
  } horizontal[] = {{-11, -11}, {-10, 0}, {10, 0}, {11, 11}, {914, 914}, {915, 924}, {933, 924}, {934, 934}};
  for (const auto& c : horizontal) {
    EXPECT_EQ(player::SnapToScreen({c.proposed, 300}, {100, 100}, kScreen), (Point{c.snapped, 300}))
        << "x " << c.proposed;
  }
}

// Targets here are x = 1024 - 474 = 550 and y = 768 - 355 = 413. At x 670 the sum 670 + 355 lies
// near 1024 but must not snap, because the width, not the height, belongs on that axis.
TEST(Snapping, FarScreenEdgesTakeTheWindowsOwnWidthAndHeight) {
  // A player window of 474 x 355 (its default client size): width and height differ, so
  // a rule that took one for the other lands elsewhere or not at all.
  const Size player{474, 355};
  const struct {
    const char* name;
    Point proposed, snapped;
  } cases[] = {
      {"right edge 5 short of the screen's", {545, 300}, {550, 300}},
      {"right edge 9 beyond the screen's", {559, 300}, {550, 300}},
      {"right edge 10 beyond stays", {560, 300}, {560, 300}},
      {"x plus the height near the right edge stays", {670, 300}, {670, 300}},
      {"bottom edge 8 short of the screen's", {300, 405}, {300, 413}},
      {"bottom edge 9 below the screen's", {300, 422}, {300, 413}},
      {"bottom edge 10 short stays", {300, 403}, {300, 403}},
      {"y plus the width near the bottom edge stays", {300, 290}, {300, 290}},
      {"both far edges", {548, 410}, {550, 413}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(player::SnapToScreen(c.proposed, player, kScreen)), Show(c.snapped)) << c.name;
  }
}

// With size 1020 x 760 the far targets are x 4 and y 8, both within reach of {5, 5}, yet the
// result is {0, 0}.
TEST(Snapping, NearEdgeTestComesBeforeTheFarOne) {
  // Both bands hold: the near edge wins.
  EXPECT_EQ(player::SnapToScreen({5, 5}, {1020, 760}, kScreen), (Point{0, 0}));
  // A maximised window's frame outside the screen.
  EXPECT_EQ(player::SnapToScreen({-4, -4}, {1032, 776}, kScreen), (Point{0, 0}));
}

// The relations run in sequence on the point already moved. For example, right edge 195 + 100 =
// 295 is 5 short of the other's left edge 300, so x becomes 200, and then the tops align from 50
// to 40. A gap of 11 leaves the point alone.
TEST(Snapping, EdgeRelationsInTheirOrder) {
  const struct {
    const char* name;
    Point proposed;
    Size size;
    Rect other;
    Point snapped;
  } cases[] = {
      {"side by side, tops follow", {195, 50}, {100, 80}, {300, 40, 200, 100}, {200, 40}},
      {"gap of 11 is too far", {189, 50}, {100, 80}, {300, 40, 200, 100}, {189, 50}},
      {"a later relation sees the earlier result", {303, 405}, {200, 80}, {300, 300, 200, 100}, {300, 400}},
      {"bottom edge onto top edge", {0, 45}, {100, 50}, {0, 100, 100, 100}, {0, 50}},
      {"corner contact counts", {0, 0}, {100, 100}, {105, 100, 50, 50}, {5, 0}},
      {"5 pixels off an edge come back", {205, 50}, {100, 80}, {300, 40, 200, 100}, {200, 40}},
      {"later relations override earlier ones", {94, 0}, {5, 10}, {100, 0, 5, 100}, {100, -10}},
      {"left edge onto right edge", {508, 60}, {100, 50}, {300, 40, 200, 100}, {500, 60}},
      {"top edge onto bottom edge", {350, 145}, {50, 50}, {300, 40, 200, 100}, {350, 140}},
      {"no overlap on the other axis", {195, 200}, {100, 80}, {300, 40, 200, 100}, {195, 200}},
      {"no bottom-to-bottom relation", {350, 65}, {50, 80}, {300, 40, 200, 100}, {350, 65}},
      {"far away", {900, 600}, {50, 50}, {300, 40, 200, 100}, {900, 600}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(player::SnapToWindow(c.proposed, c.size, c.other)), Show(c.snapped)) << c.name;
  }
}

// Against a bar of 100 x 50 a gap of 10 counts as touching and 11 does not. Overlapping without
// any edge near another edge is not a touch.
TEST(Snapping, TouchByAnyRelation) {
  const Rect bar{0, 0, 100, 50};
  const struct {
    const char* name;
    Rect other;
    bool touches;
  } cases[] = {
      {"corner 10 to the right at the bottom edge", {110, 50, 40, 40}, true},
      {"11 to the right", {111, 50, 40, 40}, false},
      {"11 below the bottom edge", {110, 61, 40, 40}, false},
      {"10 below, left edge in line with the right edge", {100, 60, 40, 40}, true},
      {"overlapping with no edge near another", {50, 20, 100, 100}, false},
      {"far", {500, 500, 10, 10}, false},
      {"above with a gap of 10", {0, -50, 100, 40}, true},
      {"left with a gap of 11", {-51, 0, 40, 40}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(player::WindowsTouch(bar, c.other), c.touches) << c.name;
  }
}

// The grid holds 10 * 8 * 4 * 4 = 1280 rectangles, and every ordered pair is checked both ways.
// Sizes include 0 and 1.
TEST(Snapping, TouchIsSymmetric) {
  std::vector<Rect> rects;
  const std::int32_t lefts[] = {-30, -11, -10, 0, 10, 11, 39, 40, 50, 61};
  const std::int32_t tops[] = {-25, -10, 0, 9, 10, 11, 60, 61};
  const std::int32_t sizes[] = {0, 1, 29, 40};
  for (auto l : lefts)
    for (auto t : tops)
      for (auto w : sizes)
        for (auto h : sizes) rects.push_back({l, t, w, h});
  bool sawTouch = false, sawApart = false;
  for (const Rect& a : rects) {
    for (const Rect& b : rects) {
      const bool ab = player::WindowsTouch(a, b);
      ASSERT_EQ(ab, player::WindowsTouch(b, a))
          << a.Left << "," << a.Top << " " << a.Width << "x" << a.Height << " vs " << b.Left << ","
          << b.Top << " " << b.Width << "x" << b.Height;
      (ab ? sawTouch : sawApart) = true;
    }
  }
  // Both outcomes must occur, so the grid cannot pass symmetry by being all touching or all apart.
  EXPECT_TRUE(sawTouch);
  EXPECT_TRUE(sawApart);
}

// INT32_MAX - 4 plus a width of 10 and any difference against INT32_MIN exceed 32 bits; the
// expected results are no touch and no movement.
TEST(Snapping, FarCoordinatesDoNotWrapAround) {
  const Rect nearMax{INT32_MAX - 4, 0, 10, 10};
  const Rect atMin{INT32_MIN, 0, 10, 10};
  EXPECT_FALSE(player::WindowsTouch(nearMax, atMin));
  EXPECT_FALSE(player::WindowsTouch(atMin, nearMax));
  EXPECT_EQ(player::SnapToWindow({INT32_MAX - 4, 0}, {10, 10}, atMin), (Point{INT32_MAX - 4, 0}));
  EXPECT_EQ(player::SnapToScreen({INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX}, kScreen),
            (Point{INT32_MAX, INT32_MAX}));
}
