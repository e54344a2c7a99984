/*
 * Tests the page transitions. TransitionMask gives one byte per pixel, row by row, from 0 (old
 * page) to 255 (new page) for a kind, a time from 0 to 1, a size and a random seed.
 * TTransition::ComposeRows mixes two frames through that mask for a band of rows. ChooseTransition
 * maps a page-exit element and a random draw to a kind and duration. TransitionName labels
 * failures. Tests cover the mask at fixed times, growth over time, row-band composition, the
 * choice, and degenerate sizes.
 */
#include "Transitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace photosaver;

namespace {

// Both are multiples of 10, so the 10 x 10 blocks of the dispersion check tile the frame.
constexpr int kW = 80, kH = 60;

struct Point {
  int x, y;
};

enum class Pattern { Shape, Dispersed, WholeRows, WholeColumns, Even };

struct Case {
  TTransitionKind kind;
  double shareLo, shareHi;          // of the new page at half time
  std::vector<Point> newAt, oldAt;  // pixels that show the new or still the old page then
  // Shape means only the listed sample pixels and the share are checked.
  Pattern pattern = Pattern::Shape;
};

// Fraction of the new page: the mask sum over 255 times the pixel count. All 255 gives 1.0, and
// all 127 or 128 gives about 0.5.
double Share(const std::vector<std::uint8_t>& mask) {
  return std::accumulate(mask.begin(), mask.end(), 0.0) / (255.0 * static_cast<double>(mask.size()));
}

// Row-major index y * kW + x, valid only for masks of kW width.
std::uint8_t At(const std::vector<std::uint8_t>& mask, Point p) { return mask[static_cast<std::size_t>(p.y) * kW + p.x]; }

const std::vector<Case>& Cases() {
  using K = TTransitionKind;
  // Example: WipeRight at half time shows columns 0 to 39 new and 40 to 79 old, which is 40 of 80
  // columns, a share of 0.5.
  static const std::vector<Case> cases = {
      {K::BoxIn, 0.75, 0.75, {{0, 0}, {79, 59}, {10, 30}, {40, 5}}, {{40, 30}, {25, 20}, {55, 40}}},
      {K::BoxOut, 0.25, 0.25, {{40, 30}, {25, 20}, {55, 40}}, {{0, 0}, {79, 59}, {10, 30}, {40, 5}}},
      {K::CircleIn, 0.58, 0.60, {{0, 0}, {79, 0}, {0, 59}, {79, 59}}, {{40, 30}, {60, 30}, {40, 50}}},
      {K::CircleOut, 0.40, 0.42, {{40, 30}, {60, 30}, {40, 50}}, {{0, 0}, {79, 0}, {0, 59}, {79, 59}}},
      {K::WipeUp, 0.5, 0.5, {{0, 59}, {79, 30}}, {{0, 0}, {79, 29}}},
      {K::WipeDown, 0.5, 0.5, {{0, 0}, {79, 29}}, {{0, 59}, {79, 30}}},
      {K::WipeRight, 0.5, 0.5, {{0, 0}, {39, 59}}, {{40, 0}, {79, 59}}},
      {K::WipeLeft, 0.5, 0.5, {{40, 0}, {79, 59}}, {{0, 0}, {39, 59}}},
      {K::VerticalBlinds, 0.5, 0.5, {{0, 30}, {3, 30}, {8, 0}, {75, 59}}, {{4, 30}, {7, 30}, {12, 0}, {79, 59}}},
      {K::HorizontalBlinds, 0.5, 0.5, {{40, 0}, {40, 2}, {0, 6}, {79, 56}}, {{40, 3}, {40, 5}, {0, 9}, {79, 59}}},
      {K::CheckerboardAcross, 0.5, 0.5, {{0, 0}, {10, 4}, {5, 5}, {9, 9}}, {{5, 0}, {0, 5}, {14, 9}, {4, 9}}},
      {K::CheckerboardDown, 0.5, 0.5, {{0, 0}, {4, 4}, {5, 5}, {9, 9}}, {{5, 0}, {0, 5}, {9, 4}, {4, 9}}},
      {K::RandomDissolve, 0.45, 0.55, {}, {}, Pattern::Dispersed},
      {K::SplitVerticalIn, 0.5, 0.5, {{0, 30}, {19, 0}, {60, 59}, {79, 30}}, {{20, 30}, {40, 0}, {59, 59}}},
      {K::SplitVerticalOut, 0.5, 0.5, {{20, 30}, {40, 0}, {59, 59}}, {{0, 30}, {19, 0}, {60, 59}, {79, 30}}},
      {K::SplitHorizontalIn, 0.5, 0.5, {{40, 0}, {0, 14}, {79, 45}, {40, 59}}, {{40, 15}, {0, 30}, {79, 44}}},
      {K::SplitHorizontalOut, 0.5, 0.5, {{40, 15}, {0, 30}, {79, 44}}, {{40, 0}, {0, 14}, {79, 45}, {40, 59}}},
      {K::StripsLeftDown, 0.48, 0.52, {{79, 0}, {70, 10}, {79, 50}}, {{0, 59}, {10, 50}, {0, 30}}},
      {K::StripsLeftUp, 0.48, 0.52, {{79, 59}, {70, 50}, {79, 10}}, {{0, 0}, {10, 10}, {0, 30}}},
      {K::StripsRightDown, 0.48, 0.52, {{0, 0}, {10, 10}, {0, 50}}, {{79, 59}, {70, 50}, {79, 30}}},
      {K::StripsRightUp, 0.48, 0.52, {{0, 59}, {10, 50}, {0, 10}}, {{79, 0}, {70, 10}, {79, 30}}},
      {K::RandomBarsHorizontal, 0.5, 0.5, {}, {}, Pattern::WholeRows},
      {K::RandomBarsVertical, 0.5, 0.5, {}, {}, Pattern::WholeColumns},
      {K::Fade, 0.49, 0.51, {}, {}, Pattern::Even},
  };
  return cases;
}

} // namespace

