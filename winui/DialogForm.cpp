/*
 * Handles the dialog keys for a form. IsDialogKey takes a key-down message and returns true when
 * it handled the key here, so it does not go on to the control's window. It first gives the
 * pressed control's KeyDown the chance to take the key through KeyTaken, then moves the focus or
 * clicks a button. The tab order is the form's control list. WndProc records the focused child
 * when the form is deactivated and gives the focus back when the form receives it.
 */
#include "DialogForm.h"

#include "Application.h"
#include "Button.h"

#include <algorithm>

namespace winui {

TDialogForm::TDialogForm(std::string className) : TForm(std::move(className)) {}

TControl* TDialogForm::ControlOf(HWND wnd) {
  // Walks up from wnd through its parents to the form, so a window inside a control still maps to
  // that control.
  for (; wnd && wnd != Handle(); wnd = GetParent(wnd))
    for (TControl* c : AllControls())
      if (c->HandleAllocated() && c->Handle() == wnd) return c;
  return nullptr;
}

TControl* TDialogForm::ActiveControl() { return ControlOf(GetFocus()); }

TControl* TDialogForm::FindNextControl(TControl* current, bool forward) {
  const std::vector<TControl*>& all = AllControls();
  const auto n = static_cast<std::ptrdiff_t>(all.size());
  if (n == 0) return nullptr;
  auto at = std::find(all.begin(), all.end(), current) - all.begin();
  // A current control not in the list (such as nullptr) starts at the end going forward, so step 1
  // lands on index 0; going backward it starts at 0, so step 1 lands on n - 1.
  if (at >= n) at = forward ? n - 1 : 0;
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps i within 0..n-1 when going backwards. For example, n
    // = 4, at = 0 and step 1 back give (-1 % 4 + 4) % 4 = 3.
    const auto i = ((forward ? at + step : at - step) % n + n) % n;
    TControl* c = all[static_cast<std::size_t>(i)];
    if (c->TabStop && c->CanFocus()) return c;
  }
  return nullptr;
}

TButton* TDialogForm::FocusedButton() {
  for (TControl* c : AllControls())
    if (auto* b = dynamic_cast<TButton*>(c); b && b->HandleAllocated() && b->Handle() == GetFocus()) return b;
  return nullptr;
}

bool TDialogForm::ComboDroppedDown(HWND focus) {
  for (HWND w = focus; w && w != Handle(); w = GetParent(w)) {
    char name[32]{};
    GetClassNameA(w, name, 32);
    if (lstrcmpiA(name, "ComboBox") == 0) return SendMessageA(w, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

bool TDialogForm::KeyTaken(const MSG& msg) {
  WORD key = static_cast<WORD>(msg.wParam);
  for (TControl* c : AllControls())
    if (c->HandleAllocated() && c->Hwnd() == msg.hwnd) {
      Application().Guard([&] { c->KeyDown(key); });
      break;
    }
  return key == 0;
}

bool TDialogForm::IsDialogKey(MSG& msg) {
  if (msg.message != WM_KEYDOWN || !HandleAllocated()) return false;
  if (msg.hwnd != Handle() && !IsChild(Handle(), msg.hwnd)) return false;
  // Combinations with Alt or Ctrl are left to the windows.
  if (GetKeyState(VK_MENU) < 0 || GetKeyState(VK_CONTROL) < 0) return false;
  // A dialog key taken here never reaches its control's window: the control's key-down
  // event runs first, as for every other key, and may take the key.
  switch (msg.wParam) {
  case VK_TAB:
    if (KeyTaken(msg)) return true;
    if (TControl* next = FindNextControl(ActiveControl(), GetKeyState(VK_SHIFT) >= 0)) next->SetFocus();
    return true;
  case VK_RETURN: {
    // With the list open, Enter is left to the combo box.
    if (ComboDroppedDown(msg.hwnd)) return false;
    TButton* b = FocusedButton();
    if (!b && DefaultButton() && DefaultButton()->CanFocus()) b = DefaultButton();
    if (!b) return false;
    if (KeyTaken(msg)) return true;
    Application().Guard([b] { b->Click(); });
    return true;
  }
  case VK_ESCAPE:
    if (ComboDroppedDown(msg.hwnd) || !CancelButton() || !CancelButton()->CanFocus()) return false;
    if (KeyTaken(msg)) return true;
    Application().Guard([this] { CancelButton()->Click(); });
    return true;
  default:
    return false;
  }
}

void TDialogForm::WndProc(TMessage& m) {
  switch (m.Msg) {
  case WM_ACTIVATE:
    // The focus comes back to the control that had it.
    if (LOWORD(m.WParam) == WA_INACTIVE) {
      HWND focus = GetFocus();
      // Only a child of this form is remembered.
      if (focus && IsChild(Handle(), focus)) FLastFocus = focus;
    }
    break;
  case WM_SETFOCUS:
    // The remembered window must still exist and be able to take the focus; otherwise the first
    // tab stop gets it.
    if (FLastFocus && IsWindow(FLastFocus) && IsWindowVisible(FLastFocus) && IsWindowEnabled(FLastFocus)) {
      ::SetFocus(FLastFocus);
      return;
    }
    if (TControl* first = FindNextControl(nullptr, true)) {
      first->SetFocus();
      return;
    }
    break;
  default:
    break;
  }
  TForm::WndProc(m);
}

} // namespace winui
