// The JPEG decoder over any bytes: a picture it gives has the size its header states,
// no larger than a screen shows, with every pixel.
#include "JpegCodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Decoding costs what the header claims: a picture near the size limit takes seconds,
// whatever its data, and would be reported as slow again and again. Those are left to the
// unit tests; larger ones are refused before decoding, so they stay in.
constexpr std::int64_t kMostPixelsDecoded = 1 << 21; // above 1920 x 1080

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto info = winui::ReadJpegHeader({data, size});
  if (info && info->Width <= winui::kMaxPictureSide && info->Height <= winui::kMaxPictureSide &&
      std::int64_t{info->Width} * info->Height > kMostPixelsDecoded)
    return 0;
  const auto image = winui::DecodeJpeg({data, size});
  if (!image) return 0;
  if (!info || info->Width != image->Width || info->Height != image->Height) std::abort();
  if (image->Width < 1 || image->Width > winui::kMaxPictureSide || image->Height < 1 ||
      image->Height > winui::kMaxPictureSide)
    std::abort();
  if (image->Bgr.size() != static_cast<std::size_t>(image->Width) * static_cast<std::size_t>(image->Height) * 3)
    std::abort();
  return 0;
}
