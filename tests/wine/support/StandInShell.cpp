#include "StandInShell.h"

namespace winetest {

StandInShell::StandInShell() { Start(""); }

StandInShell::StandInShell(const RECT& b) {
  // Right and bottom become width and height, e.g. {10, 20, 110, 70} is passed as "10 20 100 50".
  Start(std::to_string(b.left) + " " + std::to_string(b.top) + " " + std::to_string(b.right - b.left) + " " +
        std::to_string(b.bottom - b.top));
}

StandInShell::~StandInShell() {
  if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
  if (!FProcess.Wait(5000)) FProcess.Kill();
}

void StandInShell::Start(const std::string& args) {
  if (!FProcess.Start(SaverCommand("StandInShell.exe", args))) return;
  FWindow = FindProcessWindow(FProcess.Pid(), "Progman", 10000);
  if (FWindow) WaitUntil([&] { return IsWindowVisible(FWindow) != FALSE; }, 5000);
}

HWND StandInShell::IconView() const {
  return FWindow ? FindWindowExW(FWindow, nullptr, L"SHELLDLL_DefView", nullptr) : nullptr;
}

} // namespace winetest
