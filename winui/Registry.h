#pragma once
// Registry access for one read or write: open a key below the root, read and write
// typed values. Failed reads and writes raise ERegistryException with the class
// library's texts.
#include "ClassLibError.h"
#include "Handles.h"

#include <string>

namespace winui {

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry {
public:
  HKEY RootKey = HKEY_CURRENT_USER;

  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey() { FKey.reset(); }
  bool KeyExists(const std::string& key) const;

  bool ValueExists(const std::string& name) const;
  TRegDataType GetDataType(const std::string& name) const;
  bool DeleteValue(const std::string& name);

  int ReadInteger(const std::string& name) const;
  void WriteInteger(const std::string& name, int value);
  std::string ReadString(const std::string& name) const; // REG_SZ or REG_EXPAND_SZ
  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);

private:
  void WriteData(const std::string& name, DWORD type, const void* data, DWORD size);
  HKEY Current() const { return FKey ? FKey.get() : RootKey; }
  RegKey FKey;
};

} // namespace winui
