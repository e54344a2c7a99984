/*
 * Tests the line saver's walk helpers: the jitter that moves both points of a line, the pen width
 * and colour of each segment, the box around the window that ends a walk, and the burst that draws
 * segments and restarts at the centre. A scripted random source stands in for the generator, so
 * each draw and the range each call asks for can be checked in order. The real clock-seeded
 * generator is only sampled for its ranges and spread.
 */
#include "LineWalk.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

using namespace linesaver;

namespace {

// Hands out scripted draws and records what was asked; a draw outside 0..n-1 (or
// anything but 0 for n = 0) or a missing one fails the test.
class TScriptedRandom final : public TRandomSource {
public:
  // Draws are handed out front first, in the order the code under test calls Random.
  explicit TScriptedRandom(std::deque<std::int32_t> draws) : FDraws(std::move(draws)) {}
  // Asked records every requested range, even when no draw is left, so a test can compare the
  // exact sequence of calls. A missing draw returns 0 after the failure so the walk can still
  // finish.
  std::int32_t Random(std::int32_t n) override {
    Asked.push_back(n);
    if (FDraws.empty()) {
      ADD_FAILURE() << "no scripted draw left for Random(" << n << ")";
      return 0;
    }
    const std::int32_t v = FDraws.front();
    FDraws.pop_front();
    // For n of zero or below only 0 is accepted, which is what the real generator returns for such
    // a range, as the last test here checks.
    EXPECT_TRUE(n <= 0 ? v == 0 : (v >= 0 && v < n)) << "draw " << v << " for Random(" << n << ")";
    return v;
  }
  // True once every scripted draw was used, so a test can tell that the code asked for no fewer
  // draws than scripted.
  bool Exhausted() const { return FDraws.empty(); }
  std::vector<std::int32_t> Asked;

private:
  std::deque<std::int32_t> FDraws;
};

// Red goes in the low byte, then green, then blue.
std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

} // namespace

