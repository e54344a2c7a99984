// The committed pictures, photos and icons of the savers and the player: each file is read as the
// programs and Windows read it and checked against the format that its role requires.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "../../framework/pictures/LinksAreas.h"
#include "../../framework/pictures/TipsAreas.h"
#include "../../player/data/LinksAreas.h"
#include "JpegCodec.h"
#include "PictureFiles.h"

using picture_files::I32;
using picture_files::ReadFile;
using picture_files::U16;
using picture_files::U32;

namespace {

// ---- JPEG ---------------------------------------------------------------------------------

enum class Process { Baseline, Progressive };

// One expected JPEG: a path relative to SOURCE_DIR, its pixel size, and whether it is baseline or
// progressive.
struct JpegCase {
  const char* Path;
  int Width;
  int Height;
  Process Kind;
};

// Read stays false when the header could not be parsed, and the other fields then keep their zero
// defaults.
struct JpegFacts {
  bool Read = false;
  int Width = 0, Height = 0, Components = 0, Precision = 0;
  bool Progressive = false, Jfif = false, YCbCr = false;
};

// pub must stay the first member, because libjpeg hands back only the jpeg_error_mgr pointer and
// Jump casts it back to the whole struct to reach the jump buffer.
struct JumpingErrors {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

// Stands in for libjpeg's default error_exit, which ends the process, so a broken file returns to
// the setjmp in ReadJpegFacts with the value 1.
void Jump(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JumpingErrors*>(cinfo->err)->jump, 1); }

// libjpeg's own view of the header, with the details the shared codec does not report.
// No object with a destructor lives between setjmp and the library calls.
JpegFacts ReadJpegFacts(const std::vector<std::uint8_t>& data) {
  JpegFacts facts;
  jpeg_decompress_struct info{};
  JumpingErrors err{};
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = Jump;
  jpeg_create_decompress(&info);
  // setjmp returns 0 on the way in; after a library error it returns 1, the reading is skipped and
  // Read stays false.
  if (!setjmp(err.jump)) {
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
      facts.Read = true;
      facts.Width = static_cast<int>(info.image_width);
      facts.Height = static_cast<int>(info.image_height);
      facts.Components = info.num_components;
      facts.Precision = info.data_precision;
      facts.Progressive = info.progressive_mode != 0;
      facts.Jfif = info.saw_JFIF_marker != 0;
      facts.YCbCr = info.jpeg_color_space == JCS_YCbCr;
    }
  }
  // Runs on both paths, so the decompressor is released whether or not the header was read.
  jpeg_destroy_decompress(&info);
  return facts;
}

std::string PhotoPath(const char* build, int number) {
  return std::string("photosaver/") + build + "/photo" + std::to_string(number) + ".jpg";
}

// Lists the 24 photos, photo110 to photo121 of each build. Sunmere's photo110 is 16x13 and
// baseline and its others are 1024x768 progressive; Calderra's are all baseline and 1024x768
// except photo112 at 1024x293, the photo sizes that the scaling examples use.
std::vector<JpegCase> PhotoCases() {
  static std::vector<std::string> paths;  // keeps the names alive for the table
  std::vector<JpegCase> cases;
  // The cases hold c_str pointers into these strings, so the 24 pushes of this call must not
  // reallocate and move them.
  paths.reserve(24);
  for (int n = 110; n <= 121; ++n) {
    paths.push_back(PhotoPath("Sunmere", n));
    if (n == 110)
      cases.push_back({paths.back().c_str(), 16, 13, Process::Baseline});
    else
      cases.push_back({paths.back().c_str(), 1024, 768, Process::Progressive});
    paths.push_back(PhotoPath("Calderra", n));
    cases.push_back({paths.back().c_str(), 1024, n == 112 ? 293 : 768, Process::Baseline});
  }
  return cases;
}

// Some sizes come from the areas headers, so each of those pictures and its click areas must agree
// on the dimensions.
const JpegCase kDialogPictures[] = {
    {"photosaver/Sunmere/info.jpg", 445, 241, Process::Progressive},
    {"photosaver/Calderra/info.jpg", 445, 241, Process::Baseline},
    {"framework/pictures/links.jpg", LinksAreas::PictureWidth, LinksAreas::PictureHeight, Process::Baseline},
    {"framework/pictures/tips.jpg", TipsAreas::PictureWidth, TipsAreas::PictureHeight, Process::Baseline},
    {"photosaver/Calderra/tips.jpg", 486, 313, Process::Baseline},
    {"photosaver/Sunmere/logo.jpg", 100, 100, Process::Progressive},
    {"linesaver/data/award.jpg", 120, 120, Process::Progressive},
    {"player/data/links.jpg", PlayerLinksAreas::PictureWidth, PlayerLinksAreas::PictureHeight, Process::Baseline},
};

