#pragma once
// Hosting where the platform cannot draw another process's child windows (Wine draws
// a child window of another process nowhere). A saver makes its preview window a
// child of the panel, as every saver does; this layer takes each such window out from
// under the panel, makes it a borderless pop-up owned by the player window, and keeps
// it exactly over the panel while the player window moves, sizes, hides, shows and
// changes its place in the stacking order. It relies on nothing beyond the saver
// contract (a child window of the panel, ended by the quit message). Where the
// platform draws such children itself (Windows), the layer does nothing at all.
// MIRANDEL_HOSTING=child in the player's environment switches the layer off under Wine
// too, so that tests run the path that Windows takes; on Windows it changes nothing.
// A wallpaper player, itself a child of the shell's icon view, is shown the same way: its
// saver's pop-up stands over the player window's place on the desktop, right above the
// shell's window and so below every ordinary window.
#include <windows.h>

#include <vector>

namespace player {

// Decided once per process: true where another process's child windows stay undrawn.
bool PlatformHidesForeignChildren();
// Decided once per process, when the player window is made at start-up: the layer runs
// where the platform hides such children, unless the environment asks for child hosting.
bool PopupHostingOn();

class PreviewPopups {
public:
  PreviewPopups() = default;
  PreviewPopups(const PreviewPopups&) = delete;
  PreviewPopups& operator=(const PreviewPopups&) = delete;

  bool Active() const { return PopupHostingOn(); }
  // Takes every window of another process that now lies directly below panel.
  void Adopt(HWND owner, HWND panel);
  // Puts the adopted windows over panel again: place, size, visibility and stacking.
  void Follow(HWND owner, HWND panel);
  // The windows taken from below the panel that still exist.
  std::vector<HWND> Windows();

private:
  void Place(HWND popup, HWND owner, HWND panel);
  std::vector<HWND> FWindows;
};

} // namespace player