TEST(LineWalk, JitterStepBoundsPerWindowSize) {
  struct Case {
    std::int32_t width, height, sx, sy;
  };
  const Case cases[] = {{1024, 768, 12, 9}, {152, 112, 1, 1}, {1920, 1080, 22, 12}, {83, 83, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(JitterStep(c.width), c.sx);
    EXPECT_EQ(JitterStep(c.height), c.sy);
    // Largest step forward on both axes: the added value is drawn first.
    TScriptedRandom up({c.sx, 0, c.sy, 0});
    TLinePoint p{100, 200};
    // Each axis takes two draws from Random(step + 1). The first is added and the second
    // subtracted, so the offset spans -step..step. At 1024 x 768 the draws 12, 0, 9, 0 move (100,
    // 200) to (112, 209).
    JitterPoint(p, c.width, c.height, up);
    EXPECT_EQ(p, (TLinePoint{100 + c.sx, 200 + c.sy}));
    EXPECT_EQ(up.Asked, (std::vector<std::int32_t>{c.sx + 1, c.sx + 1, c.sy + 1, c.sy + 1}));
    // Largest step back.
    TScriptedRandom down({0, c.sx, 0, c.sy, 0, c.sx, 0, c.sy});
    // Two calls are needed because p still holds the forward step: the draws 0, sx subtract sx
    // twice, taking 100 + sx to 100 - sx.
    JitterPoint(p, c.width, c.height, down);
    JitterPoint(p, c.width, c.height, down);
    EXPECT_EQ(p, (TLinePoint{100 - c.sx, 200 - c.sy}));
  }
}

TEST(LineWalk, JitterStepsOfTheProgramsGeneratorStayInBounds) {
  TClockRandom random;
  random.Randomize();
  std::set<std::int32_t> dx, dy;
  // With 20000 points every offset should appear: -12..12 is 25 values and -9..9 is 19 values.
  for (int i = 0; i < 20000; ++i) {
    TLinePoint p{0, 0};
    JitterPoint(p, 1024, 768, random);
    dx.insert(p.X);
    dy.insert(p.Y);
  }
  EXPECT_EQ(*dx.begin(), -12);
  EXPECT_EQ(*dx.rbegin(), 12);
  EXPECT_EQ(dx.size(), 25u);
  EXPECT_EQ(*dy.begin(), -9);
  EXPECT_EQ(*dy.rbegin(), 9);
  EXPECT_EQ(dy.size(), 19u);
}

TEST(LineWalk, PenWidthsPerWindowWidth) {
  struct Case {
    std::int32_t width, asked, narrowest, widest;
  };
  // In these cases the pen width is 2 plus the draw, and the range asked for is listed as asked.
  // Widths up to 249 ask for Random(0), so the pen width stays 2.
  const Case cases[] = {{1024, 4, 2, 5}, {1920, 7, 2, 8}, {500, 2, 2, 3}, {250, 1, 2, 2},
                        {249, 0, 2, 2},  {152, 0, 2, 2},  {1, 0, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width);
    TScriptedRandom low({0});
    EXPECT_EQ(LinePenWidth(c.width, low), c.narrowest);
    EXPECT_EQ(low.Asked, std::vector<std::int32_t>{c.asked});
    TScriptedRandom high({c.asked > 0 ? c.asked - 1 : 0});
    EXPECT_EQ(LinePenWidth(c.width, high), c.widest);
  }
  TClockRandom random;
  random.Randomize();
  std::set<std::int32_t> seen, narrow;
  for (int i = 0; i < 2000; ++i) {
    // Width 1024 asks for Random(4), so over 2000 calls all of the widths 2..5 should appear.
    seen.insert(LinePenWidth(1024, random));
    narrow.insert(LinePenWidth(152, random));
  }
  EXPECT_EQ(seen, (std::set<std::int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(narrow, std::set<std::int32_t>{2});
}

TEST(LineWalk, PointsOutsideOnAndOneBeyondEachBound) {
  // 1024 x 768: the box reaches 102 pixels beyond the left and right edges, 76 beyond top and bottom.
  struct Case {
    TLinePoint p;
    bool outside;
  };
  // The bound itself is inside and one beyond it is outside. Either point being outside is enough.
  const Case cases[] = {
      {{-102, 384}, false}, {{-103, 384}, true}, {{1126, 384}, false}, {{1127, 384}, true},
      {{512, -76}, false},  {{512, -77}, true},  {{512, 844}, false},  {{512, 845}, true},
      {{-102, -76}, false}, {{1126, 844}, false}, {{512, 384}, false},
  };
  const TLinePoint centre{512, 384};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.X << ", " << c.p.Y << ")");
    EXPECT_EQ(PointsOutside(c.p, centre, 1024, 768), c.outside) << "as the first point";
    EXPECT_EQ(PointsOutside(centre, c.p, 1024, 768), c.outside) << "as the second point";
  }
  // The preview's margins: 15 and 11.
  EXPECT_FALSE(PointsOutside({-15, -11}, {167, 123}, 152, 112));
  // For 152 x 112, an x below -15 or a y above 112 + 11 = 123 is outside.
  EXPECT_TRUE(PointsOutside({-16, 0}, {0, 0}, 152, 112));
  EXPECT_TRUE(PointsOutside({0, 0}, {0, 124}, 152, 112));
}

TEST(LineWalk, LineColoursAreTheFamilyDarkenedByTheDraw) {
  struct Case {
    std::int32_t colorIndex, k;
    std::uint32_t color;
  };
  // Only colorIndex mod 16 matters, as 10, 26 and 16*13+9 show. With k = 7, family 10's (39, 191,
  // 13) is scaled by 1 - 7/21 = 2/3 to 26, 127.33 and 8.67, which rounds to (26, 127, 9).
  const Case cases[] = {
      {10, 7, Rgb(26, 127, 9)},     {0, 1, Rgb(240, 166, 8)},    {9, 8, Rgb(158, 158, 158)},
      {10, 0, Rgb(39, 191, 13)},    {26, 7, Rgb(26, 127, 9)},    {16 * 13 + 9, 8, Rgb(158, 158, 158)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.colorIndex << ", k " << c.k);
    TScriptedRandom random({c.k});
    EXPECT_EQ(PickLineColor(c.colorIndex, random), c.color);
    EXPECT_EQ(random.Asked, std::vector<std::int32_t>{9});
  }
  // Every family and factor against the floating-point rule, rounded to nearest.
  for (int family = 0; family < 16; ++family)
    for (int k = 0; k < 9; ++k) {
      const double f = 1.0 - k / 21.0;
      const TLineRgb& c = LinePalette[static_cast<std::size_t>(family)];
      auto round = [f](int v) { return static_cast<std::uint32_t>(v * f + 0.5); };
      EXPECT_EQ(DarkenedColor(family, k), Rgb(round(c.R), round(c.G), round(c.B))) << family << " " << k;
    }
}

TEST(LineWalk, RestartFamiliesFollowRandom211Mod16) {
  std::map<int, int> count;
  for (std::int32_t v = 0; v < 211; ++v) {
    TScriptedRandom random({v});
    const std::int32_t index = RestartColorIndex(random);
    EXPECT_EQ(random.Asked, std::vector<std::int32_t>{211});
    // 211 = 13 * 16 + 3, so the draws 0..210 give families 0, 1 and 2 fourteen times each and the
    // other families thirteen times.
    ++count[ColorFamily(index)];
  }
  ASSERT_EQ(count.size(), 16u);
  for (const auto& [family, n] : count) EXPECT_EQ(n, family <= 2 ? 14 : 13) << "family " << family;
  EXPECT_EQ(FirstColorIndex, 10);
}

TEST(LineWalk, BurstDrawsItsSegmentsAndKeepsAWalkInsideTheBox) {
  // 152 x 112: steps of one pixel, pen width 2, box margins 15 and 11.
  std::deque<std::int32_t> draws{20}; // 21 + 20 = 41 segments
  // Each segment uses ten draws: A's x pair, A's y pair, B's x pair and B's y pair (each pair
  // added, then subtracted), then the colour factor, then the pen-width draw. The first draw sets
  // the segment count to 21 plus its value.
  for (int i = 0; i < 41; ++i) {
    // point A one step right and down, point B one step left, colour k = i mod 9, width draw 0
    for (std::int32_t d : {1, 0, 1, 0, 0, 1, 0, 0, i % 9, 0}) draws.push_back(d);
  }
  TScriptedRandom random(draws);
  TLinePoint a = WalkCentre(152, 112), b = a;
  EXPECT_EQ(a, (TLinePoint{76, 56}));
  std::int32_t colorIndex = FirstColorIndex;
  std::vector<TLineSegment> drawn;
  WalkBurst(a, b, colorIndex, 152, 112, random, [&](const TLineSegment& s) { drawn.push_back(s); });
  ASSERT_EQ(drawn.size(), 41u);
  EXPECT_TRUE(random.Exhausted());
  // After n segments A has moved by (n, n) and B by (-n, 0). Segments are reported after the
  // jitter, so the first one runs from (77, 57) to (75, 56).
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i) + 1;
    EXPECT_EQ(drawn[i].From, (TLinePoint{76 + n, 56 + n}));
    EXPECT_EQ(drawn[i].To, (TLinePoint{76 - n, 56}));
    EXPECT_EQ(drawn[i].Color, DarkenedColor(10, static_cast<std::int32_t>(i % 9)));
    EXPECT_EQ(drawn[i].PenWidth, 2);
  }
  EXPECT_EQ(colorIndex, 10) << "no restart inside the box";
  // These are 76 + 41 and 56 + 41. The box reaches x 167 and y 123, so the walk never left it.
  EXPECT_EQ(a, (TLinePoint{117, 97}));
}

