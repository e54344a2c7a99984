// Brenlow, the line-drawing screen saver.
#include "LineSaverWindow.h"
#include "LinksDialog.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return framework::SaverMain({.RunSaver =
                                   [] {
                                     linesaver::TLineSaverWindow* window = nullptr;
                                     framework::RunSaverWindow(window);
                                   },
                               .RunConfig =
                                   [] {
                                     linesaver::TLinksDialog* dialog = nullptr;
                                     framework::RunConfigDialog(dialog);
                                   }});
}
