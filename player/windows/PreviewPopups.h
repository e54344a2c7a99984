#pragma once
// Hosting where the platform cannot draw another process's child windows (Wine draws
// a child window of another process nowhere). A saver makes its preview window a
// child of the panel, as every saver does; this layer takes each such window out from
// under the panel, makes it a borderless pop-up owned by the player window, and keeps
// it exactly over the panel while the player window moves, sizes, hides, shows and
// changes its place in the stacking order. It relies on nothing beyond the saver
// contract (a child window of the panel, ended by the quit message). Where the
// platform draws such children itself (Windows), the layer does nothing at all.
// MIRANDEL_HOSTING=child in the player's environment switches the layer off under Wine
// too, so that tests run the path that Windows takes; on Windows it changes nothing.
// A wallpaper player, itself a child of the shell's icon view, is shown the same way: its
// saver's pop-up stands over the player window's place on the desktop, right above the
// shell's window and so below every ordinary window.
//
// What a saver draws into its window while it is a child of the panel is lost, so the
// window is taken over as it is made: at the creation notice the panel receives from
// inside the saver's window-creation call (the saver waits for it), or, for a window
// made without that notice, at the window-creation event the system reports for other
// processes' windows. Wine 8 reports nothing else of another process's windows that
// matters here (no moves, showing or parent changes), so the owner looks at the windows
// again a few times after each such event: a saver may make a window the panel's child
// only after making it, or move its window once it is made.
#include "Handles.h"

#include <windows.h>

#include <vector>

namespace player {

// Decided once per process: true where another process's child windows stay undrawn.
bool PlatformHidesForeignChildren();
// Decided once per process, when the player window is made at start-up: the layer runs
// where the platform hides such children, unless the environment asks for child hosting.
bool PopupHostingOn();

struct WinEventHookTraits {
  static HWINEVENTHOOK invalid() { return nullptr; }
  static void close(HWINEVENTHOOK h) { UnhookWinEvent(h); }
};
using WinEventHook = winui::ScopedHandle<HWINEVENTHOOK, WinEventHookTraits>;

class PreviewPopups {
public:
  // Where the layer runs, the window-creation events of other processes go to
  // onWindowMade, on this thread while it takes its messages. The event brings no
  // context: the callback finds its way to the owner itself.
  explicit PreviewPopups(WINEVENTPROC onWindowMade);
  PreviewPopups(const PreviewPopups&) = delete;
  PreviewPopups& operator=(const PreviewPopups&) = delete;

  bool Active() const { return PopupHostingOn(); }
  // Takes every window of another process that now lies directly below panel. waiting is
  // such a window whose maker waits for this call to end (at the panel's creation notice):
  // its pop-up is in place and shown before the saver goes on.
  void Adopt(HWND owner, HWND panel, HWND waiting = nullptr);
  // Another process made wnd (the window-creation event). A child of panel that sends no
  // creation notice is taken now; one that sends it is left to the notice, which follows.
  void WindowMade(HWND wnd, HWND owner, HWND panel);
  // Puts the adopted windows over panel again: place, size, visibility and stacking.
  void Follow(HWND owner, HWND panel);
  // The windows taken from below the panel that still exist.
  std::vector<HWND> Windows();

private:
  void Place(HWND popup, HWND owner, HWND panel, UINT how);
  std::vector<HWND> FWindows;
  WinEventHook FCreations;
};

} // namespace player
