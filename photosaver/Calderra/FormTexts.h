#pragma once
// The settings dialog's texts of this build.
#include "CalderraTexts.h"

inline constexpr const TConfigTexts& FormTexts = CalderraData::Texts;
