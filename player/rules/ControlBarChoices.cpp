/*
 * Maps the control bar's list indices to values. Interval items 0 to 14 map straight onto their
 * table entries. Size item 0 shows the current size, and items 1 to 8 sit one place behind their
 * table entries.
 */
#include "ControlBarChoices.h"

namespace player {

const std::array<IntervalChoice, 15> kIntervalChoices{{
    {"Change manually", kManualIntervalMs},
    {"Change every 3 Sec.", 3000},
    {"Change every 9 Sec.", 9000},
    {"Change every 15 Sec.", 15000},
    {"Change every 21 Sec.", 21000},
    {"Change every 42 Sec.", 42000},
    {"Change every 1 Min.", 60000},
    {"Change every 3 Min.", 180000},
    {"Change every 5 Min.", 300000},
    {"Change every 7 Min.", 420000},
    {"Change every 9 Min.", 540000},
    {"Change every 15 Min.", 900000},
    {"Change every 21 Min.", 1260000},
    {"Change every 35 Min.", 2100000},
    {"Change every 42 Min.", 2520000},
}};

const std::array<SizeChoice, 8> kSizeChoices{{
    {"160 x 120", {160, 120}},
    {"320 x 240", {320, 240}},
    {"474 x 355", {474, 355}},
    {"640 x 480", {640, 480}},
    {"800 x 600", {800, 600}},
    {"1024 x 768", {1024, 768}},
    {"1280 x 1024", {1280, 1024}},
    {"1600 x 1200 ", {1600, 1200}},
}};

std::optional<std::uint32_t> IntervalForChoice(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kIntervalChoices.size()) return std::nullopt;
  // Index 0 gives kManualIntervalMs, and index 6 gives 60000.
  return kIntervalChoices[static_cast<std::size_t>(index)].Ms;
}

std::uint32_t IntervalAfterChoice(std::int32_t index, std::uint32_t current) {
  // No selection, index -1, keeps current.
  return IntervalForChoice(index).value_or(current);
}

std::optional<Size> SizeForChoice(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) > kSizeChoices.size()) return std::nullopt;
  // Item 3 gives entry 2, 474 x 355.
  return kSizeChoices[static_cast<std::size_t>(index) - 1].ClientSize;
}

std::string SizeItemText(Size clientSize) {
  // A 640 x 480 client gives "640 x 480".
  return std::to_string(clientSize.Width) + " x " + std::to_string(clientSize.Height);
}

} // namespace player
