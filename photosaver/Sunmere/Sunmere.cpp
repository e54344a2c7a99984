// The Sunmere build of the photo saver (German texts and artwork): its key, caption,
// texts and links, handed to the program as values.
#include "Application.h"
#include "PhotoSaverProgram.h"
#include "SunmereBuild.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  winui::Application().Texts = &winui::GermanTexts;
  return photosaver::PhotoSaverMain(SunmereData::Build);
}
