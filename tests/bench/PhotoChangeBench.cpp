// One photo change of the photo saver, run back to back at 1024 x 768: the photo
// resource read, the photo written unchanged, its size read from the JPEG header, the
// page built and written. Prints the median time per change and what the temporary
// folder and the process's memory hold before and after; passes nothing.
// Goal: under 2 ms per change, and no growth of either over 1,000 changes.
#include "PageFile.h"
#include "PhotoImage.h"
#include "PlayOrder.h"
#include "RandomSource.h"
#include "SlidePages.h"
#include "TempName.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace photosaver;

namespace {

constexpr int kWidth = 1024, kHeight = 768, kChanges = 1000;

std::string TempFolder() {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, folder);
  return folder;
}

std::string TempName(const std::string& ext) {
  char name[MAX_PATH + 1] = {};
  if (!GetTempFileNameA(TempFolder().c_str(), "inst", 0, name)) return {};
  DeleteFileA(name);
  return SwapExtension(name, ext);
}

int FilesInTempFolder() {
  int n = 0;
  WIN32_FIND_DATAA fd;
  HANDLE find = FindFirstFileA((TempFolder() + "*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return 0;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++n;
  } while (FindNextFileA(find, &fd));
  FindClose(find);
  return n;
}

// Committed private memory and working set, in KiB.
struct TMemory {
  double Committed, WorkingSet;
};
TMemory Memory() {
  PROCESS_MEMORY_COUNTERS pmc{};
  pmc.cb = sizeof(pmc);
  GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
  return {pmc.PagefileUsage / 1024.0, pmc.WorkingSetSize / 1024.0};
}

} // namespace

int main() {
  const std::string jpegFile = TempName("jpg");
  const std::string htmlFile = TempName("htm");
  TPhotoImage image;
  TRunTimeRandom& random = RunTimeRandom();
  random.Randomize();
  std::vector<int> order = FirstPlayOrder();

  auto change = [&](int i) {
    if (i % kPhotoCount == 0) ShuffleItems(order, random);
    image.LoadFromResource(kFirstPhotoResource + order[static_cast<std::size_t>(i % kPhotoCount)]);
    image.SaveToFile(jpegFile);
    const std::string size = SizeAttribute(kWidth, kHeight, image.Width(), image.Height());
    WriteFileBytes(htmlFile, SlidePage(PageExitMeta(kEffectRandom, random), kWidth, kHeight, jpegFile, size));
  };

  std::vector<double> ms;
  ms.reserve(kChanges);
  for (int i = 0; i < 24; ++i) change(i); // warm-up: the files exist, the caches are filled
  const int filesBefore = FilesInTempFolder();
  const TMemory memoryBefore = Memory();

  for (int i = 0; i < kChanges; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    change(i);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  const int filesAfter = FilesInTempFolder();
  const TMemory memoryAfter = Memory();
  DeleteFileA(jpegFile.c_str());
  DeleteFileA(htmlFile.c_str());

  std::sort(ms.begin(), ms.end());
  std::printf("photo change at %d x %d, %d changes\n", kWidth, kHeight, kChanges);
  std::printf("  median %.3f ms, 90th percentile %.3f ms, slowest %.3f ms (goal: median under 2 ms)\n",
              ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
  std::printf("  temporary folder: %d files before, %d after (goal: no growth)\n", filesBefore, filesAfter);
  std::printf("  committed memory: %.0f KiB before, %.0f KiB after; working set %.0f KiB before, %.0f KiB after"
              " (goal: no growth)\n",
              memoryBefore.Committed, memoryAfter.Committed, memoryBefore.WorkingSet, memoryAfter.WorkingSet);
  return 0;
}
