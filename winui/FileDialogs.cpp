#include "FileDialogs.h"

#include <commdlg.h>

namespace winui {

namespace {
// "a|b|c|d" as the dialog takes it: zero-separated, doubly terminated.
std::string FilterText(const std::string& filter) {
  std::string s = filter;
  for (char& c : s)
    if (c == '|') c = '\0';
  s.append(2, '\0');
  return s;
}

std::string Extension(const std::string& ext) { return !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext; }

// Only the options asked for: the process's current folder follows the dialog, so that
// relative paths are then looked up from the folder the user chose.
DWORD Flags(const TFileDialogOptions& o) {
  DWORD f = OFN_EXPLORER;
  if (o.HideReadOnly) f |= OFN_HIDEREADONLY;
  if (o.PathMustExist) f |= OFN_PATHMUSTEXIST;
  if (o.FileMustExist) f |= OFN_FILEMUSTEXIST;
  if (o.AllowMultiSelect) f |= OFN_ALLOWMULTISELECT;
  if (o.OverwritePrompt) f |= OFN_OVERWRITEPROMPT;
  return f;
}

// Active window of this thread as the owner when none is given.
HWND OwnerOr(HWND owner) { return owner ? owner : GetActiveWindow(); }
} // namespace

bool TOpenDialog::Execute(HWND owner) {
  const std::string filter = FilterText(Filter);
  const std::string ext = Extension(DefaultExt);
  std::string buffer(65536, '\0');
  FileName.copy(buffer.data(), buffer.size() - 2);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = OwnerOr(owner);
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = Flags(Options);
  FFiles.clear();
  if (!GetOpenFileNameA(&ofn)) return false;
  // One file: its full path. Several: the folder, then the names, each ended by a zero.
  const char* p = buffer.c_str();
  const std::string first = p;
  p += first.size() + 1;
  if (!*p) {
    FFiles.push_back(first);
  } else {
    const std::string folder = first.back() == '\\' ? first : first + '\\';
    for (; *p; p += std::char_traits<char>::length(p) + 1) FFiles.push_back(folder + p);
  }
  FileName = FFiles.front();
  return true;
}

bool TSaveDialog::Execute(HWND owner) {
  const std::string filter = FilterText(Filter);
  const std::string ext = Extension(DefaultExt);
  char buffer[MAX_PATH * 4] = {};
  FileName.copy(buffer, sizeof buffer - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = OwnerOr(owner);
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = buffer;
  ofn.nMaxFile = sizeof buffer;
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = Flags(Options);
  if (!GetSaveFileNameA(&ofn)) return false;
  FileName = buffer;
  return true;
}

} // namespace winui
