#include "PhotoScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace photosaver {

namespace {

constexpr int kWeightBits = 12; // the weights of one output pixel add up to 1 << kWeightBits

struct TTaps {
  int First = 0;              // first source index
  std::vector<int> Weights;   // from First on
};

// For each output index in [begin, end) of an axis scaled from src to dst pixels.
std::vector<TTaps> AxisTaps(int src, int dst, int begin, int end) {
  std::vector<TTaps> taps;
  taps.reserve(static_cast<std::size_t>(std::max(0, end - begin)));
  const double scale = static_cast<double>(src) / dst;   // source pixels per output pixel
  const double radius = std::max(1.0, scale);            // the tent's half width in source pixels
  for (int i = begin; i < end; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    int first = static_cast<int>(std::ceil(centre - radius + 1e-9));
    int last = static_cast<int>(std::floor(centre + radius - 1e-9));
    first = std::clamp(first, 0, src - 1);
    last = std::clamp(last, first, src - 1);
    std::vector<double> w;
    double sum = 0;
    for (int s = first; s <= last; ++s) {
      const double v = std::max(0.0, 1.0 - std::fabs(s - centre) / radius);
      w.push_back(v);
      sum += v;
    }
    TTaps t;
    t.First = first;
    if (sum <= 0) { // the centre lies outside the photo: take the nearest edge pixel
      t.First = std::clamp(static_cast<int>(std::lround(centre)), 0, src - 1);
      t.Weights = {1 << kWeightBits};
    } else {
      int given = 0;
      for (double v : w) {
        const int q = static_cast<int>(std::lround(v / sum * (1 << kWeightBits)));
        t.Weights.push_back(q);
        given += q;
      }
      // Rounding may leave the sum off by a little; the largest weight takes the rest.
      *std::max_element(t.Weights.begin(), t.Weights.end()) += (1 << kWeightBits) - given;
    }
    taps.push_back(std::move(t));
  }
  return taps;
}

} // namespace

void DrawPhotoScaled(const TPhotoPixels& photo, const TPhotoRect& rect, const TPhotoRect& clip,
                     std::uint32_t* frame, int frameWidth, int frameHeight) {
  if (photo.Width <= 0 || photo.Height <= 0 || rect.Width <= 0 || rect.Height <= 0) return;
  if (photo.Bgr.size() < static_cast<std::size_t>(photo.Width) * photo.Height * 3) return;
  // The output pixels to fill, relative to rect.
  const int x0 = std::max({0, clip.Left - rect.Left, -rect.Left});
  const int y0 = std::max({0, clip.Top - rect.Top, -rect.Top});
  const int x1 = std::min({rect.Width, clip.Left + clip.Width - rect.Left, frameWidth - rect.Left});
  const int y1 = std::min({rect.Height, clip.Top + clip.Height - rect.Top, frameHeight - rect.Top});
  if (x0 >= x1 || y0 >= y1) return;

  const auto across = AxisTaps(photo.Width, rect.Width, x0, x1);
  const auto down = AxisTaps(photo.Height, rect.Height, y0, y1);
  // Only the source rows that the visible output rows use are scaled across.
  const int rowFirst = down.front().First;
  const int rowLast = down.back().First + static_cast<int>(down.back().Weights.size()) - 1;
  const std::size_t outWidth = static_cast<std::size_t>(x1 - x0);

  // First pass: source rows scaled across, 8 fractional bits kept per channel.
  std::vector<std::uint16_t> rows(outWidth * 3 * static_cast<std::size_t>(rowLast - rowFirst + 1));
  for (int sy = rowFirst; sy <= rowLast; ++sy) {
    const std::uint8_t* src = photo.Bgr.data() + static_cast<std::size_t>(sy) * photo.Width * 3;
    std::uint16_t* out = rows.data() + static_cast<std::size_t>(sy - rowFirst) * outWidth * 3;
    for (std::size_t i = 0; i < outWidth; ++i) {
      const TTaps& t = across[i];
      int b = 0, g = 0, r = 0;
      const std::uint8_t* p = src + static_cast<std::size_t>(t.First) * 3;
      for (int w : t.Weights) {
        b += p[0] * w;
        g += p[1] * w;
        r += p[2] * w;
        p += 3;
      }
      constexpr int shift = kWeightBits - 8;
      out[3 * i] = static_cast<std::uint16_t>(b >> shift);
      out[3 * i + 1] = static_cast<std::uint16_t>(g >> shift);
      out[3 * i + 2] = static_cast<std::uint16_t>(r >> shift);
    }
  }
  // Second pass: down, into the frame.
  for (int oy = y0; oy < y1; ++oy) {
    const TTaps& t = down[static_cast<std::size_t>(oy - y0)];
    std::uint32_t* dst = frame + static_cast<std::size_t>(rect.Top + oy) * frameWidth + rect.Left + x0;
    for (std::size_t i = 0; i < outWidth; ++i) {
      std::int64_t b = 0, g = 0, r = 0;
      const std::uint16_t* p = rows.data() + (static_cast<std::size_t>(t.First - rowFirst) * outWidth + i) * 3;
      for (int w : t.Weights) {
        b += static_cast<std::int64_t>(p[0]) * w;
        g += static_cast<std::int64_t>(p[1]) * w;
        r += static_cast<std::int64_t>(p[2]) * w;
        p += outWidth * 3;
      }
      constexpr int shift = kWeightBits + 8;
      constexpr std::int64_t half = std::int64_t{1} << (shift - 1);
      auto channel = [&](std::int64_t v) { return static_cast<std::uint32_t>(std::min<std::int64_t>(255, (v + half) >> shift)); };
      dst[i] = (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
  }
}

} // namespace photosaver
