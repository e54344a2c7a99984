#pragma once
// The Tips page of the Calderra build: its own picture with the program banner and
// two photo saver tips; the lower middle has no link.
#include "TipsAreas.h"

inline constexpr winui::TImage TConfig::*TipsPicture = &TConfig::Image14;

inline constexpr TTipsArea TipsLinks[] = {
    {&TConfig::Image13, TipsAreas::Banner, &TConfig::Image13Click},
    {&TConfig::Image12, TipsAreas::LowerLeft, &TConfig::Image12Click},
    {&TConfig::Image11, TipsAreas::LowerRight, &TConfig::Image11Click},
};

inline void TConfig::Image13Click() { OpenLink(Addresses::TipsBanner); }
inline void TConfig::Image12Click() { OpenLink(Addresses::TipsLowerLeft); }
inline void TConfig::Image11Click() { OpenLink(Addresses::TipsLowerRight); }
