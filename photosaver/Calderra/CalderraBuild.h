#pragma once
// The Calderra build's values for the photo saver: key, caption, texts and links.
#include "BuildData.h"
#include "DialogPictures.h"

#include "TipsAreas.h"
#include "Addresses.h"
#include "CalderraTexts.h"

namespace CalderraData {

// Calderra's own Tips picture: the program banner and two photo saver tips; the
// lower middle has no link.
inline constexpr framework::TTipsPicture::TRow Tips[] = {
    {2, framework::AreaOf(CalderraTipsAreas::Banner), {Addresses::TipsBanner, winui::TLinkOwner::Dialog}},
    {1, framework::AreaOf(CalderraTipsAreas::LowerLeft), {Addresses::TipsLowerLeft, winui::TLinkOwner::Dialog}},
    {0, framework::AreaOf(CalderraTipsAreas::LowerRight), {Addresses::TipsLowerRight, winui::TLinkOwner::Dialog}},
};

inline const photosaver::TBuildData Build{
    "Software\\Orvanto\\Orvanto - Calderra",
    "Orvanto - Calderra",
    CalderraData::Texts,
    {Addresses::MakerHome, Addresses::FurtherSite, Addresses::InfoPicture, Addresses::Donation,
     {Addresses::MakerHome, Addresses::SiteA, Addresses::SiteB, Addresses::SiteC, Addresses::MoreScreenSavers,
      Addresses::MoreFreePrograms}},
    Tips,
};

} // namespace CalderraData
