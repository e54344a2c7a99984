#pragma once
// A push button. The default button is pressed by Enter wherever the focus is (unless
// another button has it); the cancel button by Esc. A button that is neither is
// pressed by Enter or Space only while it has the focus.
#include "Control.h"

namespace winui {

class TButton : public TControl {
public:
  explicit TButton(TWinParent& parent);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value);

  bool Reflect(TMessage& m) override;

protected:
  void CreateParams(TControlParams& p) override;

private:
  std::string FCaption;
  bool FDefault = false;
  bool FCancel = false;
};

} // namespace winui
