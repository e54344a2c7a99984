#pragma once
// Constants of the Sunmere build.
constexpr const char* ProductKey = "Software\\Orvanto\\Sunmere Screensaver";
constexpr const char* ProductCaption = "Sunmere! Screensaver";
