#pragma once
// The temporary files take the system's unique placeholder name with the extension
// swapped: C:\TEMP\ins1A2B.TMP with "jpg" gives C:\TEMP\ins1A2B.jpg.
#include <string>

namespace photosaver {

// The name without its last three characters, followed by ext; empty when the
// placeholder is empty (the system gave no name).
std::string SwapExtension(const std::string& placeholder, const std::string& ext);

} // namespace photosaver
