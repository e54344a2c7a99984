#pragma once
// What the snapping and docking handlers read from the live windows: outer bounds as
// the system has them now, the primary screen's size, and the scene of all three.
#include "Form.h"
#include "WindowSnapping.h"

namespace player {

class ControlBar;

// Outer bounds of a form: the window's rectangle once it exists (so its size before a
// change that is under way), else the bounds it will be made with.
Rect BoundsOf(winui::TForm& form);
Size SizeOf(winui::TForm& form);
// The primary display; the work area plays no part.
Size PrimaryScreenSize();
// The bar's mode and docking state with the bounds of the windows that exist.
SnapScene CurrentScene(ControlBar& bar);

} // namespace player
