/*
 * Docking is decided once, from the windows' bounds, when the bar starts to move; each follower's
 * offset from the bar's top-left corner is stored. Each later step adds those offsets to the bar's
 * new corner. WindowsTouch decides contact.
 */
#include "Docking.h"

#include "Snapping.h"

namespace player {

namespace {

std::int32_t Offset(std::int32_t follower, std::int32_t bar) {
  // Subtracted in 64 bits, then narrowed to 32.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(follower) - bar);
}

std::int32_t Place(std::int32_t bar, std::int32_t offset) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(bar) + offset);
}

void DockPlaylist(DockingState& s, const Rect& bar, const Rect& playlist) {
  s.PlaylistDocked = true;
  s.PlaylistDy = Offset(playlist.Top, bar.Top);
  s.PlaylistDx = Offset(playlist.Left, bar.Left);
}

void DockPlayer(DockingState& s, const Rect& bar, const Rect& player) {
  s.PlayerDocked = true;
  s.PlayerDy = Offset(player.Top, bar.Top);
  s.PlayerDx = Offset(player.Left, bar.Left);
}

} // namespace

DockingState DockingAtMoveStart(const Rect& bar, const std::optional<Rect>& playlist,
                                const std::optional<Rect>& player) {
  DockingState s;
  // Direct contact with the bar is tested first; when both windows touch the bar, neither chain
  // step runs.
  if (playlist && WindowsTouch(bar, *playlist)) DockPlaylist(s, bar, *playlist);
  if (player && WindowsTouch(bar, *player)) DockPlayer(s, bar, *player);
  // One link deep: a window touching only the follower follows too, at its own offset
  // from the bar. The two chain steps exclude each other.
  if (playlist && player) {
    if (s.PlaylistDocked && !s.PlayerDocked) {
      // The chained window stores its offset from the bar, not from the window it touches.
      if (WindowsTouch(*playlist, *player)) DockPlayer(s, bar, *player);
    } else if (!s.PlaylistDocked && s.PlayerDocked) {
      if (WindowsTouch(*player, *playlist)) DockPlaylist(s, bar, *playlist);
    }
  }
  return s;
}

FollowerPlaces FollowerPlacesAfterMove(Point barTopLeft, const DockingState& docking,
                                       bool desktopMode, bool playerExists,
                                       bool playlistExists) {
  FollowerPlaces places;
  if (desktopMode) return places;
  if (playerExists && docking.PlayerDocked) {
    // With the bar moved to 200, 60 and offsets PlayerDx 0, PlayerDy 30, the player goes to 200,
    // 90.
    places.Player = Point{Place(barTopLeft.X, docking.PlayerDx), Place(barTopLeft.Y, docking.PlayerDy)};
  }
  if (playlistExists && docking.PlaylistDocked) {
    places.Playlist =
        Point{Place(barTopLeft.X, docking.PlaylistDx), Place(barTopLeft.Y, docking.PlaylistDy)};
  }
  return places;
}

} // namespace player
