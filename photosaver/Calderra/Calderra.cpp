// The Calderra build of the photo saver (English texts, landscapes): its key, caption,
// texts and links, handed to the program as values.
#include "Application.h"
#include "PhotoSaverProgram.h"
#include "CalderraBuild.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  winui::Application().Texts = &winui::EnglishTexts;
  return photosaver::PhotoSaverMain(CalderraData::Build);
}
