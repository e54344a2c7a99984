#pragma once
// What the player's Windows-side tests share: a folder of their own in the temporary
// folder, Mirandel.exe copied there and started with a playlist, its three windows and
// buttons, and the saver windows it hosts or starts.
#include "WineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirandel_test {

// A fresh folder in the temporary folder; removed with what is in it when it goes.
class TempFolder {
public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return FPath; }
  std::string File(const std::string& name) const { return FPath + "\\" + name; }

private:
  std::string FPath;
};

// Copies a built program to target (a full path); false when the copy failed.
bool CopyProgram(const std::string& fileName, const std::string& target);
void WriteLines(const std::string& path, const std::vector<std::string>& lines);
bool PathExists(const std::string& path);

// The program file of the process that owns a window; empty when it cannot be asked.
std::string ImagePathOf(HWND wnd);
// Ends every process whose program file lies in folder.
void EndProcessesIn(const std::string& folder);
// The visible top-level windows of other processes than these that cover the screen.
std::vector<HWND> FullScreenWindows(const std::vector<DWORD>& exceptPids);

class MirandelSession {
public:
  // Mirandel.exe is copied into folder, which then serves as its program folder.
  explicit MirandelSession(const std::string& folder);
  ~MirandelSession(); // closes the player and ends the savers that still run from the folder
  MirandelSession(const MirandelSession&) = delete;
  MirandelSession& operator=(const MirandelSession&) = delete;

  // Starts the player with a playlist of these savers as its argument and waits until its
  // three windows are shown and the first saver's preview runs.
  ::testing::AssertionResult Start(const std::vector<std::string>& savers);

  HWND Bar = nullptr, Player = nullptr, Playlist = nullptr;
  DWORD Pid() const { return FProcess.Pid(); }
  winetest::TestProcess& Process() { return FProcess; }

  // A button of the playlist window's " Screensaver  " group; of the bar.
  HWND SaverButton(const std::string& caption) const;
  HWND BarButton(const std::string& caption) const;
  // Presses a button without waiting for its handler.
  static void Press(HWND button);
  // The player's GUI thread answers within ms.
  bool Answers(DWORD ms) const;
  // The windows of hosted savers shown for the player window's panel.
  std::vector<HWND> Previews() const;
  // Waits for a preview whose program is saver; nullptr when none comes within ms.
  HWND WaitForPreviewOf(const std::string& saver, DWORD ms) const;
  RECT PlayerClient() const;

private:
  std::string FFolder;
  winetest::TestProcess FProcess;
};

} // namespace mirandel_test
