/*
 * Helpers for the player's Windows-side tests: temporary folders, writing files, and finding or
 * ending the processes and windows that run from a folder. MirandelSession copies Mirandel.exe
 * into its folder, starts it with a playlist written beside it, and finds its bar, player and
 * playlist windows by class name. The button, preview and answer queries all work from those three
 * handles, so Start must have succeeded before they are used. Both TempFolder's and
 * MirandelSession's destructors end every process whose program lies in the folder, so nothing
 * started from it keeps running after the test.
 */
#include "MirandelSession.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <fstream>

using namespace winetest;

namespace mirandel_test {

namespace {

std::string Lowered(std::string s) {
  // Casting through unsigned char keeps std::tolower defined for bytes above 127. Used to compare
  // paths without regard to case.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string ImagePathOfProcess(DWORD pid) {
  // Returns an empty string when the process cannot be opened or asked; an empty path matches no
  // folder prefix in EndProcessesIn.
  const winui::KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process) return {};
  char path[MAX_PATH * 4] = {};
  DWORD size = sizeof(path);
  if (!QueryFullProcessImageNameA(process.get(), 0, path, &size)) return {};
  return path;
}

DWORD PidOf(HWND wnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  return pid;
}

// Depth first: files are set to normal attributes before deletion, since a read-only file cannot
// be deleted. The folder itself goes last, and that call fails silently if anything is left in it.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string full = path + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(full);
      else {
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

// Direct children only, in z-order; the first with exactly this text wins.
HWND ChildWithText(HWND parent, const std::string& text) {
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (WindowText(w) == text) return w;
  return nullptr;
}

// EnumChildWindows callback: param points to the vector to fill, and TRUE keeps the enumeration
// going through all descendants.
BOOL CALLBACK CollectChild(HWND wnd, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(wnd);
  return TRUE;
}

} // namespace

// A folder of the same name left from an earlier run is removed first, so each test starts with an
// empty one.
TempFolder::TempFolder(const std::string& name) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  FPath = std::string(temp) + name;
  RemoveTree(FPath);
  CreateDirectoryA(FPath.c_str(), nullptr);
}

TempFolder::~TempFolder() {
  // A running program's file cannot be deleted, so processes from the folder are ended before the
  // tree is removed.
  EndProcessesIn(FPath);
  RemoveTree(FPath);
}

bool CopyProgram(const std::string& fileName, const std::string& target) {
  return CopyFileA(ProgramPath(fileName).c_str(), target.c_str(), FALSE) != FALSE;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& line : lines) out << line << "\r\n";
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ImagePathOf(HWND wnd) { return ImagePathOfProcess(PidOf(wnd)); }

void EndProcessesIn(const std::string& folder) {
  // The trailing backslash keeps "C:\t\a" from matching programs in "C:\t\ab"; both sides are
  // lowered, and rfind at 0 tests for a prefix.
  const std::string prefix = Lowered(folder + "\\");
  const winui::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    if (entry.th32ProcessID == GetCurrentProcessId()) continue;
    if (Lowered(ImagePathOfProcess(entry.th32ProcessID)).rfind(prefix, 0) != 0) continue;
    const winui::KernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
    if (!process) continue;
    TerminateProcess(process.get(), 1);
    // Waits up to 5 s so the program's file is released before its folder is removed.
    WaitForSingleObject(process.get(), 5000);
  }
}

std::vector<HWND> FullScreenWindows(const std::vector<DWORD>& exceptPids) {
  struct Search {
    const std::vector<DWORD>* Except;
    RECT Screen;
    std::vector<HWND> Found;
  } s{&exceptPids, ScreenRect(), {}};
  // A capture-less lambda converts to the callback type; the search state goes through LPARAM.
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(p);
        const DWORD pid = PidOf(w);
        if (pid == GetCurrentProcessId() || std::count(s.Except->begin(), s.Except->end(), pid)) return TRUE;
        const RECT r = ScreenRectOf(w);
        // A window counts when each of its edges lies at or beyond the screen's, so a window
        // larger than the screen also counts.
        if (IsWindowVisible(w) && r.left <= s.Screen.left && r.top <= s.Screen.top && r.right >= s.Screen.right &&
            r.bottom >= s.Screen.bottom)
          s.Found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.Found;
}

MirandelSession::MirandelSession(const std::string& folder) : FFolder(folder) {
  CopyProgram("Mirandel.exe", FFolder + "\\Mirandel.exe");
}

