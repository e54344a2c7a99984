/*
 * Helpers that drive Mirandel.exe from outside. Scoped classes stage the system folder, the test
 * saver's log and the player's own folder, and free functions find and read another process's
 * windows. PlayerRun copies the program into an emptied folder, and Start launches it and finds
 * its bar, player and playlist windows by class. The control accessors search under those windows
 * on each call, so they find nothing until Start has succeeded.
 */
#include "PlayerRun.h"

#include <tlhelp32.h>

#include <algorithm>
#include <fstream>

namespace winetest {

namespace {
// Recursively deletes everything inside folder but keeps folder itself; a folder that does not
// exist is left alone.
void EmptyFolder(const std::string& folder) {
  WIN32_FIND_DATAA fd;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = fd.cFileName;
    // Without skipping these entries, the recursion would descend into the folder itself and its
    // parent.
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      EmptyFolder(path);
      RemoveDirectoryA(path.c_str());
    } else {
      // Clearing read-only and other attributes first lets DeleteFileA remove such files.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(path.c_str());
    }
  } while (FindNextFileA(find, &fd));
  FindClose(find);
}

// Another process's list or combo answers in UTF-16; the tests compare ANSI paths.
std::string AnsiOf(const wchar_t* text) {
  char out[2048] = {};
  // Passing one byte less than the buffer keeps the zero-initialised last byte as a terminator.
  WideCharToMultiByte(CP_ACP, 0, text, -1, out, sizeof out - 1, nullptr, nullptr);
  return out;
}

std::vector<HWND> LeftToRight(std::vector<HWND> windows) {
  // Sorting by screen left edge makes the order follow the bar's layout instead of the z-order
  // ChildrenOfClass returns.
  std::sort(windows.begin(), windows.end(), [](HWND a, HWND b) { return ScreenRectOf(a).left < ScreenRectOf(b).left; });
  return windows;
}

// EnumChildWindows visits all descendants; the parent test keeps only direct children of
// found->first.
BOOL CALLBACK CollectDirectChild(HWND wnd, LPARAM lp) {
  auto* found = reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(lp);
  if (GetParent(wnd) == found->first) found->second.push_back(wnd);
  return TRUE;
}
} // namespace

void PlaceSaversInSystemFolder(const std::vector<std::string>& savers) {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  for (const auto& saver : savers)
    CopyFileA(ProgramPath(saver).c_str(), (std::string(system) + "\\" + saver).c_str(), FALSE);
}

std::vector<DWORD> ProcessesNamed(const std::string& exeName) {
  std::vector<DWORD> pids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return pids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    std::string name = entry.szExeFile;
    // szExeFile may hold a path; with no separator find_last_of gives npos, and npos + 1 wraps to
    // 0, so the whole name is kept.
    name = name.substr(name.find_last_of("\\/") + 1);
    if (lstrcmpiA(name.c_str(), exeName.c_str()) == 0) pids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return pids;
}

