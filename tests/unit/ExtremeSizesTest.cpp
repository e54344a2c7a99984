// Sizes and places far outside any screen, down to the ends of int: the photo scaler
// writes only inside its frame and clip, the layout and the slide page keep their sizes
// without wrapping around.
#include "PageReader.h"
#include "PhotoLayout.h"
#include "PhotoScale.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kUntouched = 0xFFFFFFFFu; // no colour the scaler writes
constexpr std::uint32_t kColour = 0x123456u;      // a photo of one colour scales to itself
constexpr std::size_t kGuard = 256, kRoom = 64;   // pixels around and of the frame

// A rectangle to scale the photo into, a clip, and the frame's size, all in frame pixels; any of
// them may be negative or at the ends of int.
struct DrawCase {
  TPhotoRect rect, clip;
  int frameWidth, frameHeight;
};

// Draws into a frame surrounded by guards and checks every pixel of the buffer: written
// exactly where rect, clip and frame meet, and nowhere else.
void ExpectDrawnInsideOnly(const DrawCase& c, int photoWidth = 3, int photoHeight = 2) {
  SCOPED_TRACE(testing::Message() << "rect " << c.rect.Left << "," << c.rect.Top << " " << c.rect.Width << "x"
                                  << c.rect.Height << " clip " << c.clip.Left << "," << c.clip.Top << " "
                                  << c.clip.Width << "x" << c.clip.Height << " frame " << c.frameWidth << "x"
                                  << c.frameHeight);
  // Every photo pixel is stored as blue, green, red bytes that make kColour. Because the photo has
  // one colour, the test need not know which source pixel lands where.
  std::vector<std::uint8_t> photo(static_cast<std::size_t>(photoWidth) * photoHeight * 3);
  for (std::size_t i = 0; i + 2 < photo.size(); i += 3) photo[i] = 0x56, photo[i + 1] = 0x34, photo[i + 2] = 0x12;
  // The frame sits between kGuard untouched pixels on each side, so a write before or after it is
  // caught.
  std::vector<std::uint32_t> buffer(kGuard + kRoom + kGuard, kUntouched);
  const bool frameExists = c.frameWidth > 0 && c.frameHeight > 0;
  if (frameExists) {
    // A frame that exists has to fit into the kRoom pixels between the guards.
    ASSERT_LE(static_cast<std::size_t>(c.frameWidth) * c.frameHeight, kRoom);
  }
  DrawPhotoScaled({photoWidth, photoHeight, photo}, c.rect, c.clip, buffer.data() + kGuard, c.frameWidth, c.frameHeight);

  using Wide = std::int64_t;
  // The expected area is computed in 64 bits, so left + width can pass INT_MAX without wrapping;
  // for example, left INT_MAX with width INT_MAX ends at 4294967294. A negative width leaves right
  // at or below left, so that case needs no branch of its own.
  const Wide left = std::max({Wide{0}, Wide{c.rect.Left}, Wide{c.clip.Left}});
  const Wide top = std::max({Wide{0}, Wide{c.rect.Top}, Wide{c.clip.Top}});
  const Wide right = std::min({Wide{c.frameWidth}, Wide{c.rect.Left} + c.rect.Width, Wide{c.clip.Left} + c.clip.Width});
  const Wide bottom =
      std::min({Wide{c.frameHeight}, Wide{c.rect.Top} + c.rect.Height, Wide{c.clip.Top} + c.clip.Height});
  // A rectangle with no width or no height draws nothing, whatever the clip.
  const bool drawn = frameExists && c.rect.Width > 0 && c.rect.Height > 0;
  int wrong = 0;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    bool inside = false;
    // Pixels past width times height count as outside the frame, even where they are still within
    // kRoom.
    if (drawn && i >= kGuard && i - kGuard < static_cast<std::size_t>(c.frameWidth) * c.frameHeight) {
      const Wide x = static_cast<Wide>(i - kGuard) % c.frameWidth, y = static_cast<Wide>(i - kGuard) / c.frameWidth;
      inside = x >= left && x < right && y >= top && y < bottom;
    }
    // Only the first three wrong pixels are reported, which keeps a failing case's output short.
    if (buffer[i] != (inside ? kColour : kUntouched) && ++wrong <= 3)
      ADD_FAILURE() << "pixel " << static_cast<long long>(i) - static_cast<long long>(kGuard) << " of the frame is "
                    << std::hex << buffer[i];
  }
}

