// The player's committed pictures as the class library and the system read them: each one
// shown in a picture control of a form of the test's own is drawn pixel for pixel as its
// file holds it, and the icon file gives the system both of its sizes.
#include "WineTest.h"

#include "Application.h"
#include "DialogForm.h"
#include "Image.h"
#include "JpegCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace winui;
using namespace winetest;

namespace {

// Returns every byte of the file; a file that cannot be opened gives an empty vector, which the
// test's non-empty assertion then reports.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

struct Pixels {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Rgb; // 0x00RRGGBB, rows top-down
};

// The pixels of an uncompressed bottom-up bitmap of 4 or 24 bits, straight from its bytes.
Pixels BitmapPixels(const std::vector<std::uint8_t>& d) {
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  // Both headers are copied from the start of the bytes, so the caller passes a whole bitmap file.
  std::memcpy(&fh, d.data(), sizeof(fh));
  std::memcpy(&ih, d.data() + sizeof(fh), sizeof(ih));
  Pixels p{ih.biWidth, ih.biHeight, {}};
  // Rows are padded to whole 4-byte units: 88 pixels at 24 bits give (2112 + 31) / 32 * 4 = 264
  // bytes, and 100 pixels at 4 bits give 52 bytes, two more than the 50 the pixels need.
  const std::size_t stride = (static_cast<std::size_t>(p.Width) * ih.biBitCount + 31) / 32 * 4;
  // The palette follows the info header, whose size is taken from its own field, with 4 bytes per
  // entry in blue, green, red order.
  const std::uint8_t* palette = d.data() + sizeof(fh) + ih.biSize;
  for (int y = 0; y < p.Height; ++y) {
    // Stored rows run bottom-up, so output row 0 reads the last stored row.
    const std::uint8_t* row = d.data() + fh.bfOffBits + stride * (p.Height - 1 - y);
    for (int x = 0; x < p.Width; ++x) {
      const std::uint8_t* bgr =
          ih.biBitCount == 24 ? row + 3 * x : palette + 4 * ((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
      p.Rgb.push_back(static_cast<std::uint32_t>(bgr[2] << 16 | bgr[1] << 8 | bgr[0]));
    }
  }
  return p;
}

Pixels JpegPixels(const std::vector<std::uint8_t>& d) {
  const auto image = DecodeJpeg(d);
  Pixels p;
  // A failed decode leaves a 0 by 0 picture, which the test's size assertions then report.
  if (!image) return p;
  p.Width = image->Width;
  p.Height = image->Height;
  // The i + 2 bound stops at the last whole triple, so a short tail adds no pixel.
  for (std::size_t i = 0; i + 2 < image->Bgr.size(); i += 3)
    p.Rgb.push_back(static_cast<std::uint32_t>(image->Bgr[i + 2] << 16 | image->Bgr[i + 1] << 8 | image->Bgr[i]));
  return p;
}

// With no border and an auto-sized picture, the picture control's window takes the image's own
// size, so it can be captured alone.
class TPictureForm : public TDialogForm {
public:
  TPictureForm() : TDialogForm("TPlayerPictureForm") {
    BorderStyle = bsNone;
    SetBounds(0, 0, 500, 330);
    Picture.AutoSize = true;
  }
  TImage Picture{*this};
};

} // namespace

TEST(PlayerPictures, EachPictureIsDrawnAsItsFileHoldsIt) {
  struct Case {
    const char* File;
    int Width, Height;
  };
  const Case cases[] = {
      {"player/data/logo.bmp", 88, 31},
      {"player/data/about-logo.bmp", 100, 100},
      {"player/data/links.jpg", 486, 313},
  };
  Application().Initialize();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const auto bytes = ReadFile(SourcePath(c.File));
    ASSERT_FALSE(bytes.empty());
    const bool bitmap = bytes[0] == 'B' && bytes[1] == 'M';
    const Pixels expected = bitmap ? BitmapPixels(bytes) : JpegPixels(bytes);
    ASSERT_EQ(expected.Width, c.Width);
    ASSERT_EQ(expected.Height, c.Height);

    TPictureForm form;
    form.Picture.LoadPicture(bytes);
    EXPECT_EQ(form.Picture.Width(), c.Width);
    EXPECT_EQ(form.Picture.Height(), c.Height);
    form.Show();
    // The form and its children are painted before the capture instead of whenever their paint
    // messages arrive.
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(300);
    RECT r;
    GetWindowRect(form.Picture.Handle(), &r);
    const Capture shown = CaptureScreen(r);
    ASSERT_EQ(shown.Width, c.Width);
    ASSERT_EQ(shown.Height, c.Height);
    int differing = 0;
    // Both buffers run row by row from the top, and the sizes asserted above make their lengths
    // agree.
    for (std::size_t i = 0; i < expected.Rgb.size(); ++i) differing += shown.Pixels[i] != expected.Rgb[i];
    EXPECT_EQ(differing, 0);
  }
}

TEST(PlayerPictures, TheIconGivesTheSystemItsLargeAndSmallImage) {
  const std::string path = SourcePath("player/data/Mirandel.ico");
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    UniqueIcon icon(static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
    ASSERT_TRUE(icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.get(), &info));
    // GetIconInfo hands back two new bitmaps that the caller must delete, so both are wrapped.
    GdiObject colour(info.hbmColor), mask(info.hbmMask);
    BITMAP bm{};
    ASSERT_TRUE(GetObjectA(colour.get(), sizeof(bm), &bm));
    EXPECT_EQ(bm.bmWidth, size);
    EXPECT_EQ(bm.bmHeight, size);
  }
}
