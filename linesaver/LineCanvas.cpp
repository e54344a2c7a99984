/*
 * GDI helpers for the line saver: drawing one coloured segment, copying a screen rectangle into a
 * bitmap, and drawing that bitmap back at a device context's top left.
 */
#include "LineCanvas.h"

namespace linesaver {

void DrawLineSegment(HDC dc, const TLineSegment& segment) {
  winui::GdiObject pen(CreatePen(PS_SOLID, segment.PenWidth, static_cast<COLORREF>(segment.Color)));
  winui::SelectObjectScope use(dc, pen.get());
  SetROP2(dc, R2_COPYPEN);
  MoveToEx(dc, segment.From.X, segment.From.Y, nullptr);
  LineTo(dc, segment.To.X, segment.To.Y);
}

winui::GdiObject CopyScreen(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  winui::WindowDc screen(nullptr);
  // The bitmap is made compatible with the screen DC, not with the memory DC, whose initial bitmap
  // is one-pixel monochrome; this keeps the screen's colours in the copy.
  winui::GdiObject picture(CreateCompatibleBitmap(screen.get(), width, height));
  if (!picture) return picture;
  winui::MemoryDc mem(CreateCompatibleDC(screen.get()));
  winui::SelectObjectScope use(mem.get(), picture.get());
  BitBlt(mem.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY);
  return picture;
}

void DrawScreenCopy(HDC dc, HGDIOBJ picture) {
  BITMAP bm{};
  // A null picture, or one that GetObjectA cannot describe, draws nothing.
  if (!picture || !GetObjectA(picture, sizeof(bm), &bm)) return;
  winui::MemoryDc mem(CreateCompatibleDC(dc));
  winui::SelectObjectScope use(mem.get(), picture);
  BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem.get(), 0, 0, SRCCOPY);
}

} // namespace linesaver