TEST(ExtremeSizes, ScalerWritesOnlyWhereRectClipAndFrameMeet) {
  const DrawCase cases[] = {
      // Inside the screen, for a start.
      {{1, 1, 5, 3}, {0, 0, 8, 8}, 8, 8},
      {{-2, -1, 5, 3}, {1, 0, 2, 8}, 8, 8},
      // A frame of no width, or a negative one, has no pixel to write.
      {{0, 0, 5, 3}, {0, 0, 8, 8}, 0, 8},
      {{0, 0, 5, 3}, {0, 0, 8, 8}, -1, 8},
      {{INT_MIN, 0, 1000, 5}, {INT_MIN, 0, INT_MAX, 5}, -1, 5},
      {{-5, 0, 10, 5}, {-5, 0, 10, 5}, -8, 8},
      {{0, 0, 5, 3}, {0, 0, 8, 8}, INT_MIN, -1},
      {{0, 0, 5, 3}, {0, 0, 8, 8}, 8, -8},
      // Rectangles and clips that end beyond the range of int.
      {{INT_MIN, 0, INT_MAX, 5}, {0, 0, 8, 8}, 8, 8},
      {{-1, -1, INT_MAX, INT_MAX}, {0, 0, 8, 8}, 8, 8},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 8, 8}, 8, 8},
      {{2, 3, 4, 2}, {INT_MAX, 0, INT_MAX, 8}, 8, 8},
      {{2, 3, 4, 2}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 8, 8},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 8, 8},
      {{-INT_MAX, -INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 8, 8},
      {{-INT_MAX + 3, 0, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 8, 8},
      {{3, 3, INT_MAX, INT_MAX}, {2, 2, INT_MAX, INT_MAX}, 8, 8},
      // A negative clip, a negative rectangle.
      {{0, 0, 8, 8}, {6, 6, -4, -4}, 8, 8},
      {{8, 8, -4, -4}, {0, 0, 8, 8}, 8, 8},
      {{0, 0, 8, 8}, {0, 0, INT_MIN, INT_MIN}, 8, 8},
  };
  for (const DrawCase& c : cases) ExpectDrawnInsideOnly(c);
}

TEST(ExtremeSizes, ScalerWritesOnlyWhereRectClipAndFrameMeetForEveryMixOfEnds) {
  const int ends[] = {INT_MIN, INT_MIN + 1, INT_MIN / 2, -1000000, -9, -3, -1, 0, 1, 2, 5, 9,
                      1000000, INT_MAX / 2, INT_MAX - 1, INT_MAX};
  const int frameSides[] = {INT_MIN, -8, -1, 0, 1, 3, 8};
  // The fixed seed makes every run draw the same cases. The loop stops at the first failure, so
  // one faulty case does not flood the output.
  std::mt19937 pick(20261216);
  auto end = [&] { return ends[pick() % std::size(ends)]; };
  auto side = [&] { return frameSides[pick() % std::size(frameSides)]; };
  for (int i = 0; i < 4000 && !HasFailure(); ++i)
    ExpectDrawnInsideOnly({{end(), end(), end(), end()}, {end(), end(), end(), end()}, side(), side()});
}

// Each photo claims more pixels than its 12 bytes hold; even 3 x 2 needs 18. None of them may be
// drawn, so the frame has to stay untouched.
TEST(ExtremeSizes, ScalerReadsNoPhotoLargerThanItsPixels) {
  std::vector<std::uint32_t> frame(16, kUntouched);
  const std::vector<std::uint8_t> bgr(3 * 4, 0x40);
  // Sizes whose pixel count wraps around in 32 bits: 65536 * 65536 * 3 is 0 there.
  for (const auto& [w, h] : {std::pair{65536, 65536}, {INT_MAX, INT_MAX}, {INT_MAX, 2}, {3, 2}}) {
    DrawPhotoScaled({w, h, bgr}, {0, 0, 4, 4}, {0, 0, 4, 4}, frame.data(), 4, 4);
    for (std::uint32_t p : frame) EXPECT_EQ(p, kUntouched) << w << " x " << h;
  }
}

