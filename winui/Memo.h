#pragma once
// Lines of text in an edit control of several lines: read-only here, each line
// centred, without a border, on a ground of its own colour.
#include "Control.h"

#include <vector>

namespace winui {

class TMemo : public TControl {
public:
  explicit TMemo(TWinParent& parent);

  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return FLines; }
  bool ReadOnly = true;
  bool Centered = true;
  bool Border = false;
  bool HideSelection = false;
  bool VerticalScrollBar = false;
  COLORREF Color = RGB(255, 255, 255);
  std::function<void()> OnDblClick;
  // Where the character at column column (counted in bytes of the ANSI code page, as the window holds the text) of a line is drawn,
  // in the memo's client coordinates; needs the window.
  POINT CharPos(int line, int column);

  bool Reflect(TMessage& m) override;

protected:
  void CreateParams(TControlParams& p) override;
  void WndProc(TMessage& m) override;

private:
  std::string Text() const;
  std::vector<std::string> FLines;
  GdiObject FBrush;
};

} // namespace winui
