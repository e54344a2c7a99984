/*
 * Adds a backslash only when the folder lacks one; an empty folder yields the bare file name.
 */
#include "SystemPath.h"

namespace framework {

std::string SystemLibraryPath(std::string_view folder, std::string_view fileName) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path += fileName;
}

} // namespace framework
