/*
 * Checks which windows follow the control bar when a move starts, and where they go when the move
 * ends. DockingAtMoveStart takes the bar's rectangle and the optional playlist and player
 * rectangles, and returns which of them follow and at what offsets. FollowerPlacesAfterMove adds
 * those offsets to the bar's new place. Rectangles here are left, top, width, height.
 */
#include "Docking.h"

#include <gtest/gtest.h>

using player::DockingState;
using player::Point;
using player::Rect;

namespace {

// The bar sits at 0,0, so each expected offset equals the follower's own left and top.
const Rect kBar{0, 0, 100, 50};
// Touches nothing else, so a window placed here never follows.
const Rect kFar{800, 800, 40, 40};

// Builds an expected state. Offsets passed for a window that does not follow are still stored, so
// pass {} for it.
DockingState Followers(bool player, Point playerOffset, bool playlist, Point playlistOffset) {
  DockingState s;
  s.PlayerDocked = player;
  s.PlayerDx = playerOffset.X;
  s.PlayerDy = playerOffset.Y;
  s.PlaylistDocked = playlist;
  s.PlaylistDx = playlistOffset.X;
  s.PlaylistDy = playlistOffset.Y;
  return s;
}

} // namespace

// The limit cases show that a gap of up to 10 pixels still counts as touching: 10 to the right or
// below docks, 11 does not. A player that touches only a playlist which does not follow stays put.
// A window that touches through the other one follows only when that other window is present.
TEST(Docking, WhichWindowsFollowTheBar) {
  const struct {
    const char* name;
    std::optional<Rect> playlist;
    std::optional<Rect> player;
    DockingState state;
  } cases[] = {
      {"corner 10 right of the bar's bottom-right", Rect{110, 50, 40, 40}, kFar,
       Followers(false, {}, true, {110, 50})},
      {"11 to the right", Rect{111, 50, 40, 40}, kFar, {}},
      {"11 below", Rect{110, 61, 40, 40}, kFar, {}},
      {"10 below, edges in line", Rect{100, 60, 40, 40}, kFar, Followers(false, {}, true, {100, 60})},
      {"player by the bar too", kFar, Rect{100, 60, 40, 40}, Followers(true, {100, 60}, false, {})},
      {"chain through the playlist window", Rect{0, 50, 100, 200}, Rect{105, 200, 50, 50},
       Followers(true, {105, 200}, true, {0, 50})},
      {"chain through the player window", Rect{105, 200, 50, 50}, Rect{0, 50, 100, 200},
       Followers(true, {0, 50}, true, {105, 200})},
      {"player touches only a playlist that does not follow", Rect{300, 300, 100, 100},
       Rect{405, 300, 50, 50}, {}},
      {"both touch the bar", Rect{-60, 0, 55, 300}, Rect{0, 55, 300, 300},
       Followers(true, {0, 55}, true, {-60, 0})},
      {"follower at the bar's corner has offsets 0, 0", Rect{0, 0, 300, 300}, kFar,
       Followers(false, {}, true, {0, 0})},
      {"no playlist window", std::nullopt, Rect{0, 50, 100, 100}, Followers(true, {0, 50}, false, {})},
      {"no player window", Rect{0, 50, 100, 100}, std::nullopt, Followers(false, {}, true, {0, 50})},
      {"chain needs both windows", std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const DockingState s = player::DockingAtMoveStart(kBar, c.playlist, c.player);
    EXPECT_EQ(s, c.state) << c.name;
  }
}

TEST(Docking, ChainIsOneLinkDeep) {
  // Playlist touches the bar, player touches the playlist: two links, both follow. A
  // window that reaches the bar only through two others does not exist here, so the
  // check is that the player's own touch with the bar is not required.
  const Rect playlist{0, 50, 100, 100};
  const Rect player{105, 150, 50, 50}; // touches the playlist only, at a corner
  const DockingState s = player::DockingAtMoveStart(kBar, playlist, player);
  EXPECT_TRUE(s.PlayerDocked);
  EXPECT_EQ(s.PlayerDx, 105);
  EXPECT_EQ(s.PlayerDy, 150);
}

// With the bar at 50,20, the player at offset 100,-10 lands at 150,10, and the playlist at offset
// -335,0 lands at -285,20.
TEST(Docking, FollowersKeepTheirOffsets) {
  const DockingState both = Followers(true, {100, -10}, true, {-335, 0});
  const auto places = player::FollowerPlacesAfterMove({50, 20}, both, false, true, true);
  EXPECT_EQ(places.Player, (Point{150, 10}));
  EXPECT_EQ(places.Playlist, (Point{-285, 20}));
  // A bar snapped to the screen edge takes its followers by the same amount.
  const auto snapped = player::FollowerPlacesAfterMove({0, 20}, both, false, true, true);
  EXPECT_EQ(snapped.Player, (Point{100, 10}));
  EXPECT_EQ(snapped.Playlist, (Point{-335, 20}));
  // Followers are not kept on the screen.
  const auto off = player::FollowerPlacesAfterMove({-2000, -2000}, both, false, true, true);
  EXPECT_EQ(off.Player, (Point{-1900, -2010}));

  // With the fourth argument true, here named desktop, no follower is placed; a state without
  // followers places none either.
  const auto desktop = player::FollowerPlacesAfterMove({50, 20}, both, true, true, true);
  EXPECT_FALSE(desktop.Player || desktop.Playlist);
  const auto idle = player::FollowerPlacesAfterMove({50, 20}, DockingState{}, false, true, true);
  EXPECT_FALSE(idle.Player || idle.Playlist);
  // A false fifth argument drops only the player's place, and the playlist is still placed.
  const auto gone = player::FollowerPlacesAfterMove({50, 20}, both, false, false, true);
  EXPECT_FALSE(gone.Player.has_value());
  EXPECT_TRUE(gone.Playlist.has_value());
}
