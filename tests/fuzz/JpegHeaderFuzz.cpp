// The JPEG header reader over any bytes.
#include "JpegCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto info = winui::ReadJpegHeader({data, size});
  if (!info) return 0;
  // The largest side a JPEG frame header can state.
  if (info->Width < 1 || info->Width > 65535 || info->Height < 1 || info->Height > 65535) std::abort();
  if (info->Components < 1) std::abort();
  return 0;
}