// The expected rectangles show the fitted side taking the cell while the other side is scaled and
// centred, all within int. For example, a 1 x INT_MAX photo fitted to height in a 1024 x 768 cell
// is 1 wide at left 511. A negative cell or photo side gives an empty rectangle.
TEST(ExtremeSizes, PhotoRectangleOfHugeScalesStaysWithinInt) {
  using F = TPhotoFit;
  struct Case {
    int cellW, cellH, photoW, photoH;
    TPhotoFit fit;
    TPhotoRect rect;
  } cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, F::FullWidth, {0, 0, INT_MAX, INT_MAX}},
      {INT_MAX, INT_MAX, 1, INT_MAX, F::FullHeight, {INT_MAX / 2, 0, 1, INT_MAX}},
      {INT_MAX, INT_MAX, INT_MAX, 1, F::FullHeight, {0, 0, INT_MAX, INT_MAX}},
      {INT_MAX, 2, 1, INT_MAX, F::FullWidth, {0, 0, INT_MAX, INT_MAX}},
      {1024, 768, INT_MAX, 1, F::FullHeight, {0, 0, INT_MAX, 768}},
      {1024, 768, 1, INT_MAX, F::FullWidth, {0, 0, 1024, INT_MAX}},
      {1024, 768, 1, INT_MAX, F::FullHeight, {511, 0, 1, 768}},
      {INT_MIN, 768, 1024, 768, F::FullWidth, {0, 0, 0, 0}},
      {1024, 768, 1024, INT_MIN, F::FullWidth, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PhotoRectInCell(c.cellW, c.cellH, c.photoW, c.photoH, c.fit), c.rect)
        << c.cellW << "x" << c.cellH << " photo " << c.photoW << "x" << c.photoH;
}

// The table expects w * H / h clamped to int and rounded half to even, with 0 for an h of 0. It
// expects width="100%" when that quotient before clamping reaches at least W, and height="100%"
// otherwise.
TEST(ExtremeSizes, ScaledWidthAndSizeAttributeAtTheEndsOfInt) {
  struct Case {
    int W, H, w, h;
    int scaled;
    const char* attribute;
  } cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, 1, INT_MAX, "width=\"100%\""},      // 4.6e18 wide: wider than any window
      {INT_MIN, INT_MIN, INT_MAX, 1, INT_MIN, "height=\"100%\""},     // -4.6e18: narrower than any window
      {INT_MAX, INT_MAX, INT_MAX, -1, INT_MIN, "height=\"100%\""},
      {INT_MIN, INT_MIN, INT_MAX, -1, INT_MAX, "width=\"100%\""},
      {INT_MAX, 2, INT_MAX, 1, INT_MAX, "width=\"100%\""},
      {INT_MAX, INT_MAX, 1, INT_MAX, 1, "height=\"100%\""},
      {INT_MAX, 1, INT_MAX, 2, 1073741824, "height=\"100%\""},        // 1073741823.5 to even
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, "width=\"100%\""},
      {-5, INT_MAX, 7, 0, 0, "width=\"100%\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " photo " << c.w << "x" << c.h);
    EXPECT_EQ(ScaledWidth(c.H, c.w, c.h), c.scaled);
    EXPECT_EQ(SizeAttribute(c.W, c.H, c.w, c.h), c.attribute);
  }
}

// The table is expected to be one larger than the window on each side, counted beyond int, so
// INT_MAX becomes 2147483648 and -1 becomes 0. The cell keeps the window's own size. ReadPage is
// expected to reject each of these pages with BadSize.
TEST(ExtremeSizes, SlidePageOfAnyWindowSizeStatesTheTableOneLarger) {
  struct Case {
    int W, H;
    const char* table;
    const char* cell;
  } cases[] = {
      {INT_MAX, INT_MAX, "width=\"2147483648\" height=\"2147483648\"", "width=\"2147483647\" height=\"2147483647\""},
      {INT_MIN, -1, "width=\"-2147483647\" height=\"0\"", "width=\"-2147483648\" height=\"-1\""},
      {32767, 32766, "width=\"32768\" height=\"32767\"", "width=\"32767\" height=\"32766\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    const std::string page = SlidePage("", c.W, c.H, "C:\\p.jpg", "width=\"100%\"");
    EXPECT_NE(page.find(std::string("border=\"0\" ") + c.table + " style"), std::string::npos) << page;
    EXPECT_NE(page.find(std::string("<td ") + c.cell + " style"), std::string::npos) << page;
    // No page of the viewer is that large.
    EXPECT_EQ(ReadPage(page).Error, TPageError::BadSize);
  }
}

} // namespace
