#pragma once
// A rectangle with a fill and an outline of one pixel.
#include "Control.h"

namespace winui {

class TShape : public TControl {
public:
  explicit TShape(TWinParent& parent);
  COLORREF BrushColor = RGB(255, 255, 255);
  COLORREF PenColor = RGB(0, 0, 0);

protected:
  void CreateParams(TControlParams& p) override;
  void WndProc(TMessage& m) override;
  void PaintContent(HDC dc) override;
};

} // namespace winui
