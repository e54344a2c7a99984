#pragma once
// What the photo saver's Windows-side tests share: the saver's files in the temporary
// folder, its photo resources, and the registry values it changes.
#include "WineTest.h"

#include <string>
#include <vector>

namespace photosaver_test {

constexpr const char* kSoundKey = "AppEvents\\Schemes\\Apps\\Explorer\\Navigating\\.current";
constexpr const char* kIeMainKey = "Software\\Microsoft\\Internet Explorer\\Main";
constexpr const char* kPageTransitions = "Page_Transitions";
constexpr const char* kSunmereKey = "Software\\Orvanto\\Sunmere Screensaver";
constexpr const char* kCalderraKey = "Software\\Orvanto\\Orvanto - Calderra";
constexpr const char* kMarker = "[deactivated]";

std::string TempFolder();
// Full paths of the files in the temporary folder whose names start with "ins".
std::vector<std::string> RunFiles();
void RemoveRunFiles();
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
// The one run file with this extension ("htm", "jpg"); empty when there is none or more.
std::string RunFile(const std::string& ext);

// The RCDATA resource of a built program, read as data.
std::string ProgramResource(const std::string& program, int id);

// Keeps a copy of a key of the user's and puts it back as it was when it goes.
class TKeyBackup {
public:
  explicit TKeyBackup(std::string key);
  ~TKeyBackup();
  TKeyBackup(const TKeyBackup&) = delete;
  TKeyBackup& operator=(const TKeyBackup&) = delete;

private:
  std::string FKey, FCopy;
  bool FExisted = false;
};

// Puts the cursor there and waits until the system reports it there.
void MoveCursorTo(int x, int y);

// The saver window of a running saver, or nullptr.
HWND SaverWindow(DWORD pid, DWORD timeoutMs = 10000);

} // namespace photosaver_test
