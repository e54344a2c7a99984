/*
 * Points .scfg at a file type whose open command starts the given program, and restores what was
 * there afterwards. The constructor saves each key's default value, or nullopt when the key cannot
 * be opened, before overwriting it. The destructor writes the saved values back and deletes the
 * keys that did not exist.
 */
#include "ScfgAssociation.h"

namespace winetest {

namespace {
constexpr const char* kFileType = "MirandelWallpaperPlaylist";

std::optional<std::string> DefaultValueOf(const std::string& key) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return std::nullopt;
  char value[1024] = {};
  // One byte is kept back, so the zeroed last byte terminates the value even when the stored
  // string has no terminator.
  DWORD size = sizeof(value) - 1;
  DWORD type = 0;
  const bool read = RegQueryValueExA(k, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
  RegCloseKey(k);
  // A key that exists but has no readable default value gives an empty string, not nullopt, so it
  // is later restored as empty rather than deleted.
  return read ? std::string(value) : std::string();
}

void SetDefaultValue(const std::string& key, const std::string& value) {
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(k);
}
} // namespace

ScfgAssociation::ScfgAssociation(const std::string& program) {
  const std::string command = std::string(kFileType) + "\\shell\\open\\command";
  FExtension = {".scfg", DefaultValueOf(".scfg")};
  FCommand = {command, DefaultValueOf(command)};
  SetDefaultValue(".scfg", kFileType);
  // Example: program C:\x\P.exe gives "C:\x\P.exe" "%1" with both parts quoted, and the shell puts
  // the opened file's path in place of %1.
  SetDefaultValue(command, "\"" + program + "\" \"%1\"");
}

ScfgAssociation::~ScfgAssociation() {
  if (FCommand.Value) SetDefaultValue(FCommand.Key, *FCommand.Value);
  else RegDeleteTreeA(HKEY_CLASSES_ROOT, kFileType);
  if (FExtension.Value) SetDefaultValue(FExtension.Key, *FExtension.Value);
  else RegDeleteTreeA(HKEY_CLASSES_ROOT, FExtension.Key.c_str());
}

} // namespace winetest
