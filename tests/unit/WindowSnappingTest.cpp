#include "WindowSnapping.h"

#include <gtest/gtest.h>

using player::DockingState;
using player::Point;
using player::Rect;
using player::SnapScene;

namespace {

const Rect kFarAway{3000, 3000, 476, 70};

SnapScene Scene() {
  SnapScene s;
  s.Screen = {1024, 768};
  s.Bar = kFarAway;
  return s;
}

} // namespace

TEST(WindowSnapping, CornerContactBeatsTheScreenExceptForTheBar) {
  SnapScene s = Scene();
  s.Player = Rect{105, 100, 50, 50};
  // The playlist window: screen first, then the player window's corner.
  EXPECT_EQ(player::SnapPlaylistWindow({0, 0}, {100, 100}, s), (Point{5, 0}));
  // The player window against the playlist window in the same place.
  SnapScene mirrored = Scene();
  mirrored.Playlist = Rect{105, 100, 50, 50};
  EXPECT_EQ(player::SnapPlayerWindow({0, 0}, {100, 100}, mirrored), (Point{5, 0}));
  // The bar has its screen rule last.
  EXPECT_EQ(player::SnapControlBar({0, 0}, {100, 100}, s), (Point{0, 0}));
  EXPECT_EQ(player::SnapControlBar({0, 0}, {100, 100}, mirrored), (Point{0, 0}));
}

TEST(WindowSnapping, EachWindowSnapsToTheOtherTwo) {
  SnapScene s = Scene();
  s.Bar = Rect{341, 37, 482, 70};
  s.Player = Rect{341, 113, 490, 394};
  s.Playlist = Rect{1, 37, 335, 480};
  // Playlist window near the bar's left edge and the player's top.
  EXPECT_EQ(player::SnapPlaylistWindow({4, 40}, {335, 480}, s), (Point{6, 37}));
  // Player window 5 below the bar's bottom and 3 right of its left edge.
  EXPECT_EQ(player::SnapPlayerWindow({344, 112}, {490, 394}, s), (Point{341, 107}));
  // Bar 4 right of the playlist window's right edge and 7 above its top: the top
  // relation comes first and sees no overlap yet, so only x moves.
  EXPECT_EQ(player::SnapControlBar({340, 30}, {482, 70}, s), (Point{336, 30}));
  // No other window exists: only the screen and the bar count.
  SnapScene alone = Scene();
  EXPECT_EQ(player::SnapPlayerWindow({7, 700}, {100, 60}, alone), (Point{0, 708}));
  EXPECT_EQ(player::SnapPlaylistWindow({7, 700}, {100, 60}, alone), (Point{0, 708}));
  EXPECT_EQ(player::SnapControlBar({7, 700}, {100, 60}, alone), (Point{0, 708}));
}

TEST(WindowSnapping, NudgeOfFivePixelsIsUndone) {
  SnapScene s = Scene();
  // Player window on the screen's left edge, nudged right.
  EXPECT_EQ(player::SnapPlayerWindow({5, 300}, {100, 100}, s), (Point{0, 300}));
  // Right edge on the playlist window's left edge, nudged right.
  s.Playlist = Rect{600, 200, 300, 400};
  EXPECT_EQ(player::SnapPlayerWindow({505, 250}, {100, 100}, s), (Point{500, 250}));
  // A move by more than the distance gets away.
  EXPECT_EQ(player::SnapPlayerWindow({511, 250}, {100, 100}, s), (Point{511, 250}));
}

