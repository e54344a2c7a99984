/*
 * Opens links, binds them to clicks, and lays out the About page. Place sets every component from
 * one TAboutContent and keeps a pointer to it, so the content must outlive the page.
 * PlaceNameLabels reads it again later to move each name label over the maker's name in the memo,
 * which needs the memo's window.
 */
#include "LinkPages.h"

#include "Text.h"

#include <shellapi.h>

#include <algorithm>

namespace winui {

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
} // namespace

void OpenLink(HWND dialog, const TLink& link) {
  // A link without an address does nothing on a click.
  if (!link.Address) return;
  HWND owner = link.Owner == TLinkOwner::Desktop ? GetDesktopWindow() : dialog;
  ShellExecuteA(owner, "open", link.Address, nullptr, nullptr, SW_SHOW);
}

void BindLink(TControl& component, TForm& dialog, const TLink& link) {
  component.Cursor = crHandPoint;
  // The link is copied into the handler, but the dialog is held by reference, so the dialog must
  // outlive the component; its handle is read at each click.
  component.OnClick = [&dialog, link] { OpenLink(dialog.Handle(), link); };
}

namespace {
std::deque<TLabel> MakeLabels(TWinParent& page, std::size_t count) {
  std::deque<TLabel> labels;
  // emplace_back builds each label in place from its parent, and a deque never moves its elements
  // when it grows.
  for (std::size_t i = 0; i < count; ++i) labels.emplace_back(page);
  return labels;
}
} // namespace

TAboutPage::TAboutPage(TWinParent& page, std::size_t nameLabels)
    : Frame(page), Text(page), Logo(page), Names(MakeLabels(page, nameLabels)), DonateButton(page) {}

void TAboutPage::Place(TForm& dialog, const TAboutContent& content) {
  FContent = &content;
  Frame.SetBounds(8, 8, content.FrameWidth, 306);
  Frame.BrushColor = kWhite;
  Frame.PenColor = content.FrameColor;
  Text.SetBounds(9, 14, 319, 292);
  Text.SetLines({content.Lines.begin(), content.Lines.end()});
  Text.Color = kWhite;
  Text.Cursor = crArrow;
  Text.TabStop = false;
  Logo.SetBounds(362, 40, 100, 100);
  Logo.AutoSize = content.LogoAutoSize;
  Logo.LoadPicture(ResourceBytes(content.LogoResource));
  BindLink(Logo, dialog, content.LogoLink);
  // Only the smaller of the two counts is used; labels or rows beyond it are left as they are.
  for (std::size_t i = 0; i < std::min(Names.size(), content.NameLabels.size()); ++i) {
    TLabel& label = Names[i];
    const TNameLabel& row = content.NameLabels[i];
    label.SetCaption(std::string(content.MakerName));
    label.Font.Underline = true;
    label.Font.Color = RGB(0, 0, 255);
    label.Color = kWhite;
    const SIZE size = label.TextExtent(label.Caption());
    // The label takes the size of its text; it stays at 0, 0 until PlacePages moves it.
    label.SetBounds(0, 0, size.cx, size.cy);
    BindLink(label, dialog, row.Link);
  }
  DonateButton.SetCaption(std::string(content.DonateCaption));
  DonateButton.SetBounds(362, 170, 100, 25);
  const TLink donate = content.DonateLink;
  DonateButton.OnClick = [&dialog, donate] { OpenLink(dialog.Handle(), donate); };
}

void TAboutPage::PlaceNameLabels() {
  // Each label covers the maker's name in its line of the about text, so that the
  // name reads as a link.
  if (!FContent) return;
  for (std::size_t i = 0; i < std::min(Names.size(), FContent->NameLabels.size()); ++i) {
    const int line = FContent->NameLabels[i].Line;
    const std::string_view text = FContent->Lines[static_cast<std::size_t>(line)];
    const std::size_t at = text.find(FContent->MakerName);
    // The column counts ANSI bytes, as the memo holds them. Example: with the name after "Made by
    // " the prefix is 8 bytes, so column 8; a line without the name gives column 0, its start.
    const int column = static_cast<int>(Utf8ToAnsi(text.substr(0, at == std::string_view::npos ? 0 : at)).size());
    const POINT pos = Text.CharPos(line, column);
    // CharPos answers in the memo's client coordinates; adding the memo's Left and Top turns them
    // into the page's. The label's size stays.
    Names[i].SetBounds(Text.Left() + pos.x, Text.Top() + pos.y, Names[i].Width(), Names[i].Height());
  }
}

} // namespace winui
