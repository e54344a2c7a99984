#pragma once
// What a build's data set says about the settings dialog: its texts (captions, the
// transition names in the order of the stored Effect values, the about text) and
// where the two name labels lie in the about text.
#include <array>
#include <span>
#include <string_view>

namespace photosaver {

inline constexpr int EffectCount = 25;

// A name label lies over the maker's name where it first appears in this line of the
// about text (counted from 0).
struct TNameLabelPlace {
  int Line;
};

struct TDialogTexts {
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
  std::array<TNameLabelPlace, 2> NameLabels; // the further site's label, the maker's label
};

} // namespace photosaver
