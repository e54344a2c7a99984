/*
 * Checks the parts of the photo saver's slide pages: the Page-Exit meta tag chosen from the
 * transition setting, the rounded scaled width and the size attribute that follows from it, the
 * start and slide pages byte for byte, and the browser window's bounds. The random source matters
 * only for the random setting, and PageExitMeta never reseeds it.
 */
#include "BrowserPlacement.h"
#include "PhotoScriptedRandom.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

using namespace photosaver;

namespace {
const std::string kBlend = "<meta http-equiv=Page-Exit content=blendTrans(Duration=3)>";
std::string Reveal(const char* n) {
  return std::string("<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=") + n + ")>";
}
} // namespace

TEST(PhotoPageExitMeta, EverySettingAndBothRandomOutcomes) {
  struct Case {
    int effect;
    std::deque<int> draws;
    std::string meta;
    std::vector<int> ranges; // the draws the rule makes
  };
  // Only effect 24 draws, once with range 23: a draw of 0 gives the blend, and any other draw
  // gives transition 23 whatever its value. Every other number, even -1 or 99, goes into the
  // reveal tag unchanged, and only 23 gives the blend.
  const Case cases[] = {
      {23, {}, kBlend, {}},
      {24, {1}, Reveal("23"), {23}},
      {24, {22}, Reveal("23"), {23}},
      {24, {0}, kBlend, {23}},
      {0, {}, Reveal("0"), {}},
      {5, {}, Reveal("5"), {}},
      {7, {}, Reveal("7"), {}},
      {22, {}, Reveal("22"), {}},
      {-1, {}, Reveal("-1"), {}},
      {99, {}, Reveal("99"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    TScriptedRandom random(c.draws);
    EXPECT_EQ(PageExitMeta(c.effect, random), c.meta);
    EXPECT_EQ(random.Ranges, c.ranges);
    EXPECT_TRUE(random.Used());
    EXPECT_EQ(random.Seeds, 0);
  }
}

TEST(PhotoPageExitMeta, RandomSettingGivesBlendAboutOnceInTwentyThree) {
  TRunTimeRandom random;
  random.SetSeed(12345);
  int blends = 0;
  const int n = 23000;
  // A blend needs the draw 0 out of 23, so 23000 pages should give about 1000 blends; the bounds
  // allow 200 either way.
  for (int i = 0; i < n; ++i) blends += PageExitMeta(kEffectRandom, random) == kBlend;
  EXPECT_GT(blends, 800);
  EXPECT_LT(blends, 1200);
}

TEST(PhotoScaling, EveryExampleAndHalvesToEven) {
  struct Case {
    int W, H, w, h;
    int scaled;
    const char* attribute;
  };
  // ScaledWidth rounds w times H over h to the nearest integer: 1024 * 1024 / 768 is 1365.33,
  // giving 1365. Exact halves go to the even neighbour, so 0.5, 1.5, 2.5 and 3.5 give 0, 2, 2 and
  // 4.
  const Case cases[] = {
      {1024, 768, 1024, 768, 1024, "width=\"100%\""},
      {1280, 1024, 1024, 768, 1365, "width=\"100%\""},
      {1600, 900, 1024, 768, 1200, "height=\"100%\""},
      {1024, 768, 16, 13, 945, "height=\"100%\""},
      {1024, 768, 1024, 293, 2684, "width=\"100%\""},
      {152, 112, 1024, 768, 149, "height=\"100%\""},
      // Exact halves go to the even neighbour.
      {1, 1, 1, 2, 0, "height=\"100%\""},
      {2, 3, 1, 2, 2, "width=\"100%\""},
      {3, 5, 1, 2, 2, "height=\"100%\""},
      {3, 7, 1, 2, 4, "width=\"100%\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " photo " << c.w << "x" << c.h);
    EXPECT_EQ(ScaledWidth(c.H, c.w, c.h), c.scaled);
    // The attribute is height only when the scaled width is below the window width: 1200 < 1600
    // gives height, while 1024 = 1024, 2 = 2 and 2684 > 1024 all give width.
    EXPECT_EQ(SizeAttribute(c.W, c.H, c.w, c.h), c.attribute);
  }
}

TEST(PhotoPages, StartPageByteForByte) {
  const std::string page = StartPage(kBlend);
  EXPECT_EQ(page,
            "<html><head><meta http-equiv=Page-Exit content=blendTrans(Duration=3)></head>"
            "<body oncontextmenu=\"return false;\" style=\"margin-top:0;margin-left:0;margin-bottom:0;"
            "margin-right:0\" bgcolor=\"#000000\"></body></html>");
  // The 12 are "<html><head>"; the 141 are everything after the meta tag.
  EXPECT_EQ(page.size(), 12 + kBlend.size() + 141);
}

TEST(PhotoPages, SlidePagesByteForByte) {
  struct Case {
    int W, H;
    std::string meta, jpeg, attribute, expected;
  };
  const Case cases[] = {
      {1024, 768, kBlend, "C:\\users\\me\\Temp\\ins1a2b.jpg", "width=\"100%\"",
       "<html><head><meta http-equiv=Page-Exit content=blendTrans(Duration=3)></head>"
       "<body oncontextmenu=\"return false;\" style=\"margin-top:0;margin-left:0;margin-bottom:0;"
       "margin-right:0\" bgcolor=\"#000000\"><table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
       "width=\"1025\" height=\"769\" style=\"overflow:hidden\"><tr><td width=\"1024\" height=\"768\" "
       "style=\"overflow:hidden\"><div align=\"center\" style=\"overflow:hidden\"><img "
       "src=\"C:\\users\\me\\Temp\\ins1a2b.jpg\" width=\"100%\"></div></td></tr></table></body></html>"},
      {1280, 1024, Reveal("7"), "C:\\TEMP\\insFFFF.jpg", "height=\"100%\"",
       "<html><head><meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=7)></head>"
       "<body oncontextmenu=\"return false;\" style=\"margin-top:0;margin-left:0;margin-bottom:0;"
       "margin-right:0\" bgcolor=\"#000000\"><table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
       "width=\"1281\" height=\"1025\" style=\"overflow:hidden\"><tr><td width=\"1280\" height=\"1024\" "
       "style=\"overflow:hidden\"><div align=\"center\" style=\"overflow:hidden\"><img "
       "src=\"C:\\TEMP\\insFFFF.jpg\" height=\"100%\"></div></td></tr></table></body></html>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    const std::string page = SlidePage(c.meta, c.W, c.H, c.jpeg, c.attribute);
    EXPECT_EQ(page, c.expected);
    // The literal pieces: 12 + 184 + 10 + 41 + 10 + 70 + 10 + 2 + 39 characters.
    const std::size_t numbers = std::to_string(c.W + 1).size() + std::to_string(c.H + 1).size() +
                                std::to_string(c.W).size() + std::to_string(c.H).size();
    // In the first case, 1025, 769, 1024 and 768 add 4 + 3 + 4 + 3 = 14 characters.
    EXPECT_EQ(page.size(), 378 + c.meta.size() + numbers + c.jpeg.size() + c.attribute.size());
  }
}

TEST(PhotoBrowserPlacement, MarginsScrollBarsAndTheMinimumWidth) {
  struct Case {
    int W, H, cx, cy;
    TBrowserBounds bounds;
  };
  // The third value is expected to be W + cx + 4 but never below 700, and the fourth H + cy + 4:
  // 1024 + 16 + 4 = 1044, the small window is raised to 700, and 676 + 20 + 4 lands on 700 exactly
  // while 677 gives 701.
  const Case cases[] = {
      {1024, 768, 16, 16, {-2, -2, 1044, 788}},
      {1280, 1024, 17, 19, {-2, -2, 1301, 1047}},
      {152, 112, 16, 16, {-2, -2, 700, 132}},
      {676, 500, 20, 16, {-2, -2, 700, 520}},
      {677, 500, 20, 16, {-2, -2, 701, 520}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    EXPECT_EQ(BrowserBounds(c.W, c.H, c.cx, c.cy), c.bounds);
  }
}
