#pragma once
// The Sunmere build's values for the photo saver: key, caption, texts and links.
#include "BuildData.h"
#include "DialogPictures.h"

#include "../../framework/pictures/TipsAreas.h"
#include "Addresses.h"
#include "SunmereTexts.h"

namespace SunmereData {

// The shared German Tips picture with four program tips.
inline constexpr framework::TTipsPicture::TRow Tips[] = {
    {2, framework::AreaOf(TipsAreas::Banner), {Addresses::TipsBanner, winui::TLinkOwner::Dialog}},
    {1, framework::AreaOf(TipsAreas::LowerLeft), {Addresses::TipsLowerLeft, winui::TLinkOwner::Dialog}},
    {3, framework::AreaOf(TipsAreas::LowerMiddle), {Addresses::TipsLowerMiddle, winui::TLinkOwner::Dialog}},
    {0, framework::AreaOf(TipsAreas::LowerRight), {Addresses::TipsLowerRight, winui::TLinkOwner::Dialog}},
};

inline const photosaver::TBuildData Build{
    "Software\\Orvanto\\Sunmere Screensaver",
    "Sunmere! Screensaver",
    SunmereData::Texts,
    {Addresses::MakerHome, Addresses::FurtherSite, Addresses::InfoPicture, Addresses::Donation,
     {Addresses::MakerHome, Addresses::SiteA, Addresses::SiteB, Addresses::SiteC, Addresses::MoreScreenSavers,
      Addresses::MoreFreePrograms}},
    Tips,
};

} // namespace SunmereData
