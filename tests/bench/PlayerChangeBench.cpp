// Saver changes in the real Mirandel under Wine: entries chosen back to back, alternating
// Brenlow and a photo saver, each started by the 500 ms restart. Prints the median time
// from the new saver's process to its first picture over the panel (its window lies
// there and the panel shows more than green), the changes that showed none and what the
// saver's windows were doing then, the player's CPU per change, and what is left after
// the run: saver processes, photo saver temporary files, and the player's working set.
// Usage: PlayerChangeBench [changes]
#include "PlayerRun.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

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

// A window of the new saver, shown, lies exactly over the panel: what the screen still
// holds of the old saver's picture after its end is no picture of the new one.
bool NewSaverLiesOverPanel(HWND player, const char* next) {
  const auto pids = ProcessesNamed(next);
  if (pids.size() != 1) return false;
  const RECT over = ClientScreenRect(player);
  for (HWND w : ProcessWindows(pids.front()))
    if (RECT r = ScreenRectOf(w); IsWindowVisible(w) && EqualRect(&r, &over)) return true;
  return false;
}

double Seconds(FILETIME t) { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; }

// The CPU time of a process, summed over its threads: Wine answers GetProcessTimes for
// another process with the caller's own times, GetThreadTimes with the thread's real ones.
// A thread that ends within the measured span takes its share with it.
double CpuSeconds(DWORD pid) {
  double total = 0;
  const winui::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot) return total;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != pid) continue;
    winui::KernelHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    FILETIME created, ended, kernel, user;
    if (thread && GetThreadTimes(thread.get(), &created, &ended, &kernel, &user)) total += Seconds(kernel) + Seconds(user);
  }
  return total;
}

SIZE_T WorkingSet(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(process, &counters, sizeof(counters));
  return counters.WorkingSetSize;
}

// Why a change showed no picture: what the new saver's windows were doing at the end of the wait.
std::string CauseOfMiss(HWND player, HWND panel, const char* next, const char* old) {
  if (!ProcessesNamed(old).empty()) return "the old saver still runs";
  const auto pids = ProcessesNamed(next);
  if (pids.empty()) return "the new saver ended";
  if (pids.size() > 1) return "two new savers run";
  int children = 0, popups = 0, shown = 0, placed = 0;
  const RECT over = ClientScreenRect(player);
  for (HWND w : ProcessWindows(pids.front())) {
    if (GetParent(w) == panel) ++children;
    if (GetAncestor(w, GA_PARENT) != GetDesktopWindow() || GetWindow(w, GW_OWNER) != player) continue;
    ++popups;
    if (IsWindowVisible(w)) ++shown;
    if (RECT r = ScreenRectOf(w); EqualRect(&r, &over)) ++placed;
  }
  if (children) return "its window still lies below the panel";
  if (!popups) return "it has no window";
  if (!shown) return "its pop-up is hidden";
  if (!placed) return "its pop-up is not over the panel";
  return "its pop-up lies over the panel but shows no picture";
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
  const DWORD playerPid = run.Process().Pid();
  const double restStart = CpuSeconds(playerPid);
  PumpMessages(3000);
  const double restMs = (CpuSeconds(playerPid) - restStart) * 1000.0 / 3.0;
  const SIZE_T setBefore = WorkingSet(player.get());
  const double cpuBefore = CpuSeconds(playerPid);
  HWND list = run.SaverList();
  const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  std::vector<double> drawnMs;
  int missed = 0;
  std::map<std::string, int> causes;
  for (int i = 0; i < changes; ++i) {
    const int entry = (i + 1) % 2;
    const char* next = savers[entry];
    const LPARAM at = MAKELPARAM(20, entry * h + h / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    if (!WaitUntil([&] { return !ProcessesNamed(next).empty(); }, 10000, 2)) {
      ++missed;
      ++causes["the new saver did not start"];
      continue;
    }
    const auto started = Clock::now();
    if (WaitUntil([&] {
          return ProcessesNamed(savers[1 - entry]).empty() && NewSaverLiesOverPanel(run.Player(), next) &&
                 PanelShowsPicture(run.Player());
        }, 10000, 5))
      drawnMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    else {
      ++missed;
      ++causes[CauseOfMiss(run.Player(), run.Panel(), next, savers[1 - entry])];
    }
  }
  const double cpuAfter = CpuSeconds(playerPid);
  PumpMessages(2000);
  const SIZE_T setAfter = WorkingSet(player.get());
  const std::size_t left = ProcessesNamed(savers[0]).size() + ProcessesNamed(savers[1]).size();
  const int tempAfter = TempFilesOfPhotoSavers();
  std::sort(drawnMs.begin(), drawnMs.end());
  std::printf("%d saver changes (%d without a picture within 10 s)\n", changes, missed);
  for (const auto& [cause, n] : causes) std::printf("    %d: %s\n", n, cause.c_str());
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
