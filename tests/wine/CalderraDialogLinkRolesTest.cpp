// Calderra's settings dialog with the build's own data: every link by its place
// (PhotoDialogLinkRoles.h); its two lower tips share the lower half of the picture.
#include "PhotoDialogLinkRoles.h"

#include "CalderraBuild.h"

using namespace photodialog_test;

TEST(CalderraDialogLinks, EveryPlaceOpensTheAddressOfItsRole) {
  auto tips = &TSettingsDialog::TipsPage;
  CheckEveryLinkPlace(CalderraData::Build,
                      {{"tips banner", tips, OnTips(CalderraTipsAreas::Banner), Addresses::TipsBanner},
                       {"lower left tip", tips, OnTips(CalderraTipsAreas::LowerLeft), Addresses::TipsLowerLeft},
                       {"lower right tip", tips, OnTips(CalderraTipsAreas::LowerRight), Addresses::TipsLowerRight}});
}
