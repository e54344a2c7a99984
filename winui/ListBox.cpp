/*
 * Keeps the entries in FItems as well as in the LISTBOX window, so the list can be filled before
 * the window exists; CreateWnd copies them in and sets the selection again. Without a window the
 * selection lives in FItemIndex and Insert and Delete shift it; with a window the control keeps
 * it. With AutomaticDrag, MouseMessage selects on press, captures the mouse, starts a drag past
 * the system threshold and asks OnDragOver and OnDragDrop at the release.
 */
#include "ListBox.h"

#include "Application.h"
#include "Text.h"

#include <cstdlib>
#include <windowsx.h>

namespace winui {

TListBox::TListBox(TWinParent& parent) : TControl(parent) { TabStop = true; }

void TListBox::CreateParams(TControlParams& p) {
  p.ClassName = "LISTBOX";
  // LBS_NOTIFY makes the list send LBN_SELCHANGE, which Reflect turns into OnClick;
  // LBS_NOINTEGRALHEIGHT keeps the height that was set.
  p.Style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL;
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
  HWND wnd = FHandle.get();
  // The converted string lives until the end of the full expression, so it outlives the
  // SendMessageA call.
  for (const auto& item : FItems) SendMessageA(wnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToAnsi(item).c_str()));
  SetItemIndex(FItemIndex);
}

void TListBox::Add(const std::string& item) { Insert(Count(), item); }

void TListBox::Insert(int index, const std::string& item) {
  // An index outside 0..Count appends the entry.
  if (index < 0 || index > Count()) index = Count();
  // Without a window, a selection at or after the new place moves down by one: selected 2, insert
  // at 1, gives 3.
  const int selected = ItemIndex();
  FItems.insert(FItems.begin() + index, item);
  if (HandleAllocated())
    SendMessageA(FHandle.get(), LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(Utf8ToAnsi(item).c_str()));
  else if (selected >= index)
    FItemIndex = selected + 1;
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  FItems.erase(FItems.begin() + index);
  if (HandleAllocated()) SendMessageA(FHandle.get(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  else FItemIndex = selected == index ? -1 : selected > index ? selected - 1 : selected;
}

void TListBox::Move(int from, int to) {
  if (from < 0 || from >= Count()) return;
  const std::string item = FItems[static_cast<std::size_t>(from)];
  Delete(from);
  // After Delete, to counts positions in the shorter list; -1 appends.
  Insert(to < 0 ? Count() : to, item);
}

void TListBox::Clear() {
  FItems.clear();
  FItemIndex = -1;
  if (HandleAllocated()) SendMessageA(FHandle.get(), LB_RESETCONTENT, 0, 0);
}

int TListBox::ItemIndex() const {
  if (!FHandle) return FItemIndex;
  const LRESULT i = SendMessageA(FHandle.get(), LB_GETCURSEL, 0, 0);
  return i == LB_ERR ? -1 : static_cast<int>(i);
}

void TListBox::SetItemIndex(int index) {
  // An index outside the entries is stored as -1, and LB_SETCURSEL with -1 clears the window's
  // selection.
  FItemIndex = index >= 0 && index < Count() ? index : -1;
  if (FHandle) SendMessageA(FHandle.get(), LB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

int TListBox::ItemAtPos(POINT client) const {
  if (!FHandle) return -1;
  RECT r;
  GetClientRect(FHandle.get(), &r);
  // Points outside the client area are turned away first, before LB_ITEMFROMPOINT is asked.
  if (!PtInRect(&r, client)) return -1;
  const LRESULT hit = SendMessageA(FHandle.get(), LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  // A non-zero high word means the point lies in no entry.
  if (HIWORD(hit)) return -1; // beyond the last entry
  const int index = LOWORD(hit);
  return index < Count() ? index : -1;
}

bool TListBox::Reflect(TMessage& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == LBN_SELCHANGE) {
    if (OnClick) OnClick();
    return true;
  }
  return false;
}

void TListBox::KeyDown(WORD& key) {
  if (OnKeyDown) OnKeyDown(key);
}

void TListBox::WndProc(TMessage& m) {
  // Keys pressed with Alt (and F10) come as WM_SYSKEYDOWN; the dialog keys reach
  // KeyDown from the form (TDialogForm::IsDialogKey) before they move the focus.
  if (m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN) {
    WORD key = static_cast<WORD>(m.WParam);
    KeyDown(key);
    // A handler that sets the key to 0 swallows it; a key it changes goes on in place of the old
    // one.
    if (key == 0) return;
    m.WParam = key;
  } else if (AutomaticDrag && MouseMessage(m)) {
    return;
  }
  TControl::WndProc(m);
}

bool TListBox::MouseMessage(TMessage& m) {
  const POINT at{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  switch (m.Msg) {
  case WM_LBUTTONDOWN: {
    const int index = ItemAtPos(at);
    // A press outside the entries goes to the list's own handling.
    if (index < 0) return false;
    // The press selects the entry as a click does; the list's own tracking stays out.
    ::SetFocus(FHandle.get());
    if (index != ItemIndex()) {
      SetItemIndex(index);
      if (OnClick) OnClick();
    } else if (OnClick) {
      OnClick();
    }
    // The capture keeps moves and the release coming even when the mouse leaves the list.
    SetCapture(FHandle.get());
    FDragPending = true;
    FDragging = false;
    FDragStart = at;
    return true;
  }
  case WM_MOUSEMOVE:
    if (!FDragPending) return false;
    // The drag begins only past SM_CXDRAG or SM_CYDRAG; a shorter move and a release stay a plain
    // click.
    if (!FDragging && (std::abs(at.x - FDragStart.x) > GetSystemMetrics(SM_CXDRAG) ||
                       std::abs(at.y - FDragStart.y) > GetSystemMetrics(SM_CYDRAG)))
      FDragging = true;
    if (FDragging) {
      // OnDragOver is asked on every move; the arrow cursor shows that a drop is accepted, the
      // no-drop cursor that it is not.
      const bool accepted = OnDragOver && OnDragOver(*this);
      SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(accepted ? IDC_ARROW : IDC_NO)));
    }
    return true;
  case WM_LBUTTONUP:
    if (!FDragPending) return false;
    EndDrag(true, at);
    return true;
  case WM_CAPTURECHANGED:
    // Another window taking the capture ends the drag without a drop; the message still goes on.
    if (FDragPending && reinterpret_cast<HWND>(m.LParam) != FHandle.get()) EndDrag(false, at);
    return false;
  default:
    return false;
  }
}

void TListBox::EndDrag(bool drop, POINT client) {
  // The flags are cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise call
  // EndDrag again.
  const bool dragging = FDragging;
  FDragPending = false;
  FDragging = false;
  if (GetCapture() == FHandle.get()) ReleaseCapture();
  if (!drop || !dragging) return;
  RECT r;
  GetClientRect(FHandle.get(), &r);
  // A release outside the client area drops nothing; OnDragOver is asked once more before
  // OnDragDrop.
  if (!PtInRect(&r, client)) return;
  if (OnDragOver && OnDragOver(*this) && OnDragDrop) OnDragDrop(*this, client);
}

} // namespace winui
