#pragma once
// The Windows 95/98/Me saver password for one program while it lives: Wine reports that
// platform to the program, a password is in force, and the system folder holds the
// tests' stand-in check library, which answers as the test says and records its calls.
#include "WineTest.h"

#include <string>

namespace winetest {

class PasswordStandIns {
public:
  static constexpr const char* kRecordKey = "Software\\OrvantoTests\\Password";

  // program: the file name the platform is reported to ("TestSaver.scr").
  explicit PasswordStandIns(const std::string& program);
  ~PasswordStandIns();
  PasswordStandIns(const PasswordStandIns&) = delete;
  PasswordStandIns& operator=(const PasswordStandIns&) = delete;

  // The check library: "StandInPassword" or "StandInPasswordNoEntry".
  bool UseLibrary(const std::string& standIn);
  void RemoveLibrary();
  // The answer of the stand-in check (only its lowest byte counts).
  void Answer(DWORD answer) { RegWriteDword(kRecordKey, "Answer", answer); }
  void PasswordInForce(bool inForce);
  void NoPasswordSetting();
  // The NT family instead: no password check at all.
  void ReportNt();
  DWORD Recorded(const char* name) const { return RegReadDword(kRecordKey, name).value_or(0); }

private:
  std::string FAppDefaults, FSystem;
};

} // namespace winetest
