/*
 * Reads and writes registry values below RootKey or below an opened key, converting names and
 * texts between UTF-8 and the ANSI code page for the A functions. Current() gives the opened key
 * when there is one, else RootKey, so calls made before OpenKey act on the root itself. Failed
 * reads throw through GetDataFailed or InvalidType, and every write goes through WriteData, which
 * throws when it fails.
 */
#include "Registry.h"

#include "Text.h"

#include <vector>

namespace winui {

namespace {
[[noreturn]] void GetDataFailed(const std::string& name) {
  throw ERegistryException(FormatText(Texts().RegGetDataFailed, name));
}
[[noreturn]] void InvalidType(const std::string& name) {
  throw ERegistryException(FormatText(Texts().InvalidRegType, name));
}
} // namespace

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  HKEY h = nullptr;
  const std::string path = Utf8ToAnsi(key);
  // canCreate makes the key when it is missing. The path is taken relative to Current(), so with a
  // key already open the new one is looked for below it.
  LONG r = canCreate ? RegCreateKeyExA(Current(), path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr)
                     : RegOpenKeyExA(Current(), path.c_str(), 0, KEY_ALL_ACCESS, &h);
  // On failure FKey keeps the key it held.
  if (r != ERROR_SUCCESS) return false;
  FKey.reset(h);
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(Current(), Utf8ToAnsi(key).c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  FKey.reset(h);
  return true;
}

bool TRegistry::KeyExists(const std::string& key) const {
  HKEY h = nullptr;
  if (RegOpenKeyExA(Current(), Utf8ToAnsi(key).c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  // Only the key's existence matters, so the handle is closed at once.
  RegCloseKey(h);
  return true;
}

bool TRegistry::ValueExists(const std::string& name) const {
  // Null type, data and size pointers ask only whether the value is there.
  return RegQueryValueExA(Current(), Utf8ToAnsi(name).c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  DWORD type = 0;
  if (RegQueryValueExA(Current(), Utf8ToAnsi(name).c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return rdUnknown;
  switch (type) {
  case REG_SZ: return rdString;
  case REG_EXPAND_SZ: return rdExpandString;
  case REG_DWORD: return rdInteger;
  case REG_BINARY: return rdBinary;
  default: return rdUnknown;
  }
}

bool TRegistry::DeleteValue(const std::string& name) {
  return RegDeleteValueA(Current(), Utf8ToAnsi(name).c_str()) == ERROR_SUCCESS;
}

int TRegistry::ReadInteger(const std::string& name) const {
  DWORD type = 0, value = 0, size = sizeof(value);
  const LONG r = RegQueryValueExA(Current(), Utf8ToAnsi(name).c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(&value), &size);
  // More than four bytes cannot be read into an integer at all; four or fewer of
  // another type are the wrong type.
  if (r != ERROR_SUCCESS) GetDataFailed(name);
  if (type != REG_DWORD) InvalidType(name);
  // A REG_DWORD above INT_MAX comes back negative, e.g. 4294967295 as -1.
  return static_cast<int>(value);
}

std::string TRegistry::ReadString(const std::string& name) const {
  const std::string ansiName = Utf8ToAnsi(name);
  DWORD type = 0, size = 0;
  // This first query asks only for the type and the size in bytes, which includes any terminating
  // zero the value was stored with.
  if (RegQueryValueExA(Current(), ansiName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    GetDataFailed(name);
  if (type != REG_SZ && type != REG_EXPAND_SZ) InvalidType(name);
  // The extra zero byte ends the text even when the stored value has no zero of its own: a size of
  // 5 gives a buffer of 6.
  std::vector<char> buf(size + 1, '\0');
  DWORD got = static_cast<DWORD>(buf.size());
  if (RegQueryValueExA(Current(), ansiName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got) !=
      ERROR_SUCCESS)
    GetDataFailed(name);
  return AnsiToUtf8(buf.data()); // stops at the terminating zero
}

void TRegistry::WriteData(const std::string& name, DWORD type, const void* data, DWORD size) {
  if (RegSetValueExA(Current(), Utf8ToAnsi(name).c_str(), 0, type, static_cast<const BYTE*>(data), size) !=
      ERROR_SUCCESS)
    throw ERegistryException(FormatText(Texts().RegSetDataFailed, name));
}

void TRegistry::WriteInteger(const std::string& name, int value) {
  // A negative value is stored as its two's-complement DWORD, e.g. -1 as 0xFFFFFFFF, which
  // ReadInteger turns back into -1.
  const DWORD v = static_cast<DWORD>(value);
  WriteData(name, REG_DWORD, &v, sizeof(v));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  const std::string ansi = Utf8ToAnsi(value);
  // The size counts the terminating zero, as REG_SZ data carries it: "abc" is written as four
  // bytes.
  WriteData(name, REG_SZ, ansi.c_str(), static_cast<DWORD>(ansi.size() + 1));
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  const std::string ansi = Utf8ToAnsi(value);
  WriteData(name, REG_EXPAND_SZ, ansi.c_str(), static_cast<DWORD>(ansi.size() + 1));
}

} // namespace winui
