#include "PasswordStandIns.h"

namespace winetest {

namespace {
constexpr const char* kDesktopKey = "Control Panel\\desktop";
}

PasswordStandIns::PasswordStandIns(const std::string& program)
    : FAppDefaults("Software\\Wine\\AppDefaults\\" + program) {
  char sys[MAX_PATH] = {};
  GetSystemDirectoryA(sys, MAX_PATH);
  FSystem = sys;
  RegDeleteTree(kRecordKey);
  UseLibrary("StandInPassword");
  RegWriteString(FAppDefaults, "Version", "win98");
  PasswordInForce(true);
}

PasswordStandIns::~PasswordStandIns() {
  RemoveLibrary();
  RegDeleteTree(FAppDefaults);
  RegDeleteValueOf(kDesktopKey, "ScreenSaveUsePassword");
  RegDeleteTree(kRecordKey);
}

bool PasswordStandIns::UseLibrary(const std::string& standIn) {
  return CopyFileA(ProgramPath("standins-" + standIn + "\\PASSWORD.CPL").c_str(),
                   (FSystem + "\\PASSWORD.CPL").c_str(), FALSE) != FALSE;
}

void PasswordStandIns::RemoveLibrary() { DeleteFileA((FSystem + "\\PASSWORD.CPL").c_str()); }

void PasswordStandIns::PasswordInForce(bool inForce) {
  RegWriteDword(kDesktopKey, "ScreenSaveUsePassword", inForce ? 1 : 0);
}

void PasswordStandIns::NoPasswordSetting() { RegDeleteValueOf(kDesktopKey, "ScreenSaveUsePassword"); }

void PasswordStandIns::ReportNt() { RegDeleteValueOf(FAppDefaults, "Version"); }

} // namespace winetest
