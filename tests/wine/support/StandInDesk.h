#pragma once
// The tests' stand-in display control panel: while an object of this class lives, the
// system folder holds the stand-in desk.cpl, whose saver installer entry records every
// command line that rundll32 hands it, one line each, in a log of this object's own.
#include <windows.h>

#include <string>
#include <vector>

namespace winetest {

class StandInDesk {
public:
  StandInDesk();  // a desk.cpl that was there already is kept aside
  ~StandInDesk(); // the system folder, the log variable and the log as they were
  StandInDesk(const StandInDesk&) = delete;
  StandInDesk& operator=(const StandInDesk&) = delete;

  bool Installed() const { return FInstalled; }
  // The lines recorded so far, without their line ends.
  std::vector<std::string> Lines() const;
  // Polls until at least count lines are recorded or timeoutMs passes.
  bool WaitForLines(std::size_t count, DWORD timeoutMs) const;
  static std::string InstalledPath(); // desk.cpl in the system folder

private:
  std::string FLog;
  std::string FKept; // where a desk.cpl of the prefix waits, empty when there was none
  std::string FOldVariable;
  bool FHadVariable = false;
  bool FInstalled = false;
};

} // namespace winetest
