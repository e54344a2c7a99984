#include "PlayerArguments.h"

#include <windows.h>

namespace player {

std::string FirstArgument() {
  // The program name, quoted or not, then blanks, then one argument whose quotes only
  // group blanks into it.
  const char* p = GetCommandLineA();
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p) ++p;
  } else {
    while (*p && static_cast<unsigned char>(*p) > ' ') ++p;
  }
  while (*p && static_cast<unsigned char>(*p) <= ' ') ++p;
  std::string argument;
  bool quoted = false;
  for (; *p && (quoted || static_cast<unsigned char>(*p) > ' '); ++p) {
    if (*p == '"') quoted = !quoted;
    else argument += *p;
  }
  return argument;
}

} // namespace player
