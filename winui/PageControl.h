#pragma once
// A page control over the common tab control: one tab per sheet, in the order the
// sheets were placed; the active sheet is shown over the tab control's display area,
// the others are hidden.
#include "Control.h"

#include <vector>

namespace winui {

class TTabSheet;

class TPageControl : public TControl, public TWinParent {
public:
  explicit TPageControl(TWinParent& parent);

  bool MultiLine = true; // tabs may wrap to several rows
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* Pages(int index) const { return FPages.at(static_cast<std::size_t>(index)); }
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return FActiveIndex; }
  void SetActivePageIndex(int index);

  std::function<void()> OnChange; // the user brought another page to the front

  HWND ParentHandle() override { return Handle(); }
  TForm& ParentForm() override { return Parent().ParentForm(); }
  void SetBounds(int left, int top, int width, int height) override;
  bool Reflect(TMessage& m) override;

  // Used by the sheets.
  void AddPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void PageCaptionChanged(TTabSheet* page);

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override;

private:
  void PlacePages();
  void ShowActivePage();
  int IndexOf(const TTabSheet* page) const;

  std::vector<TTabSheet*> FPages;
  int FActiveIndex = -1;
};

class TTabSheet : public TControl, public TWinParent {
public:
  explicit TTabSheet(TPageControl& pageControl);
  ~TTabSheet() override;

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  int PageIndex() const;
  TPageControl& PageControl() const { return FPageControl; }
  COLORREF Color = GetSysColor(COLOR_BTNFACE);

  HWND ParentHandle() override { return Handle(); }
  TForm& ParentForm() override { return Parent().ParentForm(); }
  COLORREF BackgroundColor() override { return Color; }

protected:
  void CreateParams(TControlParams& p) override;
  void CreateWnd() override { CreateControls(); }
  void WndProc(TMessage& m) override;

private:
  TPageControl& FPageControl;
  std::string FCaption;
};

} // namespace winui
