/*
 * Reads a page in the narrow HTML form the saver's own viewer can show. Tokenize first cuts the
 * text into elements and allows only blanks between them. ReadPage then walks the elements in a
 * fixed order: html, head, an optional Page-Exit meta element, /head and body. These are followed
 * either by the photo page's table, row, cell, div and image, or directly by the end of the start
 * page. Names and values are views into the text; only the image source is copied out. Each
 * failure sets one TPageError, which PageErrorText turns into a sentence.
 */
#include "PageReader.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

namespace photosaver {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Folds only ASCII letters; other bytes compare as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

struct TAttribute {
  std::string_view Name, Value;
};

struct TElement {
  std::string_view Name;
  bool Closing = false;
  std::vector<TAttribute> Attributes;

  // The first attribute whose name matches, regardless of case, wins, and later duplicates are
  // ignored. An attribute written without "=" is found with an empty value.
  std::optional<std::string_view> Attribute(std::string_view name) const {
    for (const auto& a : Attributes)
      if (SameText(a.Name, name)) return a.Value;
    return std::nullopt;
  }
};

// Splits the text into elements. Only blanks may stand between them.
TPageError Tokenize(std::string_view text, std::vector<TElement>& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipSpace = [&] { while (i < n && IsSpace(text[i])) ++i; };
  auto isNameChar = [&](char c) { return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<'; };
  while (true) {
    skipSpace();
    if (i >= n) return TPageError::None;
    // Any text outside an element, such as a page title, ends the read here.
    if (text[i] != '<') return TPageError::UnexpectedElement;
    ++i;
    TElement e;
    if (i < n && text[i] == '/') { e.Closing = true; ++i; }
    const std::size_t nameStart = i;
    while (i < n && isNameChar(text[i])) ++i;
    if (i >= n) return TPageError::Truncated;
    e.Name = text.substr(nameStart, i - nameStart);
    // Catches "<>", "</>" and "< p>", whose name would be empty.
    if (e.Name.empty()) return TPageError::UnexpectedElement;
    while (true) {
      skipSpace();
      if (i >= n) return TPageError::Truncated;
      if (text[i] == '>') { ++i; break; }
      if (text[i] == '/') { ++i; continue; } // a self-closing slash changes nothing here
      const std::size_t attrStart = i;
      while (i < n && isNameChar(text[i])) ++i;
      if (i >= n) return TPageError::Truncated;
      TAttribute a{text.substr(attrStart, i - attrStart), {}};
      if (a.Name.empty()) return TPageError::UnexpectedElement; // a stray "=" or "<"
      skipSpace();
      if (i < n && text[i] == '=') {
        ++i;
        skipSpace();
        if (i >= n) return TPageError::Truncated;
        // A quoted value ends at the next matching quote. There is no escaping, and the other kind
        // of quote may appear inside.
        if (text[i] == '"' || text[i] == '\'') {
          const char quote = text[i++];
          const std::size_t valueStart = i;
          while (i < n && text[i] != quote) ++i;
          if (i >= n) return TPageError::Truncated;
          a.Value = text.substr(valueStart, i - valueStart);
          ++i;
        } else {
          const std::size_t valueStart = i;
          while (i < n && !IsSpace(text[i]) && text[i] != '>') ++i;
          if (i >= n) return TPageError::Truncated;
          a.Value = text.substr(valueStart, i - valueStart);
        }
      }
      e.Attributes.push_back(a);
    }
    out.push_back(std::move(e));
  }
}

// Accepts only a whole positive number up to kMaxPageSide, with blanks around it. " 640 " gives
// 640, while "0", "-5", "+5", "640px" and "50%" give nothing.
std::optional<int> ParsePixels(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  const std::string_view s = Trim(*text);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || s.front() == '-') return std::nullopt;
  if (value < 1 || value > kMaxPageSide) return std::nullopt;
  return value;
}

// Unlike ParsePixels, this allows one leading plus sign and negative numbers: "+23" gives 23 and
// "-1" gives -1. A number too large for int gives nothing.
std::optional<int> ParseInteger(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

// A plain decimal number of seconds: digits with at most one point.
std::optional<double> ParseSeconds(std::string_view s) {
  s = Trim(s);
  // Rejects more than 16 characters before converting. "2.5", ".5" and "5." pass, while "1.2.3",
  // "." and "1e3" do not.
  if (s.empty() || s.size() > 16) return std::nullopt;
  int points = 0, digits = 0;
  for (char c : s) {
    if (c == '.') ++points;
    else if (c >= '0' && c <= '9') ++digits;
    else return std::nullopt;
  }
  if (points > 1 || digits == 0) return std::nullopt;
  // strtod needs a terminated string, which a view does not provide.
  const std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}

// "revealTrans(Duration=3,transition=23)" or "blendTrans(Duration=3)".
std::optional<TPageExit> ParseExitFilter(std::string_view content) {
  content = Trim(content);
  // Trace for "revealTrans(Duration=3,transition=23)": the '(' at index 11 splits off the name,
  // and the parameters between the brackets are cut at each comma, so Duration becomes 3.0 and
  // transition 23.
  const std::size_t open = content.find('(');
  if (open == std::string_view::npos || content.back() != ')') return std::nullopt;
  TPageExit exit;
  const std::string_view name = Trim(content.substr(0, open));
  if (SameText(name, "revealTrans")) exit.Filter = TPageExitFilter::Reveal;
  else if (SameText(name, "blendTrans")) exit.Filter = TPageExitFilter::Blend;
  else return std::nullopt;
  std::string_view params = content.substr(open + 1, content.size() - open - 2);
  bool haveDuration = false, haveTransition = false;
  // An empty list, or an empty tail after a final comma, ends the loop. An empty item between two
  // commas has no "=" and fails. A repeated key overwrites the earlier value.
  while (!Trim(params).empty()) {
    const std::size_t comma = params.find(',');
    const std::string_view item = params.substr(0, comma);
    params = comma == std::string_view::npos ? std::string_view{} : params.substr(comma + 1);
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(item.substr(0, eq));
    const std::string_view value = item.substr(eq + 1);
    if (SameText(key, "Duration")) {
      const auto seconds = ParseSeconds(value);
      if (!seconds) return std::nullopt;
      exit.Duration = *seconds;
      haveDuration = true;
    } else if (SameText(key, "transition") && exit.Filter == TPageExitFilter::Reveal) {
      const auto number = ParseInteger(value);
      if (!number) return std::nullopt;
      exit.Transition = *number;
      haveTransition = true;
    } else {
      return std::nullopt;
    }
  }
  // revealTrans needs both keys; blendTrans needs only Duration.
  if (!haveDuration || (exit.Filter == TPageExitFilter::Reveal && !haveTransition)) return std::nullopt;
  return exit;
}

// The element sequences of the two pages; the meta element of the head is read apart.
constexpr std::array<std::string_view, 12> kSlideBody = {
    "table", "tr", "td", "div", "img", "/div", "/td", "/tr", "/table", "/body", "/html", ""};
constexpr std::array<std::string_view, 3> kStartBody = {"/body", "/html", ""};

// A leading '/' in the tag asks for a closing element with the rest as its name, so "/td" matches
// </td> but not <td>.
bool Is(const TElement& e, std::string_view tag) {
  const bool closing = !tag.empty() && tag.front() == '/';
  return e.Closing == closing && SameText(e.Name, closing ? tag.substr(1) : tag);
}

} // namespace

TPageReadResult ReadPage(std::string_view text) {
  TPageReadResult result;
  // Every failure clears Page, so no partly filled content leaves with an error.
  auto fail = [&](TPageError error) {
    result.Error = error;
    result.Page = {};
    return result;
  };
  // A text of blanks only is Empty rather than Truncated.
  if (Trim(text).empty()) return fail(TPageError::Empty);
  std::vector<TElement> elements;
  const TPageError tokenError = Tokenize(text, elements);
  // A text cut inside its first element is as truncated as one cut later.
  if (tokenError != TPageError::None) return fail(tokenError);

  std::size_t k = 0;
  auto expect = [&](std::string_view tag) -> std::optional<TPageError> {
    if (k >= elements.size()) return TPageError::Truncated;
    if (!Is(elements[k], tag)) return TPageError::UnexpectedElement;
    ++k;
    return std::nullopt;
  };
  for (std::string_view tag : {"html", "head"})
    if (auto e = expect(tag)) return fail(*e);
  // At most one meta element is read; a second one fails as an unexpected element where /head is
  // expected.
  if (k < elements.size() && Is(elements[k], "meta")) {
    const auto equiv = elements[k].Attribute("http-equiv");
    const auto content = elements[k].Attribute("content");
    if (!equiv || !SameText(Trim(*equiv), "Page-Exit") || !content) return fail(TPageError::BadMeta);
    const auto exit = ParseExitFilter(*content);
    if (!exit) return fail(TPageError::BadMeta);
    result.Page.Exit = *exit;
    ++k;
  }
  for (std::string_view tag : {"/head", "body"})
    if (auto e = expect(tag)) return fail(*e);
  // The body needs at least one more element before the page kind can be decided.
  if (k >= elements.size()) return fail(TPageError::Truncated);

  TPageContent& page = result.Page;
  if (Is(elements[k], "table")) {
    for (std::string_view tag : kSlideBody) {
      if (tag.empty()) break;
      if (auto e = expect(tag)) return fail(*e);
    }
    // After the 11 tags, k points just past /html, so table, td and img lie 11, 9 and 7 elements
    // back.
    const TElement& table = elements[k - 11];
    const TElement& cell = elements[k - 9];
    const TElement& image = elements[k - 7];
    const auto tw = ParsePixels(table.Attribute("width")), th = ParsePixels(table.Attribute("height"));
    const auto cw = ParsePixels(cell.Attribute("width")), ch = ParsePixels(cell.Attribute("height"));
    if (!tw || !th || !cw || !ch) return fail(TPageError::BadSize);
    const auto src = image.Attribute("src");
    if (!src || Trim(*src).empty()) return fail(TPageError::MissingImage);
    const auto width = image.Attribute("width"), height = image.Attribute("height");
    const bool fullWidth = width && Trim(*width) == "100%";
    const bool fullHeight = height && Trim(*height) == "100%";
    // Exactly one of width and height must be "100%" and the other must be absent. width="100%"
    // alone gives FullWidth, while both at 100%, neither, or width="100%" with height="80" all
    // fail.
    if (fullWidth == fullHeight || (width && !fullWidth) || (height && !fullHeight))
      return fail(TPageError::BadSizeAttribute);
    page.HasPhoto = true;
    page.TableWidth = *tw;
    page.TableHeight = *th;
    page.CellWidth = *cw;
    page.CellHeight = *ch;
    page.ImageSource = std::string(*src);
    page.Fit = fullWidth ? TPhotoFit::FullWidth : TPhotoFit::FullHeight;
  } else {
    // The start page's body holds nothing: </body></html> must follow at once.
    for (std::string_view tag : kStartBody) {
      if (tag.empty()) break;
      if (auto e = expect(tag)) return fail(*e);
    }
  }
  // Elements after /html fail the read.
  if (k != elements.size()) return fail(TPageError::UnexpectedElement);
  return result;
}

// Gives one fixed English sentence per error, plus a fallback for values outside the enumeration.
const char* PageErrorText(TPageError error) {
  switch (error) {
  case TPageError::None: return "page read";
  case TPageError::Empty: return "the page is empty";
  case TPageError::Truncated: return "the page ends too early";
  case TPageError::UnexpectedElement: return "the page holds an element that the viewer does not show";
  case TPageError::BadMeta: return "the Page-Exit element names no known transition";
  case TPageError::BadSize: return "a table or cell size is no positive number of pixels";
  case TPageError::MissingImage: return "the photo page has no image source";
  case TPageError::BadSizeAttribute: return "the image needs width=\"100%\" or height=\"100%\"";
  }
  return "unknown page error";
}

} // namespace photosaver
