// Brenlow, the line-drawing screen saver.
#include "_Config.h"
#include "_qmSchoner.h"

void RunSaver() { RunSaverWindow(frmSchoner); }
void RunConfig() { RunConfigDialog(frmConfig); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return SaverMain(); }
