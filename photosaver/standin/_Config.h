#pragma once
// Until the settings dialog exists: an empty dialog of its class.
#include "Form.h"

class TConfig : public winui::TForm {
public:
  TConfig();
};

extern TConfig* Config;