MirandelSession::~MirandelSession() {
  // First asks the player to close through its bar and gives it 5 s; Kill follows either way, then
  // any saver still running from the folder is ended.
  if (FProcess.Running() && Bar) {
    PostMessageA(Bar, WM_CLOSE, 0, 0);
    FProcess.Wait(5000);
  }
  FProcess.Kill();
  EndProcessesIn(FFolder);
}

::testing::AssertionResult MirandelSession::Start(const std::vector<std::string>& savers) {
  // The playlist is written beside the program, one saver path per line with CRLF endings, and
  // both paths are quoted on the command line.
  const std::string list = FFolder + "\\start.spls";
  WriteLines(list, savers);
  if (!FProcess.Start("\"" + FFolder + "\\Mirandel.exe\" \"" + list + "\""))
    return ::testing::AssertionFailure() << "Mirandel.exe does not start";
  // The bar gets the long wait while the program starts up; the other two get 5 s each after it.
  Bar = FindProcessWindow(Pid(), "TfrmKRBOptions", 15000);
  Player = FindProcessWindow(Pid(), "TfrmKRBActive", 5000);
  Playlist = FindProcessWindow(Pid(), "TForm1", 5000);
  if (!Bar || !Player || !Playlist) {
    auto failure = ::testing::AssertionFailure() << "the player's windows are missing; it shows:";
    // On failure, lists every window the process shows, with class and text, to show what came up
    // instead.
    for (HWND w : ProcessWindows(Pid())) failure << " [" << WindowClass(w) << " \"" << WindowText(w) << "\"]";
    return failure;
  }
  if (!WaitUntil([&] { return IsWindowVisible(Player) && IsWindowVisible(Playlist); }, 10000))
    return ::testing::AssertionFailure() << "the player window and the playlist stay hidden";
  // The preview wait applies only when the first saver exists as a file; an empty list or a
  // missing path skips it.
  if (!savers.empty() && PathExists(savers.front()) && !WaitForPreviewOf(savers.front(), 15000))
    return ::testing::AssertionFailure() << "no preview of " << savers.front() << "; " << Previews().size()
                                         << " other previews";
  return ::testing::AssertionSuccess();
}

HWND MirandelSession::SaverButton(const std::string& caption) const {
  std::vector<HWND> all;
  EnumChildWindows(Playlist, CollectChild, reinterpret_cast<LPARAM>(&all));
  HWND group = nullptr;
  for (HWND w : all)
    if (WindowText(w) == " Screensaver  ") group = w;
  if (!group) return nullptr;
  const RECT frame = ScreenRectOf(group);
  // The group's buttons lie within its frame, whichever window is their parent.
  for (HWND w : all) {
    const RECT r = ScreenRectOf(w);
    if (w != group && WindowText(w) == caption && r.left >= frame.left && r.right <= frame.right &&
        r.top >= frame.top && r.bottom <= frame.bottom)
      return w;
  }
  return nullptr;
}

HWND MirandelSession::BarButton(const std::string& caption) const { return ChildWithText(Bar, caption); }

void MirandelSession::Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

bool MirandelSession::Answers(DWORD ms) const {
  DWORD_PTR result = 0;
  // WM_NULL does nothing but needs the GUI thread to answer; SMTO_ABORTIFHUNG returns at once for
  // a thread the system deems hung, and a timeout returns false.
  return SendMessageTimeoutA(Bar, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, ms, &result) != 0;
}

std::vector<HWND> MirandelSession::Previews() const {
  std::vector<HWND> found;
  // Children of the panel where the platform draws them; pop-ups owned by the player
  // window where the player lifts them out (Wine).
  std::vector<HWND> children;
  EnumChildWindows(Player, CollectChild, reinterpret_cast<LPARAM>(&children));
  for (HWND w : children)
    if (PidOf(w) != Pid() && IsWindowVisible(w)) found.push_back(w);
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
    if (GetWindow(w, GW_OWNER) == Player && PidOf(w) != Pid() && IsWindowVisible(w)) found.push_back(w);
  return found;
}

HWND MirandelSession::WaitForPreviewOf(const std::string& saver, DWORD ms) const {
  HWND preview = nullptr;
  WaitUntil([&] {
    for (HWND w : Previews())
      if (Lowered(ImagePathOf(w)) == Lowered(saver)) preview = w;
    return preview != nullptr;
  }, ms, 50);
  return preview;
}

RECT MirandelSession::PlayerClient() const {
  RECT r{};
  // A client rectangle, so left and top are always 0.
  GetClientRect(Player, &r);
  return r;
}

} // namespace mirandel_test
