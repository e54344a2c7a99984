// Texts that cross between the UTF-8 the programs keep and the ANSI code page of the
// Windows calls, on a system whose ANSI code page is 1252 (the tests' environment
// sets it) and with texts that need it: a preview's report to the debugger output,
// a handle text of the command line, and a temporary file that cannot be written in
// a folder with an umlaut, with the system's reason in a language with accents.
#include "DebugOutput.h"
#include "PasswordStandIns.h"
#include "PhotoSaverRun.h"
#include "Text.h"

#include <gtest/gtest.h>

using namespace winetest;
using namespace photosaver_test;

namespace {

// A window's text as UTF-8, whatever the code page it was set in.
std::string Utf8TextOf(HWND wnd) {
  wchar_t text[1024]{};
  GetWindowTextW(wnd, text, 1024);
  return winui::Narrow(text);
}

// The static texts of the process's message box, once it has them; the box is dismissed.
std::string MessageBoxText(DWORD pid) {
  HWND box = FindProcessWindow(pid, "#32770", 15000);
  if (!box) return {};
  std::string text;
  WaitUntil([&] {
    text.clear();
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
      if (WindowClass(w) == "Static") text += Utf8TextOf(w);
    return !text.empty();
  }, 5000);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return text;
}

// The system's own text for an error, as UTF-8 without its line end.
std::string SystemText(DWORD error) {
  wchar_t text[512]{};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 512, nullptr);
  std::string s = winui::Narrow(text);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

bool NeedsConversion(const std::string& utf8) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

class CodePages : public ::testing::Test {
protected:
  void SetUp() override {
    // The programs started from here run with the same code page as the test.
    ASSERT_EQ(GetACP(), 1252u) << "the tests' environment sets the ANSI code page";
  }
};

// The temporary folder of the programs started while it lives: a new folder, with an
// umlaut in its name, in the temporary folder.
class TemporaryFolder {
public:
  explicit TemporaryFolder(const std::string& nameUtf8) {
    FOld = TempFolder();
    FPath = winui::Widen(winui::AnsiToUtf8(FOld) + nameUtf8);
    CreateDirectoryW(FPath.c_str(), nullptr);
    SetEnvironmentVariableW(L"TMP", FPath.c_str());
    SetEnvironmentVariableW(L"TEMP", FPath.c_str());
  }
  ~TemporaryFolder() {
    RemoveRunFiles();
    SetEnvironmentVariableA("TMP", FOld.c_str());
    SetEnvironmentVariableA("TEMP", FOld.c_str());
    RemoveDirectoryW(FPath.c_str());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
  std::string FOld;
  std::wstring FPath;
};

} // namespace

TEST_F(CodePages, APreviewsReportReachesTheDebuggerOutputInTheAnsiCodePage) {
  TKeyBackup product(kSunmereKey);
  TKeyBackup sound(kSoundKey);
  TKeyBackup ieMain(kIeMainKey);
  RemoveRunFiles();
  RegDeleteTree(kSunmereKey);
  RegWriteString(kSunmereKey, "Effect", "7"); // a text, not a number
  DebugOutput debugOutput;
  ASSERT_TRUE(debugOutput.Listening());
  HostWindow host(160, 120);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand("Sunmere.scr", "/p " + host.HandleText())));
  EXPECT_TRUE(WaitUntil([&] { return !debugOutput.Of(saver.Pid()).empty(); }, 10000));
  const auto reports = debugOutput.Of(saver.Pid());
  ASSERT_FALSE(reports.empty());
  // "Ungültiger Datentyp für 'Effect'" in code page 1252: one byte for each "ü".
  EXPECT_EQ(reports[0], "Sunmere: Ung\xFCltiger Datentyp f\xFCr 'Effect'\n");
  HWND w = SaverWindow(saver.Pid());
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, 'X', 0);
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
  RemoveRunFiles();
}

TEST_F(CodePages, AHandleTextThatIsNoIntegerIsReportedAsItWasTyped) {
  TestProcess saver;
  // The command line comes in the ANSI code page.
  ASSERT_TRUE(saver.Start(SaverCommand("Sunmere.scr", "/c " + winui::Utf8ToAnsi("äbc"))));
  EXPECT_EQ(MessageBoxText(saver.Pid()), "'äbc' ist kein gültiger Integerwert");
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(1));
}

TEST_F(CodePages, ATemporaryFileThatCannotBeWrittenIsNamedWithItsFolderAndTheSystemsReason) {
  const std::string reason = SystemText(ERROR_ACCESS_DENIED);
  ASSERT_TRUE(NeedsConversion(reason)) << reason << ": the tests' environment gives the system accented texts";
  TKeyBackup product(kSunmereKey);
  TKeyBackup sound(kSoundKey);
  TKeyBackup ieMain(kIeMainKey);
  // The box takes the activation from the full-screen saver, whose check of the password
  // then keeps it running, and with it the box.
  PasswordStandIns password("Sunmere.scr");
  password.Answer(0);
  TemporaryFolder folder("Entwürfe-ä");
  ASSERT_NE(winui::AnsiToUtf8(TempFolder()).find("Entwürfe-ä"), std::string::npos);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand("Sunmere.scr", "/s")));
  std::string page;
  ASSERT_TRUE(WaitUntil([&] { return !(page = RunFile("htm")).empty(); }, 10000));
  // The page of the first photo goes to the same file, which a folder takes first.
  ASSERT_TRUE(DeleteFileA(page.c_str()));
  ASSERT_TRUE(CreateDirectoryA(page.c_str(), nullptr));
  EXPECT_EQ(MessageBoxText(saver.Pid()), "Datei " + winui::AnsiToUtf8(page) + " kann nicht erstellt werden. " + reason);
  saver.Kill();
  RemoveDirectoryA(page.c_str());
}
