#pragma once
// Drives the photo saver's settings dialog of a build from outside, as a user would:
// finds its window and controls, switches pages with the keyboard, picks a transition,
// presses buttons.
#include "Text.h"
#include "WineTest.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A window's text as UTF-8.
inline std::string TextOf(HWND wnd) {
  wchar_t text[512]{};
  GetWindowTextW(wnd, text, 512);
  return winui::Narrow(text);
}

// The class library's registry errors as the build shows them, in its own language.
struct TRegistryErrors {
  std::string GetEffect;         // Effect longer than four bytes
  std::string TypeOfEffect;      // Effect of four bytes or fewer, not a DWORD
  std::string SetEffect;         // OK on the Tips page, the key cannot be opened
  std::string SetActiveTabSheet; // OK on another page, the key cannot be opened
};

struct TPhotoBuild {
  const char* Name;
  const char* Program;
  const char* Key;
  std::string Caption;
  std::string Fade;
  std::string Random;
  std::string Cancel;
  TRegistryErrors Errors;
  std::string NoDialogWindow; // the dialog's window cannot be made (its class's name in it)
  std::string ErrorCaption;   // of a report at start-up
};

inline const TPhotoBuild Sunmere{"Sunmere", "Sunmere.scr", "Software\\Orvanto\\Sunmere Screensaver",
                                 "Sunmere! Screensaver", "Überblenden", "Zufall (alle Effekte)", "Abbrechen",
                                 {"Fehler beim Holen der Daten für 'Effect'", "Ungültiger Datentyp für 'Effect'",
                                  "Fehler beim Setzen der Daten für 'Effect'",
                                  "Fehler beim Setzen der Daten für 'ActiveTabSheet'"},
                                 "Fenster TConfig kann nicht erzeugt werden", "Fehler"};
inline const TPhotoBuild Calderra{"Calderra", "Calderra.scr", "Software\\Orvanto\\Orvanto - Calderra",
                                  "Orvanto - Calderra", "Fade", "Random", "Cancel",
                                  {"Failed to get data for 'Effect'", "Invalid data type for 'Effect'",
                                   "Failed to set data for 'Effect'", "Failed to set data for 'ActiveTabSheet'"},
                                  "Cannot create window TConfig", "Error"};

class TPhotoDialog {
public:
  winetest::TestProcess Process;
  HWND Window = nullptr;
  HWND Tabs = nullptr;
  HWND Combo = nullptr;

  bool Start(const TPhotoBuild& build, const std::string& args) {
    Process.Kill();
    Window = Tabs = Combo = nullptr;
    return Process.Start(winetest::SaverCommand(build.Program, args));
  }
  bool WaitForDialog() {
    Window = winetest::FindProcessWindow(Process.Pid(), "TConfig", 15000);
    if (!Window || !winetest::WaitUntil([&] { return IsWindowVisible(Window) != FALSE; }, 10000)) return false;
    Tabs = winetest::FindProcessWindow(Process.Pid(), "SysTabControl32", 2000);
    Combo = winetest::FindProcessWindow(Process.Pid(), "ComboBox", 2000);
    winetest::PumpMessages(100);
    return Tabs && Combo;
  }
  bool Open(const TPhotoBuild& build, const std::string& args) { return Start(build, args) && WaitForDialog(); }
  void Kill() { Process.Kill(); }

  // A message box of the program, once its text is there.
  HWND WaitForMessageBox();

  int PageIndex() const { return static_cast<int>(SendMessageW(Tabs, TCM_GETCURSEL, 0, 0)); }
  int EffectIndex() const { return static_cast<int>(SendMessageW(Combo, CB_GETCURSEL, 0, 0)); }
  int EffectCount() const { return static_cast<int>(SendMessageW(Combo, CB_GETCOUNT, 0, 0)); }
  // The text of the selected item; empty without a selection.
  std::string EffectText() const {
    const LRESULT i = SendMessageW(Combo, CB_GETCURSEL, 0, 0);
    if (i == CB_ERR) return {};
    wchar_t text[256]{};
    SendMessageW(Combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    return winui::Narrow(text);
  }
  void Choose(int index) { SendMessageW(Combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

  // The user moves to the page left of the current one, n times (arrow keys on the tabs).
  void StepPagesLeft(int n) {
    for (int i = 0; i < n; ++i) {
      const int before = PageIndex();
      PostMessageW(Tabs, WM_KEYDOWN, VK_LEFT, 1);
      PostMessageW(Tabs, WM_KEYUP, VK_LEFT, 0xC0000001);
      winetest::WaitUntil([&] { return PageIndex() != before; }, 3000);
    }
    winetest::PumpMessages(100);
  }
  // The button with this caption, as its click reaches the dialog.
  void Press(const std::string& caption) {
    for (HWND w : winetest::ProcessWindows(Process.Pid()))
      if (winetest::WindowClass(w) == "Button" && TextOf(w) == caption) {
        PostMessageW(GetParent(w), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), BN_CLICKED), reinterpret_cast<LPARAM>(w));
        return;
      }
    ADD_FAILURE() << "no button " << caption;
  }
  // A key typed into whatever has the focus in the dialog.
  void Key(WORD vk) {
    GUITHREADINFO info{sizeof(info)};
    const DWORD thread = GetWindowThreadProcessId(Window, nullptr);
    HWND target = GetGUIThreadInfo(thread, &info) && info.hwndFocus ? info.hwndFocus : Window;
    PostMessageW(target, WM_KEYDOWN, vk, 1);
    PostMessageW(target, WM_KEYUP, vk, 0xC0000001);
    winetest::PumpMessages(100);
  }
  // The visible sheet of the page control.
  HWND VisiblePage() const {
    for (HWND w : winetest::ProcessWindows(Process.Pid()))
      if (winetest::WindowClass(w) == "TTabSheet" && IsWindowVisible(w)) return w;
    return nullptr;
  }
};

inline std::string MessageBoxText(HWND box) {
  std::string text;
  for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (winetest::WindowClass(w) == "Static") text += TextOf(w);
  return text;
}

inline HWND TPhotoDialog::WaitForMessageBox() {
  HWND box = nullptr;
  winetest::WaitUntil([&] {
    for (HWND w : winetest::ProcessWindows(Process.Pid()))
      if (winetest::WindowClass(w) == "#32770" && IsWindowVisible(w) && !MessageBoxText(w).empty()) box = w;
    return box != nullptr;
  }, 15000);
  return box;
}
