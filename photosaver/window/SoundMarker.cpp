/*
 * Muting appends the marker unconditionally, so muting twice leaves two markers. Restoring cuts at
 * the first one and so removes both.
 */
#include "SoundMarker.h"

namespace photosaver {

std::string MutedSoundPath(const std::string& path) { return path + kSoundMarker; }

std::string RestoredSoundPath(const std::string& path) {
  const std::size_t p = path.find(kSoundMarker);
  return p == std::string::npos ? path : path.substr(0, p);
}

} // namespace photosaver
