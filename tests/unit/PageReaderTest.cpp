/*
 * Checks the page reader against pages made by the saver's own builders. It covers start pages
 * with each kind of exit transition, slide pages of several sizes, every truncation of a good
 * page, single damaged attributes with the error each must give, and random byte damage. Replace
 * edits one piece of a built page, and seeded generators keep the random cases repeatable. The
 * last test runs every effect setting through PageExitMeta so that what the saver writes for each
 * effect reads back as that effect.
 */
#include "PageReader.h"
#include "RandomSource.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace photosaver;

namespace {

// The content value is unquoted, and the number is written as given, so values such as -1 and 99
// reach the reader.
std::string RevealMeta(int transition) {
  return "<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=" + std::to_string(transition) + ")>";
}
const std::string kBlendMeta = "<meta http-equiv=Page-Exit content=blendTrans(Duration=3)>";
// The pages come from the saver's own page builder (SlidePages.h): the reader reads
// exactly what the saver writes.

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. If the text is absent the test fails here and the page
  // comes back unchanged, so an outdated case shows up as a failure.
  const auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The reader must return this path byte for byte, backslashes included.
const char* const kJpeg = "C:\\users\\me\\Temp\\ins1A2B.jpg";

} // namespace

TEST(PageReader, StartPageWithEachKindOfExitElement) {
  struct Case {
    std::string meta;
    TPageExitFilter filter;
    int transition;
  } cases[] = {
      {kBlendMeta, TPageExitFilter::Blend, 0},
      {RevealMeta(0), TPageExitFilter::Reveal, 0},
      {RevealMeta(23), TPageExitFilter::Reveal, 23},
      {RevealMeta(-1), TPageExitFilter::Reveal, -1},
      {RevealMeta(99), TPageExitFilter::Reveal, 99},
      {"", TPageExitFilter::None, 0},
  };
  for (const auto& c : cases) {
    const auto r = ReadPage(StartPage(c.meta));
    ASSERT_TRUE(r.Ok()) << c.meta << ": " << PageErrorText(r.Error);
    EXPECT_FALSE(r.Page.HasPhoto);
    EXPECT_EQ(r.Page.Exit.Filter, c.filter) << c.meta;
    EXPECT_EQ(r.Page.Exit.Transition, c.transition) << c.meta;
    // Without an exit element the reader gives no filter, transition 0 and duration 0.
    EXPECT_DOUBLE_EQ(r.Page.Exit.Duration, c.filter == TPageExitFilter::None ? 0.0 : 3.0) << c.meta;
  }
}

TEST(PageReader, SlidePagesOfSeveralSizes) {
  struct Case {
    int w, h;
    std::string size;
    TPhotoFit fit;
  } cases[] = {
      {1024, 768, "width=\"100%\"", TPhotoFit::FullWidth},
      {1280, 1024, "width=\"100%\"", TPhotoFit::FullWidth},
      {1600, 900, "height=\"100%\"", TPhotoFit::FullHeight},
      {152, 112, "height=\"100%\"", TPhotoFit::FullHeight},
      {1, 1, "height=\"100%\"", TPhotoFit::FullHeight},
  };
  for (const auto& c : cases) {
    const auto r = ReadPage(SlidePage(RevealMeta(7), c.w, c.h, kJpeg, c.size));
    ASSERT_TRUE(r.Ok()) << c.w << "x" << c.h << ": " << PageErrorText(r.Error);
    EXPECT_TRUE(r.Page.HasPhoto);
    // The builder makes the table one pixel wider and taller than the cell.
    EXPECT_EQ(r.Page.TableWidth, c.w + 1);
    EXPECT_EQ(r.Page.TableHeight, c.h + 1);
    EXPECT_EQ(r.Page.CellWidth, c.w);
    EXPECT_EQ(r.Page.CellHeight, c.h);
    EXPECT_EQ(r.Page.ImageSource, kJpeg);
    EXPECT_EQ(r.Page.Fit, c.fit);
    EXPECT_EQ(r.Page.Exit.Filter, TPageExitFilter::Reveal);
    EXPECT_EQ(r.Page.Exit.Transition, 7);
  }
}

TEST(PageReader, EveryCutOfAPageIsTruncated) {
  for (const std::string& page :
       {SlidePage(kBlendMeta, 1024, 768, kJpeg, "height=\"100%\""), StartPage(RevealMeta(12))}) {
    ASSERT_TRUE(ReadPage(page).Ok());
    EXPECT_EQ(ReadPage("").Error, TPageError::Empty);
    // Every prefix from one byte up to one short of the whole page is a truncation. Only the
    // zero-length text counts as Empty.
    for (std::size_t n = 1; n < page.size(); ++n) {
      const std::string cut = page.substr(0, n);
      // A cut may end in blanks, which count for nothing; the reader must see no page.
      EXPECT_EQ(ReadPage(cut).Error, TPageError::Truncated) << cut;
    }
  }
}

