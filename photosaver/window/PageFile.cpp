#include "PageFile.h"

#include "ClassLibError.h"
#include "Handles.h"

namespace photosaver {

void WriteFileBytes(const std::string& path, std::span<const char> bytes) {
  winui::FileHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw winui::EClassLibError(winui::FormatText(winui::Texts().FileCreateError, path));
  DWORD written = 0;
  if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    throw winui::EClassLibError(winui::FormatText(winui::Texts().FileWriteError, path));
}

} // namespace photosaver
