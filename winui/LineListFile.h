#pragma once
// Text files of one value per line (ANSI): read whole and split at CR LF, CR or LF;
// written with CR LF after every line. A file that cannot be opened or created raises
// the class library's file error.
#include <string>
#include <vector>

namespace winui {

std::vector<std::string> LoadLines(const std::string& path);
void SaveLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace winui
