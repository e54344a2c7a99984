// "Add to autostart folder!" when the shell lets it down. Without a shell link object
// (the class redirected to one registered nowhere, in the test prefix's registry while
// the test runs) the real player writes no shortcut and shows nothing. Without the
// shell's allocator (a test build whose SHGetMalloc fails) an error box owned by the
// playlist window says so, and no shortcut is written.
#include "ComOwners.h"
#include "ComPtr.h"
#include "PlayerRun.h"
#include "WallpaperGroup.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <cstdlib>

using namespace winetest;

namespace {

constexpr const char* kShellLinkClassKey = "Software\\Classes\\CLSID\\{00021401-0000-0000-C000-000000000046}";
// A class that no server is registered for.
constexpr const char* kNowhereClass = "{5E1A7C3D-9B42-4F0E-A6D1-3C8E2F7B9A40}";

// While it lives, CLSID_ShellLink is treated as a class that cannot be created, for
// every process of the prefix. Whatever a failed earlier run left is put right first.
class ShellLinkUnavailable {
public:
  ShellLinkUnavailable() {
    Remove();
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kShellLinkClassKey) + "\\TreatAs").c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kNowhereClass),
                     static_cast<DWORD>(lstrlenA(kNowhereClass) + 1));
      RegCloseKey(key);
    }
  }
  ~ShellLinkUnavailable() { Remove(); }
  ShellLinkUnavailable(const ShellLinkUnavailable&) = delete;
  ShellLinkUnavailable& operator=(const ShellLinkUnavailable&) = delete;

private:
  static void Remove() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kShellLinkClassKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    RegDeleteKeyA(key, "TreatAs");
    RegCloseKey(key);
  }
};

bool ShellLinkCanBeCreated() {
  winui::ComInit com;
  winui::ComPtr<IShellLinkA> link;
  return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.put_void()));
}

// Starts the player with its playlist window shown, playing Brenlow; its "Add to
// autostart folder!" button, or null.
HWND StartForAutostart(PlayerRun& run) {
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "600", "400", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
  const std::string saver = run.File("Brenlow.scr");
  CopyFileA(ProgramPath("Brenlow.scr").c_str(), saver.c_str(), FALSE);
  if (!run.Start("\"" + saver + "\"") || !WaitUntil([&] { return IsWindowVisible(run.Playlist()) != FALSE; }, 10000))
    return nullptr;
  return WallpaperButton(run.Process().Pid(), "Add to autostart folder!");
}

// Clicks the button; the save dialog that asks for the list file is answered with list.
bool ClickWithList(PlayerRun& run, HWND button, const std::string& list) {
  PostMessageA(button, BM_CLICK, 0, 0);
  return AnswerSaveDialog(run.Process().Pid(), list);
}

// The player's GUI thread answers: the click's handler has returned or waits in a box.
bool Answers(HWND wnd) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 5000, &result) != 0;
}

std::vector<HWND> VisibleDialogsOf(DWORD pid) {
  std::vector<HWND> found;
  for (HWND w : ProcessWindows(pid))
    if (WindowClass(w) == "#32770" && IsWindowVisible(w) && GetAncestor(w, GA_PARENT) == GetDesktopWindow())
      found.push_back(w);
  return found;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> out;
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) out.push_back(w);
  return out;
}

// A shortcut written without a folder, in the root of the player's drive or of the
// current one.
bool ShortcutInARoot(const std::string& program, const std::string& listName) {
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  for (const std::string& drive : {program.substr(0, 2), std::string(current).substr(0, 2)})
    if (GetFileAttributesA((drive + "\\Desktop Wallpaper Mode Playlist - (" + listName + ").lnk").c_str()) !=
        INVALID_FILE_ATTRIBUTES)
      return true;
  return false;
}

// How far a captured icon is from a system icon drawn on the capture's own background.
double IconDistance(const Capture& shown, LPCSTR icon) {
  const HICON drawn = LoadIconA(nullptr, icon);
  const int w = shown.Width, h = shown.Height;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const std::uint32_t back = shown.At(0, 0);
  HBRUSH brush = CreateSolidBrush(RGB((back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF));
  RECT all{0, 0, w, h};
  FillRect(dc, &all, brush);
  DrawIconEx(dc, 0, 0, drawn, w, h, 0, nullptr, DI_NORMAL);
  GdiFlush();
  double sum = 0;
  const auto* px = static_cast<const std::uint32_t*>(bits);
  for (int i = 0; i < w * h; ++i)
    for (int shift : {0, 8, 16})
      sum += std::abs(static_cast<int>((px[i] >> shift) & 0xFF) - static_cast<int>((shown.Pixels[i] >> shift) & 0xFF));
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return sum / (w * h * 3.0);
}

} // namespace

