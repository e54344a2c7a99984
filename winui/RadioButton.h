#pragma once
// A radio button: choosing it clears the others of the same parent.
#include "Control.h"

namespace winui {

class TRadioButton : public TControl {
public:
  explicit TRadioButton(TWinParent& parent);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);

  bool Reflect(TMessage& m) override;

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override;

private:
  void UncheckSiblings();

  std::string FCaption;
  bool FChecked = false;
};

} // namespace winui
