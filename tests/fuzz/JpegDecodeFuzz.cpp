// The JPEG decoder over any bytes: a picture it gives has the size its header states,
// no larger than a screen shows, with every pixel.
#include "JpegCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = winui::DecodeJpeg({data, size});
  if (!image) return 0;
  const auto info = winui::ReadJpegHeader({data, size});
  if (!info || info->Width != image->Width || info->Height != image->Height) std::abort();
  if (image->Width < 1 || image->Width > winui::kMaxPictureSide || image->Height < 1 ||
      image->Height > winui::kMaxPictureSide)
    std::abort();
  if (image->Bgr.size() != static_cast<std::size_t>(image->Width) * static_cast<std::size_t>(image->Height) * 3)
    std::abort();
  return 0;
}
