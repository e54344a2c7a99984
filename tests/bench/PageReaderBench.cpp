// Reads start pages whose Page-Exit element holds thousands of parameters followed by a
// long run of blanks, at doubling sizes, and prints the time per page and per KiB: a
// reader linear in the text keeps the time per KiB flat.
#include "PageReader.h"
#include "SlidePages.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::string Page(std::size_t bytes) {
  std::string params;
  while (params.size() < bytes / 2) params += "Duration=3,";
  params += "transition=5,";
  params.append(bytes - params.size(), ' ');
  return StartPage("<meta http-equiv=Page-Exit content=\"revealTrans(" + params + ")\">");
}

} // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0); // each size as it is measured
  std::printf("%10s %12s %12s\n", "page KiB", "ms a page", "us per KiB");
  for (std::size_t kib = 64; kib <= 2048; kib *= 2) {
    const std::string page = Page(kib * 1024);
    int runs = 0;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> spent{};
    do {
      if (!ReadPage(page).Ok()) {
        std::printf("the page of %zu KiB did not read\n", kib);
        return 1;
      }
      ++runs;
      spent = std::chrono::steady_clock::now() - start;
    } while (spent.count() < 0.5 && runs < 1000);
    const double ms = spent.count() * 1000.0 / runs;
    std::printf("%10zu %12.3f %12.3f\n", kib, ms, ms * 1000.0 / static_cast<double>(kib));
  }
  return 0;
}
