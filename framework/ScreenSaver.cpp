#include "ScreenSaver.h"

#include "Application.h"
#include "Registry.h"
#include "SystemPath.h"
#include "Text.h"
#include "Tools.h"

#include <string>

namespace framework {

TSaverMode SaverMode = smNone;
std::int32_t ParentWindow = 0;
const std::int32_t MouseTolerance = 5;
POINT StartCursorPos = {0, 0};

namespace {

// The window handle that the system reports, taken with its 32 bits.
std::int32_t Handle32(HWND wnd) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(wnd));
}

winui::Module LoadSystemLibrary(const char* fileName) {
  char folder[MAX_PATH + 1] = {};
  const UINT n = GetSystemDirectoryA(folder, MAX_PATH);
  const std::string path = SystemLibraryPath(std::string_view(folder, n <= MAX_PATH ? n : 0), fileName);
  return winui::Module(LoadLibraryA(path.c_str()));
}

template <typename Fn>
Fn Entry(const winui::Module& lib, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(lib.get(), name)));
}

bool PasswordInForce() {
  winui::TRegistry reg;
  if (!reg.OpenKeyReadOnly("Control Panel\\desktop") || !reg.ValueExists("ScreenSaveUsePassword")) return false;
  try {
    return reg.ReadInteger("ScreenSaveUsePassword") != 0;
  } catch (const winui::ERegistryException&) {
    return false; // unreadable setting: like every failure here, the saver may end
  }
}

// The report of an error that ends the program at start-up, in the program's language.
void ReportStartupError(const std::string& text) {
  MessageBoxA(nullptr, winui::Utf8ToAnsi(text).c_str(), winui::Utf8ToAnsi(winui::Texts().ErrorCaption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace

bool ParseCommandLine() {
  const TSaverCommand cmd = ParseSaverParams(SplitParams(GetCommandLineA()),
                                             [] { return Handle32(GetForegroundWindow()); });
  if (cmd.NoInteger) {
    // The command line comes in the ANSI code page.
    ReportStartupError(winui::FormatText(winui::Texts().InvalidInteger, winui::AnsiToUtf8(*cmd.NoInteger)));
    return false;
  }
  SaverMode = cmd.Mode;
  ParentWindow = cmd.Parent;
  return true;
}

int SaverMain(const TSaverProgram& program) {
  if (!ParseCommandLine()) return 1;
  // An error outside the forms' handlers (a picture of a form that cannot be read, a
  // window that cannot be made) ends the program with its report; a preview's report
  // goes where its other errors go.
  try {
    switch (SaverMode) {
    case smPassword: ChangeSaverPassword(); break;
    case smPreview:
    case smSaver: program.RunSaver(); break;
    default: program.RunConfig(); break;
    }
  } catch (const std::exception& e) {
    if (SaverMode == smPreview) ReportToDebugger(e);
    else ReportStartupError(e.what());
    return 1;
  }
  return 0;
}

void ReportToDebugger(const std::exception& e) {
  const std::string text = winui::Application().Title + ": " + e.what() + "\n";
  OutputDebugStringA(winui::Utf8ToAnsi(text).c_str());
}

void SetSaverRunning(bool running) {
  UINT previous = 0;
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? 1 : 0, &previous, 0);
}

void ChangeSaverPassword() {
  using PwdChangePassword = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, DWORD);
  winui::Module mpr = LoadSystemLibrary("MPR.DLL");
  if (!mpr) return;
  if (auto change = Entry<PwdChangePassword>(mpr, "PwdChangePasswordA"))
    change("SCRSAVE", ParentWindowHandle(), 0, 0);
}

bool VerifySaverPassword() {
  using VerifyScreenSavePwd = BOOL(WINAPI*)(HWND);
  if (IsNT()) return true;
  if (!PasswordInForce()) return true;
  ShowCursor(TRUE);
  bool result = true;
  {
    winui::Module cpl = LoadSystemLibrary("PASSWORD.CPL");
    if (cpl) {
      if (auto verify = Entry<VerifyScreenSavePwd>(cpl, "VerifyScreenSavePwd"))
        result = (static_cast<unsigned>(verify(GetForegroundWindow())) & 0xFF) != 0;
    }
  }
  ShowCursor(FALSE);
  GetCursorPos(&StartCursorPos);
  return result;
}

} // namespace framework
