/*
 * Runs a tab control whose pages are TTabSheet children that add themselves when made and remove
 * themselves when destroyed. FPages holds the tab order and FActiveIndex the chosen page, both
 * kept before the window exists. CreateWnd adds a tab per sheet, selects the active one, sizes
 * every sheet to the display area, shows only the active sheet and then makes the children. A tab
 * the user picks comes back through Reflect as TCN_SELCHANGE.
 */
#include "PageControl.h"

#include "Panel.h"
#include "Text.h"

#include <algorithm>
#include <commctrl.h>

namespace winui {

TPageControl::TPageControl(TWinParent& parent) : TControl(parent) { TabStop = true; }

void TPageControl::CreateParams(TControlParams& p) {
  // The common controls' tab class must be set up before a window of class WC_TABCONTROLA can be
  // created.
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  p.ClassName = WC_TABCONTROLA;
  // WS_CLIPCHILDREN keeps the tab control from painting over the sheets.
  p.Style |= WS_CLIPCHILDREN;
  if (MultiLine) p.Style |= TCS_MULTILINE;
}

void TPageControl::CreateWnd() {
  HWND wnd = FHandle.get();
  for (std::size_t i = 0; i < FPages.size(); ++i) {
    std::string caption = Utf8ToAnsi(FPages[i]->Caption());
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageA(wnd, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // FActiveIndex stays -1 only with no pages, and selecting -1 leaves no tab selected.
  if (FActiveIndex < 0 && !FPages.empty()) FActiveIndex = 0;
  SendMessageA(wnd, TCM_SETCURSEL, static_cast<WPARAM>(FActiveIndex), 0);
  PlacePages();
  ShowActivePage();
  // The children are made after the sheets have their places and visibility.
  CreateControls();
}

int TPageControl::IndexOf(const TTabSheet* page) const {
  const auto it = std::find(FPages.begin(), FPages.end(), page);
  return it == FPages.end() ? -1 : static_cast<int>(it - FPages.begin());
}

void TPageControl::AddPage(TTabSheet* page) {
  FPages.push_back(page);
  if (FActiveIndex < 0) FActiveIndex = 0;
  // The first page added becomes active and visible; every later one starts hidden.
  page->SetVisible(IndexOf(page) == FActiveIndex);
}

void TPageControl::RemovePage(TTabSheet* page) {
  const int i = IndexOf(page);
  if (i < 0) return;
  FPages.erase(FPages.begin() + i);
  if (HandleAllocated()) SendMessageA(Handle(), TCM_DELETEITEM, static_cast<WPARAM>(i), 0);
  // Removing the last page while it is active makes the new last page active; with no pages left
  // the index is -1.
  if (FActiveIndex >= PageCount()) FActiveIndex = PageCount() - 1;
}

void TPageControl::PageCaptionChanged(TTabSheet* page) {
  if (!HandleAllocated()) return;
  std::string caption = Utf8ToAnsi(page->Caption());
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  SendMessageA(Handle(), TCM_SETITEMA, static_cast<WPARAM>(IndexOf(page)), reinterpret_cast<LPARAM>(&item));
  // A caption of another length can change the rows of tabs, so the display area is measured
  // again.
  PlacePages();
}

TTabSheet* TPageControl::ActivePage() const {
  return FActiveIndex >= 0 && FActiveIndex < PageCount() ? FPages[static_cast<std::size_t>(FActiveIndex)] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) { SetActivePageIndex(IndexOf(page)); }

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  FActiveIndex = index;
  if (HandleAllocated()) SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowActivePage();
}

void TPageControl::ShowActivePage() {
  // The focus must not stay on a control that is hidden with its page.
  HWND focus = GetFocus();
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* page = FPages[static_cast<std::size_t>(i)];
    // Focus on a page about to be hidden, or on one of its controls, moves to the page control
    // itself.
    if (i != FActiveIndex && page->HandleAllocated() && focus &&
        (focus == page->Handle() || IsChild(page->Handle(), focus)))
      SetFocus();
  }
  if (TTabSheet* active = ActivePage()) active->SetVisible(true);
  for (int i = 0; i < PageCount(); ++i)
    if (i != FActiveIndex) FPages[static_cast<std::size_t>(i)]->SetVisible(false);
}

void TPageControl::PlacePages() {
  if (!HandleAllocated()) return;
  RECT r;
  GetClientRect(Handle(), &r);
  // TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the display area under the tabs.
  SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  for (TTabSheet* page : FPages) page->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  // The base moves the window first, so PlacePages reads the new client size.
  TControl::SetBounds(left, top, width, height);
  PlacePages();
}

bool TPageControl::Reflect(TMessage& m) {
  if (m.Msg != WM_NOTIFY || reinterpret_cast<NMHDR*>(m.LParam)->code != static_cast<UINT>(TCN_SELCHANGE))
    return false;
  // The index is read back from the control, where the user changed it.
  FActiveIndex = static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0));
  ShowActivePage();
  if (OnChange) OnChange();
  return true;
}

TTabSheet::TTabSheet(TPageControl& pageControl)
    : TControl(static_cast<TWinParent&>(pageControl)), FPageControl(pageControl) {
  pageControl.AddPage(this);
}

// Leaving the list on destruction means FPages never keeps a pointer to a destroyed sheet.
TTabSheet::~TTabSheet() { FPageControl.RemovePage(this); }

void TTabSheet::CreateParams(TControlParams& p) {
  p.ClassName = OwnClass("TTabSheet");
  p.Style |= WS_CLIPCHILDREN;
  // WS_EX_CONTROLPARENT lets dialog keyboard navigation go into the sheet's controls.
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

void TTabSheet::SetCaption(const std::string& caption) {
  FCaption = caption;
  FPageControl.PageCaptionChanged(this);
}

int TTabSheet::PageIndex() const {
  for (int i = 0; i < FPageControl.PageCount(); ++i)
    if (FPageControl.Pages(i) == this) return i;
  return -1;
}

void TTabSheet::WndProc(TMessage& m) {
  // ContainerMessage handles what a container answers with its Color; all other messages go to the
  // base.
  if (!ContainerMessage(FHandle.get(), Color, m)) TControl::WndProc(m);
}

} // namespace winui
