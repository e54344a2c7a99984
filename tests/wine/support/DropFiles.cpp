/*
 * Builds in-process drop handles: BuildDrop sizes, allocates and fills one DROPFILES block,
 * DropHandle owns it and frees it unless Release hands it away, and DeliverDrop sends it to a
 * window.
 */
#include "DropFiles.h"

#include <cstring>
#include <shlobj.h>

namespace winetest {

DropHandle& DropHandle::operator=(DropHandle&& other) noexcept {
  if (this != &other) {
    if (FMemory) GlobalFree(FMemory);
    FMemory = other.Release();
  }
  return *this;
}

HDROP DropHandle::Release() {
  HGLOBAL memory = FMemory;
  FMemory = nullptr;
  return static_cast<HDROP>(memory);
}

DropHandle BuildDrop(const std::vector<std::string>& names, POINT point, bool inNonClientArea) {
  // Example: names "a" and "bc" need sizeof(DROPFILES) + 2 + 3 + 1 bytes; the last byte is never
  // written and stays zero from GHND, ending the list.
  std::size_t bytes = sizeof(DROPFILES) + 1; // the zero that ends the list
  for (const auto& name : names) bytes += name.size() + 1;
  DropHandle drop(GlobalAlloc(GHND, bytes)); // movable and zeroed, as the shell allocates it
  if (!drop) return drop;
  auto* header = static_cast<DROPFILES*>(GlobalLock(drop.Get()));
  // Returning a fresh empty handle lets drop's destructor free the allocation that could not be
  // locked.
  if (!header) return DropHandle();
  header->pFiles = sizeof(DROPFILES);
  header->pt = point;
  header->fNC = inNonClientArea;
  header->fWide = FALSE;
  char* at = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  for (const auto& name : names) {
    std::memcpy(at, name.c_str(), name.size() + 1);
    at += name.size() + 1;
  }
  GlobalUnlock(drop.Get());
  return drop;
}

LRESULT DeliverDrop(HWND window, const std::vector<std::string>& names, POINT point) {
  DropHandle drop = BuildDrop(names, point);
  if (!drop) return 0;
  // Release comes before the send so drop's destructor does not free memory the handler now owns;
  // a failed build sends nothing and gives 0.
  return SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop.Release()), 0);
}

} // namespace winetest
