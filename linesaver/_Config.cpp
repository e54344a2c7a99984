/*
 * Builds the fixed-border, screen-centred configuration form, 513 by 401 client pixels.
 */
#include "_Config.h"

TfrmConfig* frmConfig = nullptr;

TfrmConfig::TfrmConfig() : TForm("TfrmConfig") {
  BorderStyle = winui::bsDialog;
  BorderIconsNone = true;
  Position = winui::poScreenCenter;
  SetCaption("Brenlow");
  SetClientSize(513, 401);
}
