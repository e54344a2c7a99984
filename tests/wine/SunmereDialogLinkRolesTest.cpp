// Sunmere's settings dialog with the build's own data: every link by its place
// (PhotoDialogLinkRoles.h).
#include "PhotoDialogLinkRoles.h"

#include "SunmereBuild.h"

using namespace photodialog_test;

TEST(SunmereDialogLinks, EveryPlaceOpensTheAddressOfItsRole) {
  auto tips = &TSettingsDialog::TipsPage;
  CheckEveryLinkPlace(SunmereData::Build, {{"tips banner", tips, OnTips(TipsAreas::Banner), Addresses::TipsBanner},
                                           {"lower left tip", tips, OnTips(TipsAreas::LowerLeft), Addresses::TipsLowerLeft},
                                           {"lower middle tip", tips, OnTips(TipsAreas::LowerMiddle), Addresses::TipsLowerMiddle},
                                           {"lower right tip", tips, OnTips(TipsAreas::LowerRight), Addresses::TipsLowerRight}});
}
