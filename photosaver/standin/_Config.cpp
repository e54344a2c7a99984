#include "_Config.h"

#include "Build.h"

TConfig* Config = nullptr;

TConfig::TConfig() : TForm("TConfig") {
  BorderStyle = winui::bsDialog;
  Position = winui::poScreenCenter;
  SetBounds(0, 0, 500, 400);
  SetCaption(ProductCaption);
}