// Reads each file twice: with libjpeg for size, process, three 8-bit components, YCbCr and a JFIF
// marker, then with the programs' own header reader and decoder, whose BGR output must hold three
// bytes per pixel.
void ExpectJpeg(const JpegCase& c, bool photo) {
  SCOPED_TRACE(c.Path);
  const auto data = ReadFile(c.Path);
  ASSERT_FALSE(data.empty()) << "missing";
  const JpegFacts f = ReadJpegFacts(data);
  ASSERT_TRUE(f.Read);
  EXPECT_EQ(f.Width, c.Width);
  EXPECT_EQ(f.Height, c.Height);
  EXPECT_EQ(f.Progressive, c.Kind == Process::Progressive);
  EXPECT_EQ(f.Components, 3);
  EXPECT_EQ(f.Precision, 8);
  EXPECT_TRUE(f.YCbCr);
  EXPECT_TRUE(f.Jfif);
  if (photo) {
    // The limit is 250 * 1024 = 256000 bytes.
    EXPECT_LT(data.size(), 250u * 1024u) << "photos stay small enough for the resources";
  }

  // The programs' own reader agrees, and the whole picture decodes to its full size.
  const auto header = winui::ReadJpegHeader(data);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->Width, c.Width);
  EXPECT_EQ(header->Height, c.Height);
  EXPECT_EQ(header->Progressive, c.Kind == Process::Progressive);
  const auto image = winui::DecodeJpeg(data);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->Bgr.size(), static_cast<std::size_t>(c.Width) * c.Height * 3);
}

TEST(Pictures, EveryPhotoHasItsSizeProcessAndJfifColour) {
  for (const auto& c : PhotoCases()) ExpectJpeg(c, true);
}

TEST(Pictures, EveryDialogPictureHasItsSizeAndProcess) {
  for (const auto& c : kDialogPictures) ExpectJpeg(c, false);
}

TEST(Pictures, SunmeresFirstPhotoShowsAsBlack) {
  const auto image = winui::DecodeJpeg(ReadFile("photosaver/Sunmere/photo110.jpg"));
  ASSERT_TRUE(image.has_value());
  // Every channel byte of the decoded photo must be 8 or less.
  for (std::uint8_t v : image->Bgr) EXPECT_LE(v, 8);
}

TEST(Pictures, EachBuildsPhotosAreDistinct) {
  for (const char* build : {"Sunmere", "Calderra"}) {
    std::set<std::vector<std::uint8_t>> seen;
    // insert reports false in second when identical bytes were seen before; two missing files
    // would also match as empty vectors.
    for (int n = 110; n <= 121; ++n) EXPECT_TRUE(seen.insert(ReadFile(PhotoPath(build, n))).second) << build << n;
  }
}

// ---- the grey logo ------------------------------------------------------------------------

