/*
 * Wraps the system's drop-down-list combo box. The items and the selected index are kept in the
 * object, so they can be set before the window exists, and CreateWnd pushes them to the window
 * once it is made. From then on the window's own selection is what ItemIndex reads back. Item
 * texts are held in UTF-8 and sent to the window converted to ANSI. A selection change reaches
 * OnChange through Reflect.
 */
#include "ComboBox.h"

#include "Text.h"

#include <commctrl.h>

namespace winui {

TComboBox::TComboBox(TWinParent& parent) : TControl(parent) { TabStop = true; }

void TComboBox::CreateParams(TControlParams& p) {
  p.ClassName = "COMBOBOX";
  p.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
}

void TComboBox::CreateWnd() {
  HWND wnd = FHandle.get();
  for (const auto& item : FItems) SendMessageA(wnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToAnsi(item).c_str()));
  // The list's height: the window height given to a combo box is that of the open list.
  SendMessageA(wnd, CB_SETMINVISIBLE, static_cast<WPARAM>(DropDownCount), 0);
  const int field = static_cast<int>(SendMessageA(wnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int row = static_cast<int>(SendMessageA(wnd, CB_GETITEMHEIGHT, 0, 0));
  const RECT r = BoundsRect();
  // The height covers the selection field plus DropDownCount rows. For example, a field of 18, a
  // row of 16 and 8 rows give 18 + 8 + 128 + 2 = 156 pixels.
  SetWindowPos(wnd, nullptr, 0, 0, r.right - r.left, field + 8 + row * DropDownCount + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetItemIndex(FItemIndex);
}

void TComboBox::SetItems(std::vector<std::string> items) {
  FItems = std::move(items);
  if (!HandleAllocated()) return;
  HWND wnd = Handle();
  SendMessageA(wnd, CB_RESETCONTENT, 0, 0);
  for (const auto& item : FItems) SendMessageA(wnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToAnsi(item).c_str()));
  // Only reached with a window: without one, the old FItemIndex stays and CreateWnd checks it
  // against the new items through SetItemIndex.
  FItemIndex = -1;
}

int TComboBox::ItemIndex() const {
  if (!FHandle) return FItemIndex;
  const LRESULT i = SendMessageA(FHandle.get(), CB_GETCURSEL, 0, 0);
  return i == CB_ERR ? -1 : static_cast<int>(i);
}

void TComboBox::SetItemIndex(int index) {
  // An index outside the items becomes -1, which CB_SETCURSEL takes as no selection.
  FItemIndex = index >= 0 && index < static_cast<int>(FItems.size()) ? index : -1;
  if (FHandle) SendMessageA(FHandle.get(), CB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

bool TComboBox::DroppedDown() const {
  return FHandle && SendMessageA(FHandle.get(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool TComboBox::Reflect(TMessage& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == CBN_SELCHANGE) {
    if (OnChange) OnChange();
    return true;
  }
  return false;
}

} // namespace winui
