#pragma once
// The photo saver program, run with a build's data: the saver window for preview and
// full screen, the settings dialog for everything else.
#include "BuildData.h"

namespace photosaver {

// The program's main routine; returns the process exit code.
int PhotoSaverMain(const TBuildData& build);

} // namespace photosaver