TEST(Pictures, GreyLogoIsAnUncompressedFourBitBitmapOfSixteenGreys) {
  // The offsets are those of the BMP file header and BITMAPINFOHEADER: 2 file size, 10 pixel
  // offset, 18 width, 22 height (positive means bottom-up), 28 bits per pixel, 30 compression, 46
  // colours used, where 0 means all 16.
  const auto d = ReadFile("framework/pictures/logo-grey.bmp");
  ASSERT_GE(d.size(), 54u + 64u);
  EXPECT_EQ(d[0], 'B');
  EXPECT_EQ(d[1], 'M');
  EXPECT_EQ(U32(d, 2), d.size());
  const std::uint32_t pixels = U32(d, 10);
  EXPECT_EQ(U32(d, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(I32(d, 18), 100);
  EXPECT_EQ(I32(d, 22), 100);  // bottom-up rows
  EXPECT_EQ(U16(d, 26), 1u);
  EXPECT_EQ(U16(d, 28), 4u);   // bits per pixel
  EXPECT_EQ(U32(d, 30), 0u);   // BI_RGB: not compressed
  const std::uint32_t used = U32(d, 46);
  EXPECT_TRUE(used == 16 || used == 0);
  std::set<int> greys;
  for (int i = 0; i < 16; ++i) {
    const std::size_t at = 54 + 4 * i;
    EXPECT_EQ(d[at], d[at + 1]) << "entry " << i;
    EXPECT_EQ(d[at + 1], d[at + 2]) << "entry " << i;
    greys.insert(d[at]);
  }
  EXPECT_EQ(greys.size(), 16u);
  // Sixteen palette entries of 4 bytes follow the 54 header bytes, so the pixels start at 118.
  EXPECT_EQ(pixels, 54u + 64u);
  // Rows are padded to 4 bytes: 100 pixels at 4 bits are 50 bytes, rounded up to 52, so the 100
  // rows take 5200 bytes.
  const std::size_t stride = (100 * 4 + 31) / 32 * 4;
  EXPECT_EQ(d.size() - pixels, stride * 100);
  // The logo uses the dark and the light end of the scale.
  std::set<int> used_levels;
  // Each byte holds two palette indices, high nibble first; the two padding bytes of each row are
  // read as well.
  for (std::size_t i = pixels; i < d.size(); ++i) {
    used_levels.insert(d[i] >> 4);
    used_levels.insert(d[i] & 15);
  }
  EXPECT_TRUE(used_levels.count(15));
  EXPECT_GE(used_levels.size(), 6u);
}

// ---- bitmaps ------------------------------------------------------------------------------

struct BitmapCase {
  const char* Path;
  int Width;
  int Height;
  unsigned Bits;
};

struct Rgb {
  int R, G, B;
};

// Uncompressed, bottom-up, the palette that the depth needs right after the header, and the
// pixel rows filling the rest of the file exactly. Returns the colours of the pixels' palette
// entries (or of the pixels themselves at 24 bits), one entry per distinct colour used.
std::vector<Rgb> ExpectBitmap(const BitmapCase& c) {
  // Reports problems through ADD_FAILURE and an empty result, because gtest's ASSERT macros can
  // only be used in functions returning void.
  SCOPED_TRACE(c.Path);
  const auto d = ReadFile(c.Path);
  if (d.size() < 54) {
    ADD_FAILURE() << "missing or too short";
    return {};
  }
  EXPECT_EQ(d[0], 'B');
  EXPECT_EQ(d[1], 'M');
  EXPECT_EQ(U32(d, 2), d.size());
  EXPECT_EQ(U32(d, 14), 40u);
  EXPECT_EQ(I32(d, 18), c.Width);
  EXPECT_EQ(I32(d, 22), c.Height);
  EXPECT_EQ(U16(d, 26), 1u);
  EXPECT_EQ(U16(d, 28), c.Bits);
  EXPECT_EQ(U32(d, 30), 0u);
  // 4 bits need 16 palette entries and 8 bits 256; 24-bit pixels carry their own colours and have
  // no palette.
  const std::size_t entries = c.Bits <= 8 ? (1u << c.Bits) : 0u;
  const std::uint32_t used = U32(d, 46);
  EXPECT_TRUE(used == entries || used == 0);
  const std::size_t pixels = U32(d, 10);
  EXPECT_EQ(pixels, 54 + 4 * entries);
  // For the 88x31 24-bit logo this is (2112 + 31) / 32 * 4 = 264 bytes, exactly 88 * 3, with no
  // padding.
  const std::size_t stride = (static_cast<std::size_t>(c.Width) * c.Bits + 31) / 32 * 4;
  if (pixels > d.size() || d.size() - pixels != stride * c.Height) {
    ADD_FAILURE() << "the pixel rows do not fill the file";
    return {};
  }
  std::set<std::uint32_t> seen;
  for (int y = 0; y < c.Height; ++y)
    for (int x = 0; x < c.Width; ++x) {
      const std::size_t row = pixels + static_cast<std::size_t>(y) * stride;
      std::size_t at;
      if (c.Bits == 24) {
        at = row + 3 * static_cast<std::size_t>(x);
      } else {
        // At 4 bits an even x takes the high nibble and an odd x the low one; at 8 bits each byte
        // is the index.
        const unsigned index = c.Bits == 4 ? (d[row + x / 2] >> (x % 2 ? 0 : 4)) & 15 : d[row + x];
        at = 54 + 4 * static_cast<std::size_t>(index);
      }
      // Colours are stored blue, green, red, so the packed value has red in its top byte; the set
      // counts a colour once even when several palette entries hold it.
      seen.insert(static_cast<std::uint32_t>(d[at] | d[at + 1] << 8 | d[at + 2] << 16));
    }
  std::vector<Rgb> colours;
  for (std::uint32_t v : seen) colours.push_back({static_cast<int>(v >> 16), static_cast<int>(v >> 8 & 255),
                                                  static_cast<int>(v & 255)});
  return colours;
}

bool IsGrey(const Rgb& c) { return c.R == c.G && c.G == c.B; }

TEST(Pictures, BitmapsHaveTheirSizeDepthAndPalette) {
  const BitmapCase grey{"framework/pictures/logo-grey.bmp", 100, 100, 4};
  const BitmapCase about{"player/data/about-logo.bmp", 100, 100, 4};
  const BitmapCase bar{"player/data/logo.bmp", 88, 31, 24};

  for (const Rgb& c : ExpectBitmap(grey)) EXPECT_TRUE(IsGrey(c));

  // The about box's 16-colour logo is in the maker's colours: a dark blue and an orange on white.
  const auto aboutColours = ExpectBitmap(about);
  // Needs at least eight distinct colours, including a near white, a blue well above its red, and
  // an orange within the thresholds below.
  EXPECT_GE(aboutColours.size(), 8u);
  bool white = false, blue = false, orange = false;
  for (const Rgb& c : aboutColours) {
    white |= c.R > 245 && c.G > 245 && c.B > 245;
    blue |= c.B > c.R + 40 && c.R < 60;
    orange |= c.R > 200 && c.G > 90 && c.G < 160 && c.B < 80;
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(blue);
  EXPECT_TRUE(orange);

  // The bar's logo is true-colour artwork, not a flat fill.
  const auto barColours = ExpectBitmap(bar);
  EXPECT_GE(barColours.size(), 64u);
  EXPECT_FALSE(std::all_of(barColours.begin(), barColours.end(), IsGrey));
}

// ---- icons --------------------------------------------------------------------------------

struct IconCase {
  const char* Path;
  std::vector<int> Sizes;
};

TEST(Pictures, IconsHoldTheirImagesIn256Colours) {
  const IconCase cases[] = {
      {"photosaver/Sunmere/Sunmere.ico", {32, 16}},
      {"photosaver/Calderra/Calderra.ico", {32}},
      {"linesaver/data/Brenlow.ico", {32, 16}},
      {"player/data/Mirandel.ico", {32, 16}},
  };
  // Reads the icon header (reserved 0, type, count) and each 16-byte directory entry from offset
  // 6: width, height, colour count, bit count at 6, byte size at 8, image offset at 12; then it
  // checks the BITMAPINFOHEADER found at that offset.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const auto d = ReadFile(c.Path);
    ASSERT_GE(d.size(), 6u);
    EXPECT_EQ(U16(d, 0), 0u);
    EXPECT_EQ(U16(d, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(U16(d, 4), c.Sizes.size());
    for (std::size_t i = 0; i < c.Sizes.size(); ++i) {
      const std::size_t entry = 6 + 16 * i;
      const int size = c.Sizes[i];
      EXPECT_EQ(d[entry], size);
      EXPECT_EQ(d[entry + 1], size);
      EXPECT_EQ(d[entry + 2], 0);  // 0 colours in the directory means 256 or more
      EXPECT_EQ(U16(d, entry + 6), 8u);
      const std::uint32_t bytes = U32(d, entry + 8);
      const std::uint32_t at = U32(d, entry + 12);
      ASSERT_LE(static_cast<std::size_t>(at) + bytes, d.size());
      EXPECT_EQ(U32(d, at), 40u);
      EXPECT_EQ(I32(d, at + 4), size);
      // The stored height counts the colour rows and the mask rows together.
      EXPECT_EQ(I32(d, at + 8), 2 * size);  // colour bitmap and mask
      EXPECT_EQ(U16(d, at + 14), 8u);
      EXPECT_EQ(U32(d, at + 16), 0u);
      const std::uint32_t colours = U32(d, at + 32);
      EXPECT_TRUE(colours == 256 || colours == 0);
      const std::size_t xor_bytes = static_cast<std::size_t>(size) * size;
      const std::size_t and_bytes = static_cast<std::size_t>((size + 31) / 32 * 4) * size;
      // Header, 256 palette entries of 4 bytes, one byte per pixel and a 1-bit mask padded to 4
      // bytes per row: size 32 gives 40 + 1024 + 1024 + 128 = 2216 bytes, size 16 gives 40 + 1024
      // + 256 + 64 = 1384.
      EXPECT_EQ(bytes, 40u + 256u * 4u + xor_bytes + and_bytes);
    }
  }
}

TEST(Pictures, CalderraIconIsBlackOnATransparentGround) {
  const auto d = ReadFile("photosaver/Calderra/Calderra.ico");
  ASSERT_GE(d.size(), 22u);
  // Offset 18 is the first directory entry's image offset (6 + 12); the 32x32 image then has a
  // 40-byte header, a 1024-byte palette, 1024 index bytes and a mask of 4 bytes per row.
  const std::size_t at = U32(d, 18);
  const std::size_t palette = at + 40, bits = palette + 1024, mask = bits + 32 * 32;
  ASSERT_LE(mask + 4 * 32, d.size());
  int transparent = 0, black = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Mask bits run from the high bit of each byte down; a set bit marks a transparent pixel.
      const bool clear = (d[mask + y * 4 + x / 8] >> (7 - x % 8)) & 1;
      const std::size_t c = palette + 4 * d[bits + y * 32 + x];
      if (clear)
        ++transparent;
      else if (d[c] < 40 && d[c + 1] < 40 && d[c + 2] < 40)
        ++black;
    }
  EXPECT_GT(transparent, 32 * 32 / 2);
  EXPECT_GT(black, 100);
  // The test needs more than 512 transparent pixels and more than 100 dark ones, and no visible
  // pixel with any channel of 40 or more.
  EXPECT_EQ(transparent + black, 32 * 32) << "every visible pixel is black";
}

// ---- click areas --------------------------------------------------------------------------

TEST(Pictures, LinksAreasLieApartOnTheLinksPicture) {
  using namespace LinksAreas;
  // Each area must be non-empty, lie inside the picture and stay apart from the others; the checks
  // that follow fix how the areas are arranged.
  picture_files::ExpectAreasFit("links", PictureWidth, PictureHeight,
                                {{"Banner1", Banner1}, {"Banner2", Banner2}, {"Banner3", Banner3},
                                 {"Banner4", Banner4}, {"TextLine1", TextLine1}, {"TextLine2", TextLine2},
                                 {"TallPanel", TallPanel}});
  // Four banners stacked in the left column, the two lines below them, the panel to the right.
  EXPECT_LT(Banner1.Bottom(), Banner2.Top);
  EXPECT_LT(Banner3.Bottom(), Banner4.Top);
  EXPECT_LE(Banner4.Bottom(), TextLine1.Top);
  EXPECT_LE(TextLine1.Bottom(), TextLine2.Top);
  EXPECT_LE(Banner1.Right(), TallPanel.Left);
  EXPECT_GT(TallPanel.Height, TallPanel.Width);
}

TEST(Pictures, TipsAreasLieApartOnTheGermanTipsPicture) {
  using namespace TipsAreas;
  picture_files::ExpectAreasFit("tips", PictureWidth, PictureHeight,
                                {{"Banner", Banner}, {"LowerLeft", LowerLeft}, {"LowerMiddle", LowerMiddle},
                                 {"LowerRight", LowerRight}});
  EXPECT_LE(Banner.Bottom(), LowerLeft.Top);
  EXPECT_LE(LowerLeft.Right(), LowerMiddle.Left);
  EXPECT_LE(LowerMiddle.Right(), LowerRight.Left);
}

TEST(Pictures, PlayerLinksAreasLieInTwoRowsOfThree) {
  using namespace PlayerLinksAreas;
  picture_files::ExpectAreasFit("player links", PictureWidth, PictureHeight,
                                {{"UpperLeft", UpperLeft}, {"UpperMiddle", UpperMiddle}, {"UpperRight", UpperRight},
                                 {"LowerLeft", LowerLeft}, {"LowerMiddle", LowerMiddle}, {"LowerRight", LowerRight}});
  // Within each row the areas share a top edge and run left to right without overlapping; within
  // each column the two areas share a left edge and the upper one ends above the lower one.
  const TPictureArea rows[2][3] = {{UpperLeft, UpperMiddle, UpperRight}, {LowerLeft, LowerMiddle, LowerRight}};
  for (const auto& row : rows) {
    for (const auto& a : row) EXPECT_EQ(a.Top, row[0].Top);
    EXPECT_LE(row[0].Right(), row[1].Left);
    EXPECT_LE(row[1].Right(), row[2].Left);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(rows[0][i].Bottom(), rows[1][i].Top);
    EXPECT_EQ(rows[0][i].Left, rows[1][i].Left);
  }
}

} // namespace
