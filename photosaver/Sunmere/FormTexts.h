#pragma once
// The settings dialog's texts of this build.
#include "SunmereTexts.h"

inline constexpr const TConfigTexts& FormTexts = SunmereData::Texts;
