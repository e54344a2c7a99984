// The transition names of the settings dialog of both builds: each at the index that
// is its stored Effect value.
#include "PhotoDialogDriver.h"

#include <gtest/gtest.h>

#include <array>

using namespace winetest;

namespace {

struct TEffectNames {
  const TPhotoBuild& Build;
  std::array<const char*, 25> Names;
};

const TEffectNames kBuilds[] = {
    {Sunmere,
     {"Box - außen nach innen", "Box - innen nach außen", "Kreis - außen nach innen", "Kreis - innen nach außen",
      "Aufrollen - unten nach oben", "Aufrollen - oben nach unten", "Aufrollen - links nach rechts",
      "Aufrollen - rechts nach links", "Streifen - vertikal", "Streifen - horizontal", "Schachbrett - horizontal",
      "Schachbrett - vertikal", "Auflösen", "Aufrollen - beidseitig von außen nach innen",
      "Aufrollen - beidseitig von innen nach außen", "Zuklappen", "Aufklappen",
      "Aufrollen - rechts oben nach links unten", "Aufrollen - rechts unten nach links oben",
      "Aufrollen - links oben nach rechts unten", "Aufrollen - links unten nach rechts oben",
      "Jalousie - horizontal", "Jalousie - vertikal", "Überblenden", "Zufall (alle Effekte)"}},
    {Calderra,
     {"Box in", "Box out", "Circle in", "Circle out", "Wipe up", "Wipe down", "Wipe right", "Wipe left",
      "Vertical blinds", "Horizontal blinds", "Checkerboard across", "Checkerboard down", "Random dissolve",
      "Split vertical in", "Split vertical out", "Split horizontal in", "Split horizontal out", "Strips left down",
      "Strips left up", "Strips right down", "Strips right up", "Random bars horizontal", "Random bars vertical",
      "Fade", "Random"}},
};

std::string ItemText(HWND combo, int index) {
  wchar_t text[256]{};
  if (SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)) == CB_ERR)
    return "<none>";
  return winui::Narrow(text);
}

} // namespace

TEST(PhotoDialogNames, EveryTransitionNameStandsAtItsEffectValue) {
  for (const TEffectNames& b : kBuilds) {
    SCOPED_TRACE(b.Build.Name);
    RegDeleteTree(b.Build.Key);
    TPhotoDialog dialog;
    ASSERT_TRUE(dialog.Open(b.Build, "/c"));
    ASSERT_EQ(dialog.EffectCount(), 25);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(ItemText(dialog.Combo, i), b.Names[static_cast<std::size_t>(i)]) << i;
    // The stored value selects the name at its index.
    dialog.Press(b.Build.Cancel);
    EXPECT_EQ(dialog.Process.Wait(10000), std::optional<DWORD>(0));
    for (const int effect : {7, 17}) {
      RegWriteDword(b.Build.Key, "Effect", static_cast<DWORD>(effect));
      ASSERT_TRUE(dialog.Open(b.Build, "/c"));
      EXPECT_EQ(dialog.EffectText(), b.Names[static_cast<std::size_t>(effect)]);
      dialog.Kill();
    }
    RegDeleteTree(b.Build.Key);
  }
}

// Every window of the dialog is an ANSI window, the only kind Windows 95/98/Me make (the
// names above read back through the Unicode calls, converted by the system).
TEST(PhotoDialogNames, EveryWindowOfTheDialogIsAnAnsiWindow) {
  for (const TPhotoBuild* build : {&Sunmere, &Calderra}) {
    SCOPED_TRACE(build->Name);
    TPhotoDialog dialog;
    ASSERT_TRUE(dialog.Open(*build, "/c"));
    int checked = 0;
    for (HWND w : ProcessWindows(dialog.Process.Pid())) {
      // Windows the system makes itself: Wine's input-method window, a combo box's list.
      if (WindowClass(w) == "IME" || WindowClass(w) == "ComboLBox") continue;
      EXPECT_FALSE(IsWindowUnicode(w)) << WindowClass(w) << " \"" << TextOf(w) << "\"";
      ++checked;
    }
    EXPECT_GT(checked, 10);
    dialog.Kill();
  }
}
