// Mirandel, the saver player.
#include "Application.h"
#include "PlayerMain.h"

#include <windows.h>

// English interface texts are set before PlayerMain, whose result becomes the exit code.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  winui::Application().Texts = &winui::EnglishTexts;
  return player::PlayerMain();
}
