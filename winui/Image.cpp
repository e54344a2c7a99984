/*
 * TImage keeps one 32-bit top-down DIB section, owned through FBitmap and written directly through
 * FPixels. Both loaders go through NewPicture and then PictureChanged, which resizes the control
 * when AutoSize is set and asks for a repaint. PaintContent copies the picture to the control's
 * top left, optionally keying out one colour, and WndProc turns a left-button press and release
 * inside the control into a click.
 */
#include "Image.h"

#include "JpegCodec.h"

#include <cstring>

namespace winui {

TImage::TImage(TWinParent& parent) : TControl(parent) {}

void TImage::CreateParams(TControlParams& p) {
  p.ClassName = OwnClass("TImage");
}

std::uint32_t* TImage::NewPicture(int width, int height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so FPixels starts with the picture's top row.
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiObject bitmap(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) throw EClassLibError(Texts().InvalidBitmap);
  // The old picture is replaced only after the new bitmap exists, so a failed allocation leaves it
  // in place.
  FBitmap = std::move(bitmap);
  FPixels = static_cast<std::uint32_t*>(bits);
  FPictureWidth = width;
  FPictureHeight = height;
  return FPixels;
}

void TImage::LoadJpeg(std::span<const std::uint8_t> data) {
  const auto image = DecodeJpeg(data);
  if (!image) throw EClassLibError(Texts().JpegUnreadable);
  std::uint32_t* out = NewPicture(image->Width, image->Height);
  const std::uint8_t* in = image->Bgr.data();
  for (std::size_t i = 0, n = static_cast<std::size_t>(image->Width) * image->Height; i < n; ++i, in += 3)
    out[i] = in[0] | (in[1] << 8) | (in[2] << 16);
  PictureChanged();
}

void TImage::LoadBitmap(std::span<const std::uint8_t> data) {
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  if (data.size() < sizeof(fh) + sizeof(ih)) throw EClassLibError(Texts().InvalidBitmap);
  std::memcpy(&fh, data.data(), sizeof(fh));
  std::memcpy(&ih, data.data() + sizeof(fh), sizeof(ih));
  // Bitmaps of 8 bits or fewer carry a palette of biClrUsed entries, or 2 to the bit count when
  // that is zero, e.g. 256 for 8 bits.
  const std::size_t paletteEntries = ih.biBitCount <= 8 ? (ih.biClrUsed ? ih.biClrUsed : 1u << ih.biBitCount) : 0;
  if (fh.bfType != 0x4D42 || ih.biSize < sizeof(ih) || ih.biWidth <= 0 || ih.biHeight == 0 ||
      fh.bfOffBits >= data.size() || sizeof(fh) + ih.biSize + paletteEntries * sizeof(RGBQUAD) > fh.bfOffBits)
    throw EClassLibError(Texts().InvalidBitmap);
  const int width = ih.biWidth;
  const int height = ih.biHeight < 0 ? -ih.biHeight : ih.biHeight;
  // Rows are padded to whole 32-bit words: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32
  // bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * ih.biBitCount + 31) / 32) * 4;
  // Only uncompressed data has a size known in advance; compressed data is left for
  // SetDIBitsToDevice to reject.
  if (ih.biCompression == BI_RGB && fh.bfOffBits + stride * height > data.size())
    throw EClassLibError(Texts().InvalidBitmap);
  NewPicture(width, height);
  MemoryDc dc(CreateCompatibleDC(nullptr));
  SelectObjectScope select(dc.get(), FBitmap.get());
  const auto* info = reinterpret_cast<const BITMAPINFO*>(data.data() + sizeof(fh));
  // Drawing into the DIB section lets GDI convert any bit depth and palette into the 32-bit
  // pixels; GdiFlush makes sure GDI has finished writing before FPixels is read.
  if (!SetDIBitsToDevice(dc.get(), 0, 0, width, height, 0, 0, 0, height, data.data() + fh.bfOffBits, info,
                         DIB_RGB_COLORS))
    throw EClassLibError(Texts().InvalidBitmap);
  GdiFlush();
  PictureChanged();
}

void TImage::LoadPicture(std::span<const std::uint8_t> data) {
  // Anything not starting with those two bytes goes to the JPEG loader, which raises
  // JpegUnreadable when it cannot decode it.
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') LoadBitmap(data);
  else LoadJpeg(data);
}

void TImage::ClearPicture() {
  FBitmap.reset();
  FPixels = nullptr;
  FPictureWidth = FPictureHeight = 0;
  PictureChanged();
}

void TImage::PictureChanged() {
  // Only a loaded picture resizes the control; clearing keeps its size.
  if (AutoSize && FBitmap) SetBounds(Left(), Top(), FPictureWidth, FPictureHeight);
  Invalidate();
}

void TImage::PaintContent(HDC dc) {
  if (!FBitmap) return;
  MemoryDc mem(CreateCompatibleDC(dc));
  SelectObjectScope select(mem.get(), FBitmap.get());
  if (Transparent) {
    // With top-down rows the bottom-left pixel opens the last row, e.g. index (3 - 1) * 4 = 8 in a
    // 4x3 picture; its packed value is turned back into a COLORREF, which keeps red in the low
    // byte.
    const std::uint32_t key = FPixels[static_cast<std::size_t>(FPictureHeight - 1) * FPictureWidth];
    const COLORREF colour = RGB((key >> 16) & 0xFF, (key >> 8) & 0xFF, key & 0xFF);
    TransparentBlt(dc, 0, 0, FPictureWidth, FPictureHeight, mem.get(), 0, 0, FPictureWidth, FPictureHeight, colour);
  } else {
    BitBlt(dc, 0, 0, FPictureWidth, FPictureHeight, mem.get(), 0, 0, SRCCOPY);
  }
}

void TImage::WndProc(TMessage& m) {
  if (PaintSelf(m)) return;
  HWND wnd = FHandle.get();
  switch (m.Msg) {
  case WM_LBUTTONDOWN:
    FMouseDown = true;
    // With the mouse captured the release arrives even off the control, where it does not click.
    SetCapture(wnd);
    return;
  case WM_LBUTTONUP: {
    const bool wasDown = FMouseDown;
    FMouseDown = false;
    if (GetCapture() == wnd) ReleaseCapture();
    RECT r;
    GetClientRect(wnd, &r);
    // A click needs both the press and the release on the control.
    if (wasDown && PtInRect(&r, PointOf(m.LParam))) Click();
    return;
  }
  case WM_CAPTURECHANGED:
    // Losing the capture to another window cancels the pending click.
    FMouseDown = false;
    break;
  default:
    break;
  }
  TControl::WndProc(m);
}

} // namespace winui
