/*
 * Finds a resource of the running program's own module by name or number and type, and returns its
 * bytes as a span.
 */
#include "Resource.h"

#include "ClassLibError.h"
#include "Text.h"

#include <string>

namespace winui {

std::span<const std::uint8_t> ResourceBytes(LPCWSTR name, LPCWSTR type) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC info = FindResourceW(module, name, type);
  HGLOBAL data = info ? LoadResource(module, info) : nullptr;
  const void* bytes = data ? LockResource(data) : nullptr;
  if (!bytes) {
    // In the error text, a numeric id appears as its number (e.g. 101) and a named resource as its
    // UTF-8 name.
    const std::string id = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name))
                                                : Narrow(name);
    throw EClassLibError(FormatText(Texts().ResourceNotFound, id));
  }
  // Resources live as long as the module: nothing to free.
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, info)};
}

} // namespace winui
