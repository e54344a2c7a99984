/*
 * Ties Win32 handles to C++ scope, so each is released by its matching call when its owner goes.
 * ScopedHandle is a move-only owner whose traits type supplies the empty value and the release
 * call; the aliases bind it to windows, GDI objects, memory DCs, registry keys, modules, kernel
 * objects, files and icons. ProcessInfo, WindowDc and SelectObjectScope cover what needs more than
 * one handle: a process with its thread, a DC with its window, and an object selected into a DC
 * with the one it replaced.
 */
#pragma once
// Owners for Win32 handles: each frees its handle in its destructor.
#include <windows.h>

#include <utility>

namespace winui {

template <typename H, typename Traits>
class ScopedHandle {
public:
  ScopedHandle() = default;
  explicit ScopedHandle(H h) : h_(h) {}
  ~ScopedHandle() { reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ScopedHandle(ScopedHandle&& o) noexcept : h_(o.release()) {}
  ScopedHandle& operator=(ScopedHandle&& o) noexcept {
    // Self-move is skipped; otherwise reset would close the very handle it then stores.
    if (this != &o) reset(o.release());
    return *this;
  }
  H get() const { return h_; }
  explicit operator bool() const { return h_ != Traits::invalid(); }
  // The handle leaves without being closed, and the caller then owns it.
  H release() { return std::exchange(h_, Traits::invalid()); }
  void reset(H h = Traits::invalid()) {
    if (h_ != Traits::invalid()) Traits::close(h_);
    h_ = h;
  }

private:
  H h_ = Traits::invalid();
};

struct WindowTraits {
  static HWND invalid() { return nullptr; }
  static void close(HWND h) { DestroyWindow(h); }
};
struct GdiTraits {
  static HGDIOBJ invalid() { return nullptr; }
  static void close(HGDIOBJ h) { DeleteObject(h); }
};
struct MemoryDcTraits {
  static HDC invalid() { return nullptr; }
  static void close(HDC h) { DeleteDC(h); }
};
struct RegKeyTraits {
  static HKEY invalid() { return nullptr; }
  static void close(HKEY h) { RegCloseKey(h); }
};
struct ModuleTraits {
  static HMODULE invalid() { return nullptr; }
  static void close(HMODULE h) { FreeLibrary(h); }
};
struct KernelTraits {
  static HANDLE invalid() { return nullptr; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct FileTraits {
  // CreateFile reports failure with INVALID_HANDLE_VALUE rather than null, so that is the empty
  // value of file handles.
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct IconTraits {
  static HICON invalid() { return nullptr; }
  static void close(HICON h) { DestroyIcon(h); }
};

using UniqueWindow = ScopedHandle<HWND, WindowTraits>;
using GdiObject = ScopedHandle<HGDIOBJ, GdiTraits>;
using MemoryDc = ScopedHandle<HDC, MemoryDcTraits>;
using RegKey = ScopedHandle<HKEY, RegKeyTraits>;
using Module = ScopedHandle<HMODULE, ModuleTraits>;
using KernelHandle = ScopedHandle<HANDLE, KernelTraits>;
using FileHandle = ScopedHandle<HANDLE, FileTraits>;
using UniqueIcon = ScopedHandle<HICON, IconTraits>;

// The two handles of a process started with CreateProcess, closed in the destructor.
class ProcessInfo {
public:
  ProcessInfo() = default;
  ~ProcessInfo() { Close(); }
  ProcessInfo(const ProcessInfo&) = delete;
  ProcessInfo& operator=(const ProcessInfo&) = delete;
  // For CreateProcess; handles held before are closed first.
  PROCESS_INFORMATION* put() {
    // Reusing the object for a second CreateProcess closes the first process's handles.
    Close();
    return &pi_;
  }
  HANDLE Process() const { return pi_.hProcess; }
  HANDLE Thread() const { return pi_.hThread; }
  DWORD ProcessId() const { return pi_.dwProcessId; }
  // The process handle goes to the caller; the thread's stays here.
  KernelHandle TakeProcess() { return KernelHandle(std::exchange(pi_.hProcess, nullptr)); }

private:
  void Close() {
    if (pi_.hThread) CloseHandle(pi_.hThread);
    if (pi_.hProcess) CloseHandle(pi_.hProcess);
    // Zeroing lets a later Close, and the destructor after TakeProcess, skip handles already
    // closed or given away.
    pi_ = {};
  }
  PROCESS_INFORMATION pi_{};
};

// A DC of a window, released with ReleaseDC.
class WindowDc {
public:
  explicit WindowDc(HWND wnd) : wnd_(wnd), dc_(GetDC(wnd)) {}
  // ReleaseDC runs only when GetDC succeeded.
  ~WindowDc() { if (dc_) ReleaseDC(wnd_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

private:
  HWND wnd_;
  HDC dc_;
};

// An object selected into a DC for one scope.
class SelectObjectScope {
public:
  SelectObjectScope(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
  // The previous object is put back so the caller's object can be deleted after the scope; GDI
  // does not delete an object still selected into a DC.
  ~SelectObjectScope() { SelectObject(dc_, old_); }
  SelectObjectScope(const SelectObjectScope&) = delete;
  SelectObjectScope& operator=(const SelectObjectScope&) = delete;

private:
  HDC dc_;
  HGDIOBJ old_;
};

} // namespace winui
