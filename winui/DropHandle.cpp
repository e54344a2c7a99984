#include "DropHandle.h"

namespace winui {

UINT DropHandle::Count() const { return h_ ? DragQueryFileW(h_, 0xFFFFFFFF, nullptr, 0) : 0; }

std::wstring DropHandle::FileName(UINT index) const {
  if (!h_) return {};
  const UINT length = DragQueryFileW(h_, index, nullptr, 0);
  std::wstring name(length, L'\0');
  if (length) DragQueryFileW(h_, index, name.data(), length + 1);
  return name;
}

std::vector<std::wstring> DropHandle::FileNames() const {
  std::vector<std::wstring> names;
  for (UINT i = 0, n = Count(); i < n; ++i) names.push_back(FileName(i));
  return names;
}

POINT DropHandle::Point() const {
  POINT p{};
  if (h_) DragQueryPoint(h_, &p);
  return p;
}

} // namespace winui
