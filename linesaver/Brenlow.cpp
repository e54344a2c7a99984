// Brenlow, the line-drawing screen saver.
#include "Application.h"
#include "LineSaverWindow.h"
#include "LinksDialog.h"

// The English texts are set before SaverMain, so that even start-up error reports use them.
// Preview and full screen run the line-saver window; every other mode runs the links dialog.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  winui::Application().Texts = &winui::EnglishTexts;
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