TEST(PlayerShortcutFailures, WithoutAShellLinkObjectNoShortcutIsWrittenAndNothingIsShown) {
  RemoveStartupShortcuts();
  PlayerRun run("player-shortcut-no-link-object");
  HWND button = StartForAutostart(run);
  ASSERT_TRUE(button);
  const DWORD pid = run.Process().Pid();
  const std::string list = run.File("corner.scfg");
  {
    ShellLinkUnavailable unavailable;
    ASSERT_FALSE(ShellLinkCanBeCreated()) << "the class is not redirected";
    ASSERT_TRUE(ClickWithList(run, button, list));
    EXPECT_TRUE(WaitUntil([&] { return GetFileAttributesA(list.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000))
        << "the list is saved before the shortcut";
    EXPECT_TRUE(Answers(run.Bar()));
    PumpMessages(1500);
    EXPECT_TRUE(VisibleDialogsOf(pid).empty()) << "the failure is reported";
    EXPECT_TRUE(run.Process().Running());
  }
  EXPECT_TRUE(ShellLinkCanBeCreated());
  EXPECT_TRUE(StartupShortcuts().empty());
  EXPECT_FALSE(ShortcutInARoot(run.Program(), "corner.scfg"));

  // With the link object back the same click writes the shortcut: the click above was
  // stopped by the missing object alone.
  PostMessageA(button, BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([] { return StartupShortcuts().size() == 1; }, 5000));
  RemoveStartupShortcuts();
}

TEST(PlayerShortcutFailures, WithoutTheShellAllocatorAnErrorBoxOwnedByThePlaylistWindowSaysSoAndNoShortcutIsWritten) {
  RemoveStartupShortcuts();
  PlayerRun run("player-shortcut-no-allocator");
  ASSERT_TRUE(CopyFileA(ProgramPath("MirandelWithoutShellAllocator.exe").c_str(), run.Program().c_str(), FALSE));
  HWND button = StartForAutostart(run);
  ASSERT_TRUE(button);
  const DWORD pid = run.Process().Pid();
  ASSERT_TRUE(ClickWithList(run, button, run.File("corner.scfg")));

  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    const auto dialogs = VisibleDialogsOf(pid);
    box = dialogs.empty() ? nullptr : dialogs.front();
    return box != nullptr;
  }, 10000)) << "no error box";
  PumpMessages(300);
  EXPECT_EQ(WindowText(box), "SHGetMalloc(pMalloc)");
  EXPECT_EQ(GetWindow(box, GW_OWNER), run.Playlist());
  std::vector<std::string> texts, buttons;
  HWND icon = nullptr;
  for (HWND w : ChildrenOf(box)) {
    if (!IsWindowVisible(w)) continue;
    if (WindowClass(w) == "Button") buttons.push_back(WindowText(w));
    if (WindowClass(w) == "Static" && (GetWindowLongA(w, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) icon = w;
    else if (WindowClass(w) == "Static" && !WindowText(w).empty()) texts.push_back(WindowText(w));
  }
  EXPECT_EQ(texts, std::vector<std::string>{"Couldn't get pointer to IMalloc interface."});
  EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
  ASSERT_TRUE(icon) << "the box shows no icon";
  const Capture shown = CaptureScreen(ScreenRectOf(icon));
  SavePng(OutputDir() + "\\player-shortcut-no-allocator-icon.png", shown);
  const double error = IconDistance(shown, IDI_ERROR);
  for (LPCSTR other : {IDI_WARNING, IDI_INFORMATION, IDI_QUESTION})
    EXPECT_LT(error, IconDistance(shown, other)) << "the box's icon is not the error icon";

  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_TRUE(Answers(run.Bar()));
  PumpMessages(1000);
  EXPECT_TRUE(VisibleDialogsOf(pid).empty());
  EXPECT_TRUE(run.Process().Running());
  EXPECT_TRUE(StartupShortcuts().empty());
  EXPECT_FALSE(ShortcutInARoot(run.Program(), "corner.scfg"));
  RemoveStartupShortcuts();
}
