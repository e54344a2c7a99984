/*
 * Reads each form's outer bounds from the system once its window exists, else from the form's own
 * stored values. It gathers them with the bar's mode, docking state and the primary screen size
 * into the scene that snapping works on.
 */
#include "WindowPlaces.h"

#include "ControlBar.h"
#include "PlayerWindow.h"
#include "PlaylistWindow.h"

namespace player {

Rect BoundsOf(winui::TForm& form) {
  RECT r{};
  if (form.HandleAllocated() && GetWindowRect(form.Hwnd(), &r))
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}

Size SizeOf(winui::TForm& form) {
  const Rect r = BoundsOf(form);
  return {r.Width, r.Height};
}

Size PrimaryScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

SnapScene CurrentScene(ControlBar& bar) {
  SnapScene scene;
  scene.DesktopMode = bar.DesktopMode;
  scene.Docking = bar.Docking;
  // Visibility does not count: a hidden window attracts at its last bounds.
  if (playlistWindow) scene.Playlist = BoundsOf(*playlistWindow);
  if (playerWindow) scene.Player = BoundsOf(*playerWindow);
  scene.Bar = BoundsOf(bar);
  scene.Screen = PrimaryScreenSize();
  return scene;
}

} // namespace player
