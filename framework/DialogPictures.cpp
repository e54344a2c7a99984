/*
 * Builds the area rows of the Links and Tips pages and hands them, with the shared picture
 * position and size, to the picture's Place. On the Tips page, every area that no row names is
 * then hidden.
 */
#include "DialogPictures.h"

#include "pictures/LinksAreas.h"

namespace framework {

void PlaceLinksPage(TLinksPicture& page, winui::TForm& dialog, const TLinksAddresses& a, winui::TLinkOwner owner) {
  const TLinksPicture::TRow rows[] = {
      {0, AreaOf(LinksAreas::Banner1), {a.SiteA, owner}},
      {1, AreaOf(LinksAreas::Banner2), {a.MakerHome, owner}},
      {2, AreaOf(LinksAreas::Banner3), {a.SiteB, owner}},
      {3, AreaOf(LinksAreas::Banner4), {a.SiteC, owner}},
      {4, AreaOf(LinksAreas::TextLine1), {a.MoreScreenSavers, owner}},
      {5, AreaOf(LinksAreas::TextLine2), {a.MoreFreePrograms, owner}},
      {6, AreaOf(LinksAreas::TallPanel), {a.SiteB, owner}},
  };
  page.Place(dialog, kDialogPicture, kDialogPictureSize, L"LINKS", rows);
}

void PlaceTipsPage(TTipsPicture& page, winui::TForm& dialog, std::span<const TTipsPicture::TRow> rows) {
  page.Place(dialog, kDialogPicture, kDialogPictureSize, L"TIPS", rows);
  for (std::size_t i = 0; i < page.Areas.size(); ++i) {
    bool used = false;
    // An area counts as used when any row's Area equals its index: rows naming areas 0 and 2 leave
    // areas 1 and 3 hidden.
    for (const auto& row : rows) used = used || row.Area == i;
    if (!used) page.Areas[i].SetVisible(false);
  }
}

} // namespace framework
