#pragma once
// The line saver's links dialog: links to the maker's sites, the about page, the
// award and the download tips. It stores and reads nothing.
#include "Form.h"

class TfrmConfig : public winui::TForm {
public:
  TfrmConfig();
};

extern TfrmConfig* frmConfig;
