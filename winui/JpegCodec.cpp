#include "JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace winui {

namespace {

// libjpeg reports fatal errors through a callback; we leave it with longjmp, so no
// object with a destructor may live between setjmp and the library calls.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}
void OnMessage(j_common_ptr, int) {}
void OnOutput(j_common_ptr) {}
void OnFormat(j_common_ptr, char* buffer) { buffer[0] = '\0'; }
void OnReset(j_common_ptr cinfo) {
  cinfo->err->num_warnings = 0;
  cinfo->err->msg_code = 0;
}

class Decompressor {
public:
  // The manager is filled here rather than by jpeg_std_error: an error only ends the
  // decode and no message is ever shown, so the library's message table stays out.
  Decompressor() {
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    err.pub.output_message = OnOutput;
    err.pub.format_message = OnFormat;
    err.pub.reset_error_mgr = OnReset;
    info.err = &err.pub;
  }
  // Destroying is safe after a failed or missing creation: the library then holds no memory.
  ~Decompressor() { jpeg_destroy_decompress(&info); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  jpeg_decompress_struct info{};
  ErrorManager err{};
};

// Creation allocates too, and fails through the same callback when memory runs out.
bool ReadHeader(Decompressor& d, std::span<const std::uint8_t> data) {
  if (setjmp(d.err.jump)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, const_cast<unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

bool DecodeInto(Decompressor& d, TDecodedImage& out) {
  if (setjmp(d.err.jump)) return false;
  d.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.info);
  unsigned char* base = out.Bgr.data();
  const std::size_t stride = static_cast<std::size_t>(out.Width) * 3;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = base + stride * d.info.output_scanline;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

} // namespace

std::optional<TJpegInfo> ReadJpegHeader(std::span<const std::uint8_t> data) {
  if (data.size() < 4) return std::nullopt;
  Decompressor d;
  if (!ReadHeader(d, data)) return std::nullopt;
  TJpegInfo info;
  info.Width = static_cast<int>(d.info.image_width);
  info.Height = static_cast<int>(d.info.image_height);
  info.Components = d.info.num_components;
  info.Progressive = d.info.progressive_mode != 0;
  info.Jfif = d.info.saw_JFIF_marker != 0;
  return info;
}

std::optional<TDecodedImage> DecodeJpeg(std::span<const std::uint8_t> data) {
  if (data.size() < 4) return std::nullopt;
  try {
    Decompressor d;
    if (!ReadHeader(d, data)) return std::nullopt;
    TDecodedImage out;
    out.Width = static_cast<int>(d.info.image_width);
    out.Height = static_cast<int>(d.info.image_height);
    // Decoding costs what the header claims, whatever the data holds: a few hundred bytes
    // may claim gigabytes. Nothing larger than kMaxPictureSide can be shown anyway.
    if (out.Width <= 0 || out.Height <= 0 || out.Width > kMaxPictureSide || out.Height > kMaxPictureSide)
      return std::nullopt;
    out.Bgr.assign(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height) * 3, 0);
    if (!DecodeInto(d, out)) return std::nullopt;
    // libjpeg gives R, G, B; windows want B, G, R.
    for (std::size_t i = 0; i + 2 < out.Bgr.size(); i += 3) std::swap(out.Bgr[i], out.Bgr[i + 2]);
    return out;
  } catch (const std::bad_alloc&) {
    return std::nullopt; // a picture that does not fit into memory is no picture either
  }
}

} // namespace winui
