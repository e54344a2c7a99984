// The Page-Exit parameters with long runs of blanks wherever blanks may stand: they read
// as without them, and wherever a parameter is missing they fail as without them.
#include "PageReader.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kRun(64 * 1024, ' ');
const std::string kMixedRun = [] {
  std::string s;
  for (int i = 0; i < 16 * 1024; ++i) s += " \t\r\n";
  return s;
}();

std::string Meta(const std::string& content) { return "<meta http-equiv=Page-Exit content=\"" + content + "\">"; }

TEST(PageExitBlanks, LongRunsOfBlanksReadAsNone) {
  const std::string& b = kRun;
  struct Case {
    std::string content;
    TPageExitFilter filter;
    int transition;
    double duration;
  } cases[] = {
      {b + "revealTrans(Duration=2.5,transition=7)" + b, TPageExitFilter::Reveal, 7, 2.5},
      {"revealTrans" + b + "(Duration=2.5,transition=7)", TPageExitFilter::Reveal, 7, 2.5},
      {"revealTrans(" + b + "Duration" + b + "=" + b + "2.5" + b + "," + b + "transition" + b + "=" + b + "7" + b + ")",
       TPageExitFilter::Reveal, 7, 2.5},
      {"revealTrans(Duration=2.5,transition=7," + b + ")", TPageExitFilter::Reveal, 7, 2.5},
      {"blendTrans(" + kMixedRun + "Duration=4" + kMixedRun + ")", TPageExitFilter::Blend, 0, 4.0},
      {"blendTrans(Duration=4," + kMixedRun + ")", TPageExitFilter::Blend, 0, 4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.size());
    const auto r = ReadPage(StartPage(Meta(c.content)));
    ASSERT_TRUE(r.Ok()) << PageErrorText(r.Error);
    EXPECT_EQ(r.Page.Exit.Filter, c.filter);
    EXPECT_EQ(r.Page.Exit.Transition, c.transition);
    EXPECT_DOUBLE_EQ(r.Page.Exit.Duration, c.duration);
  }
}

TEST(PageExitBlanks, ManyParametersBeforeALongRunTheLastOfEachCounts) {
  std::string params;
  for (int i = 0; i < 4000; ++i) params += "Duration=" + std::to_string(i % 10) + ",transition=" + std::to_string(i) + ",";
  params += "Duration=9" + kRun;
  const auto r = ReadPage(StartPage(Meta("revealTrans(" + params + ")")));
  ASSERT_TRUE(r.Ok()) << PageErrorText(r.Error);
  EXPECT_EQ(r.Page.Exit.Transition, 3999);
  EXPECT_DOUBLE_EQ(r.Page.Exit.Duration, 9.0);
}

TEST(PageExitBlanks, BlankParametersStayErrors) {
  const std::string& b = kRun;
  const std::string cases[] = {
      "revealTrans(" + b + ")",                              // nothing at all
      "blendTrans(" + kMixedRun + ")",                       // nothing at all
      "revealTrans(Duration=3," + b + ",transition=5)",      // a blank parameter between two
      "revealTrans(" + b + ",Duration=3,transition=5)",      // a blank parameter first
      "revealTrans(Duration=3" + b + ")",                    // no transition
      "revealTrans(Duration=" + b + ",transition=5)",        // a blank duration
      "revealTrans(Duration=3,transition=" + b + ")",        // a blank transition
      "revealTrans(Duration=3,transition=5)" + b + "x",      // text after the parentheses
      "revealTrans(Duration=3" + b + "3,transition=5)",      // blanks inside a number
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPage(StartPage(Meta(c))).Error, TPageError::BadMeta) << c.size();
}

} // namespace
