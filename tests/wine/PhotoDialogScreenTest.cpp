// Each page of each build's settings dialog, saved as a PNG file under the build tree
// (test-output) for a person to look at; the pictures and name labels must be drawn.
#include "PhotoDialogDriver.h"

#include <gtest/gtest.h>

#include <set>

using namespace winetest;

namespace {

std::size_t DistinctColours(const Capture& c) {
  return std::set<std::uint32_t>(c.Pixels.begin(), c.Pixels.end()).size();
}

std::size_t PixelsOf(const Capture& c, std::uint32_t colour) {
  std::size_t n = 0;
  for (std::uint32_t p : c.Pixels) n += p == colour;
  return n;
}

} // namespace

TEST(PhotoDialogScreen, EveryPageOfBothBuildsIsSavedWithItsPicturesDrawn) {
  for (const TPhotoBuild* build : {&Sunmere, &Calderra}) {
    RegDeleteTree(build->Key);
    TPhotoDialog dialog;
    ASSERT_TRUE(dialog.Open(*build, "/c"));
    SetForegroundWindow(dialog.Window);
    for (int page = 3; page >= 0; --page) {
      if (page < 3) dialog.StepPagesLeft(1);
      ASSERT_EQ(dialog.PageIndex(), page);
      PumpMessages(400);
      RECT window, sheet;
      GetWindowRect(dialog.Window, &window);
      GetWindowRect(dialog.VisiblePage(), &sheet);
      const std::string path =
          OutputDir() + "\\PhotoDialog-" + build->Name + "-page" + std::to_string(page + 1) + ".png";
      EXPECT_TRUE(SaveScreenPng(path, window)) << path;
      const Capture shot = CaptureScreen(sheet);
      if (page == 2) {
        // About: the blue name labels over the white text, and the logo.
        EXPECT_GT(PixelsOf(shot, 0x0000FF), 20u) << build->Name;
        EXPECT_GT(DistinctColours(shot), 8u) << build->Name;
      } else {
        // A picture fills most of the page: many colours, little of the ground.
        EXPECT_GT(DistinctColours(shot), 64u) << build->Name << " page " << page + 1;
      }
    }
    dialog.Press(build->Cancel);
    EXPECT_EQ(dialog.Process.Wait(10000), std::optional<DWORD>(0));
    RegDeleteTree(build->Key);
  }
}
