#pragma once
// A list of text lines, one selectable. With automatic drag, pressing the mouse on an
// entry selects it as a click does and a drag begins when the mouse then moves; the
// drag can be dropped onto the list itself.
#include "Control.h"

#include <vector>

namespace winui {

class TListBox : public TControl {
public:
  explicit TListBox(TWinParent& parent);

  const std::vector<std::string>& Items() const { return FItems; }
  int Count() const { return static_cast<int>(FItems.size()); }
  void Add(const std::string& item);
  void Insert(int index, const std::string& item);
  void Delete(int index);
  // Moves the entry at from to position to (to the end for -1).
  void Move(int from, int to);
  void Clear();
  // -1: no entry selected. An index that is no entry leaves the list without a selection.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The entry under a point of the client area; -1 below the last one.
  int ItemAtPos(POINT client) const;

  bool AutomaticDrag = false;

  std::function<void()> OnClick;                    // the user changed the selection
  std::function<void(WORD& key)> OnKeyDown;         // every key, before the list's own handling
  std::function<bool(TListBox& source)> OnDragOver; // true: a drop is accepted
  std::function<void(TListBox& source, POINT client)> OnDragDrop;

  bool Reflect(TMessage& m) override;
  void KeyDown(WORD& key) override;

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override;
  void WndProc(TMessage& m) override;

private:
  bool MouseMessage(TMessage& m);
  void EndDrag(bool drop, POINT client);

  std::vector<std::string> FItems;
  int FItemIndex = -1;
  bool FDragPending = false;
  bool FDragging = false;
  POINT FDragStart{};
};

} // namespace winui
