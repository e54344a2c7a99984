/*
 * Puts an error's subject into its text, replacing only the first "%s".
 */
#include "ClassLibTexts.h"

namespace winui {

std::string FormatText(const char* text, std::string_view subject) {
  std::string s = text;
  const std::size_t at = s.find("%s");
  if (at != std::string::npos) s.replace(at, 2, subject);
  return s;
}

} // namespace winui
