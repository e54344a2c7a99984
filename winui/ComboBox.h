#pragma once
// A drop-down list: the user picks one of the items, nothing can be typed.
#include "Control.h"

#include <vector>

namespace winui {

class TComboBox : public TControl {
public:
  explicit TComboBox(TWinParent& parent);

  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return FItems; }
  // -1: no item selected. An index that is no item leaves the list without a selection.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // Rows shown when the list is open.
  int DropDownCount = 8;
  bool DroppedDown() const;

  std::function<void()> OnChange; // the user chose another item

  bool Reflect(TMessage& m) override;

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override;

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
};

} // namespace winui
