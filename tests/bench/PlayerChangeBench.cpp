// Saver changes in the real Mirandel under Wine: entries chosen back to back, alternating
// Brenlow and a photo saver, each started by the 500 ms restart. Prints the median time
// from the new saver's process to its first picture over the panel, the player's CPU per
// change, and what is left after the run: saver processes, photo saver temporary files,
// and the player's working set. Usage: PlayerChangeBench [changes]
#include "PlayerRun.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace winetest;
using Clock = std::chrono::steady_clock;

namespace {

int TempFilesOfPhotoSavers() {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  WIN32_FIND_DATAA fd{};
  HANDLE find = FindFirstFileA((std::string(folder) + "inst*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do ++n;
  while (FindNextFileA(find, &fd));
  FindClose(find);
  return n;
}

bool PanelShowsPicture(HWND player) {
  const Capture c = CaptureScreen(ClientScreenRect(player));
  std::size_t other = 0;
  for (std::uint32_t p : c.Pixels)
    if ((p & 0xFFFFFF) != 0x008000) ++other;
  return !c.Pixels.empty() && other * 10 > c.Pixels.size() * 3;
}

double CpuSeconds(HANDLE process) {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(process, &created, &ended, &kernel, &user);
  auto seconds = [](FILETIME t) { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
  return seconds(kernel) + seconds(user);
}

SIZE_T WorkingSet(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(process, &counters, sizeof(counters));
  return counters.WorkingSetSize;
}

} // namespace

int main(int argc, char** argv) {
  const int changes = argc > 1 ? std::atoi(argv[1]) : 200;
  const char* savers[] = {"Brenlow.scr", "Calderra.scr"};
  const int tempBefore = TempFilesOfPhotoSavers();
  PlayerRun run("player-change-bench");
  for (const char* s : savers) CopyFileA(ProgramPath(s).c_str(), run.File(s).c_str(), FALSE);
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), {run.File(savers[0]), run.File(savers[1])});
  if (!run.Start() || !WaitUntil([&] { return ProcessesNamed(savers[0]).size() == 1; }, 15000)) {
    std::printf("the player did not start its first saver\n");
    return 1;
  }
  winui::KernelHandle player(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, run.Process().Pid()));
  // One resize: from here on every start waits the 500 ms restart.
  SetWindowPos(run.Player(), HWND_TOP, 0, 0, 330, 250, SWP_NOMOVE | SWP_NOACTIVATE);
  PumpMessages(3000);
  // The player's own share with a saver running and nothing changing, to set beside the changes.
  const double restStart = CpuSeconds(player.get());
  PumpMessages(3000);
  const double restMs = (CpuSeconds(player.get()) - restStart) * 1000.0 / 3.0;
  const SIZE_T setBefore = WorkingSet(player.get());
  const double cpuBefore = CpuSeconds(player.get());
  HWND list = run.SaverList();
  const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  std::vector<double> drawnMs;
  int missed = 0;
  for (int i = 0; i < changes; ++i) {
    const int entry = (i + 1) % 2;
    const char* next = savers[entry];
    const LPARAM at = MAKELPARAM(20, entry * h + h / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    if (!WaitUntil([&] { return !ProcessesNamed(next).empty(); }, 10000, 2)) {
      ++missed;
      continue;
    }
    const auto started = Clock::now();
    if (WaitUntil([&] { return ProcessesNamed(savers[1 - entry]).empty() && PanelShowsPicture(run.Player()); }, 10000, 5))
      drawnMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    else
      ++missed;
  }
  const double cpuAfter = CpuSeconds(player.get());
  PumpMessages(2000);
  const SIZE_T setAfter = WorkingSet(player.get());
  const std::size_t left = ProcessesNamed(savers[0]).size() + ProcessesNamed(savers[1]).size();
  const int tempAfter = TempFilesOfPhotoSavers();
  std::sort(drawnMs.begin(), drawnMs.end());
  std::printf("%d saver changes (%d without a picture within 10 s)\n", changes, missed);
  std::printf("  preview start to first picture: median %.0f ms\n", drawnMs.empty() ? 0.0 : drawnMs[drawnMs.size() / 2]);
  std::printf("  player CPU per change: %.1f ms\n", (cpuAfter - cpuBefore) * 1000.0 / std::max(changes, 1));
  std::printf("  player CPU at rest: %.0f ms per second\n", restMs);
  std::printf("  saver processes left: %zu (goal: exactly one)\n", left);
  std::printf("  photo saver temporary files: %d before, %d after (goal: the running one's two at most)\n", tempBefore,
              tempAfter);
  std::printf("  player working set: %zu KB before, %zu KB after (goal: flat)\n", setBefore / 1024, setAfter / 1024);
  run.Close();
  return 0;
}
