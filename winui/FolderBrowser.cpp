/*
 * Runs the shell's folder dialog and turns the chosen item into a path. ItemIdList frees the item
 * list the shell returns on every return path, including when the item has no path.
 */
#include "FolderBrowser.h"

#include <shlobj.h>

namespace winui {

namespace {
struct ItemIdList {
  ~ItemIdList() { if (p) CoTaskMemFree(p); }
  LPITEMIDLIST p = nullptr;
};
} // namespace

std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title) {
  BROWSEINFOA bi{};
  bi.hwndOwner = owner;
  bi.lpszTitle = title.c_str();
  bi.ulFlags = BIF_RETURNONLYFSDIRS;
  ItemIdList chosen;
  chosen.p = SHBrowseForFolderA(&bi);
  if (!chosen.p) return std::nullopt;
  char path[MAX_PATH] = {};
  if (!SHGetPathFromIDListA(chosen.p, path)) return std::nullopt;
  return std::string(path);
}

} // namespace winui
