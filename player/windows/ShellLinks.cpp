/*
 * Gets a special folder's file-system path by resolving the folder's shell item list and
 * converting it to a path, freeing the list through the shell's allocator. Writes shortcut files
 * by filling a shell link object and saving it through its IPersistFile interface. The ANSI link
 * path is widened first because IPersistFile::Save takes a wide string.
 */
#include "ShellLinks.h"

#include "ComOwners.h"
#include "ComPtr.h"

#include <shlobj.h>

namespace player {

namespace {
// An item identifier list handed out by the shell, freed through its allocator.
class ShellItemList {
public:
  explicit ShellItemList(IMalloc& allocator) : FAllocator(allocator) {}
  // The list must be freed by the same IMalloc that SHGetSpecialFolderLocation allocated it with,
  // so the referenced allocator has to outlive this object.
  ~ShellItemList() {
    if (FList) FAllocator.Free(FList);
  }
  ShellItemList(const ShellItemList&) = delete;
  ShellItemList& operator=(const ShellItemList&) = delete;
  LPITEMIDLIST* put() { return &FList; }
  LPCITEMIDLIST get() const { return FList; }

private:
  IMalloc& FAllocator;
  LPITEMIDLIST FList = nullptr;
};

std::wstring WideFromAnsi(const std::string& text) {
  if (text.empty()) return {};
  // With a null buffer this call only measures, returning the wide-character count (12 for a
  // 12-byte single-byte path). A failed conversion gives 0 and so an empty result.
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}
} // namespace

void GetSpecialFolderPath(HWND owner, int folder, std::string& path) {
  winui::ComPtr<IMalloc> allocator;
  if (FAILED(SHGetMalloc(allocator.put()))) {
    MessageBoxA(owner, "Couldn't get pointer to IMalloc interface.", "SHGetMalloc(pMalloc)", MB_ICONERROR);
    return;
  }
  ShellItemList list(*allocator.get());
  char buffer[MAX_PATH] = {};
  if (SUCCEEDED(SHGetSpecialFolderLocation(owner, folder, list.put())) && list.get() &&
      SHGetPathFromIDListA(list.get(), buffer))
    path = buffer;
  else
    path.clear();
}

bool CreateShellLink(const std::string& target, const std::string& linkPath, const std::string& description,
                     const std::string& arguments, const std::string& iconFile, int iconIndex) {
  // COM is initialized for this call's scope, so CoCreateInstance works even on a thread that has
  // not set up COM itself.
  winui::ComInit com(COINIT_APARTMENTTHREADED);
  winui::ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.put_void())))
    return false;
  link->SetPath(target.c_str());
  link->SetDescription(description.c_str());
  link->SetIconLocation(iconFile.c_str(), iconIndex);
  link->SetArguments(arguments.c_str());
  winui::ComPtr<IPersistFile> file = link.As<IPersistFile>(IID_IPersistFile);
  if (!file) return false;
  file->Save(WideFromAnsi(linkPath).c_str(), TRUE);
  return true;
}

} // namespace player
