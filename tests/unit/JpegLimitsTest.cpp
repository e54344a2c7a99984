// Pictures whose header claims far more than their data holds: the decoder refuses what
// no screen shows, and a picture that does not fit into memory gives "no picture".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "JpegCodec.h"
#include "PictureFiles.h"

namespace {

// The committed picture with the frame header's size replaced; the data stays as small as it was.
std::vector<std::uint8_t> ClaimingSize(const char* path, int width, int height) {
  std::vector<std::uint8_t> d = picture_files::ReadFile(path);
  // Walk the marker segments from the start of image to the first frame header.
  std::size_t at = 2;
  while (at + 9 < d.size() && d[at] == 0xFF) {
    const std::uint8_t marker = d[at + 1];
    const std::size_t length = static_cast<std::size_t>(d[at + 2] << 8 | d[at + 3]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      d[at + 5] = static_cast<std::uint8_t>(height >> 8);
      d[at + 6] = static_cast<std::uint8_t>(height);
      d[at + 7] = static_cast<std::uint8_t>(width >> 8);
      d[at + 8] = static_cast<std::uint8_t>(width);
      return d;
    }
    at += 2 + length;
  }
  ADD_FAILURE() << path << " has no frame header";
  return {};
}

constexpr const char* kBaseline = "photosaver/Sunmere/photo110.jpg";  // 285 bytes
constexpr const char* kProgressive = "photosaver/Sunmere/logo.jpg";    // 5 KB

TEST(JpegLimits, PicturesLargerThanAScreenAreRefusedBeforeDecoding) {
  static_assert(winui::kMaxPictureSide == 8192);
  struct Case {
    const char* path;
    int width, height;
    bool decodes;
  };
  const Case cases[] = {
      {kBaseline, 8, 8, true},          {kBaseline, 8192, 8, true},
      {kBaseline, 8, 8192, true},       {kBaseline, 8193, 8, false},
      {kBaseline, 8, 8193, false},      {kBaseline, 16384, 16384, false},
      {kBaseline, 65500, 65500, false}, {kProgressive, 8192, 16, true},
      {kProgressive, 16, 8193, false},  {kProgressive, 16384, 16384, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " claiming " << c.width << " x " << c.height);
    const auto data = ClaimingSize(c.path, c.width, c.height);
    ASSERT_FALSE(data.empty());
    // The header is read as it stands: it costs nothing, whatever it claims.
    const auto header = winui::ReadJpegHeader(data);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->Width, c.width);
    EXPECT_EQ(header->Height, c.height);
    const auto image = winui::DecodeJpeg(data);
    ASSERT_EQ(image.has_value(), c.decodes);
    if (image) {
      EXPECT_EQ(image->Width, c.width);
      EXPECT_EQ(image->Height, c.height);
      EXPECT_EQ(image->Bgr.size(), static_cast<std::size_t>(c.width) * c.height * 3);
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define JPEG_LIMITS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JPEG_LIMITS_ASAN 1
#endif
#endif

#ifndef JPEG_LIMITS_ASAN
// The process's address space now, from the kernel's own count.
std::size_t AddressSpaceBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long pages = 0;
  const int read = std::fscanf(f, "%lu", &pages);
  std::fclose(f);
  return read == 1 ? pages * 4096ul : 0;
}

// In a child process with little address space left: the largest picture accepted needs
// 192 MiB of pixels, which it cannot get.
[[noreturn]] void DecodeWithoutMemory(const std::vector<std::uint8_t>& data) {
  const std::size_t used = AddressSpaceBytes();
  if (used == 0) std::_Exit(2);
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = used + 64ul * 1024 * 1024;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  const auto image = winui::DecodeJpeg(data);
  std::_Exit(image ? 1 : 0);
}
#endif

TEST(JpegLimits, APictureTooLargeForTheMemoryLeftIsNoPicture) {
#ifdef JPEG_LIMITS_ASAN
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
  const auto data = ClaimingSize(kBaseline, 8192, 8192);
  ASSERT_FALSE(data.empty());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(DecodeWithoutMemory(data), testing::ExitedWithCode(0), "");
#endif
}

} // namespace
