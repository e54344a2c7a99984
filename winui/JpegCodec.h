#pragma once
// JPEG through libjpeg: the header alone (size and process) and full decoding to
// 24-bit pixels. Needs no window, so it is built and tested in every tree.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace winui {

struct TJpegInfo {
  int Width = 0;
  int Height = 0;
  int Components = 0;
  bool Progressive = false;
  bool Jfif = false;
};

// Reads the header only (nothing is decoded); nullopt for data that is no JPEG.
std::optional<TJpegInfo> ReadJpegHeader(std::span<const std::uint8_t> data);

struct TDecodedImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bgr; // rows top-down, 3 bytes a pixel (B, G, R), no padding
};

// The widest and tallest picture that DecodeJpeg accepts; no screen shows more.
inline constexpr int kMaxPictureSide = 8192;

// Decodes baseline and progressive JPEG (grey or colour); nullopt when damaged, larger
// than kMaxPictureSide on a side, or too large for the memory left.
std::optional<TDecodedImage> DecodeJpeg(std::span<const std::uint8_t> data);

} // namespace winui