TEST(WindowSnapping, StopConditions) {
  SnapScene s = Scene();
  s.Playlist = Rect{0, 0, 300, 400};
  s.Player = Rect{400, 0, 300, 300};
  s.Bar = Rect{0, 500, 400, 70};
  const Point nearEverything{305, 3};

  SnapScene desktop = s;
  desktop.DesktopMode = true;
  EXPECT_EQ(player::SnapPlaylistWindow(nearEverything, {90, 90}, desktop), nearEverything);
  EXPECT_EQ(player::SnapPlayerWindow(nearEverything, {90, 90}, desktop), nearEverything);
  EXPECT_EQ(player::SnapControlBar(nearEverything, {90, 90}, desktop), nearEverything);

  SnapScene playlistDocked = s;
  playlistDocked.Docking.PlaylistDocked = true;
  EXPECT_EQ(player::SnapPlaylistWindow(nearEverything, {90, 90}, playlistDocked), nearEverything);
  EXPECT_NE(player::SnapPlayerWindow(nearEverything, {90, 90}, playlistDocked), nearEverything);

  SnapScene playerDocked = s;
  playerDocked.Docking.PlayerDocked = true;
  EXPECT_EQ(player::SnapPlayerWindow(nearEverything, {90, 90}, playerDocked), nearEverything);
  EXPECT_NE(player::SnapPlaylistWindow(nearEverything, {90, 90}, playerDocked), nearEverything);
  // The bar does not stop for docked flags, only for recorded offsets.
  EXPECT_NE(player::SnapControlBar(nearEverything, {90, 90}, playerDocked), nearEverything);
}

TEST(WindowSnapping, BarIgnoresAFollowerAtARecordedOffset) {
  SnapScene s = Scene();
  s.Playlist = Rect{500, 230, 200, 200};
  // Bar 4 pixels left of the playlist window's left edge, far from the screen edges.
  const Point proposed{504, 200};
  s.Docking.PlaylistDocked = true;
  EXPECT_EQ(player::SnapControlBar(proposed, {100, 50}, s), (Point{500, 200})); // offsets (0, 0)
  s.Docking.PlaylistDx = 0;
  s.Docking.PlaylistDy = 100;
  EXPECT_EQ(player::SnapControlBar(proposed, {100, 50}, s), proposed);
  s.Docking.PlaylistDy = 0;
  s.Docking.PlaylistDx = -4;
  EXPECT_EQ(player::SnapControlBar(proposed, {100, 50}, s), proposed);

  SnapScene p = Scene();
  p.Player = Rect{500, 230, 200, 200};
  p.Docking.PlayerDx = 1;
  EXPECT_EQ(player::SnapControlBar(proposed, {100, 50}, p), proposed);
  p.Docking.PlayerDx = 0;
  EXPECT_EQ(player::SnapControlBar(proposed, {100, 50}, p), (Point{500, 200}));
}

TEST(WindowSnapping, OwnCurrentSizeIsUsed) {
  SnapScene s = Scene();
  // During a resize the old size decides: bottom edge of the old size near the screen's.
  EXPECT_EQ(player::SnapPlaylistWindow({300, 663}, {100, 100}, s), (Point{300, 668}));
  EXPECT_EQ(player::SnapPlaylistWindow({300, 663}, {100, 90}, s), (Point{300, 663}));
}

TEST(WindowSnapping, TheBarsScreenRuleRunsLastAndWinsOverAWindowEdge) {
  // Windows of their real, non-square sizes: the bar 482 x 70, a window edge 5 pixels
  // from the bar's and 7 from where the screen edge would put it.
  const player::Size bar{482, 70};
  SnapScene right = Scene();
  right.Player = Rect{1017, 250, 490, 394}; // its left edge near the screen's right edge
  SnapScene bottom = Scene();
  bottom.Playlist = Rect{150, 765, 335, 480}; // its top edge near the screen's bottom edge
  const struct {
    const char* name;
    Point (*snap)(Point, player::Size, const SnapScene&);
    const SnapScene& scene;
    Point proposed, snapped;
  } cases[] = {
      {"bar, player window at the right", player::SnapControlBar, right, {540, 300}, {542, 300}},
      {"playlist window, player window at the right", player::SnapPlaylistWindow, right, {540, 300}, {535, 300}},
      {"bar, playlist window at the bottom", player::SnapControlBar, bottom, {200, 690}, {200, 698}},
      {"player window, playlist window at the bottom", player::SnapPlayerWindow, bottom, {200, 690}, {200, 695}},
  };
  for (const auto& c : cases) {
    const Point p = c.snap(c.proposed, bar, c.scene);
    EXPECT_EQ(p, c.snapped) << c.name << ": (" << p.X << ", " << p.Y << ")";
  }
}
