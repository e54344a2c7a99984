// The photo saver program: the saver window for preview and full screen, the settings
// dialog for everything else.
#include "_Config.h"
#include "_Schoner.h"

void RunSaver() {
  RunSaverWindow(Schoner);
  FinishSaverRun();
}

void RunConfig() { RunConfigDialog(Config); }

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return SaverMain(); }
