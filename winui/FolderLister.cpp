/*
 * Lists the plain files of a folder that match a ";"-separated set of masks, sorted without regard
 * to case. The folder is entered with SetCurrentDirectory, so the process's current folder stays
 * there afterwards. The listing's Directory is the full path the system then reports.
 */
#include "FolderLister.h"

#include <windows.h>

#include <algorithm>

namespace winui {

namespace {
std::vector<std::string> SplitMasks(const std::string& masks) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  // "<=" lets a final empty piece after a trailing ';' be visited too, and it is then dropped. For
  // example, "*.txt; *.log;" gives "*.txt" and "*.log".
  while (start <= masks.size()) {
    const auto end = std::min(masks.find(';', start), masks.size());
    std::string mask = masks.substr(start, end - start);
    // Only leading spaces are removed.
    mask.erase(0, mask.find_first_not_of(' '));
    if (!mask.empty()) out.push_back(mask);
    start = end + 1;
  }
  return out;
}

struct FindHandle {
  ~FindHandle() { if (h != INVALID_HANDLE_VALUE) FindClose(h); }
  HANDLE h = INVALID_HANDLE_VALUE;
};
} // namespace

TFolderListing ListFolder(const std::string& folder, const std::string& masks) {
  TFolderListing listing;
  // A folder that cannot be entered lists nothing: the current folder, still the one
  // before, is no listing of it.
  if (!SetCurrentDirectoryA(folder.c_str())) return listing;
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  listing.Directory = current;
  // A root such as "C:\" keeps its backslash; a longer path loses its trailing one.
  if (listing.Directory.size() > 3 && listing.Directory.back() == '\\') listing.Directory.pop_back();
  const std::string base = listing.Directory.back() == '\\' ? listing.Directory : listing.Directory + '\\';
  for (const std::string& mask : SplitMasks(masks)) {
    WIN32_FIND_DATAA fd;
    FindHandle find;
    find.h = FindFirstFileA((base + mask).c_str(), &fd);
    if (find.h == INVALID_HANDLE_VALUE) continue;
    do {
      if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
      listing.Names.emplace_back(fd.cFileName);
    } while (FindNextFileA(find.h, &fd));
  }
  std::sort(listing.Names.begin(), listing.Names.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
  // std::unique compares exactly, so after the case-blind sort it merges only identical names,
  // such as a file matched by two masks.
  listing.Names.erase(std::unique(listing.Names.begin(), listing.Names.end()), listing.Names.end());
  return listing;
}

} // namespace winui
