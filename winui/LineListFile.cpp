/*
 * Reads a whole file into memory in 64 KiB chunks and hands the text to ParseLines, and writes the
 * text from FormatLines with one WriteFile call. Each failure raises a class library exception
 * whose text holds the path and the system error code.
 */
#include "LineListFile.h"

#include "ClassLibError.h"
#include "Handles.h"
#include "SystemErrors.h"
#include "TextLines.h"

namespace winui {


std::vector<std::string> LoadLines(const std::string& path) {
  // FILE_SHARE_WRITE lets the file be read while another process has it open for writing.
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw EFOpenError(FileErrorText(Texts().FileOpenError, path, GetLastError()));
  std::string text;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return ParseLines(text);
}

void SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  // CREATE_ALWAYS empties an existing file before anything is written.
  if (!file) throw EFCreateError(FileErrorText(Texts().FileCreateError, path, GetLastError()));
  const std::string text = FormatLines(lines);
  // No text leaves a file of zero bytes, with no write call.
  if (text.empty()) return;
  DWORD written = 0;
  const DWORD error = WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
                          ? ERROR_SUCCESS
                          : GetLastError();
  // A short write is an error too, reported with the code ERROR_SUCCESS.
  if (error != ERROR_SUCCESS || written != text.size())
    throw EClassLibError(FileErrorText(Texts().FileWriteError, path, error));
}

} // namespace winui
