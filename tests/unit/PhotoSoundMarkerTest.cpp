/*
 * Checks two string helpers of the photo saver: muting a sound path by appending kSoundMarker and
 * restoring it by cutting at the marker's first occurrence, and building a file name by putting an
 * extension in place of a placeholder's last three characters.
 */
#include "SoundMarker.h"
#include "TempName.h"

#include <gtest/gtest.h>

using namespace photosaver;

TEST(PhotoSoundMarker, MuteAppendsAndRestoreCutsAtTheFirstMarker) {
  const std::string wav = "C:\\Windows\\Media\\start.wav";
  const std::string m = kSoundMarker;
  struct Case {
    std::string text, muted, restored;
  };
  // Restoring keeps only the text before the first marker, so a path muted twice comes back whole,
  // but any text after a marker is lost; a text that holds only part of the marker is left as it
  // is.
  const Case cases[] = {
      {wav, wav + m, wav},
      {wav + m, wav + m + m, wav},   // muted twice: one restore undoes both
      {"a" + m + "b", "a" + m + "b" + m, "a"}, // the text after the marker goes too
      {"", m, ""},
      {m, m + m, ""},
      {"no marker here", "no marker here" + m, "no marker here"},
      {"[deactivated", "[deactivated" + m, "[deactivated"}, // half a marker is no marker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MutedSoundPath(c.text), c.muted);
    EXPECT_EQ(RestoredSoundPath(c.muted), c.restored);
  }
  EXPECT_EQ(m.size(), 13u);
  EXPECT_EQ(RestoredSoundPath(wav), wav);
  EXPECT_EQ(RestoredSoundPath("a" + m + "b"), "a");
}

TEST(PhotoTempName, PlaceholderGetsTheExtensionInPlaceOfItsLastThreeCharacters) {
  struct Case {
    const char *placeholder, *ext, *name;
  };
  // The last three characters are replaced whatever they are, so "jpeg" simply gives a longer
  // name, and an empty placeholder stays empty.
  const Case cases[] = {
      {"C:\\TEMP\\ins1A2B.TMP", "jpg", "C:\\TEMP\\ins1A2B.jpg"},
      {"C:\\TEMP\\ins1A2B.TMP", "htm", "C:\\TEMP\\ins1A2B.htm"},
      {"C:\\users\\me\\Temp\\ins3f0c.tmp", "htm", "C:\\users\\me\\Temp\\ins3f0c.htm"},
      {"C:\\T\\ins1.TMP", "jpeg", "C:\\T\\ins1.jpeg"},
      {"", "jpg", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SwapExtension(c.placeholder, c.ext), c.name) << c.placeholder;
}
