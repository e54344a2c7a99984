/*
 * Starts the photo saver from one build's data by giving the framework two routines: one that runs
 * the saver window and one that runs the settings dialog.
 */
#include "PhotoSaverProgram.h"

#include "PhotoSaverWindow.h"
#include "SettingsDialog.h"

namespace photosaver {

int PhotoSaverMain(const TBuildData& build) {
  return framework::SaverMain({.RunSaver =
                                   [&] {
                                     TPhotoSaverWindow* window = nullptr;
                                     framework::RunSaverWindow(window, build.ProductKey);
                                     // FinishRun is called only when the run has left a window in
                                     // the pointer, which starts out null.
                                     if (window) window->FinishRun();
                                   },
                               .RunConfig =
                                   [&] {
                                     TSettingsDialog* dialog = nullptr;
                                     framework::RunConfigDialog(dialog, build);
                                   }});
}

} // namespace photosaver
