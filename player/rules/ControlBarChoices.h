#pragma once
// The control bar's two choice lists: change intervals for the playlist's timer and
// client sizes for the player window, by item index.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Geometry.h"

namespace player {

// The interval that stands for "Change manually": the change timer is kept off.
inline constexpr std::uint32_t kManualIntervalMs = 42000000;
// The change timer's interval before any interval choice applies.
inline constexpr std::uint32_t kInitialChangeIntervalMs = 5000;

struct IntervalChoice {
  const char* Text;
  std::uint32_t Ms;
};
// Items 0 ("Change manually") to 14 ("Change every 42 Min.").
extern const std::array<IntervalChoice, 15> kIntervalChoices;

// The interval of item index; none for -1 or any index outside 0 to 14.
std::optional<std::uint32_t> IntervalForChoice(std::int32_t index);

// The change timer's interval after the interval choice changed to index: the item's
// interval, or current when no item is selected.
std::uint32_t IntervalAfterChoice(std::int32_t index, std::uint32_t current);

struct SizeChoice {
  const char* Text;
  Size ClientSize;
};
// Items 1 to 8 of the size list ("160 x 120" to "1600 x 1200 ").
extern const std::array<SizeChoice, 8> kSizeChoices;
// Item 0 until the first preview start.
inline constexpr const char* kUnknownSizeText = "??? x ???";

// The client size of item index: items 1 to 8; none for item 0 or no selection.
std::optional<Size> SizeForChoice(std::int32_t index);

// Item 0's text after a preview start: "<width> x <height>".
std::string SizeItemText(Size clientSize);

// Nudge buttons move the player window by this many pixels.
inline constexpr std::int32_t kNudgeStep = 5;

} // namespace player
