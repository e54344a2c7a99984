#pragma once
// What a build's data set says about the settings dialog: its texts (captions, the
// transition names in the order of the stored Effect values, the about text) and
// where the two name labels lie in the about text.
#include <array>
#include <span>
#include <string_view>

inline constexpr int EffectCount = 25;
inline constexpr int DefaultEffect = 23; // the blend transition, for a missing value

// A name label lies over the maker's name where it first appears in this line of the
// about text (counted from 0).
struct TNameLabelPlace {
  int Line;
};

struct TConfigTexts {
  std::string_view Options;     // caption of the first page
  std::string_view Transition;  // its group of the transition choice
  std::string_view Info;        // its group of the info picture
  std::string_view Links;
  std::string_view About;
  std::string_view Tips;
  std::string_view Donate;
  std::string_view Ok;
  std::string_view Cancel;
  std::string_view MakerName;   // the text of the two name labels
  std::array<std::string_view, EffectCount> Effects;
  std::span<const std::string_view> AboutLines;
  std::array<TNameLabelPlace, 2> NameLabels; // StaticText1, StaticText5
};
