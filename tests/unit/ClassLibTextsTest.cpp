// The class library's error texts: each language's table gives every error a text
// with the same subjects as the other language, and the subject lands in its place.
#include "ClassLibTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace winui;

namespace {

constexpr const char* TClassLibTexts::*kEveryText[] = {
    &TClassLibTexts::FileOpenError,     &TClassLibTexts::FileCreateError,  &TClassLibTexts::FileWriteError,
    &TClassLibTexts::RegGetDataFailed,  &TClassLibTexts::RegSetDataFailed, &TClassLibTexts::InvalidRegType,
    &TClassLibTexts::ResourceNotFound,  &TClassLibTexts::JpegResourceError, &TClassLibTexts::JpegUnreadable,
    &TClassLibTexts::InvalidBitmap,     &TClassLibTexts::WindowClassError, &TClassLibTexts::WindowCreateError,
    &TClassLibTexts::InvalidInteger,    &TClassLibTexts::ErrorCaption,
};
// A text added to the table is added here too.
static_assert(sizeof(TClassLibTexts) == std::size(kEveryText) * sizeof(const char*));

int Subjects(const std::string& text) {
  int n = 0;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) ++n;
  return n;
}

} // namespace

TEST(ClassLibTexts, EveryErrorHasATextWithTheSameSubjectInBothLanguages) {
  for (std::size_t i = 0; i < std::size(kEveryText); ++i) {
    SCOPED_TRACE(i);
    const char* english = EnglishTexts.*kEveryText[i];
    const char* german = GermanTexts.*kEveryText[i];
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    EXPECT_NE(std::string(english), "");
    EXPECT_NE(std::string(english), german) << "not translated";
    EXPECT_LE(Subjects(english), 1) << english;
    EXPECT_EQ(Subjects(english), Subjects(german)) << english << " / " << german;
    if (Subjects(english) == 1) {
      EXPECT_NE(std::string(english).find("%s"), std::string::npos) << english;
      EXPECT_NE(std::string(german).find("%s"), std::string::npos) << german;
    }
  }
}

TEST(ClassLibTexts, TheSubjectTakesThePlaceholder) {
  EXPECT_EQ(FormatText(GermanTexts.RegGetDataFailed, "Effect"), "Fehler beim Holen der Daten für 'Effect'");
  EXPECT_EQ(FormatText(EnglishTexts.FileOpenError, "C:\\a %s b.spls"), "Cannot open file C:\\a %s b.spls");
  // A text without a placeholder keeps its words.
  EXPECT_EQ(FormatText(EnglishTexts.InvalidBitmap, "x"), "Bitmap image is not valid");
}
