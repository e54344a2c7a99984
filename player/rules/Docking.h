#pragma once
// Which windows move along with the control bar during one drag of it, and where they
// go at every step. Decided once at the start of the move from the windows' bounds.
#include <cstdint>
#include <optional>

#include "Geometry.h"

namespace player {

// The bar's docking state; all clear outside a move of the bar.
struct DockingState {
  bool PlayerDocked = false;
  bool PlaylistDocked = false;
  std::int32_t PlayerDx = 0, PlayerDy = 0;     // player Left/Top minus the bar's
  std::int32_t PlaylistDx = 0, PlaylistDy = 0; // playlist Left/Top minus the bar's
  friend bool operator==(const DockingState&, const DockingState&) = default;
};

// Start of the bar's move: windows touching the bar follow; a window touching only the
// follower follows too (one link deep), with its offsets from the bar. A window that
// does not exist is passed as none. Desktop mode is not tested here.
DockingState DockingAtMoveStart(const Rect& bar, const std::optional<Rect>& playlist,
                                const std::optional<Rect>& player);

// New top-left corners of the followers after the bar moved to barTopLeft; none for a
// window that does not follow (or does not exist), and none at all in desktop mode.
// The window applies them player first, playlist second, each Left before Top.
struct FollowerPlaces {
  std::optional<Point> Player;
  std::optional<Point> Playlist;
};
FollowerPlaces FollowerPlacesAfterMove(Point barTopLeft, const DockingState& docking,
                                       bool desktopMode, bool playerExists,
                                       bool playlistExists);

} // namespace player
