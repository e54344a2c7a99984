#pragma once
// The snapping decision of each of the player's three windows for a proposed new
// position: their stop conditions and the order of screen and window rules. The
// handlers answer the message themselves; this gives only the position to write.
#include <optional>

#include "Docking.h"
#include "Geometry.h"

namespace player {

// The other windows and modes the decisions read. A window that does not exist is
// none; a hidden one counts at its last bounds.
struct SnapScene {
  bool DesktopMode = false;
  DockingState Docking;
  std::optional<Rect> Playlist;
  std::optional<Rect> Player;
  Rect Bar;
  Size Screen; // the primary display
};

// Playlist window (own size = its current size): stops in desktop mode or while
// docked; else screen, then player window, then bar.
Point SnapPlaylistWindow(Point proposed, Size ownSize, const SnapScene& scene);

// Player window: stops in desktop mode or while docked; else screen, then playlist
// window, then bar.
Point SnapPlayerWindow(Point proposed, Size ownSize, const SnapScene& scene);

// Control bar: stops in desktop mode; else playlist window (unless its offsets are
// recorded), player window (likewise), and the screen last.
Point SnapControlBar(Point proposed, Size ownSize, const SnapScene& scene);

} // namespace player
