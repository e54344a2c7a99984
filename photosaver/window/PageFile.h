#pragma once
// Writing the saver's temporary files: the bytes exactly as given (no line break, no
// byte-order mark), the file created or emptied first. A file that cannot be written
// raises the class library's error.
#include <span>
#include <string>

namespace photosaver {

void WriteFileBytes(const std::string& path, std::span<const char> bytes);

} // namespace photosaver
