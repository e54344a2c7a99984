/*
 * Checks the control bar's lists: each interval item's text and milliseconds, and each size item's
 * text and size. It also checks that an index outside a list gives no value. Interval items count
 * from 0 and size items from 1, so the size list is read at index - 1. IntervalAfterChoice keeps
 * the current interval when the index names no item.
 */
#include "ControlBarChoices.h"

#include <gtest/gtest.h>

TEST(ControlBarChoices, IntervalsByItem) {
  const struct {
    std::int32_t index;
    const char* text;
    std::uint32_t ms;
  } table[] = {
      {0, "Change manually", 42000000},     {1, "Change every 3 Sec.", 3000},
      {2, "Change every 9 Sec.", 9000},     {3, "Change every 15 Sec.", 15000},
      {4, "Change every 21 Sec.", 21000},   {5, "Change every 42 Sec.", 42000},
      {6, "Change every 1 Min.", 60000},    {7, "Change every 3 Min.", 180000},
      {8, "Change every 5 Min.", 300000},   {9, "Change every 7 Min.", 420000},
      {10, "Change every 9 Min.", 540000},  {11, "Change every 15 Min.", 900000},
      {12, "Change every 21 Min.", 1260000}, {13, "Change every 35 Min.", 2100000},
      {14, "Change every 42 Min.", 2520000},
  };
  ASSERT_EQ(player::kIntervalChoices.size(), std::size(table));
  for (const auto& row : table) {
    EXPECT_STREQ(player::kIntervalChoices[static_cast<std::size_t>(row.index)].Text, row.text);
    EXPECT_EQ(player::IntervalForChoice(row.index), row.ms) << row.index;
  }
  EXPECT_EQ(player::kManualIntervalMs, 42000000u);
  // 15 is one past the last interval item; the ends of int32 are tried as well.
  for (std::int32_t outside : {-1, 15, 99, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(player::IntervalForChoice(outside).has_value()) << outside;
  }
}

TEST(ControlBarChoices, PlayerSizesByItem) {
  const struct {
    std::int32_t index;
    const char* text;
    player::Size size;
  } table[] = {
      {1, "160 x 120", {160, 120}},     {2, "320 x 240", {320, 240}},
      {3, "474 x 355", {474, 355}},     {4, "640 x 480", {640, 480}},
      {5, "800 x 600", {800, 600}},     {6, "1024 x 768", {1024, 768}},
      {7, "1280 x 1024", {1280, 1024}}, {8, "1600 x 1200 ", {1600, 1200}},
  };
  for (const auto& row : table) {
    // The 1600 x 1200 text ends in a space, and the row expects it that way.
    EXPECT_STREQ(player::kSizeChoices[static_cast<std::size_t>(row.index) - 1].Text, row.text);
    EXPECT_EQ(player::SizeForChoice(row.index), row.size) << row.index;
  }
  // 0 names no size item, because size items start at 1.
  for (std::int32_t nothing : {0, -1, 9, INT32_MIN}) {
    EXPECT_FALSE(player::SizeForChoice(nothing).has_value()) << nothing;
  }
  EXPECT_STREQ(player::kUnknownSizeText, "??? x ???");
  EXPECT_EQ(player::SizeItemText({474, 355}), "474 x 355");
  EXPECT_EQ(player::SizeItemText({0, 1}), "0 x 1");
}

TEST(ControlBarChoices, NoSelectionKeepsTheInterval) {
  EXPECT_EQ(player::IntervalAfterChoice(1, 21000), 3000u);
  EXPECT_EQ(player::IntervalAfterChoice(0, 21000), player::kManualIntervalMs);
  // -1 keeps the initial interval, which is expected to be 5000 ms, and 15, past the list, keeps
  // 9000.
  EXPECT_EQ(player::IntervalAfterChoice(-1, player::kInitialChangeIntervalMs), 5000u);
  EXPECT_EQ(player::IntervalAfterChoice(15, 9000), 9000u);
}
