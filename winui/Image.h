#pragma once
// A picture (JPEG or Windows bitmap) drawn at the control's top left, or, without a
// picture, an invisible area that only takes clicks. Drawn transparent, the colour of
// the picture's bottom-left pixel lets through what lies beneath. A picture smaller
// than the control leaves the rest see-through too only when transparent.
#include "Control.h"

#include <cstdint>
#include <span>

namespace winui {

class TImage : public TControl {
public:
  explicit TImage(TWinParent& parent);

  // Raise the class library's error for data that is no picture of the kind.
  void LoadJpeg(std::span<const std::uint8_t> data);
  void LoadBitmap(std::span<const std::uint8_t> data); // a .bmp file's bytes
  // JPEG or bitmap, told by its first bytes.
  void LoadPicture(std::span<const std::uint8_t> data);
  void ClearPicture();
  bool HasPicture() const { return static_cast<bool>(FBitmap); }
  int PictureWidth() const { return FPictureWidth; }
  int PictureHeight() const { return FPictureHeight; }

  bool AutoSize = false;    // takes the size of its picture
  bool Transparent = false;

protected:
  void CreateParams(TControlParams& p) override;
  void WndProc(TMessage& m) override;
  void PaintContent(HDC dc) override;
  bool SeeThrough() const override { return Transparent || !FBitmap; }

private:
  // A 32-bit top-down picture of this size; returns its pixels.
  std::uint32_t* NewPicture(int width, int height);
  void PictureChanged();

  GdiObject FBitmap;
  std::uint32_t* FPixels = nullptr;
  int FPictureWidth = 0, FPictureHeight = 0;
  bool FMouseDown = false;
};

} // namespace winui
