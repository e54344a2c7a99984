/*
 * Reaches into the player's playlist window from the test process. It finds a button by its
 * caption inside the wallpaper group box, answers the file dialog that such buttons can open, and
 * lists or deletes the playlist shortcuts in the Startup folder. Every wait is done by polling
 * with WaitUntil.
 */
#include "WallpaperGroup.h"

#include "WineTest.h"

#include <shlobj.h>

namespace winetest {

namespace {
// Compared exactly with each window's text, including the leading and trailing spaces.
constexpr const char* kGroupCaption = " Desktop Wallpaper Mode Playlist  ";
} // namespace

// A button of the playlist window's wallpaper group.
HWND WallpaperButton(DWORD pid, const std::string& caption) {
  RECT group{};
  bool found = false;
  WaitUntil([&] {
    // The loop goes on after a match, so if several windows carry this caption, the last one
    // enumerated sets the group rectangle.
    for (HWND w : ProcessWindows(pid))
      if (WindowText(w) == kGroupCaption) {
        group = ScreenRectOf(w);
        found = true;
      }
    return found;
  }, 10000);
  if (!found) return nullptr;
  for (HWND w : ProcessWindows(pid)) {
    const RECT r = ScreenRectOf(w);
    // A button counts only when its screen rectangle lies wholly inside the group's rectangle.
    // This keeps out buttons with the same caption elsewhere in the window.
    if (WindowClass(w) == "Button" && WindowText(w) == caption && r.left >= group.left && r.right <= group.right &&
        r.top >= group.top && r.bottom <= group.bottom)
      return w;
  }
  return nullptr;
}

// Answers the save dialog of process pid with path (cancels it when path is empty).
bool AnswerSaveDialog(DWORD pid, const std::string& path) {
  HWND dialog = nullptr;
  if (!WaitUntil([&] {
        for (HWND w : ProcessWindows(pid))
          if (WindowClass(w) == "#32770" && IsWindowVisible(w) && GetAncestor(w, GA_PARENT) == GetDesktopWindow()) {
            dialog = w;
            return true;
          }
        return false;
      }, 10000))
    return false;
  // A short pump gives the dialog time to finish setting itself up before its controls are
  // touched.
  PumpMessages(300);
  if (path.empty()) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  } else {
    // The file name field: an edit of its own or the edit inside a combo box.
    for (int id : {0x47c, 0x480})
      if (HWND field = GetDlgItem(dialog, id)) SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  }
  // Success is judged only by the dialog window going away, whether it was confirmed or cancelled.
  return WaitUntil([&] { return !IsWindow(dialog); }, 10000);
}

std::string StartupFolder() {
  char path[MAX_PATH] = {};
  // TRUE asks the shell to create the folder when it is missing.
  SHGetSpecialFolderPathA(nullptr, path, CSIDL_STARTUP, TRUE);
  return path;
}

std::vector<std::string> StartupShortcuts() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  // FindFirstFileA returns bare file names without the folder, which is why RemoveStartupShortcuts
  // prepends the folder again.
  HANDLE find = FindFirstFileA((StartupFolder() + "\\Desktop Wallpaper Mode Playlist - (*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.push_back(fd.cFileName);
  while (FindNextFileA(find, &fd));
  FindClose(find);
  return names;
}

void RemoveStartupShortcuts() {
  for (const auto& name : StartupShortcuts()) DeleteFileA((StartupFolder() + "\\" + name).c_str());
}

} // namespace winetest
