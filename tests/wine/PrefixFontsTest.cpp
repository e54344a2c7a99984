// The fonts of the build's Wine prefix: the faces the programs and Windows' own frames
// draw with must be there, or GDI quietly substitutes another face and every caption
// button shows the letters that stand for its glyphs.
#include "WineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace winetest;

namespace {

struct FaceFound {
  std::wstring Name;
  std::vector<LONG> Weights;
  bool TrueType = false;
};

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM param) {
  auto* found = reinterpret_cast<FaceFound*>(param);
  found->Name = font->lfFaceName;
  found->Weights.push_back(font->lfWeight);
  if (type & TRUETYPE_FONTTYPE) found->TrueType = true;
  return 1;
}

FaceFound EnumerateFace(const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  FaceFound found;
  const winui::WindowDc screen(nullptr);
  EnumFontFamiliesExW(screen.get(), &wanted, CollectFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Ink of one caption button as Windows' own frame draws it, black on white.
struct ButtonInk {
  int Size = 0;
  std::vector<bool> Dark;
  bool At(int x, int y) const { return Dark[static_cast<std::size_t>(y) * Size + x]; }
  int CountIn(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) ? 1 : 0;
    return n;
  }
  // The button as text, '#' for ink, for the failure message.
  std::string Picture() const {
    std::string text = "\n";
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) text += At(x, y) ? '#' : '.';
      text += '\n';
    }
    return text;
  }
};

ButtonInk DrawCaptionButton(UINT state, int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const winui::MemoryDc dc(CreateCompatibleDC(nullptr));
  const winui::GdiObject bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const winui::SelectObjectScope selected(dc.get(), bitmap.get());
  RECT r{0, 0, size, size};
  // DFCS_FLAT: no 3-D edge, so the only dark pixels are the glyph's.
  DrawFrameControl(dc.get(), &r, DFC_CAPTION, state | DFCS_FLAT);
  GdiFlush();
  ButtonInk ink;
  ink.Size = size;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int i = 0; i < size * size; ++i) {
    const std::uint32_t p = pixels[i];
    const int grey = (static_cast<int>(p >> 16 & 0xff) + static_cast<int>(p >> 8 & 0xff) + static_cast<int>(p & 0xff)) / 3;
    ink.Dark.push_back(grey < 96);
  }
  return ink;
}

} // namespace

// Marlett holds the caption buttons' glyphs; Tahoma is the face of every control of the
// programs and of Windows' dialog font; MS Sans Serif is the playlist window's face.
TEST(PrefixFonts, GdiFindsWineOwnFaces) {
  for (const std::wstring face : {L"Marlett", L"Tahoma", L"MS Sans Serif"}) {
    SCOPED_TRACE(std::string(face.begin(), face.end()));
    const FaceFound found = EnumerateFace(face);
    EXPECT_EQ(found.Name, face) << "no such face in the prefix; its fonts folder lacks Wine's own fonts";
  }
  const FaceFound marlett = EnumerateFace(L"Marlett");
  EXPECT_TRUE(marlett.TrueType);
  // Bold texts of the programs need Tahoma's bold face, not a thickened regular one.
  const std::vector<LONG> tahoma = EnumerateFace(L"Tahoma").Weights;
  EXPECT_NE(std::find(tahoma.begin(), tahoma.end(), FW_NORMAL), tahoma.end());
  EXPECT_NE(std::find(tahoma.begin(), tahoma.end(), FW_BOLD), tahoma.end());
}

// Drawn with a face other than Marlett the buttons read "0", "1" and "r": a ring, an
// upright stroke and a hook, where the glyphs are a bar at the foot, a box and a cross.
TEST(PrefixFonts, CaptionButtonsAreDrawnAsGlyphs) {
  const int size = 32;
  const int half = size / 2;

  const ButtonInk minimize = DrawCaptionButton(DFCS_CAPTIONMIN, size);
  EXPECT_GT(minimize.CountIn(0, half, size, size), 0);
  EXPECT_EQ(minimize.CountIn(0, 0, size, half), 0) << "the minimize glyph is a bar in the lower half" << minimize.Picture();

  // The maximize box: ink on the left and the right of the centre column, none in the centre.
  const ButtonInk maximize = DrawCaptionButton(DFCS_CAPTIONMAX, size);
  EXPECT_FALSE(maximize.At(half, half)) << "the maximize glyph is an empty box" << maximize.Picture();
  EXPECT_GT(maximize.CountIn(0, half - 1, half - 2, half + 1), 0);
  EXPECT_GT(maximize.CountIn(half + 2, half - 1, size, half + 1), 0);

  // The close cross: its strokes meet in the centre and reach all four quarters alike.
  const ButtonInk close = DrawCaptionButton(DFCS_CAPTIONCLOSE, size);
  EXPECT_GT(close.CountIn(half - 2, half - 2, half + 2, half + 2), 0) << "the close glyph crosses in the centre" << close.Picture();
  const int topLeft = close.CountIn(0, 0, half, half), topRight = close.CountIn(half, 0, size, half);
  const int bottomLeft = close.CountIn(0, half, half, size), bottomRight = close.CountIn(half, half, size, size);
  for (const int quarter : {topLeft, topRight, bottomLeft, bottomRight}) {
    EXPECT_GT(quarter, 0);
    EXPECT_LE(quarter, 2 * std::min({topLeft, topRight, bottomLeft, bottomRight}) + 2) << close.Picture();
  }

}
