// The photo scaler with any place, size and clip, and frames of any side, negative ones
// too: it writes only where rectangle, clip and frame meet.
#include "PhotoScale.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class TBytes {
public:
  TBytes(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
  int Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<int>(v);
  }
  // A frame side: -127..127 from one byte, 0x80 the most negative int.
  int Side() {
    const std::uint8_t b = Byte();
    return b == 0x80 ? INT_MIN : static_cast<int>(static_cast<std::int8_t>(b));
  }

private:
  const std::uint8_t* FData;
  std::size_t FSize, FAt = 0;
};

constexpr std::uint32_t kUntouched = 0xFFFFFFFFu;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const int photoWidth = 1 + in.Byte() % 32, photoHeight = 1 + in.Byte() % 32;
  const TPhotoRect rect{in.Int(), in.Int(), in.Int(), in.Int()};
  const TPhotoRect clip{in.Int(), in.Int(), in.Int(), in.Int()};
  const int frameWidth = in.Side(), frameHeight = in.Side();
  std::vector<std::uint8_t> photo(static_cast<std::size_t>(photoWidth) * photoHeight * 3);
  for (auto& b : photo) b = in.Byte();
  const std::size_t pixels =
      frameWidth > 0 && frameHeight > 0 ? static_cast<std::size_t>(frameWidth) * static_cast<std::size_t>(frameHeight) : 0;
  // Exactly as many pixels as the frame has: the address sanitizer sees any write beside them.
  std::vector<std::uint32_t> frame(pixels, kUntouched);
  DrawPhotoScaled({photoWidth, photoHeight, photo}, rect, clip, pixels ? frame.data() : nullptr, frameWidth,
                  frameHeight);

  using Wide = std::int64_t;
  const Wide left = std::max({Wide{0}, Wide{rect.Left}, Wide{clip.Left}});
  const Wide top = std::max({Wide{0}, Wide{rect.Top}, Wide{clip.Top}});
  const Wide right = std::min({Wide{frameWidth}, Wide{rect.Left} + rect.Width, Wide{clip.Left} + clip.Width});
  const Wide bottom = std::min({Wide{frameHeight}, Wide{rect.Top} + rect.Height, Wide{clip.Top} + clip.Height});
  for (std::size_t i = 0; i < pixels; ++i) {
    const Wide x = static_cast<Wide>(i) % frameWidth, y = static_cast<Wide>(i) / frameWidth;
    const bool inside = x >= left && x < right && y >= top && y < bottom;
    if ((frame[i] != kUntouched) != inside) std::abort(); // written outside, or left out inside
  }
  return 0;
}
