#include "PhotoImage.h"

#include "ClassLibError.h"
#include "JpegCodec.h"
#include "PageFile.h"

void TPhotoImage::LoadFromResource(int id) {
  FBytes = {};
  FWidth = FHeight = 0;
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  HGLOBAL data = info ? LoadResource(module, info) : nullptr;
  const void* bytes = data ? LockResource(data) : nullptr;
  if (!bytes) throw winui::EClassLibError("Ressource " + std::to_string(id) + " wurde nicht gefunden");
  const std::span<const std::uint8_t> photo(static_cast<const std::uint8_t*>(bytes), SizeofResource(module, info));
  const auto header = winui::ReadJpegHeader(photo);
  if (!header) throw winui::EClassLibError("JPEG-Fehler in Ressource " + std::to_string(id));
  FBytes = photo;
  FWidth = header->Width;
  FHeight = header->Height;
}

void TPhotoImage::SaveToFile(const std::string& path) const {
  WriteFileBytes(path, std::span<const char>(reinterpret_cast<const char*>(FBytes.data()), FBytes.size()));
}
