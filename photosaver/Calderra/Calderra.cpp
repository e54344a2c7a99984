// The Calderra build of the photo saver (English texts, landscapes): its key, caption,
// texts and links, handed to the program as values.
#include "PhotoSaverProgram.h"

#include "TipsAreas.h"
#include "Addresses.h"
#include "CalderraTexts.h"

namespace {

using framework::AreaOf;
using winui::TLinkOwner;

// Calderra's own Tips picture: the program banner and two photo saver tips; the
// lower middle has no link.
constexpr framework::TTipsPicture::TRow kTips[] = {
    {2, AreaOf(CalderraTipsAreas::Banner), {Addresses::TipsBanner, TLinkOwner::Dialog}},
    {1, AreaOf(CalderraTipsAreas::LowerLeft), {Addresses::TipsLowerLeft, TLinkOwner::Dialog}},
    {0, AreaOf(CalderraTipsAreas::LowerRight), {Addresses::TipsLowerRight, TLinkOwner::Dialog}},
};

const photosaver::TBuildData kCalderra{
    "Software\\Orvanto\\Orvanto - Calderra",
    "Orvanto - Calderra",
    CalderraData::Texts,
    {Addresses::MakerHome, Addresses::FurtherSite, Addresses::InfoPicture, Addresses::Donation,
     {Addresses::MakerHome, Addresses::SiteA, Addresses::SiteB, Addresses::SiteC, Addresses::MoreScreenSavers,
      Addresses::MoreFreePrograms}},
    kTips,
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return photosaver::PhotoSaverMain(kCalderra); }
