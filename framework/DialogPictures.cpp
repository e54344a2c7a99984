#include "DialogPictures.h"

#include "Resource.h"
#include "pictures/LinksAreas.h"

void PlaceDialogPicture(winui::TImage& picture, const wchar_t* resource) {
  picture.SetBounds(kDialogPicture.x, kDialogPicture.y, 486, 313);
  picture.LoadPicture(winui::ResourceBytes(resource));
}

void PlaceOnPicture(winui::TImage& area, const TPictureArea& r) {
  area.SetBounds(kDialogPicture.x + r.Left, kDialogPicture.y + r.Top, r.Width, r.Height);
  area.Cursor = winui::crHandPoint;
}

void PlaceLinksPicture(winui::TImage& picture, const std::array<winui::TImage*, 7>& areas) {
  PlaceDialogPicture(picture, L"LINKS");
  const TPictureArea rects[] = {LinksAreas::Banner1,   LinksAreas::Banner2,   LinksAreas::Banner3,
                                LinksAreas::Banner4,   LinksAreas::TextLine1, LinksAreas::TextLine2,
                                LinksAreas::TallPanel};
  for (std::size_t i = 0; i < areas.size(); ++i) PlaceOnPicture(*areas[i], rects[i]);
}
