// A PNG writer small enough for test screenshots: deflate "stored" blocks, no compression.
#include "WineTest.h"

#include <array>
#include <fstream>

namespace winetest {

namespace {

// CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG chunks use; the table is built
// once, and crc continues a running value (0 to start).
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Writes big-endian, most significant byte first, as PNG fields and the zlib trailer require.
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The CRC covers the type and the body but not the length, so both go into one buffer before
// checksumming.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
  Put32(out, static_cast<std::uint32_t>(body.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  Put32(out, Crc(typed.data(), typed.size()));
}

} // namespace

bool SavePng(const std::string& path, const Capture& c) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(c.Height) * (c.Width * 3 + 1));
  for (int y = 0; y < c.Height; ++y) {
    // Each row starts with filter byte 0 (none), then R, G, B from a 0xRRGGBB pixel; example: a
    // 2x1 image gives 1 + 6 = 7 raw bytes.
    raw.push_back(0);
    for (int x = 0; x < c.Width; ++x) {
      const std::uint32_t p = c.At(x, y);
      raw.push_back(static_cast<std::uint8_t>(p >> 16));
      raw.push_back(static_cast<std::uint8_t>(p >> 8));
      raw.push_back(static_cast<std::uint8_t>(p));
    }
  }
  // zlib stream header; 0x7801 is a multiple of 31, as the header check requires.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // Adler-32 of the uncompressed data, appended big-endian after the last block.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes; the pos == 0 case gives empty data one final empty
  // block. Example: 70000 bytes become a 65535-byte block and then a final 4465-byte one.
  for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    // The byte carries BFINAL in bit 0 and block type 00; LEN and its complement NLEN follow
    // little-endian.
    z.push_back(pos + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
    if (n == 0) break;
  }
  Put32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(c.Width));
  Put32(ihdr, static_cast<std::uint32_t>(c.Height));
  // Bit depth 8, colour type 2 (truecolour), then compression, filter and interlace all 0.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // False when the file could not be opened or the write failed.
  return static_cast<bool>(f);
}

} // namespace winetest
