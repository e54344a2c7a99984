#pragma once
// Reading the committed pictures for the format tests: whole files, little-endian fields,
// and the click-area checks that every areas header must pass.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../framework/pictures/PictureArea.h"

namespace picture_files {

inline std::vector<std::uint8_t> ReadFile(const std::string& relative) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline unsigned U16(const std::vector<std::uint8_t>& d, std::size_t at) {
  return at + 2 <= d.size() ? static_cast<unsigned>(d[at] | d[at + 1] << 8) : 0u;
}

inline std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return at + 4 <= d.size() ? static_cast<std::uint32_t>(U16(d, at) | U16(d, at + 2) << 16) : 0u;
}

inline std::int32_t I32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return static_cast<std::int32_t>(U32(d, at));
}

// Every area lies inside its picture, is not empty, and no two areas of one picture overlap.
inline void ExpectAreasFit(const char* picture, int width, int height,
                           std::initializer_list<std::pair<const char*, TPictureArea>> areas) {
  for (const auto& [name, a] : areas) {
    SCOPED_TRACE(std::string(picture) + " " + name);
    EXPECT_GT(a.Width, 0);
    EXPECT_GT(a.Height, 0);
    EXPECT_GE(a.Left, 0);
    EXPECT_GE(a.Top, 0);
    EXPECT_LE(a.Right(), width);
    EXPECT_LE(a.Bottom(), height);
  }
  for (auto i = areas.begin(); i != areas.end(); ++i)
    for (auto j = std::next(i); j != areas.end(); ++j) {
      const TPictureArea& a = i->second;
      const TPictureArea& b = j->second;
      const bool apart = a.Right() <= b.Left || b.Right() <= a.Left || a.Bottom() <= b.Top || b.Bottom() <= a.Top;
      EXPECT_TRUE(apart) << picture << ": " << i->first << " overlaps " << j->first;
    }
}

} // namespace picture_files
