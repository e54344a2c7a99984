#pragma once
// The checks of the shipped programs: each starts a program as a user does and decides
// by what the user sees (windows, their captions and sizes, the screen's colours, files,
// exit codes).
#include <string>
#include <vector>

namespace guestchecks {

struct Outcome {
  bool Passed = false;
  std::string Detail;
};

struct SaverBuild {
  const char* Program;
  const char* WindowClass;    // the saver window's class
  const char* DialogCaption;  // the caption of its /c window
  int PictureColours;         // a full screen of its picture shows at least this many colours
  bool Photos;                // a photo saver: its files in the temporary folder
};

const std::vector<SaverBuild>& Savers();

// Each takes the Windows path of the folder of the shipped programs.
Outcome FullScreen(const SaverBuild& saver, const std::string& programs);
Outcome Settings(const SaverBuild& saver, const std::string& programs);
Outcome Preview(const SaverBuild& saver, const std::string& programs);

// Mirandel's first start, its close and "shutdown": one outcome per step, named.
std::vector<std::pair<std::string, Outcome>> PlayerFirstStart(const std::string& programs);

} // namespace guestchecks
