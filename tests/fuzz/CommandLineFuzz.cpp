// The saver command line over any text: splitting, the integer syntax of handle texts,
// and the mapping to a run mode.
#include "SaverCommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace framework;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto params = SplitParams(line);
  for (const std::string& p : params)
    if (p.find('\0') != std::string::npos) std::abort(); // a parameter ends at the first NUL
  const TSaverCommand command = ParseSaverParams(params, [] { return 42; });
  // A handle text that is no integer leaves the mode unset.
  if (command.NoInteger && (command.Mode != smNone || command.Parent != 0)) std::abort();
  if (command.Mode > smSaver) std::abort();
  (void)StrToInt32(line);
  return 0;
}
