/*
 * Makes LinkRecorder.exe the http and https open command in HKEY_CLASSES_ROOT for the object's
 * lifetime. The constructor saves each key's default value, writes the recorder command and points
 * LINK_RECORDER_LOG at a fresh temp log. The destructor writes the saved values back. Lines reads
 * the log, and Opened runs a click and waits for one more line.
 */
#include "RecordedLinks.h"

#include "WineTest.h"

#include <algorithm>
#include <fstream>

namespace winetest {

namespace {
// Wine's shell finds URL handlers under HKEY_CLASSES_ROOT only.
constexpr const char* kCommands[] = {"http\\shell\\open\\command", "https\\shell\\open\\command"};
} // namespace

RecordedLinks::RecordedLinks(const std::string& logName) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  FLog = std::string(temp) + logName;
  DeleteFileA(FLog.c_str());
  SetEnvironmentVariableA("LINK_RECORDER_LOG", FLog.c_str());
  const std::string command = "\"" + ProgramPath("LinkRecorder.exe") + "\" \"%1\"";
  // Both keys stay open in FKeys until the destructor, which writes the old values back through
  // them.
  for (std::size_t i = 0; i < 2; ++i) {
    RegCreateKeyExA(HKEY_CLASSES_ROOT, kCommands[i], 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKeys[i], nullptr);
    char old[MAX_PATH * 2] = {};
    DWORD size = sizeof(old);
    if (RegQueryValueExA(FKeys[i], nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS)
      FOld[i] = old;
    Set(i, command);
  }
}

RecordedLinks::~RecordedLinks() {
  for (std::size_t i = 0; i < 2; ++i) {
    Set(i, FOld[i]);
    RegCloseKey(FKeys[i]);
  }
}

void RecordedLinks::Set(std::size_t i, const std::string& value) {
  RegSetValueExA(FKeys[i], nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

std::vector<std::string> RecordedLinks::Lines() const {
  std::ifstream f(FLog);
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) {
    // Every double quote is removed from each line.
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    lines.push_back(line);
  }
  return lines;
}

std::string RecordedLinks::Opened(const std::function<void()>& click, DWORD waitMs) const {
  const std::size_t before = Count();
  click();
  if (!WaitUntil([&] { return Count() > before; }, waitMs)) return {};
  // The last line is taken as the one the click added; Count rereads the whole log on every poll.
  return Lines().back();
}

} // namespace winetest
