#pragma once
// Data resources of the program's own module.
#include <windows.h>

#include <cstdint>
#include <span>

namespace winui {

// The bytes of a resource; raises the class library's error when it is missing.
std::span<const std::uint8_t> ResourceBytes(LPCWSTR name, LPCWSTR type = MAKEINTRESOURCEW(10)); // RT_RCDATA
inline std::span<const std::uint8_t> ResourceBytes(int id, LPCWSTR type = MAKEINTRESOURCEW(10)) {
  return ResourceBytes(MAKEINTRESOURCEW(id), type);
}

} // namespace winui
