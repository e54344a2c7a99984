/*
 * Binds the dialog's Tips page to TConfig members: the picture member, and four image members with
 * their click handlers, each tied to one named area of the shared Tips picture.
 */
#pragma once
// The Tips page of the Sunmere build: the shared Tips picture with four program tips.
#include "../../framework/pictures/TipsAreas.h"

inline constexpr winui::TImage TConfig::*TipsPicture = &TConfig::Image15;

// Each row names the image lying over an area and the handler that opens that area's address.
inline constexpr TTipsArea TipsLinks[] = {
    {&TConfig::Image13, TipsAreas::Banner, &TConfig::Image13Click},
    {&TConfig::Image12, TipsAreas::LowerLeft, &TConfig::Image12Click},
    {&TConfig::Image14, TipsAreas::LowerMiddle, &TConfig::Image14Click},
    {&TConfig::Image11, TipsAreas::LowerRight, &TConfig::Image11Click},
};

inline void TConfig::Image13Click() { OpenLink(Addresses::TipsBanner); }
inline void TConfig::Image12Click() { OpenLink(Addresses::TipsLowerLeft); }
inline void TConfig::Image14Click() { OpenLink(Addresses::TipsLowerMiddle); }
inline void TConfig::Image11Click() { OpenLink(Addresses::TipsLowerRight); }
