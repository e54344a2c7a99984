/*
 * Creates or empties the file, writes the whole span in one WriteFile call, and turns a failed
 * open, a failed write or a short write into the class library's error, naming the path and the
 * system's error code.
 */
#include "PageFile.h"

#include "ClassLibError.h"
#include "Handles.h"
#include "SystemErrors.h"

namespace photosaver {

void WriteFileBytes(const std::string& path, std::span<const char> bytes) {
  winui::FileHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw winui::EClassLibError(winui::FileErrorText(winui::Texts().FileCreateError, path, GetLastError()));
  DWORD written = 0;
  const DWORD error = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                          ? ERROR_SUCCESS
                          : GetLastError();
  // A short write with no system error is caught only by this size check and reports ERROR_SUCCESS
  // as its code.
  if (error != ERROR_SUCCESS || written != bytes.size())
    throw winui::EClassLibError(winui::FileErrorText(winui::Texts().FileWriteError, path, error));
}

} // namespace photosaver
