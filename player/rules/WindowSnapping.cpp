#include "WindowSnapping.h"

#include "Snapping.h"

namespace player {

namespace {

// The playlist and player windows: screen first, then the other window, then the bar,
// so an edge of another window wins over a screen edge.
Point SnapFreeWindow(Point proposed, Size ownSize, const std::optional<Rect>& otherWindow,
                     const SnapScene& scene) {
  Point p = SnapToScreen(proposed, ownSize, scene.Screen);
  if (otherWindow) p = SnapToWindow(p, ownSize, *otherWindow);
  return SnapToWindow(p, ownSize, scene.Bar);
}

} // namespace

Point SnapPlaylistWindow(Point proposed, Size ownSize, const SnapScene& scene) {
  if (scene.DesktopMode || scene.Docking.PlaylistDocked) return proposed;
  return SnapFreeWindow(proposed, ownSize, scene.Player, scene);
}

Point SnapPlayerWindow(Point proposed, Size ownSize, const SnapScene& scene) {
  if (scene.DesktopMode || scene.Docking.PlayerDocked) return proposed;
  return SnapFreeWindow(proposed, ownSize, scene.Playlist, scene);
}

Point SnapControlBar(Point proposed, Size ownSize, const SnapScene& scene) {
  if (scene.DesktopMode) return proposed;
  const DockingState& d = scene.Docking;
  Point p = proposed;
  // A window carried at a recorded offset is no target; one at offset (0, 0) still is.
  if (scene.Playlist && d.PlaylistDx == 0 && d.PlaylistDy == 0) {
    p = SnapToWindow(p, ownSize, *scene.Playlist);
  }
  if (scene.Player && d.PlayerDx == 0 && d.PlayerDy == 0) p = SnapToWindow(p, ownSize, *scene.Player);
  return SnapToScreen(p, ownSize, scene.Screen);
}

} // namespace player
