#pragma once
// Explorer's navigation sound is muted by appending a marker to its file path (the
// system then finds no such file) and restored by cutting the path at the marker.
#include <string>

namespace photosaver {

constexpr const char* kSoundMarker = "[deactivated]";

// The path with one more marker at its end.
std::string MutedSoundPath(const std::string& path);
// Everything before the first marker; the text unchanged when it holds none.
std::string RestoredSoundPath(const std::string& path);

} // namespace photosaver
