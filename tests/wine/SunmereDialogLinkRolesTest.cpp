// Sunmere's settings dialog: every link by its place (PhotoDialogLinkRoles.h).
#include "PhotoDialogLinkRoles.h"

// The program file supplies these hooks; here the test runs the dialog itself.
void RunSaver() {}
void RunConfig() {}
void StopSaver() {}

TEST(SunmereDialogLinks, EveryPlaceOpensTheAddressOfItsRole) { photodialog_test::CheckEveryLinkPlace(); }
