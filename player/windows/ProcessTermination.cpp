/*
 * Ends each running process whose executable name matches the given name by walking a Toolhelp
 * process snapshot. The walk uses kernel32 functions that are resolved once into a shared function
 * table.
 */
#include "ProcessTermination.h"

#include "Handles.h"
#include "PlayerCommands.h"

#include <windows.h>

#include <tlhelp32.h>

namespace player {

namespace {
using SnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
using WalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32*);

struct Toolhelp {
  SnapshotFn Snapshot = nullptr;
  WalkFn First = nullptr;
  WalkFn Next = nullptr;
};

template <typename Fn>
Fn Lookup(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Bound on first use; a missing function gives no snapshot and no walk.
const Toolhelp& ToolhelpFunctions() {
  // The lambda runs once under static initialization, so every later call reuses the same three
  // pointers, including any that stayed null.
  static const Toolhelp functions = [] {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    Toolhelp t;
    t.Snapshot = Lookup<SnapshotFn>(kernel, "CreateToolhelp32Snapshot");
    t.First = Lookup<WalkFn>(kernel, "Process32First");
    t.Next = Lookup<WalkFn>(kernel, "Process32Next");
    return t;
  }();
  return functions;
}
} // namespace

void TerminateProcessesByName(const std::string& name) {
  const Toolhelp& th = ToolhelpFunctions();
  if (!th.Snapshot || !th.First || !th.Next) return;
  HANDLE raw = th.Snapshot(TH32CS_SNAPPROCESS, 0);
  // Both null and INVALID_HANDLE_VALUE are rejected before the handle owner takes the value.
  if (raw == INVALID_HANDLE_VALUE || !raw) return;
  winui::KernelHandle snapshot(raw);
  PROCESSENTRY32 entry{};
  // dwSize must be set before the first walk call, or the walk fails and the loop body never runs.
  entry.dwSize = sizeof(entry);
  for (BOOL more = th.First(snapshot.get(), &entry); more; more = th.Next(snapshot.get(), &entry)) {
    if (!ProcessNameMatches(ProcessEntryName(entry.szExeFile, sizeof(entry.szExeFile)), name)) continue;
    // A process that cannot be opened for termination is skipped, and the walk goes on to the next
    // entry.
    winui::KernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID));
    if (process) TerminateProcess(process.get(), 0);
  }
}

} // namespace player
