// The Sunmere build of the photo saver (German texts and artwork): its key, caption,
// texts and links, handed to the program as values.
#include "PhotoSaverProgram.h"

#include "../../framework/pictures/TipsAreas.h"
#include "Addresses.h"
#include "SunmereTexts.h"

namespace {

using framework::AreaOf;
using winui::TLinkOwner;

// The shared German Tips picture with four program tips.
constexpr framework::TTipsPicture::TRow kTips[] = {
    {2, AreaOf(TipsAreas::Banner), {Addresses::TipsBanner, TLinkOwner::Dialog}},
    {1, AreaOf(TipsAreas::LowerLeft), {Addresses::TipsLowerLeft, TLinkOwner::Dialog}},
    {3, AreaOf(TipsAreas::LowerMiddle), {Addresses::TipsLowerMiddle, TLinkOwner::Dialog}},
    {0, AreaOf(TipsAreas::LowerRight), {Addresses::TipsLowerRight, TLinkOwner::Dialog}},
};

const photosaver::TBuildData kSunmere{
    "Software\\Orvanto\\Sunmere Screensaver",
    "Sunmere! Screensaver",
    SunmereData::Texts,
    {Addresses::MakerHome, Addresses::FurtherSite, Addresses::InfoPicture, Addresses::Donation,
     {Addresses::MakerHome, Addresses::SiteA, Addresses::SiteB, Addresses::SiteC, Addresses::MoreScreenSavers,
      Addresses::MoreFreePrograms}},
    kTips,
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return photosaver::PhotoSaverMain(kSunmere); }
