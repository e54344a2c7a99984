#pragma once
// The system's open and save dialogs. The filter is written as pairs of text and
// masks separated by "|"; the first pair is chosen at the start. A dialog that ends
// with a choice leaves the process's current folder where the user chose.
#include <windows.h>

#include <string>
#include <vector>

namespace winui {

struct TFileDialogOptions {
  bool HideReadOnly = false;
  bool PathMustExist = false;
  bool FileMustExist = false;
  bool AllowMultiSelect = false;
  bool OverwritePrompt = false;
};

class TOpenDialog {
public:
  std::string Filter;
  std::string DefaultExt; // with or without its leading dot
  TFileDialogOptions Options;
  // False when cancelled; the chosen files, full paths, in the dialog's order.
  bool Execute(HWND owner = nullptr);
  const std::vector<std::string>& Files() const { return FFiles; }
  std::string FileName; // the first chosen file; also where the dialog starts

private:
  std::vector<std::string> FFiles;
};

class TSaveDialog {
public:
  std::string Filter;
  std::string DefaultExt;
  TFileDialogOptions Options;
  std::string FileName; // where the dialog starts, then the chosen file
  bool Execute(HWND owner = nullptr);
};

} // namespace winui
