#pragma once
// Constants of the Calderra build.
constexpr const char* ProductKey = "Software\\Orvanto\\Orvanto - Calderra";
constexpr const char* ProductCaption = "Orvanto - Calderra";
