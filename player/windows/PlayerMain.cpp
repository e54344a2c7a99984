#include "PlayerMain.h"

#include "AboutBox.h"
#include "Application.h"
#include "ControlBar.h"
#include "PlayerArguments.h"
#include "PlayerCommands.h"
#include "PlayerWindow.h"
#include "PlaylistWindow.h"
#include "ProcessTermination.h"

#include <exception>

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
  // A form whose window cannot be made ends the start-up with the class library's report.
  try {
    app.CreateForm(controlBar);
    // The player window's creation reads the mode; it is final before that window exists.
    if (IsDesktopModeArgument(argument)) controlBar->DesktopMode = true;
    app.CreateForm(playerWindow);
    app.CreateForm(aboutBox);
    app.CreateForm(playlistWindow);
  } catch (const std::exception& e) {
    app.ShowException(e);
    return 1;
  }
  controlBar->Show();
  app.Run();
  return 0;
}

} // namespace player
