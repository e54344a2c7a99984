#pragma once
// Listens to what the programs write to the debugger output (OutputDebugString), the
// way a debug-output viewer does, while it lives.
#include "Handles.h"

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace winetest {

class DebugOutput {
public:
  DebugOutput();
  ~DebugOutput();
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;

  bool Listening() const { return FListening; }
  // The texts that the process wrote so far.
  std::vector<std::string> Of(DWORD pid) const;

private:
  void Listen();

  winui::KernelHandle FBufferReady, FDataReady, FMapping;
  void* FView = nullptr;
  bool FListening = false;
  bool FEnd = false;
  mutable std::mutex FLock;
  std::vector<std::pair<DWORD, std::string>> FTexts;
  std::thread FThread;
};

} // namespace winetest
