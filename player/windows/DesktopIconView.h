#pragma once
// The desktop's icon view, where wallpaper players live: looked up anew on every use,
// since the shell may have been restarted since the last one.
#include <windows.h>

namespace player {

// The first "SHELLDLL_DefView" child of the first top-level "Progman"; nullptr when
// either is missing.
HWND FindIconView();
// The first player window (of any instance) directly under the icon view; nullptr when
// there is none or no icon view.
HWND FindWallpaperPlayer();

} // namespace player
