#pragma once
// The real Mirandel.exe run from a folder of its own (its settings and last list live
// beside the program), with the helpers that read its windows from outside.
#include "WineTest.h"

#include <string>
#include <utility>
#include <vector>

namespace winetest {

// Copies the savers into the Wine prefix's system folder (what Win + Sys lists there).
void PlaceSaversInSystemFolder(const std::vector<std::string>& savers);
// The processes whose executable has this file name.
std::vector<DWORD> ProcessesNamed(const std::string& exeName);
std::vector<std::string> ReadLinesOf(const std::string& path);
void WriteLinesTo(const std::string& path, const std::vector<std::string>& lines);

// Moves the savers and playlists of the Windows and System folders aside, so that the
// start-up's Win + Sys step finds none, and puts them back when it goes.
class FoldersWithoutSavers {
public:
  FoldersWithoutSavers();
  ~FoldersWithoutSavers();
  FoldersWithoutSavers(const FoldersWithoutSavers&) = delete;
  FoldersWithoutSavers& operator=(const FoldersWithoutSavers&) = delete;

private:
  std::vector<std::pair<std::string, std::string>> FMoved;
};

// A copy of a built saver in the System folder under a name of the test's own, taken
// away again when it goes: other tests count what that folder holds.
class SystemFolderSaver {
public:
  SystemFolderSaver(const std::string& program, const std::string& name);
  ~SystemFolderSaver();
  SystemFolderSaver(const SystemFolderSaver&) = delete;
  SystemFolderSaver& operator=(const SystemFolderSaver&) = delete;

private:
  std::string FPath;
};

// The test saver's log (TESTSAVER_LOG) in the temporary folder, emptied while it lives;
// every preview or full-screen start of a test saver is a "run" line in it.
class TestSaverLog {
public:
  explicit TestSaverLog(const std::string& name);
  ~TestSaverLog();
  TestSaverLog(const TestSaverLog&) = delete;
  TestSaverLog& operator=(const TestSaverLog&) = delete;
  int Runs() const;

private:
  std::string FPath;
};

class PlayerRun {
public:
  // An emptied folder <test-output>\<name> holding a copy of Mirandel.exe.
  explicit PlayerRun(const std::string& name);
  ~PlayerRun();
  PlayerRun(const PlayerRun&) = delete;
  PlayerRun& operator=(const PlayerRun&) = delete;

  const std::string& Folder() const { return FFolder; }
  std::string File(const std::string& name) const { return FFolder + "\\" + name; }
  std::string Program() const { return File("Mirandel.exe"); }

  // Starts the player with these arguments and waits for its three windows.
  bool Start(const std::string& args = "");
  TestProcess& Process() { return FProcess; }
  // Closes the control bar as its close button does and waits for the program's end.
  bool Close();

  HWND Bar() const { return FBar; }
  HWND Player() const { return FPlayer; }
  HWND Playlist() const { return FPlaylist; }
  HWND Panel() const;            // the player window's green panel
  HWND SaverList() const;        // the playlist window's list
  HWND IntervalCombo() const;    // the bar's first drop-down list
  HWND SizeCombo() const;        // the bar's second one
  std::vector<std::string> Entries() const;
  // The playlist window's help text while it is shown; empty when hidden.
  std::string HelpText() const;
  int Selected() const;
  std::string SizeItem0() const;
  // Waits until the playlist holds at least one entry and one is selected.
  bool WaitForSelection(DWORD ms = 15000) const;

private:
  std::string FFolder;
  TestProcess FProcess;
  HWND FBar = nullptr, FPlayer = nullptr, FPlaylist = nullptr;
};

// Chooses an item of another process's drop-down list as the mouse does: the
// selection, then the change notice to the list's parent.
void ChooseItem(HWND combo, int item);

RECT ClientScreenRect(HWND wnd);
SIZE ClientSize(HWND wnd);
// Children of a window of a window class, in z-order.
std::vector<HWND> ChildrenOfClass(HWND parent, const std::string& className);

} // namespace winetest
