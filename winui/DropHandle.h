#pragma once
// Owner of the drop handle that WM_DROPFILES brings: the files dropped and where, and
// DragFinish when the owner goes.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

namespace winui {

class DropHandle {
public:
  explicit DropHandle(HDROP drop) : h_(drop) {}
  ~DropHandle() { if (h_) DragFinish(h_); }
  DropHandle(const DropHandle&) = delete;
  DropHandle& operator=(const DropHandle&) = delete;
  DropHandle(DropHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}

  HDROP get() const { return h_; }
  UINT Count() const;
  // The full path of file index, as the system gave it (in UTF-8).
  std::string FileName(UINT index) const;
  std::vector<std::string> FileNames() const;
  // Where the files were dropped, in the client coordinates of the window they came to.
  POINT Point() const;

private:
  HDROP h_;
};

} // namespace winui
