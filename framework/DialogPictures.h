#pragma once
// The Links and Tips pictures of the savers' dialogs lie at one place on their pages;
// their click areas are placed from the rectangles recorded with each picture.
#include "LinkPages.h"
#include "pictures/PictureArea.h"

#include <span>

namespace framework {

inline constexpr POINT kDialogPicture{5, 4};
inline constexpr SIZE kDialogPictureSize{486, 313};
// The About page's white ground of the savers: beside the logo, outlined in black.
inline constexpr int kAboutFrameWidth = 321;
inline constexpr COLORREF kAboutFrameColor = RGB(0, 0, 0);

// The Links page: the picture and its seven areas (the four banners, the two text
// lines, the tall panel).
using TLinksPicture = winui::TPictureLinks<7>;
// The Tips page: the picture and up to four areas (the banner and three tips).
using TTipsPicture = winui::TPictureLinks<4>;

// Where the Links picture's areas lead; the same for every saver.
struct TLinksAddresses {
  const char* MakerHome;
  const char* SiteA;             // first banner
  const char* SiteB;             // third banner and the tall panel
  const char* SiteC;             // fourth banner
  const char* MoreScreenSavers;  // first text line
  const char* MoreFreePrograms;  // second text line
};

constexpr winui::TArea AreaOf(const TPictureArea& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// The Links picture (resource "LINKS") and its areas, each opening its address with
// what the shell shows owned by owner.
void PlaceLinksPage(TLinksPicture& page, winui::TForm& dialog, const TLinksAddresses& addresses,
                    winui::TLinkOwner owner);
// The Tips picture (resource "TIPS") and the areas of the rows; an area of no row stays hidden.
void PlaceTipsPage(TTipsPicture& page, winui::TForm& dialog, std::span<const TTipsPicture::TRow> rows);

} // namespace framework
