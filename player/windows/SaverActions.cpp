// The saver actions of the playlist window: Configure..., Run... and Install... act on
// the current saver; RunAndWait is Run...'s wait.
#include "SaverActions.h"

#include "Application.h"
#include "ControlBar.h"
#include "Handles.h"
#include "PlayerCommands.h"
#include "PlayerWindow.h"
#include "PlaylistWindow.h"

#include <shellapi.h>

namespace player {

namespace {
// The same start as the preview's: the saver's settings dialog runs beside the player.
constexpr DWORD kConfigureCreationFlags = CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS;
} // namespace

void RunAndWait(const std::string& commandLine) {
  std::string command = commandLine;
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                      &si, &pi))
    return;
  const winui::KernelHandle process(pi.hProcess);
  const winui::KernelHandle thread(pi.hThread);
  WaitForSingleObject(process.get(), INFINITE);
}

// No window handle goes with /c: the saver takes the foreground window as its owner.
// The preview goes on; the new settings show at its next start.
void PlaylistWindow::OnConfigureClick() {
  winui::Application().ProcessMessages();
  std::string command = ConfigureCommandLine(controlBar->SaverFile);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, kConfigureCreationFlags, nullptr, nullptr,
                     &si, &pi)) {
    const winui::KernelHandle process(pi.hProcess);
    const winui::KernelHandle thread(pi.hThread);
  }
}

// The player's windows stay frozen while the saver runs full screen: nothing here
// handles messages until it has ended.
void PlaylistWindow::OnRunClick() {
  playerWindow->StopHostedSaver();
  winui::Application().ProcessMessages();
  RunAndWait(FullScreenCommandLine(controlBar->SaverFile));
  // Two width changes that end where they began: each runs the player window's resize
  // restart, so the preview comes back 500 ms later, also after a failed start.
  playerWindow->SetClientSize(playerWindow->ClientWidth() - 1, playerWindow->ClientHeight());
  playerWindow->SetClientSize(playerWindow->ClientWidth() + 1, playerWindow->ClientHeight());
}

// The installer takes the rest of its line as the path, so the path goes unquoted.
void PlaylistWindow::OnInstallClick() {
  const std::string parameters = InstallerParameters(controlBar->CurrentSaverText());
  ShellExecuteA(winui::Application().Handle(), "open", kInstallerProgram, parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

} // namespace player
