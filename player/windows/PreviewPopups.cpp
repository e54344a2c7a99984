#include "PreviewPopups.h"

#include <algorithm>

namespace player {

bool PlatformHidesForeignChildren() {
  static const bool hides = [] {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return hides;
}

bool PopupHostingOn() {
  static const bool on = [] {
    if (!PlatformHidesForeignChildren()) return false;
    // Only the one documented value counts; anything else leaves the platform's choice.
    char value[8] = {};
    const DWORD n = GetEnvironmentVariableA("MIRANDEL_HOSTING", value, sizeof value);
    return !(n > 0 && n < sizeof value && lstrcmpA(value, "child") == 0);
  }();
  return on;
}

namespace {
BOOL CALLBACK CollectForeignChild(HWND wnd, LPARAM param) {
  auto& found = *reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (GetParent(wnd) == found.first && pid != GetCurrentProcessId()) found.second.push_back(wnd);
  return TRUE;
}

// Calls across processes never wait for the saver's thread, unless it waits for this one.
constexpr UINT kForeignPos = SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS;
constexpr UINT kWaitingMakerPos = SWP_NOACTIVATE;
} // namespace

PreviewPopups::PreviewPopups(WINEVENTPROC onWindowMade) {
  if (Active())
    FCreations.reset(SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE, nullptr, onWindowMade, 0, 0,
                                     WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
}

std::vector<HWND> PreviewPopups::Windows() {
  FWindows.erase(std::remove_if(FWindows.begin(), FWindows.end(), [](HWND w) { return !IsWindow(w); }),
                 FWindows.end());
  return FWindows;
}

void PreviewPopups::Adopt(HWND owner, HWND panel, HWND waiting) {
  if (!Active() || !panel) return;
  std::pair<HWND, std::vector<HWND>> found{panel, {}};
  EnumChildWindows(panel, CollectForeignChild, reinterpret_cast<LPARAM>(&found));
  // A player window inside another window tree (a wallpaper player in the shell's icon
  // view) can own nothing: its saver becomes a tool window of its own, kept at the
  // window tree's place in the stacking order by Place.
  const bool ownable = GetAncestor(owner, GA_ROOT) == owner;
  for (HWND child : found.second) {
    const UINT how = child == waiting ? kWaitingMakerPos : kForeignPos;
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    SetParent(child, nullptr);
    SetWindowLongPtrA(child, GWL_STYLE,
                      (style & ~(WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_POPUP);
    if (ownable) {
      SetWindowLongPtrA(child, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    } else {
      const LONG_PTR exStyle = GetWindowLongPtrA(child, GWL_EXSTYLE);
      SetWindowLongPtrA(child, GWL_EXSTYLE, exStyle | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
      SetWindowPos(child, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | how);
    }
    FWindows.push_back(child);
    Place(child, owner, panel, how);
  }
}

// Under Wine 8 the event comes after the window's WM_CREATE and before its maker sizes
// and shows it and sends the creation notice to the parent. Taken now, a child that
// sends the notice would go on, show and draw while its pop-up is still on its way;
// taken at the notice, it is ready before its maker goes on.
void PreviewPopups::WindowMade(HWND wnd, HWND owner, HWND panel) {
  if (!Active() || !panel || !IsWindow(wnd) || GetParent(wnd) != panel) return;
  if ((GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD) && !(GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY))
    return;
  Adopt(owner, panel);
}

void PreviewPopups::Follow(HWND owner, HWND panel) {
  if (!Active()) return;
  for (HWND popup : Windows()) Place(popup, owner, panel, kForeignPos);
}

void PreviewPopups::Place(HWND popup, HWND owner, HWND panel, UINT how) {
  RECT r{};
  GetClientRect(panel, &r);
  MapWindowPoints(panel, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  // The player window's top-level window: the player window itself, or the shell window
  // that holds the icon view of a wallpaper player.
  HWND root = GetAncestor(owner, GA_ROOT);
  if (!root) root = owner;
  const bool shown = IsWindowVisible(owner) && IsWindowVisible(panel) && !IsIconic(root);
  // Nothing to do while it lies there already, right above that window.
  RECT now{};
  GetWindowRect(popup, &now);
  if (EqualRect(&now, &r) && (IsWindowVisible(popup) != FALSE) == shown && GetWindow(root, GW_HWNDPREV) == popup)
    return;
  // Right above that window: whatever lies above the player window (for a wallpaper
  // player, every ordinary window above the desktop) stays above its saver.
  HWND above = GetWindow(root, GW_HWNDPREV);
  while (above == popup) above = GetWindow(above, GW_HWNDPREV);
  HWND insertAfter = above ? above : ((GetWindowLongA(root, GWL_EXSTYLE) & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
  SetWindowPos(popup, insertAfter, r.left, r.top, r.right - r.left, r.bottom - r.top,
               how | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

} // namespace player