TEST(LineWalk, BurstRestartsAtTheCentreOncePastTheBound) {
  struct Case {
    std::int32_t startX, stepDraw;
    bool restarts;
  };
  // 1024 x 768: the right bound is 1126; the last segment of the burst ends on it or one beyond.
  const Case cases[] = {{1126, 0, false}, {1125, 1, false}, {1126, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startX << ", step " << c.stepDraw);
    std::deque<std::int32_t> draws{0}; // 21 segments
    for (int i = 0; i < 21; ++i) {
      const bool last = i == 20;
      // Only the last segment moves A, by the step draw on x. The colour factor is 3, and width
      // draw 1 gives pen width 3 at width 1024.
      for (std::int32_t d : {last ? c.stepDraw : 0, 0, 0, 0, 0, 0, 0, 0, 3, 1}) draws.push_back(d);
    }
    // A restart takes one more draw, from Random(211), and that draw becomes the new colour index.
    if (c.restarts) draws.push_back(200);
    TScriptedRandom random(draws);
    TLinePoint a{c.startX, 384}, b{512, 384};
    std::int32_t colorIndex = FirstColorIndex;
    int segments = 0;
    WalkBurst(a, b, colorIndex, 1024, 768, random, [&](const TLineSegment& s) {
      ++segments;
      EXPECT_EQ(s.PenWidth, 3);
    });
    EXPECT_EQ(segments, 21);
    EXPECT_TRUE(random.Exhausted());
    if (c.restarts) {
      // 1126 + 1 = 1127 lies beyond the bound, so both points return to the centre. The cases 1126
      // + 0 and 1125 + 1 end on the bound and do not restart.
      EXPECT_EQ(a, (TLinePoint{512, 384}));
      EXPECT_EQ(b, a);
      EXPECT_EQ(colorIndex, 200);
      EXPECT_EQ(random.Asked.back(), 211);
    } else {
      EXPECT_EQ(a.X, c.startX + c.stepDraw);
      EXPECT_EQ(colorIndex, 10);
    }
  }
}

TEST(LineWalk, ProgramsGeneratorIsUniformAndZeroForAnEmptyRange) {
  TClockRandom random;
  random.Randomize();
  EXPECT_EQ(random.Random(0), 0);
  EXPECT_EQ(random.Random(-3), 0);
  std::vector<int> count(21, 0);
  for (int i = 0; i < 21000; ++i) {
    const std::int32_t v = random.Random(21);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 21);
    ++count[static_cast<std::size_t>(v)];
  }
  // About 1000 per value is expected. The 700 floor allows for chance but still catches a value
  // that is skipped or rarely drawn.
  for (int c : count) EXPECT_GT(c, 700);
}
