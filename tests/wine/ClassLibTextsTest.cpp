// The class library's errors as the user meets them, in each program's own language
// (German in Sunmere, English in Calderra and Brenlow; Mirandel's file error is read by
// the playlist tests): the report of a start-up that cannot go on, and a preview's
// report to the debugger output.
#include "DebugOutput.h"
#include "PhotoSaverRun.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace winetest;
using namespace photosaver_test;

namespace {

// A window's text as UTF-8, whatever the code page it was set in.
std::string Utf8TextOf(HWND wnd) {
  wchar_t text[1024]{};
  GetWindowTextW(wnd, text, 1024);
  return winui::Narrow(text);
}

struct ShownBox {
  std::string Caption;
  std::string Text; // its static texts
};

// The process's message box once its text is there; an empty caption when none comes.
ShownBox WaitForMessageBox(DWORD pid) {
  ShownBox shown;
  HWND box = FindProcessWindow(pid, "#32770", 10000);
  if (!box) return shown;
  WaitUntil([&] {
    shown.Text.clear();
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
      if (WindowClass(w) == "Static") shown.Text += Utf8TextOf(w);
    return !shown.Text.empty();
  }, 5000);
  shown.Caption = Utf8TextOf(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return shown;
}

BOOL CALLBACK AddLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
  reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
  return TRUE;
}

// The languages in which a program holds an RCDATA resource.
std::vector<WORD> ResourceLanguages(const std::string& path, const char* resource) {
  std::vector<WORD> languages;
  winui::Module file(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (file)
    EnumResourceLanguagesA(file.get(), MAKEINTRESOURCEA(10), resource, AddLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
  return languages;
}

// The bytes of a program's RCDATA resource; empty when it has none.
std::string ResourceData(const std::string& path, const char* resource) {
  winui::Module file(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  HRSRC info = file ? FindResourceA(file.get(), resource, MAKEINTRESOURCEA(10)) : nullptr;
  HGLOBAL data = info ? LoadResource(file.get(), info) : nullptr;
  const void* bytes = data ? LockResource(data) : nullptr;
  return bytes ? std::string(static_cast<const char*>(bytes), SizeofResource(file.get(), info)) : std::string();
}

// A copy of a built program whose RCDATA resource holds other bytes.
std::string CopyWithResource(const std::string& program, const char* resource, std::string bytes) {
  const std::string copy = TempFolder() + "Changed-" + program;
  if (!CopyFileA(ProgramPath(program).c_str(), copy.c_str(), FALSE)) return "";
  const std::vector<WORD> languages = ResourceLanguages(copy, resource);
  HANDLE update = BeginUpdateResourceA(copy.c_str(), FALSE);
  if (!update) return "";
  bool changed = !languages.empty();
  for (WORD language : languages)
    changed = UpdateResourceA(update, MAKEINTRESOURCEA(10), resource, language, bytes.data(),
                              static_cast<DWORD>(bytes.size())) &&
              changed;
  if (!EndUpdateResourceA(update, !changed) || !changed) return "";
  return copy;
}

} // namespace

TEST(ClassLibTexts, AHandleThatIsNoIntegerIsReportedInTheSaversLanguage) {
  struct Row {
    const char* program;
    const char* caption;
    const char* text;
  };
  const Row rows[] = {
      {"Sunmere.scr", "Fehler", "'abc' ist kein gültiger Integerwert"},
      {"Calderra.scr", "Error", "'abc' is not a valid integer value"},
      {"Brenlow.scr", "Error", "'abc' is not a valid integer value"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.program);
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand(r.program, "/p abc")));
    const ShownBox box = WaitForMessageBox(saver.Pid());
    EXPECT_EQ(box.Caption, r.caption);
    EXPECT_EQ(box.Text, r.text);
    EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(1));
  }
}

TEST(ClassLibTexts, BrenlowReportsAPictureOfItsDialogThatCannotBeReadInEnglish) {
  const std::string copy = CopyWithResource("Brenlow.scr", "AWARD", "no picture");
  ASSERT_FALSE(copy.empty());
  ASSERT_EQ(ResourceData(copy, "AWARD"), "no picture");
  ASSERT_EQ(ResourceData(copy, "LINKS"), ResourceData(ProgramPath("Brenlow.scr"), "LINKS")); // the rest stays
  TestProcess saver;
  ASSERT_TRUE(saver.Start("\"" + copy + "\" /c"));
  const ShownBox box = WaitForMessageBox(saver.Pid());
  EXPECT_EQ(box.Caption, "Error");
  EXPECT_EQ(box.Text, "JPEG error: the image cannot be read");
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(1));
  DeleteFileA(copy.c_str());
}

TEST(ClassLibTexts, CalderrasPreviewReportsAnUnreadableSettingInEnglish) {
  TKeyBackup product(kCalderraKey);
  TKeyBackup sound(kSoundKey);
  TKeyBackup ieMain(kIeMainKey);
  RemoveRunFiles();
  RegDeleteTree(kCalderraKey);
  RegWriteString(kCalderraKey, "Effect", "7"); // a text, not a number
  DebugOutput debugOutput;
  ASSERT_TRUE(debugOutput.Listening());
  HostWindow host(160, 120);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand("Calderra.scr", "/p " + host.HandleText())));
  EXPECT_TRUE(WaitUntil([&] { return !debugOutput.Of(saver.Pid()).empty(); }, 10000));
  const auto reports = debugOutput.Of(saver.Pid());
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0], "Calderra: Invalid data type for 'Effect'\n");
  HWND w = SaverWindow(saver.Pid());
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, 'X', 0);
  EXPECT_EQ(saver.Wait(10000), std::optional<DWORD>(0));
  RemoveRunFiles();
  RegDeleteTree(kCalderraKey);
}
