/*
 * Asks the system for its version and tells the NT family from the others by the platform id.
 */
#include "Tools.h"

#include <cstring>

namespace framework {

static_assert(sizeof(OSVERSIONINFOA) == 148, "the version query's structure is 148 bytes");

bool GetVersionInfo(OSVERSIONINFOA& info) {
  std::memset(&info, 0, sizeof(info));
  // The size field must be filled before the query, which reads it to learn which structure it was
  // given.
  info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return GetVersionExA(&info) != FALSE;
#pragma GCC diagnostic pop
}

bool IsNT() {
  OSVERSIONINFOA info;
  return GetVersionInfo(info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

} // namespace framework