std::vector<std::string> ReadLinesOf(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(f, line)) {
    // The file is read in binary, so CRLF lines arrive with a trailing '\r', which is removed
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void WriteLinesTo(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream f(path, std::ios::binary);
  // Every line, the last included, ends in CRLF.
  for (const auto& line : lines) f << line << "\r\n";
}

FoldersWithoutSavers::FoldersWithoutSavers() {
  char windows[MAX_PATH] = {}, system[MAX_PATH] = {}, temp[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  GetSystemDirectoryA(system, MAX_PATH);
  GetTempPathA(MAX_PATH, temp);
  // GetTempPathA returns a path ending in a backslash, so no separator is added.
  const std::string aside = std::string(temp) + "player-savers-aside";
  CreateDirectoryA(aside.c_str(), nullptr);
  int n = 0;
  for (const std::string& folder : {std::string(windows), std::string(system)})
    for (const char* mask : {"\\*.scr", "\\*.spls", "\\*.scfg"}) {
      WIN32_FIND_DATAA found{};
      HANDLE find = FindFirstFileA((folder + mask).c_str(), &found);
      if (find == INVALID_HANDLE_VALUE) continue;
      std::vector<std::string> names;
      // Names are gathered first and moved only after FindClose, so no file leaves the folder
      // while it is still being searched.
      do
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
      while (FindNextFileA(find, &found));
      FindClose(find);
      for (const auto& name : names) {
        // Numbered names (1, 2, ...) keep same-named files from the Windows and System folders
        // apart; only successful moves are stored, and the destructor moves exactly those back.
        const std::string from = folder + "\\" + name, to = aside + "\\" + std::to_string(++n);
        if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) FMoved.emplace_back(from, to);
      }
    }
}

FoldersWithoutSavers::~FoldersWithoutSavers() {
  for (const auto& [from, to] : FMoved) MoveFileExA(to.c_str(), from.c_str(), MOVEFILE_REPLACE_EXISTING);
}

SystemFolderSaver::SystemFolderSaver(const std::string& program, const std::string& name) {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  FPath = std::string(system) + "\\" + name;
  CopyFileA(ProgramPath(program).c_str(), FPath.c_str(), FALSE);
}

SystemFolderSaver::~SystemFolderSaver() {
  // A preview of it may still be ending.
  WaitUntil([&] { return DeleteFileA(FPath.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND; }, 5000);
}

TestSaverLog::TestSaverLog(const std::string& name) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  FPath = std::string(temp) + name;
  // Deleting the old log makes Runs count only this object's lifetime; the variable is inherited
  // by processes started after this point.
  DeleteFileA(FPath.c_str());
  SetEnvironmentVariableA("TESTSAVER_LOG", FPath.c_str());
}

TestSaverLog::~TestSaverLog() { SetEnvironmentVariableA("TESTSAVER_LOG", nullptr); }

int TestSaverLog::Runs() const {
  std::ifstream f(FPath);
  int n = 0;
  for (std::string line; std::getline(f, line);)
    if (line.rfind("run ", 0) == 0) ++n;
  return n;
}

PlayerRun::PlayerRun(const std::string& name) : FFolder(OutputDir() + "\\" + name) {
  CreateDirectoryA(FFolder.c_str(), nullptr);
  // CreateDirectoryA fails when the folder already exists; emptying it then removes the settings
  // and list left by an earlier run.
  EmptyFolder(FFolder);
  CopyFileA(ProgramPath("Mirandel.exe").c_str(), Program().c_str(), FALSE);
}

PlayerRun::~PlayerRun() {
  // The hosted savers of this run end with their player.
  if (FProcess.Running()) Close();
  FProcess.Kill();
}

bool PlayerRun::Start(const std::string& args) {
  std::string line = "\"" + Program() + "\"";
  if (!args.empty()) line += " " + args;
  if (!FProcess.Start(line)) return false;
  // Each lookup may wait up to 15000 ms, so a start whose windows never appear takes up to about
  // 45 s before failing.
  FBar = FindProcessWindow(FProcess.Pid(), "TfrmKRBOptions", 15000);
  FPlayer = FindProcessWindow(FProcess.Pid(), "TfrmKRBActive", 15000);
  FPlaylist = FindProcessWindow(FProcess.Pid(), "TForm1", 15000);
  // The && chain stops at the first missing window, so the visibility wait only runs when all
  // three were found.
  return FBar && FPlayer && FPlaylist && WaitUntil([&] { return IsWindowVisible(FPlayer) != FALSE; }, 15000);
}

bool PlayerRun::Close() {
  if (!FBar) return false;
  // Posting does not block on the closing program; Wait has a value only if the process ended
  // within 15000 ms.
  PostMessageA(FBar, WM_CLOSE, 0, 0);
  return FProcess.Wait(15000).has_value();
}

HWND PlayerRun::Panel() const {
  const auto panels = ChildrenOfClass(FPlayer, "TPanel");
  return panels.empty() ? nullptr : panels.front();
}

HWND PlayerRun::SaverList() const {
  for (HWND w : ProcessWindows(FProcess.Pid()))
    if (WindowClass(w) == "ListBox" && GetAncestor(w, GA_ROOT) == FPlaylist) return w;
  return nullptr;
}

HWND PlayerRun::IntervalCombo() const {
  const auto combos = LeftToRight(ChildrenOfClass(FBar, "ComboBox"));
  return combos.size() > 0 ? combos[0] : nullptr;
}

HWND PlayerRun::SizeCombo() const {
  const auto combos = LeftToRight(ChildrenOfClass(FBar, "ComboBox"));
  return combos.size() > 1 ? combos[1] : nullptr;
}

std::string PlayerRun::HelpText() const {
  for (HWND w : ProcessWindows(FProcess.Pid()))
    if (WindowClass(w) == "Edit" && (GetWindowLongA(w, GWL_STYLE) & ES_MULTILINE) && IsWindowVisible(w)) {
      wchar_t text[2048] = {};
      // The wide message returns UTF-16, which AnsiOf converts; the text is capped at 2048
      // characters.
      SendMessageW(w, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text));
      return AnsiOf(text);
    }
  return {};
}

std::vector<std::string> PlayerRun::Entries() const {
  std::vector<std::string> entries;
  HWND list = SaverList();
  const auto n = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    wchar_t text[1024] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    entries.push_back(AnsiOf(text));
  }
  return entries;
}

// LB_ERR (-1) means no selection, which WaitForSelection tests for.
int PlayerRun::Selected() const { return static_cast<int>(SendMessageA(SaverList(), LB_GETCURSEL, 0, 0)); }

std::string PlayerRun::SizeItem0() const {
  wchar_t text[256] = {};
  SendMessageW(SizeCombo(), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  return AnsiOf(text);
}

bool PlayerRun::WaitForSelection(DWORD ms) const {
  return WaitUntil([&] { return Selected() >= 0; }, ms);
}

void ChooseItem(HWND combo, int item) {
  // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE the list's parent expects is sent by
  // hand with the control's id and handle.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

RECT ClientScreenRect(HWND wnd) {
  RECT r{};
  GetClientRect(wnd, &r);
  // Mapping two points converts the rectangle's top-left and bottom-right corners to screen
  // coordinates.
  MapWindowPoints(wnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

SIZE ClientSize(HWND wnd) {
  RECT r{};
  GetClientRect(wnd, &r);
  // A client rectangle starts at 0,0, so right and bottom are the width and height.
  return {r.right, r.bottom};
}

std::vector<HWND> ChildrenOfClass(HWND parent, const std::string& className) {
  std::pair<HWND, std::vector<HWND>> found{parent, {}};
  // The pair carries the parent in and the collected windows out through the LPARAM.
  EnumChildWindows(parent, CollectDirectChild, reinterpret_cast<LPARAM>(&found));
  std::vector<HWND> out;
  for (HWND w : found.second)
    if (WindowClass(w) == className) out.push_back(w);
  return out;
}

} // namespace winetest
