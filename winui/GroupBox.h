#pragma once
// A framed group with a caption. It is only a frame: the controls placed on it are
// windows of the parent it stands on, placed relative to the frame's top left.
#include "Control.h"

namespace winui {

class TGroupBox : public TControl, public TWinParent {
public:
  explicit TGroupBox(TWinParent& parent);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);

  HWND ParentHandle() override { return Parent().ParentHandle(); }
  POINT Origin() override;
  TForm& ParentForm() override { return Parent().ParentForm(); }
  COLORREF BackgroundColor() override { return Parent().BackgroundColor(); }

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override { CreateControls(); }
  void WndProc(TMessage& m) override;

private:
  std::string FCaption;
};

} // namespace winui
