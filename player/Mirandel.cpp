// Mirandel, the saver player.
#include "PlayerMain.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return player::PlayerMain(); }
