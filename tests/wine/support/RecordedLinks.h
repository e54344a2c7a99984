#pragma once
// Makes the tests' link recorder the shell's handler of http and https addresses while
// it lives, so that a test sees which address a click opened.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace winetest {

class RecordedLinks {
public:
  explicit RecordedLinks(const std::string& logName);
  ~RecordedLinks(); // the system's own handlers come back
  RecordedLinks(const RecordedLinks&) = delete;
  RecordedLinks& operator=(const RecordedLinks&) = delete;

  // The addresses opened so far, without quotes.
  std::vector<std::string> Lines() const;
  std::size_t Count() const { return Lines().size(); }
  // The address that click opened; empty when it opened nothing within waitMs.
  std::string Opened(const std::function<void()>& click, DWORD waitMs = 8000) const;

private:
  void Set(std::size_t i, const std::string& value);
  std::string FLog;
  std::string FOld[2];
  HKEY FKeys[2] = {};
};

} // namespace winetest
