#include "DesktopIconView.h"

namespace player {

HWND FindIconView() {
  HWND progman = FindWindowExA(GetDesktopWindow(), nullptr, "Progman", nullptr);
  return progman ? FindWindowExA(progman, nullptr, "SHELLDLL_DefView", nullptr) : nullptr;
}

HWND FindWallpaperPlayer() {
  // Without an icon view a parentless search would reach the framed players of every
  // instance, this one's included; those are no wallpaper players.
  HWND view = FindIconView();
  return view ? FindWindowExA(view, nullptr, "TfrmKRBActive", nullptr) : nullptr;
}

} // namespace player
