#include "PhotoLayout.h"
#include "PhotoScale.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace photosaver;

TEST(PhotoLayout, PhotoRectangleForTheScalingExamples) {
  using F = TPhotoFit;
  struct Case {
    int cellW, cellH, photoW, photoH;
    TPhotoFit fit; // the size attribute that the saver writes for this window and photo
    TPhotoRect rect;
  } cases[] = {
      {1024, 768, 1024, 768, F::FullWidth, {0, 0, 1024, 768}},
      {1280, 1024, 1024, 768, F::FullWidth, {0, 32, 1280, 960}},
      {1600, 900, 1024, 768, F::FullHeight, {200, 0, 1200, 900}},
      {1024, 768, 16, 13, F::FullHeight, {39, 0, 945, 768}},
      {1024, 768, 1024, 293, F::FullWidth, {0, 237, 1024, 293}},
      {152, 112, 1024, 768, F::FullHeight, {1, 0, 149, 112}},
      // A size attribute that makes the photo larger than its cell: top left, cut off.
      {1024, 768, 1024, 293, F::FullHeight, {0, 0, 2684, 768}},
      {0, 768, 1024, 768, F::FullWidth, {0, 0, 0, 0}},
      {1024, 768, 0, 768, F::FullWidth, {0, 0, 0, 0}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(PhotoRectInCell(c.cellW, c.cellH, c.photoW, c.photoH, c.fit), c.rect)
        << c.cellW << "x" << c.cellH << " photo " << c.photoW << "x" << c.photoH;
    // The first six are the saver's own scaling examples: its size attribute says the same.
    if (i < 6) {
      EXPECT_EQ(SizeAttribute(c.cellW, c.cellH, c.photoW, c.photoH),
                c.fit == F::FullHeight ? "height=\"100%\"" : "width=\"100%\"");
    }
  }
}

namespace {

struct Frame {
  int w, h;
  std::vector<std::uint32_t> px;
  Frame(int w_, int h_, std::uint32_t fill) : w(w_), h(h_), px(static_cast<std::size_t>(w_ * h_), fill) {}
  std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

} // namespace

TEST(PhotoScale, ShrinkingAveragesInsteadOfPickingPixels) {
  // A one-pixel checkerboard shrunk four times is an even grey, not black or white.
  constexpr int n = 64;
  std::vector<std::uint8_t> bgr(n * n * 3);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      for (int c = 0; c < 3; ++c) bgr[static_cast<std::size_t>((y * n + x) * 3 + c)] = ((x + y) % 2) ? 255 : 0;
  Frame f(16, 16, 0xABCDEF);
  DrawPhotoScaled({n, n, bgr}, {0, 0, 16, 16}, {0, 0, 16, 16}, f.px.data(), f.w, f.h);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      EXPECT_NEAR(Blue(f.At(x, y)), 128, 12) << x << "," << y;
      EXPECT_EQ(f.At(x, y) & 0xFF, (f.At(x, y) >> 16) & 0xFF); // grey stays grey
    }
}

TEST(PhotoScale, EnlargingGivesASmoothRampAndKeepsColours) {
  // Two pixels, black and white (blue channel), become a ramp without steps back.
  const std::vector<std::uint8_t> bgr = {0, 10, 20, 255, 10, 20};
  Frame f(100, 3, 0);
  DrawPhotoScaled({2, 1, bgr}, {0, 0, 100, 3}, {0, 0, 100, 3}, f.px.data(), f.w, f.h);
  EXPECT_LE(Blue(f.At(0, 1)), 2);
  EXPECT_GE(Blue(f.At(99, 1)), 253);
  for (int x = 1; x < 100; ++x) EXPECT_GE(Blue(f.At(x, 1)), Blue(f.At(x - 1, 1)));
  EXPECT_GT(Blue(f.At(50, 1)), 100);
  EXPECT_LT(Blue(f.At(50, 1)), 155);
  EXPECT_EQ(f.At(50, 1) >> 8, 0x140Au); // red 20, green 10 wherever the ramp is
}

TEST(PhotoScale, WritesOnlyInsideTheClipAndTheFrame) {
  const std::vector<std::uint8_t> bgr(4 * 4 * 3, 200);
  Frame f(10, 8, 0x123456);
  // The photo reaches beyond the frame on the left and the clip ends at x 6.
  DrawPhotoScaled({4, 4, bgr}, {-3, 2, 12, 12}, {0, 0, 6, 8}, f.px.data(), f.w, f.h);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const bool inside = x < 6 && y >= 2;
      EXPECT_EQ(f.At(x, y), inside ? 0xC8C8C8u : 0x123456u) << x << "," << y;
    }
}
