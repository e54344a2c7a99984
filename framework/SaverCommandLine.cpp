/*
 * Turns the process command line into a run mode and a parent handle. SplitParams breaks the line
 * into parameters, StrToInt32 reads handle texts, and ParseSaverParams maps the first parameter's
 * switch to a TSaverCommand. No parameters give the settings dialog. A handle text that is no
 * integer is returned in NoInteger, and no mode is set.
 */
#include "SaverCommandLine.h"

namespace framework {

namespace {

bool IsSeparator(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Every control character and the space are separators; the zero byte is left out because it
  // ends the line.
  return u >= 1 && u <= 32;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

} // namespace

std::vector<std::string> SplitParams(std::string_view line) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = line.size();
  for (;;) {
    // Separators, and pairs of quotes where a parameter would begin, are skipped.
    for (;;) {
      while (i < n && line[i] != '\0' && IsSeparator(line[i])) ++i;
      // An empty pair of quotes where a parameter would begin gives no parameter, so prog "" x
      // yields only prog and x before the name is dropped.
      if (i + 1 < n && line[i] == '"' && line[i + 1] == '"') i += 2;
      else break;
    }
    if (i >= n || line[i] == '\0') break;
    std::string item;
    while (i < n && line[i] != '\0' && !IsSeparator(line[i])) {
      // Quotes only group text and keep separators inside: a"b c"d becomes the one parameter ab
      // cd, and an unclosed quote runs to the end.
      if (line[i] == '"') {
        ++i;
        while (i < n && line[i] != '\0' && line[i] != '"') item += line[i++];
        if (i < n && line[i] == '"') ++i;
      } else {
        item += line[i++];
      }
    }
    items.push_back(std::move(item));
  }
  if (!items.empty()) items.erase(items.begin()); // the program name
  return items;
}

std::optional<std::int32_t> StrToInt32(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';

  std::size_t hexStart = std::string_view::npos;
  if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) hexStart = i + 1;
  else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) hexStart = i + 2;

  if (hexStart != std::string_view::npos) {
    // "$" or "0x" with no digits after it is rejected instead of reading as zero.
    if (hexStart >= t.size()) return std::nullopt;
    std::uint64_t v = 0;
    for (std::size_t k = hexStart; k < t.size(); ++k) {
      const int d = HexDigit(t[k]);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<unsigned>(d);
      if (v > 0xFFFFFFFFull) return std::nullopt; // more than eight significant digits
    }
    auto pattern = static_cast<std::uint32_t>(v);
    // Negating the unsigned pattern wraps modulo 2^32, so "-$1" gives 0xFFFFFFFF, which reads back
    // as -1.
    if (negative) pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
  }

  if (i >= t.size()) return std::nullopt;
  std::int64_t v = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
    v = v * 10 + (t[k] - '0');
    // 2147483648 is let through so that "-2147483648" can be read; the check after negation
    // rejects it when there is no minus.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

TSaverCommand ParseSaverParams(const std::vector<std::string>& params,
                               const std::function<std::int32_t()>& foregroundWindow) {
  TSaverCommand r;
  if (params.empty()) {
    r.Mode = smConfig;
    return r;
  }
  std::string s = UpperAscii(params[0]);
  // A first parameter that is itself an integer is taken as a preview's parent handle, before any
  // switch is looked at.
  if (auto n = StrToInt32(s)) {
    r.Mode = smPreview;
    r.Parent = *n;
    return r;
  }
  std::size_t lead = 0;
  while (lead < s.size() && (s[lead] == ' ' || s[lead] == '/' || s[lead] == '-')) ++lead;
  s.erase(0, lead);
  if (s.empty()) return r; // nothing but blanks, slashes and hyphens: smNone

  std::string handleText;
  // A handle joined by a colon, as in "/P:1234", comes from the switch itself; otherwise the
  // second parameter serves as the handle text.
  if (s.size() >= 2 && s[1] == ':') handleText = s.substr(2);
  else if (params.size() > 1) handleText = params[1];

  auto handle = [&](TSaverMode mode) {
    if (auto n = StrToInt32(handleText)) {
      r.Mode = mode;
      r.Parent = *n;
    } else {
      r.NoInteger = handleText;
    }
  };
  switch (s[0]) {
  case 'A': handle(smPassword); break;
  case 'C':
    if (handleText.empty()) {
      r.Mode = smConfig;
      r.Parent = foregroundWindow ? foregroundWindow() : 0;
    } else {
      handle(smConfig);
    }
    break;
  case 'L':
  case 'P': handle(smPreview); break;
  case 'S': r.Mode = smSaver; break;
  default: break;
  }
  return r;
}

} // namespace framework
