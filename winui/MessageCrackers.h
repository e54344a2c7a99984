#pragma once
// Typed message handlers: each binds a handler that takes the message's own arguments
// to the message's number, for TForm::MessageMethod, so that no handler decodes WPARAM
// and LPARAM itself. The handler's answer says whether the message goes on to the
// form's built-in handling; its result stays 0 unless the handler is a raw one.
#include "DropHandle.h"
#include "Message.h"

#include <functional>

namespace winui {

enum class TAfter { Handled, PassOn };

struct TMessageBinding {
  UINT Msg;
  std::function<TAfter(TMessage&)> Handler;
};

// The point packed into an LPARAM (mouse messages, WM_MOVE): two signed 16-bit halves.
inline POINT PointOf(LPARAM lp) {
  return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}
// The command of WM_SYSCOMMAND: the system uses the low four bits itself.
inline UINT SysCommandOf(WPARAM wp) { return static_cast<UINT>(wp & 0xFFF0); }

// Any message, raw: the handler may set m.Result.
inline TMessageBinding OnMessage(UINT msg, std::function<TAfter(TMessage&)> handler) {
  return {msg, std::move(handler)};
}
// WM_WINDOWPOSCHANGING: the handler may change the place and size about to be taken.
inline TMessageBinding OnWindowPosChanging(std::function<TAfter(WINDOWPOS&)> handler) {
  return {WM_WINDOWPOSCHANGING,
          [h = std::move(handler)](TMessage& m) { return h(*reinterpret_cast<WINDOWPOS*>(m.LParam)); }};
}
inline TMessageBinding OnWindowPosChanged(std::function<TAfter(const WINDOWPOS&)> handler) {
  return {WM_WINDOWPOSCHANGED,
          [h = std::move(handler)](TMessage& m) { return h(*reinterpret_cast<const WINDOWPOS*>(m.LParam)); }};
}
// WM_MOVE: the client area's new top left (screen coordinates for a top-level window).
inline TMessageBinding OnMove(std::function<TAfter(POINT clientTopLeft)> handler) {
  return {WM_MOVE, [h = std::move(handler)](TMessage& m) { return h(PointOf(m.LParam)); }};
}
// WM_SIZE: the kind (SIZE_RESTORED, SIZE_MINIMIZED, ...) and the new client size.
inline TMessageBinding OnSize(std::function<TAfter(UINT kind, SIZE client)> handler) {
  return {WM_SIZE, [h = std::move(handler)](TMessage& m) {
            return h(static_cast<UINT>(m.WParam), SIZE{LOWORD(m.LParam), HIWORD(m.LParam)});
          }};
}
inline TMessageBinding OnEnterSizeMove(std::function<TAfter()> handler) {
  return {WM_ENTERSIZEMOVE, [h = std::move(handler)](TMessage&) { return h(); }};
}
inline TMessageBinding OnExitSizeMove(std::function<TAfter()> handler) {
  return {WM_EXITSIZEMOVE, [h = std::move(handler)](TMessage&) { return h(); }};
}
// WM_DROPFILES: the drop handle is finished when the handler returns.
inline TMessageBinding OnDropFiles(std::function<TAfter(DropHandle& drop)> handler) {
  return {WM_DROPFILES, [h = std::move(handler)](TMessage& m) {
            DropHandle drop(reinterpret_cast<HDROP>(m.WParam));
            return h(drop);
          }};
}
// WM_SYSCOMMAND: the command without its low four bits (SC_MINIMIZE, SC_CLOSE, ...).
inline TMessageBinding OnSysCommand(std::function<TAfter(UINT command)> handler) {
  return {WM_SYSCOMMAND, [h = std::move(handler)](TMessage& m) { return h(SysCommandOf(m.WParam)); }};
}
// A mouse message (WM_LBUTTONDOWN, WM_MOUSEMOVE, ...): the point in client coordinates
// and the keys held (MK_*).
inline TMessageBinding OnMouse(UINT msg, std::function<TAfter(POINT, UINT keys)> handler) {
  return {msg, [h = std::move(handler)](TMessage& m) { return h(PointOf(m.LParam), static_cast<UINT>(m.WParam)); }};
}

} // namespace winui
