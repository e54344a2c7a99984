#pragma once
// Writing the saver's temporary files: the bytes exactly as given (no line break, no
// byte-order mark), the file created or emptied first. A file that cannot be written
// raises the class library's error.
#include <span>
#include <string>

void WriteFileBytes(const std::string& path, std::span<const char> bytes);

// Memo1 of the saver window: the carrier of each page's text to its file.
class TPageMemo {
public:
  void SetText(std::string text) { FText = std::move(text); }
  const std::string& Text() const { return FText; }
  void SaveToFile(const std::string& path) const { WriteFileBytes(path, FText); }

private:
  std::string FText;
};
