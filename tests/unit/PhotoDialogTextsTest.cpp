// The settings dialog's texts of both photo saver builds: the transition list in the
// order of the stored values, and the about text's column of letter-spaced headings
// with their values, with the maker's name where the name labels lie.
#include "../../photosaver/Calderra/CalderraTexts.h"
#include "../../photosaver/Sunmere/SunmereTexts.h"
#include "../../photosaver/settings/PhotoSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace photosaver;

namespace {

struct BuildTexts {
  const char* name;
  const TDialogTexts& texts;
  std::size_t aboutLines;
  bool emptyFirstLine;
  std::string productCaption;
  std::string fade;
  std::string random;
};

const BuildTexts kBuilds[] = {
    {"Sunmere", SunmereData::Texts, 18, true, "Sunmere! Screensaver", "Überblenden", "Zufall (alle Effekte)"},
    {"Calderra", CalderraData::Texts, 20, false, "Orvanto - Calderra", "Fade", "Random"},
};

// A heading: its letters with one blank between each two ("N a m e").
bool LetterSpaced(std::string_view line) {
  if (line.size() < 3 || line.size() % 2 == 0) return false;
  for (std::size_t i = 1; i < line.size(); i += 2)
    if (line[i] != ' ') return false;
  return true;
}

} // namespace

TEST(PhotoDialogTexts, TransitionsAreTwentyFiveDistinctNamesEndingWithFadeAndRandom) {
  for (const auto& b : kBuilds) {
    std::set<std::string_view> names(b.texts.Effects.begin(), b.texts.Effects.end());
    EXPECT_EQ(names.size(), 25u) << b.name;
    EXPECT_EQ(names.count(""), 0u) << b.name;
    EXPECT_EQ(b.texts.Effects[kDefaultEffect], b.fade) << b.name;
    EXPECT_EQ(b.texts.Effects[24], b.random) << b.name;
  }
  // The same transition numbers in both languages: box, circle, then the wipes.
  EXPECT_EQ(SunmereData::Texts.Effects[0], "Box - außen nach innen");
  EXPECT_EQ(CalderraData::Texts.Effects[0], "Box in");
  EXPECT_EQ(SunmereData::Texts.Effects[12], "Auflösen");
  EXPECT_EQ(CalderraData::Texts.Effects[12], "Random dissolve");
}

TEST(PhotoDialogTexts, AboutTextIsAColumnOfHeadingsAndValues) {
  for (const auto& b : kBuilds) {
    const auto& lines = b.texts.AboutLines;
    ASSERT_EQ(lines.size(), b.aboutLines) << b.name;
    EXPECT_EQ(lines[0].empty(), b.emptyFirstLine) << b.name;
    // heading, value, empty line; the last pair has no empty line after it.
    const std::size_t first = b.emptyFirstLine ? 1 : 0;
    for (std::size_t i = first; i < lines.size(); i += 3) {
      EXPECT_TRUE(LetterSpaced(lines[i])) << b.name << " line " << i << ": " << lines[i];
      ASSERT_LT(i + 1, lines.size()) << b.name;
      EXPECT_FALSE(lines[i + 1].empty()) << b.name << " line " << i + 1;
      if (i + 2 < lines.size()) {
        EXPECT_TRUE(lines[i + 2].empty()) << b.name << " line " << i + 2;
      }
    }
    EXPECT_EQ(lines[first], "N a m e") << b.name;
    EXPECT_EQ(lines[first + 1], b.productCaption) << b.name;
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), "C o p") << b.name;
  }
}

TEST(PhotoDialogTexts, NameLabelsLieOnTwoLinesThatShowTheMakersName) {
  for (const auto& b : kBuilds) {
    EXPECT_EQ(b.texts.MakerName, "Orvanto");
    const int a = b.texts.NameLabels[0].Line;
    const int c = b.texts.NameLabels[1].Line;
    EXPECT_NE(a, c) << b.name;
    for (int line : {a, c}) {
      ASSERT_GE(line, 0);
      ASSERT_LT(line, static_cast<int>(b.texts.AboutLines.size())) << b.name;
      EXPECT_NE(b.texts.AboutLines[static_cast<std::size_t>(line)].find("Orvanto"), std::string_view::npos)
          << b.name << " line " << line;
      // A value line, not a heading.
      EXPECT_FALSE(LetterSpaced(b.texts.AboutLines[static_cast<std::size_t>(line)])) << b.name;
    }
  }
}
