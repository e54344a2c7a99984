// The playlist window's desktop-wallpaper buttons: run the current wallpaper list in a
// new instance, close every wallpaper player, put the list into the Startup folder.
#include "Application.h"
#include "DesktopIconView.h"
#include "PlayerCommands.h"
#include "PlaylistWindow.h"
#include "ShellLinks.h"

#include <shellapi.h>
#include <shlobj.h>

namespace player {

namespace {
constexpr DWORD kClosePauseMs = 300;

std::string RunningProgramPath() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, n);
}
} // namespace

bool PlaylistWindow::EnsureWallpaperListFile() {
  // Any sender but the playlist's own Save... button picks the wallpaper save.
  if (WallpaperListFile.empty()) OnSaveClick(WallpaperRunButton);
  return !WallpaperListFile.empty();
}

void PlaylistWindow::OnWallpaperRunClick() {
  if (!EnsureWallpaperListFile()) return;
  // The .scfg association starts the new instance; the file runs as last saved.
  ShellExecuteA(winui::Application().Handle(), "open", WallpaperListFile.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void PlaylistWindow::OnWallpaperCloseClick() {
  // An instance is gone only once it has handled its close; until then it is found and
  // asked again on every pass.
  for (HWND player = FindWallpaperPlayer(); player; player = FindWallpaperPlayer()) {
    WallpaperCloseButton.SetEnabled(false);
    if (HWND again = FindWallpaperPlayer()) SendMessageA(again, WM_CLOSE, 0, 0);
    winui::Application().ProcessMessages();
    Sleep(kClosePauseMs);
    WallpaperCloseButton.SetEnabled(true);
  }
}

void PlaylistWindow::OnAutostartClick() {
  if (!EnsureWallpaperListFile()) return;
  std::string folder;
  GetSpecialFolderPath(Handle(), CSIDL_STARTUP, folder);
  // Without a folder the link would land in the current drive's root.
  if (folder.empty()) return;
  CreateShellLink(WallpaperListFile, StartupShortcutPath(folder, WallpaperListFile), kStartupShortcutDescription, "",
                  RunningProgramPath(), 0);
}

} // namespace player