TEST(Transitions, MaskAtStartHalfTimeAndEndForEveryKind) {
  // One row per kind up to Fade. The rows carry their kind, so the check reads the row's kind
  // rather than its position.
  ASSERT_EQ(Cases().size(), static_cast<std::size_t>(TTransitionKind::Fade) + 1);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(TransitionName(c.kind));
    // A fixed seed of 7 makes the random kinds give the same mask on every run.
    const auto start = TransitionMask(c.kind, 0.0, kW, kH, 7);
    const auto half = TransitionMask(c.kind, 0.5, kW, kH, 7);
    const auto end = TransitionMask(c.kind, 1.0, kW, kH, 7);
    // The ends must be exact: fully old at 0.0 and fully new at 1.0.
    EXPECT_EQ(Share(start), 0.0);
    EXPECT_EQ(Share(end), 1.0);
    const double share = Share(half);
    // The 1e-9 slack absorbs floating rounding in Share, so exact bounds such as 0.5 can be used.
    EXPECT_GE(share, c.shareLo - 1e-9);
    EXPECT_LE(share, c.shareHi + 1e-9);
    for (Point p : c.newAt) EXPECT_EQ(At(half, p), 255) << p.x << "," << p.y;
    for (Point p : c.oldAt) EXPECT_EQ(At(half, p), 0) << p.x << "," << p.y;
    switch (c.pattern) {
    case Pattern::Shape: break;
    case Pattern::Dispersed: // every 10 x 10 block holds both pages
      for (int by = 0; by < kH; by += 10)
        for (int bx = 0; bx < kW; bx += 10) {
          int changed = 0;
          for (int y = by; y < by + 10; ++y)
            for (int x = bx; x < bx + 10; ++x) changed += At(half, {x, y}) == 255;
          // Each block has 100 pixels. Between 16 and 84 changed pixels means neither page fills a
          // block, so the dissolve is spread across the frame rather than clumped.
          EXPECT_GT(changed, 15) << bx << "," << by;
          EXPECT_LT(changed, 85) << bx << "," << by;
        }
      break;
    case Pattern::WholeRows:
      for (int y = 0; y < kH; ++y)
        for (int x = 1; x < kW; ++x) ASSERT_EQ(At(half, {x, y}), At(half, {0, y})) << x << "," << y;
      break;
    case Pattern::WholeColumns:
      for (int y = 1; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(At(half, {x, y}), At(half, {x, 0})) << x << "," << y;
      break;
    case Pattern::Even:
      // Half of 255 is 127.5, so either rounding is accepted, and every pixel must take it.
      for (auto v : half) ASSERT_TRUE(v == 127 || v == 128) << int(v);
      break;
    }
  }
}

// Covers the kinds below kRevealTransitionCount over 20 steps of 0.05 on an odd 37 x 23 frame: no
// pixel's value may fall from one step to the next.
TEST(Transitions, RevealedPixelsStayRevealed) {
  for (int k = 0; k < kRevealTransitionCount; ++k) {
    const auto kind = static_cast<TTransitionKind>(k);
    SCOPED_TRACE(TransitionName(kind));
    auto before = TransitionMask(kind, 0.0, 37, 23, 3);
    for (int step = 1; step <= 20; ++step) {
      const auto now = TransitionMask(kind, step / 20.0, 37, 23, 3);
      for (std::size_t i = 0; i < now.size(); ++i) ASSERT_GE(now[i], before[i]) << "step " << step << " pixel " << i;
      before = now;
    }
  }
}

