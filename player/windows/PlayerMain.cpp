#include "PlayerMain.h"

#include "AboutBox.h"
#include "Application.h"
#include "ControlBar.h"
#include "PlayerArguments.h"
#include "PlayerCommands.h"
#include "PlayerWindow.h"
#include "PlaylistWindow.h"
#include "ProcessTermination.h"

namespace player {

int PlayerMain() {
  const std::string argument = FirstArgument();
  if (IsShutdownCommand(argument)) {
    TerminateProcessesByName(kPlayerExeName);
    return 0;
  }
  winui::TApplication& app = winui::Application();
  app.Title = kApplicationTitle;
  app.Initialize();
  app.ShowMainForm = false;
  app.CreateForm(controlBar);
  // The player window's creation reads the mode; it is final before that window exists.
  if (IsDesktopModeArgument(argument)) controlBar->DesktopMode = true;
  app.CreateForm(playerWindow);
  app.CreateForm(aboutBox);
  app.CreateForm(playlistWindow);
  controlBar->Show();
  app.Run();
  return 0;
}

} // namespace player
