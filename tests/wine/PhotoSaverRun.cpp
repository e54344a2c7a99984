/*
 * Helpers the saver tests share: they find, read and remove the files a saver run leaves in the
 * temporary folder, read a program's raw resources, keep a registry key's contents for the life of
 * a TKeyBackup and put them back after, and wait for the cursor and the saver's window.
 */
#include "PhotoSaverRun.h"

#include <fstream>
#include <sstream>

namespace photosaver_test {

std::string TempFolder() {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, folder);
  return folder;
}

std::vector<std::string> RunFiles() {
  std::vector<std::string> files;
  WIN32_FIND_DATAA fd;
  const std::string folder = TempFolder();
  // Only names beginning with "ins" in the temporary folder count as run files; folders among them
  // are skipped.
  HANDLE find = FindFirstFileA((folder + "ins*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(folder + fd.cFileName);
  } while (FindNextFileA(find, &fd));
  FindClose(find);
  return files;
}

void RemoveRunFiles() {
  for (const auto& f : RunFiles()) {
    // Clearing the attributes first lets a read-only file be deleted too.
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(f.c_str());
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string RunFile(const std::string& ext) {
  std::string found;
  for (const auto& f : RunFiles()) {
    // Compares the name's tail with "." plus ext, so "jpg" matches "x.jpg" but not "xjpg".
    if (f.size() > ext.size() && f.compare(f.size() - ext.size() - 1, std::string::npos, "." + ext) == 0) {
      // A second match returns an empty name, so a caller gets a name only when exactly one file
      // matches.
      if (!found.empty()) return {};
      found = f;
    }
  }
  return found;
}

std::string ProgramResource(const std::string& program, int id) {
  winui::Module module(LoadLibraryExA(winetest::ProgramPath(program).c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!module) return {};
  // Resource type 10 is RT_RCDATA; the module is loaded as data only, so none of its code runs.
  HRSRC info = FindResourceA(module.get(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));
  if (!info) return {};
  HGLOBAL data = LoadResource(module.get(), info);
  const char* bytes = static_cast<const char*>(LockResource(data));
  return bytes ? std::string(bytes, SizeofResource(module.get(), info)) : std::string();
}

namespace {
// Backslashes become slashes, so the backed-up key's whole path becomes one subkey name under the
// backup key.
std::string Flat(std::string key) {
  for (char& c : key)
    if (c == '\\') c = '/';
  return key;
}
void CopyKey(const std::string& from, const std::string& to) {
  HKEY src = nullptr, dst = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, from.c_str(), 0, KEY_READ, &src) != ERROR_SUCCESS) return;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, to.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &dst, nullptr) ==
      ERROR_SUCCESS) {
    RegCopyTreeA(src, nullptr, dst);
    RegCloseKey(dst);
  }
  RegCloseKey(src);
}
} // namespace

TKeyBackup::TKeyBackup(std::string key)
    : FKey(std::move(key)), FCopy("Software\\OrvantoTests\\Backup of " + Flat(FKey)) {
  // A copy left from an earlier run is removed first; FExisted records whether there is anything
  // to restore.
  winetest::RegDeleteTree(FCopy);
  FExisted = winetest::RegKeyExists(FKey);
  if (FExisted) CopyKey(FKey, FCopy);
}

TKeyBackup::~TKeyBackup() {
  // Whatever the test left under the key is deleted, and the saved tree is copied back only if the
  // key existed at construction.
  winetest::RegDeleteTree(FKey);
  if (FExisted) CopyKey(FCopy, FKey);
  winetest::RegDeleteTree(FCopy);
}

void MoveCursorTo(int x, int y) {
  SetCursorPos(x, y);
  // Polls for up to two seconds until the cursor reports the new position; the result of the wait
  // is not checked.
  winetest::WaitUntil(
      [&] {
        POINT p{};
        GetCursorPos(&p);
        return p.x == x && p.y == y;
      },
      2000);
}

HWND SaverWindow(DWORD pid, DWORD timeoutMs) { return winetest::FindProcessWindow(pid, "TSchoner", timeoutMs); }

} // namespace photosaver_test
