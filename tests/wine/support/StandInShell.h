#pragma once
// Runs the tests' stand-in desktop shell (a "Progman" window with its "SHELLDLL_DefView"
// icon view) while it lives.
#include "WineTest.h"

namespace winetest {

class StandInShell {
public:
  // Over the whole screen, or over bounds (screen coordinates).
  StandInShell();
  explicit StandInShell(const RECT& bounds);
  ~StandInShell(); // the shell window is closed and the program has ended
  StandInShell(const StandInShell&) = delete;
  StandInShell& operator=(const StandInShell&) = delete;

  // The "Progman" window, or nullptr when the program did not start.
  HWND Window() const { return FWindow; }
  HWND IconView() const;

private:
  void Start(const std::string& args);
  TestProcess FProcess;
  HWND FWindow = nullptr;
};

} // namespace winetest
