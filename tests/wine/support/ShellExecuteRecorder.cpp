/*
 * Swaps this executable's shell32 import of ShellExecuteA for a recorder. RecordShellExecuteCalls
 * patches the import address table slot, and from then on each call is appended to the
 * process-wide ShellCalls list and answered with 42 without opening anything.
 */
#include "ShellExecuteRecorder.h"

namespace winetest {

std::vector<TShellCall>& ShellCalls() {
  // A function-local static, created on first use and shared by every caller in the process.
  static std::vector<TShellCall> calls;
  return calls;
}

namespace {
HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT show) {
  ShellCalls().push_back(
      {owner, verb ? verb : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  // A value above 32 is what ShellExecuteA returns on success.
  return reinterpret_cast<HINSTANCE>(42);
}
} // namespace

bool RecordShellExecuteCalls() {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  const FARPROC real = GetProcAddress(LoadLibraryA("shell32.dll"), "ShellExecuteA");
  // The import descriptor list ends with an entry whose Name is 0.
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
    if (lstrcmpiA(reinterpret_cast<char*>(base + d->Name), "shell32.dll") != 0) continue;
    // FirstThunk slots hold the bound addresses; each is compared with the real ShellExecuteA
    // until a zero slot ends the list.
    for (auto* t = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk); t->u1.Function; ++t) {
      if (reinterpret_cast<FARPROC>(t->u1.Function) != real) continue;
      DWORD old = 0;
      // The slot is made writable for the patch, and its old protection is restored afterwards.
      VirtualProtect(&t->u1.Function, sizeof(t->u1.Function), PAGE_READWRITE, &old);
      t->u1.Function = reinterpret_cast<ULONG_PTR>(&RecordShellExecute);
      VirtualProtect(&t->u1.Function, sizeof(t->u1.Function), old, &old);
      return true;
    }
  }
  // False when no shell32.dll import slot holds ShellExecuteA's address; otherwise only the first
  // matching slot was patched.
  return false;
}

} // namespace winetest
