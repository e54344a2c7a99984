#pragma once
// The saver window's current photo: holds it, a JPEG resource of the program,
// as its bytes, and knows its pixel size from the JPEG header alone (the saver never
// decodes a photo; the browser does).
#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace photosaver {

class TPhotoImage {
public:
  // The RCDATA resource of this number from the program's own module; raises the
  // class library's error when it is missing or is no JPEG.
  void LoadFromResource(int id);
  // The photo's bytes, unchanged.
  void SaveToFile(const std::string& path) const;
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  std::span<const std::uint8_t> Bytes() const { return FBytes; }

private:
  std::span<const std::uint8_t> FBytes; // resource memory: lives as long as the module
  int FWidth = 0, FHeight = 0;
};

} // namespace photosaver
