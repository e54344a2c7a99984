/*
 * Reads the dropped files' names and the drop point through DragQueryFile and DragQueryPoint. An
 * empty owner reports no files, empty names and the point (0, 0).
 */
#include "DropHandle.h"

#include "Text.h"

namespace winui {

UINT DropHandle::Count() const { return h_ ? DragQueryFileA(h_, 0xFFFFFFFF, nullptr, 0) : 0; }

std::string DropHandle::FileName(UINT index) const {
  if (!h_) return {};
  const UINT length = DragQueryFileA(h_, index, nullptr, 0);
  std::string name(length, '\0');
  // The length excludes the terminating zero, so length + 1 is the buffer size passed; std::string
  // keeps room for that zero.
  if (length) DragQueryFileA(h_, index, name.data(), length + 1);
  return AnsiToUtf8(name);
}

std::vector<std::string> DropHandle::FileNames() const {
  std::vector<std::string> names;
  for (UINT i = 0, n = Count(); i < n; ++i) names.push_back(FileName(i));
  return names;
}

POINT DropHandle::Point() const {
  POINT p{};
  if (h_) DragQueryPoint(h_, &p);
  return p;
}

} // namespace winui
