#pragma once
#include <windows.h>

#include <functional>

namespace winui {

// A window message as the handlers see it; Result is 0 on entry.
struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// A replaceable window procedure: the code of a method bound to its object.
using TWndMethod = std::function<void(TMessage&)>;

} // namespace winui
