// Calderra's own Tips picture has its own areas header (the same names as the shared one),
// so it is checked in a unit of its own.
#include <gtest/gtest.h>

#include "../../photosaver/Calderra/TipsAreas.h"
#include "PictureFiles.h"

namespace {

TEST(Pictures, CalderraTipsAreasCoverTheBannerAndTheLowerHalves) {
  using namespace CalderraTipsAreas;
  picture_files::ExpectAreasFit("Calderra tips", PictureWidth, PictureHeight,
                                {{"Banner", Banner}, {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight}});
  EXPECT_LE(Banner.Bottom(), LowerLeft.Top);
  // Each lower area covers its side of the lower half, edge to edge.
  EXPECT_EQ(LowerLeft.Left, 0);
  EXPECT_EQ(LowerLeft.Right(), LowerRight.Left);
  EXPECT_EQ(LowerRight.Right(), PictureWidth);
  EXPECT_EQ(LowerLeft.Bottom(), PictureHeight);
  EXPECT_EQ(LowerRight.Bottom(), PictureHeight);
  EXPECT_LE(LowerLeft.Top, PictureHeight / 2);
}

} // namespace
