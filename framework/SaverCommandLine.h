#pragma once
// The screen-saver command line as the savers read it: parameter splitting, the
// integer syntax of handle texts, and the mapping of switches to a run mode.
// Plain functions, so that the native tests drive them without a window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

enum TSaverMode : std::uint8_t {
  smNone = 0,     // no recognised switch: the settings dialog runs
  smConfig = 1,   // settings dialog
  smPassword = 2, // change the saver password
  smPreview = 3,  // preview inside ParentWindow
  smSaver = 4,    // full screen
};

// Splits a whole command line (program name first) the way the run-time does and
// returns the parameters after the program name.
std::vector<std::string> SplitParams(std::string_view commandLine);

// Int(T): optional blanks, one sign, decimal digits or "$"/"x"/"X"/"0x"/"0X" and hex
// digits; nothing after. Decimal must fit 32 bits; hex is a 32-bit pattern.
std::optional<std::int32_t> StrToInt32(std::string_view text);

struct TSaverCommand {
  TSaverMode Mode = smNone;
  std::int32_t Parent = 0;
  std::optional<std::string> NoInteger; // the handle text, when it is no integer
};

// foregroundWindow is asked only for "C" without a handle text.
TSaverCommand ParseSaverParams(const std::vector<std::string>& params,
                               const std::function<std::int32_t()>& foregroundWindow);

} // namespace framework
