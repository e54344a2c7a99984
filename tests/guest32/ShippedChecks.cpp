// ShippedChecks <folder of the programs> [<check>...]: runs the checks of the shipped
// programs (all of them when none is named) and prints a PASS or FAIL line for each;
// the exit code is the number of failed checks. Checks: <program> /s, <program> /c,
// <program> /p for each saver, and "Mirandel.exe" for the player's first start.
#include "Checks.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace guestchecks;

namespace {

struct Check {
  std::string Name;
  std::function<std::vector<std::pair<std::string, Outcome>>(const std::string&)> Run;
};

std::vector<Check> AllChecks() {
  std::vector<Check> checks;
  using Single = Outcome (*)(const SaverBuild&, const std::string&);
  for (const auto& [mode, run] : std::vector<std::pair<std::string, Single>>{{"/s", FullScreen}, {"/c", Settings}, {"/p", Preview}})
    for (const SaverBuild& s : Savers())
      checks.push_back({std::string(s.Program) + " " + mode, [&s, run = run](const std::string& programs) {
                          return std::vector<std::pair<std::string, Outcome>>{{"", run(s, programs)}};
                        }});
  checks.push_back({"Mirandel.exe", PlayerFirstStart});
  return checks;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: ShippedChecks <folder of the programs> [<check>...]\n", stderr);
    return 100;
  }
  const std::string programs = argv[1];
  const std::vector<std::string> wanted(argv + 2, argv + argc);
  int failed = 0, passed = 0, run = 0;
  for (const Check& check : AllChecks()) {
    bool chosen = wanted.empty();
    for (const auto& w : wanted) chosen = chosen || w == check.Name;
    if (!chosen) continue;
    ++run;
    for (const auto& [step, outcome] : check.Run(programs)) {
      ++(outcome.Passed ? passed : failed);
      std::printf("%s %s%s%s: %s\n", outcome.Passed ? "PASS" : "FAIL", check.Name.c_str(), step.empty() ? "" : ", ",
                  step.c_str(), outcome.Detail.c_str());
      std::fflush(stdout);
    }
  }
  if (run == 0) {
    std::fputs("no such check\n", stderr);
    return 100;
  }
  std::printf("shipped programs: %d passed, %d failed\n", passed, failed);
  return failed;
}