TEST(Transitions, RowStripsComposeTheSameFrameAsAWholeFrame) {
  constexpr int w = 50, h = 31;
  std::vector<std::uint32_t> oldFrame(w * h), newFrame(w * h);
  for (std::size_t i = 0; i < oldFrame.size(); ++i) {
    // Two different integer formulas fill the frames with varied 24-bit colours, so the old and
    // new frames differ at most pixels.
    oldFrame[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    newFrame[i] = static_cast<std::uint32_t>(i * 40503u + 17) & 0xFFFFFF;
  }
  for (int k = 0; k <= static_cast<int>(TTransitionKind::Fade); ++k) {
    // Time 0.37 and seed 99 avoid the symmetric midpoint.
    const TTransition t(static_cast<TTransitionKind>(k), w, h, 99);
    std::vector<std::uint32_t> whole(w * h), strips(w * h);
    t.ComposeRows(0.37, oldFrame.data(), newFrame.data(), whole.data(), 0, h);
    // The output pointer is offset by y * w while y is passed as the first row, so each band lands
    // where a whole-frame call would put it.
    for (int y = 0; y < h; y += 8) t.ComposeRows(0.37, oldFrame.data(), newFrame.data(), strips.data() + y * w, y, y + 8);
    EXPECT_EQ(whole, strips) << TransitionName(t.Kind());
    // Every pixel is the old or the new one (the fade blends channel by channel).
    if (t.Kind() != TTransitionKind::Fade) {
      for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_TRUE(whole[i] == oldFrame[i] || whole[i] == newFrame[i]);
    }
  }
}

// Transition indexes 0 to 22 name a kind directly, and 23 takes it from the draw: 12 gives
// RandomDissolve, and 45 gives RandomBarsVertical as 45 mod 23 is 22. Blend gives Fade whatever
// the draw. An index outside 0 to 23, a zero duration or filter None gives no transition.
TEST(Transitions, ChoiceFromThePageExitElement) {
  using F = TPageExitFilter;
  struct Case {
    TPageExit exit;
    std::uint32_t draw;
    bool plays;
    TTransitionKind kind;
  } cases[] = {
      {{F::Reveal, 0, 3}, 0, true, TTransitionKind::BoxIn},
      {{F::Reveal, 7, 3}, 0, true, TTransitionKind::WipeLeft},
      {{F::Reveal, 22, 3}, 5, true, TTransitionKind::RandomBarsVertical},
      {{F::Reveal, 23, 3}, 0, true, TTransitionKind::BoxIn},
      {{F::Reveal, 23, 3}, 12, true, TTransitionKind::RandomDissolve},
      {{F::Reveal, 23, 3}, 23 + 22, true, TTransitionKind::RandomBarsVertical},
      {{F::Blend, 0, 3}, 4, true, TTransitionKind::Fade},
      {{F::Reveal, -1, 3}, 0, false, {}},
      {{F::Reveal, 24, 3}, 0, false, {}},
      {{F::Reveal, 99, 3}, 0, false, {}},
      {{F::Reveal, 5, 0}, 0, false, {}},
      {{F::Blend, 0, 0}, 0, false, {}},
      {{F::None, 0, 3}, 0, false, {}},
  };
  for (const auto& c : cases) {
    const auto choice = ChooseTransition(c.exit, c.draw);
    ASSERT_EQ(choice.has_value(), c.plays) << c.exit.Transition;
    if (choice) {
      EXPECT_EQ(choice->Kind, c.kind) << c.exit.Transition;
      // The duration passes through from the exit element unchanged.
      EXPECT_DOUBLE_EQ(choice->Duration, c.exit.Duration);
    }
  }
}

// Sizes include a zero width or height, where the mask must be empty and all_of holds trivially,
// as well as single rows, single columns and odd sizes.
TEST(Transitions, EveryKindOnTinyAndOddFrames) {
  const std::pair<int, int> sizes[] = {{1, 1}, {0, 5}, {5, 0}, {1, 300}, {300, 1}, {3, 2}, {17, 301}};
  for (int k = 0; k <= static_cast<int>(TTransitionKind::Fade); ++k) {
    const auto kind = static_cast<TTransitionKind>(k);
    for (const auto& [w, h] : sizes) {
      const auto start = TransitionMask(kind, 0.0, w, h, 1), end = TransitionMask(kind, 1.0, w, h, 1);
      ASSERT_EQ(start.size(), static_cast<std::size_t>(w * h));
      EXPECT_TRUE(std::all_of(start.begin(), start.end(), [](auto v) { return v == 0; })) << TransitionName(kind) << " " << w << "x" << h;
      EXPECT_TRUE(std::all_of(end.begin(), end.end(), [](auto v) { return v == 255; })) << TransitionName(kind) << " " << w << "x" << h;
    }
  }
}
