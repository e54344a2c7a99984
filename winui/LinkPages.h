#pragma once
// Dialog pages made of links, shared by every program's dialogs: a picture with click
// areas over it (the Links and Tips pages), and the About page (the text on a framed
// white ground, the maker's logo, the maker's name placed over its line of the text
// as a link, a donation button). Each is laid out from a table of rows {component,
// bounds, address, owner}; one routine opens every link.
#include "Button.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Resource.h"
#include "Shape.h"

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace winui {

// Which window owns what the shell shows for a link: the desktop, or the dialog.
enum class TLinkOwner { Desktop, Dialog };

struct TLink {
  const char* Address = nullptr; // nullptr: no link
  TLinkOwner Owner = TLinkOwner::Dialog;
};

// Opens a web address with the user's browser.
void OpenLink(HWND dialog, const TLink& link);

struct TArea {
  int Left, Top, Width, Height;
};

// A component of a page made clickable: a hand cursor, and its link on a click.
void BindLink(TControl& component, TForm& dialog, const TLink& link);

// A picture at its place on a page and click areas over it. The areas are declared
// after the picture, so they lie above it.
template <std::size_t AreaCount>
class TPictureLinks {
public:
  explicit TPictureLinks(TWinParent& page) : Picture(page), Areas(MakeAreas(page, std::make_index_sequence<AreaCount>())) {}

  struct TRow {
    std::size_t Area;
    TArea Bounds; // on the picture
    TLink Link;
  };
  // The picture's place on the page, its resource and the rows of its areas.
  void Place(TForm& dialog, POINT at, SIZE size, const wchar_t* resource, std::span<const TRow> rows) {
    Picture.SetBounds(at.x, at.y, size.cx, size.cy);
    Picture.LoadPicture(ResourceBytes(resource));
    for (const TRow& row : rows) {
      TImage& area = Areas.at(row.Area);
      area.SetBounds(at.x + row.Bounds.Left, at.y + row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
      BindLink(area, dialog, row.Link);
    }
  }

  TImage Picture;
  std::array<TImage, AreaCount> Areas;

private:
  template <std::size_t... I>
  static std::array<TImage, AreaCount> MakeAreas(TWinParent& page, std::index_sequence<I...>) {
    return {((void)I, TImage(page))...};
  }
};

// A label with the maker's name: the line of the text it lies over, and its link.
struct TNameLabel {
  int Line;
  TLink Link;
};

// The About page's texts, links and frame, one set per program.
struct TAboutContent {
  std::span<const std::string_view> Lines; // the about text
  std::string_view MakerName;              // the name the labels show
  std::span<const TNameLabel> NameLabels;  // one row per name label of the page
  std::string_view DonateCaption;
  const wchar_t* LogoResource;
  bool LogoAutoSize;
  TLink LogoLink;
  TLink DonateLink;
  int FrameWidth;       // the white ground's width; it starts at the page's left
  COLORREF FrameColor;  // its outline
};

class TAboutPage {
public:
  // nameLabels: how many name labels the page has (the rows of its content).
  TAboutPage(TWinParent& page, std::size_t nameLabels);

  void Place(TForm& dialog, const TAboutContent& content);
  // Once the text's window exists: each name label over the name in its line.
  void PlaceNameLabels();

  TShape Frame;
  TMemo Text;
  TImage Logo;
  std::deque<TLabel> Names; // a deque: labels stay where they were made
  TButton DonateButton;

private:
  const TAboutContent* FContent = nullptr;
};

} // namespace winui
