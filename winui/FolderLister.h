#pragma once
// The plain files of one folder (no folders, no hidden or system files) whose names
// match one of the masks ("*.scr;*.spls"), sorted by name. Pointing the lister at a
// folder makes it the process's current folder; a folder that cannot be entered (gone,
// a file, no access) lists nothing, with an empty Directory, and the current folder
// stays as it was.
#include <string>
#include <vector>

namespace winui {

struct TFolderListing {
  std::string Directory; // as the system reports it, no trailing "\" but at a root
  std::vector<std::string> Names;
};

TFolderListing ListFolder(const std::string& folder, const std::string& masks);

} // namespace winui
