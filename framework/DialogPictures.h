#pragma once
// The Links and Tips pictures of the savers' dialogs lie at one place on their pages;
// their click areas are placed from the rectangles recorded with each picture.
#include "Image.h"
#include "pictures/PictureArea.h"

#include <array>

inline constexpr POINT kDialogPicture{5, 4};

// The picture at its place, loaded from the program's resource of this name.
void PlaceDialogPicture(winui::TImage& picture, const wchar_t* resource);
// A click area over the picture.
void PlaceOnPicture(winui::TImage& area, const TPictureArea& r);
// The Links picture (resource "LINKS") with its seven areas: the four banners, the two
// text lines, the tall panel.
void PlaceLinksPicture(winui::TImage& picture, const std::array<winui::TImage*, 7>& areas);
