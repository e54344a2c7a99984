#pragma once
// Drawing the walk onto a device context, and the picture of the screen that a
// full-screen window starts from.
#include "Handles.h"
#include "LineWalk.h"

#include <windows.h>

namespace linesaver {

// One segment: a solid pen of the segment's colour and width, copy mode, from From to To.
void DrawLineSegment(HDC dc, const TLineSegment& segment);

// What the screen shows inside rect (screen coordinates), as a bitmap of its size.
winui::GdiObject CopyScreen(const RECT& rect);
// Puts such a picture at the top left of dc.
void DrawScreenCopy(HDC dc, HGDIOBJ picture);

} // namespace linesaver
