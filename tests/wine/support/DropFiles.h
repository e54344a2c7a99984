#pragma once
// Drop handles built in the test process, laid out as the shell hands them to a window with
// WM_DROPFILES (a DROPFILES header, then the ANSI names, each ended by a zero, and a second
// zero after the last), in movable global memory, so that a test can send the message to
// a window of its own process. The window's handler releases it with DragFinish.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace winetest {

class DropHandle {
public:
  explicit DropHandle(HGLOBAL memory = nullptr) : FMemory(memory) {}
  ~DropHandle() { if (FMemory) GlobalFree(FMemory); }
  DropHandle(DropHandle&& other) noexcept : FMemory(other.Release()) {}
  DropHandle& operator=(DropHandle&& other) noexcept;
  DropHandle(const DropHandle&) = delete;
  DropHandle& operator=(const DropHandle&) = delete;

  HDROP Get() const { return static_cast<HDROP>(FMemory); }
  explicit operator bool() const { return FMemory != nullptr; }
  // Hands the handle on to whoever frees it (the WM_DROPFILES handler, or DragFinish).
  HDROP Release();

private:
  HGLOBAL FMemory;
};

// names in drop order, at least one (the shell hands no empty drop); point: where the drop
// happened, in client coordinates of the window (or of the whole window when inNonClientArea).
DropHandle BuildDrop(const std::vector<std::string>& names, POINT point = {0, 0}, bool inNonClientArea = false);

// Sends WM_DROPFILES with a fresh drop of these names to the window and waits for its
// handler; the handler owns the drop from then on.
LRESULT DeliverDrop(HWND window, const std::vector<std::string>& names, POINT point = {0, 0});

} // namespace winetest
