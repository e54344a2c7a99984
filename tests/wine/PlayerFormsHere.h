#pragma once
// The player's four forms made in the test's own process, in the program's order. The
// bar stays hidden: its first showing restores the settings of the program folder.
#include "AboutBox.h"
#include "Application.h"
#include "ControlBar.h"
#include "PlayerWindow.h"
#include "PlaylistWindow.h"

namespace mirandel_test {

inline void CreatePlayerFormsHere() {
  winui::TApplication& app = winui::Application();
  app.Initialize();
  app.ShowMainForm = false;
  app.CreateForm(player::controlBar);
  app.CreateForm(player::playerWindow);
  app.CreateForm(player::aboutBox);
  app.CreateForm(player::playlistWindow);
}

} // namespace mirandel_test
