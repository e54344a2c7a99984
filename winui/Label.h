#pragma once
// A line of text on a ground of its own colour, or on whatever lies beneath it when
// transparent; clickable. With AutoSize it takes the size of its text.
#include "Control.h"

namespace winui {

enum TAlignment { taLeftJustify, taCenter, taRightJustify };

class TLabel : public TControl {
public:
  explicit TLabel(TWinParent& parent);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  COLORREF Color = GetSysColor(COLOR_BTNFACE);
  bool Transparent = false;
  bool AutoSize = false;
  TAlignment Alignment = taLeftJustify;
  // Size of a text in this label's font.
  SIZE TextExtent(const std::string& text) const;
  // With AutoSize: width and height from the caption (the place stays).
  void AdjustSize();

protected:
  void CreateParams(TControlParams& p) override;
  void WndProc(TMessage& m) override;
  void PaintContent(HDC dc) override;
  bool SeeThrough() const override { return Transparent; }

private:
  std::string FCaption;
};

} // namespace winui
