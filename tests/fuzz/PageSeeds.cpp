// Writes the pages that the saver's own page builder makes, one file each, into the
// directory named on the command line: the seeds of the page reader's fuzz target.
#include "SlidePages.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: PageSeeds <directory>\n");
    return 2;
  }
  const std::string dir = argv[1];
  int n = 0;
  auto write = [&](const std::string& page) {
    std::ofstream(dir + "/page" + std::to_string(n++) + ".htm", std::ios::binary) << page;
  };
  TRunTimeRandom random;
  random.SetSeed(1);
  struct Size {
    int w, h;
  };
  const Size windows[] = {{1024, 768}, {1280, 1024}, {152, 112}, {1920, 1080}};
  const Size photos[] = {{1024, 768}, {16, 13}, {1024, 293}};
  for (int effect = 0; effect <= kEffectRandom; ++effect) {
    const std::string meta = PageExitMeta(effect, random);
    write(StartPage(meta));
    const Size window = windows[effect % std::size(windows)], photo = photos[effect % std::size(photos)];
    write(SlidePage(meta, window.w, window.h, "C:\\Users\\me\\AppData\\Local\\Temp\\ins" + std::to_string(effect) + ".jpg",
                    SizeAttribute(window.w, window.h, photo.w, photo.h)));
  }
  return 0;
}
