#pragma once
// The texts of the class library's errors, one table per language. A program hands
// its language's table to the application object once, at start-up, before anything
// can fail; one that chooses none gets German. Each "%s" takes the error's subject (a
// path, a value's name, a resource, a text).
#include <string>
#include <string_view>

namespace winui {

struct TClassLibTexts {
  const char* FileOpenError;     // %s: the file's path
  const char* FileCreateError;   // %s: the file's path
  const char* FileWriteError;    // %s: the file's path
  const char* RegGetDataFailed;  // %s: the value's name
  const char* RegSetDataFailed;  // %s: the value's name
  const char* InvalidRegType;    // %s: the value's name
  const char* ResourceNotFound;  // %s: the resource's name or number
  const char* JpegResourceError; // %s: the resource's number
  const char* JpegUnreadable;
  const char* InvalidBitmap;
  const char* WindowClassError;  // %s: the window class's name
  const char* WindowCreateError; // %s: the window class's name
  const char* InvalidInteger;    // %s: the text that is no integer
  const char* ErrorCaption;      // the caption of an error report at start-up
};

extern const TClassLibTexts EnglishTexts;
extern const TClassLibTexts GermanTexts;

// The text with its first "%s" replaced by the subject; a text without one stays as it is.
std::string FormatText(const char* text, std::string_view subject);

} // namespace winui
