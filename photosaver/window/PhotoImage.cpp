/*
 * Points the photo at a JPEG resource's bytes without copying or decoding them and takes the size
 * from the header alone. Saving writes those bytes unchanged through WriteFileBytes.
 */
#include "PhotoImage.h"

#include "ClassLibError.h"
#include "JpegCodec.h"
#include "PageFile.h"
#include "Resource.h"

namespace photosaver {

void TPhotoImage::LoadFromResource(int id) {
  // Cleared first, so a resource that fails the header check leaves an empty 0 x 0 photo, not the
  // previous one.
  FBytes = {};
  FWidth = FHeight = 0;
  const std::span<const std::uint8_t> photo = winui::ResourceBytes(id);
  const auto header = winui::ReadJpegHeader(photo);
  if (!header) throw winui::EClassLibError(winui::FormatText(winui::Texts().JpegResourceError, std::to_string(id)));
  FBytes = photo;
  FWidth = header->Width;
  FHeight = header->Height;
}

void TPhotoImage::SaveToFile(const std::string& path) const {
  WriteFileBytes(path, std::span<const char>(reinterpret_cast<const char*>(FBytes.data()), FBytes.size()));
}

} // namespace photosaver
