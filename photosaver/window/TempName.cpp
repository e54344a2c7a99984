/*
 * The dot stays from the placeholder. A name under three characters gives ext alone, so "ab" with
 * "jpg" gives "jpg".
 */
#include "TempName.h"

namespace photosaver {

std::string SwapExtension(const std::string& placeholder, const std::string& ext) {
  if (placeholder.empty()) return {};
  const std::size_t keep = placeholder.size() >= 3 ? placeholder.size() - 3 : 0;
  return placeholder.substr(0, keep) + ext;
}

} // namespace photosaver