TEST(PageReader, DamagedPagesAreRejectedWithTheirReason) {
  // The page is built for 800 x 600, so the table attributes read 801 and 601 and the cell
  // attributes 800 and 600. Each case damages one of them, or one other part of the page.
  const std::string good = SlidePage(RevealMeta(3), 800, 600, kJpeg, "width=\"100%\"");
  struct Case {
    std::string page;
    TPageError error;
  } cases[] = {
      {"   \r\n", TPageError::Empty},
      {Replace(good, "width=\"801\"", "width=\"abc\""), TPageError::BadSize},
      {Replace(good, "width=\"800\"", "width=\"0\""), TPageError::BadSize},
      {Replace(good, "height=\"600\"", "height=\"-600\""), TPageError::BadSize},
      {Replace(good, "height=\"601\"", "height=\"99999999999\""), TPageError::BadSize},
      {Replace(good, "width=\"800\"", "width=\"\""), TPageError::BadSize},
      {Replace(good, "width=\"800\" ", ""), TPageError::BadSize},
      {Replace(good, "src=\"" + std::string(kJpeg) + "\"", "src=\"\""), TPageError::MissingImage},
      {Replace(good, "src=\"" + std::string(kJpeg) + "\"", ""), TPageError::MissingImage},
      {Replace(good, "width=\"100%\"", "width=\"50%\""), TPageError::BadSizeAttribute},
      {Replace(good, "width=\"100%\"", "width=\"100%\" height=\"100%\""), TPageError::BadSizeAttribute},
      {Replace(good, " width=\"100%\"", ""), TPageError::BadSizeAttribute},
      {Replace(good, "transition=3", "transition=three"), TPageError::BadMeta},
      {Replace(good, ",transition=3", ""), TPageError::BadMeta},
      {Replace(good, "Duration=3", "Duration=-3"), TPageError::BadMeta},
      {Replace(good, "revealTrans", "spinTrans"), TPageError::BadMeta},
      {Replace(good, "Page-Exit", "Page-Enter"), TPageError::BadMeta},
      {Replace(good, "<head>", ""), TPageError::UnexpectedElement},
      {Replace(good, "<tr>", "<tr><td></td>"), TPageError::UnexpectedElement},
      {Replace(good, "</div>", "caption</div>"), TPageError::UnexpectedElement},
      {good + "<p>", TPageError::UnexpectedElement},
      {"GIF89a\x01\x00", TPageError::UnexpectedElement},
  };
  // Blanks alone count as Empty. An overflowing number such as 99999999999 gives BadSize, as a
  // non-number does. A size attribute that is missing, or given twice, gives BadSizeAttribute.
  for (const auto& c : cases) EXPECT_EQ(ReadPage(c.page).Error, c.error) << c.page;
}

TEST(PageReader, ReadsTheElementsWhateverTheirCaseAndQuotes) {
  std::string page = SlidePage(RevealMeta(5), 640, 480, kJpeg, "height=\"100%\"");
  page = Replace(page, "<html><head>", "<HTML><Head>");
  // Upper-case names and single quotes must read like the builder's lower-case, double-quoted
  // form.
  page = Replace(page, "width=\"640\"", "WIDTH='640'");
  const auto r = ReadPage(page);
  ASSERT_TRUE(r.Ok()) << PageErrorText(r.Error);
  EXPECT_EQ(r.Page.CellWidth, 640);
  EXPECT_EQ(r.Page.Fit, TPhotoFit::FullHeight);
}

TEST(PageReader, DamagedBytesNeverReadPastTheText) {
  // Random changes of a good page: each read ends with a page or a reason, never a crash
  // (the sanitizer builds catch a read past the end), and a page read is complete.
  const std::string good = SlidePage(kBlendMeta, 320, 240, kJpeg, "width=\"100%\"");
  // The fixed seed gives the same 3000 damaged pages on every run.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::string page = good;
    const int changes = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < changes; ++i) {
      const std::size_t at = rng() % page.size();
      // These characters matter to the markup, so the damage often hits the reader's syntax rather
      // than plain text. The sizeof - 1 leaves out the terminating NUL.
      const char chars[] = "<>\"'= /x0%";
      page[at] = (rng() % 2) ? chars[rng() % (sizeof chars - 1)] : static_cast<char>(rng() % 256);
    }
    // The page is then cut to a random length from 0 up to its full size.
    page.resize(rng() % (page.size() + 1));
    const auto r = ReadPage(page);
    // Only a page that reads as a slide is checked for completeness.
    if (r.Ok() && r.Page.HasPhoto) {
      EXPECT_GT(r.Page.CellWidth, 0);
      EXPECT_FALSE(r.Page.ImageSource.empty());
    }
  }
}

TEST(PageReader, ReadsThePagesOfEveryTransitionSetting) {
  TRunTimeRandom random;
  random.SetSeed(2024);
  // Effects -1 through 25 are each written four times from one seeded source, so random choices
  // vary between rounds but not between runs.
  for (int effect = -1; effect <= 25; ++effect) {
    for (int round = 0; round < 4; ++round) {
      const std::string meta = PageExitMeta(effect, random);
      for (const std::string& page : {StartPage(meta), SlidePage(meta, 1024, 768, kJpeg, SizeAttribute(1024, 768, 640, 480))}) {
        const auto r = ReadPage(page);
        ASSERT_TRUE(r.Ok()) << page;
        const TPageExit& exit = r.Page.Exit;
        EXPECT_DOUBLE_EQ(exit.Duration, 3.0);
        if (effect == kEffectBlend) {
          EXPECT_EQ(exit.Filter, TPageExitFilter::Blend);
        } else if (effect == kEffectRandom) {
          // The random effect may give only a blend or reveal transition 23.
          EXPECT_TRUE(exit.Filter == TPageExitFilter::Blend ||
                      (exit.Filter == TPageExitFilter::Reveal && exit.Transition == 23)) << page;
        } else {
          EXPECT_EQ(exit.Filter, TPageExitFilter::Reveal);
          EXPECT_EQ(exit.Transition, effect);
        }
      }
    }
  }
}
