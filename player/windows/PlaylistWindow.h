#pragma once
// The playlist window: the list of savers that the player plays, the buttons that fill,
// empty, save and load it, the saver actions and the desktop-wallpaper group with its
// help text. Selecting an entry makes it the current saver; a timer moves the selection
// on after the chosen change interval.
#include "Button.h"
#include "DialogForm.h"
#include "DropHandle.h"
#include "FileDialogs.h"
#include "GroupBox.h"
#include "ListBox.h"
#include "Memo.h"
#include "Panel.h"
#include "PlaylistRules.h"
#include "RadioButton.h"
#include "Timer.h"

#include <string>

namespace player {

class PlaylistWindow : public winui::TDialogForm {
public:
  PlaylistWindow();
  ~PlaylistWindow() override;

  winui::TListBox SaverList{*this};
  winui::TPanel ButtonPanel{*this};
  winui::TGroupBox SaverGroup{ButtonPanel};
  winui::TButton ConfigureButton{SaverGroup};
  winui::TButton RunButton{SaverGroup};
  winui::TButton InstallButton{SaverGroup};
  winui::TGroupBox AddGroup{ButtonPanel};
  winui::TButton FileButton{AddGroup};
  winui::TButton DirButton{AddGroup};
  winui::TButton WinSysButton{AddGroup};
  winui::TGroupBox PlaylistGroup{ButtonPanel};
  winui::TButton NewButton{PlaylistGroup};
  winui::TButton SaveButton{PlaylistGroup};
  winui::TButton LoadButton{PlaylistGroup};
  winui::TGroupBox WallpaperGroup{ButtonPanel};
  winui::TRadioButton WholeWorkareaRadio{WallpaperGroup};
  winui::TRadioButton PlayerWindowRadio{WallpaperGroup};
  winui::TRadioButton ClientAreaRadio{WallpaperGroup};
  winui::TButton WallpaperRunButton{WallpaperGroup};
  winui::TButton WallpaperCloseButton{WallpaperGroup};
  winui::TButton AutostartButton{WallpaperGroup};
  winui::TButton WallpaperSaveButton{WallpaperGroup};
  winui::TMemo HelpText{WallpaperGroup};
  winui::TTimer ChangeTimer;
  winui::TOpenDialog OpenDialog;
  winui::TSaveDialog SaveDialog;

  // The current desktop-wallpaper playlist file; empty until one is added or saved.
  std::string WallpaperListFile;

  // The selected entry becomes the current saver; then the change timer's upkeep.
  void SelectAndPlay();
  // Appends the savers that path stands for; never selects, never plays.
  void AddFile(const std::string& path);
  void OnWinSysClick();
  // The entries as they stand (ANSI paths).
  const std::vector<std::string>& Entries() const { return FList.Entries; }
  int Selected() const { return SaverList.ItemIndex(); }
  void SetSelected(int index);

  void OnFileClick(const winui::TButton& sender);
  void OnDirClick();
  void OnNewClick();
  void OnSaveClick(const winui::TButton& sender);

  // The dropped-files handling that the three windows share: savers and the savers of
  // playlists appended in drop order; with PlaySavers each dropped saver is also
  // selected and played. A playlist that cannot be read ends the drop there with the
  // file error; the drop's owner releases it on every way out.
  enum class DropRole { AppendOnly, PlaySavers };
  void TakeDrop(const winui::DropHandle& drop, DropRole role);

private:
  void PlaceControls();
  void OnChangeTick();
  void OnListKeyDown(WORD& key);
  void OnListDrop(POINT client);
  void OnCreateWindow();
  void OnDestroyWindow();
  void OnShowWindow();
  void OnCloseWindow(winui::TCloseAction& action);
  void OnSizeChanged(UINT kind, SIZE client);
  winui::TAfter OnPlaceChanging(WINDOWPOS& pos); // snapping
  // Saver actions (SaverActions.cpp).
  void OnConfigureClick();
  void OnRunClick();
  void OnInstallClick();
  // The desktop-wallpaper buttons (PlaylistWallpaperButtons.cpp).
  void OnWallpaperRunClick();
  void OnWallpaperCloseClick();
  void OnAutostartClick();
  // The wallpaper list file, asked for through the wallpaper save when none is known yet;
  // false when the user cancelled.
  bool EnsureWallpaperListFile();
  winui::TAfter OnFilesDropped(winui::DropHandle& drop);

  // The list box mirrors FList: entries in ANSI, shown in the list as they stand.
  Playlist Model();
  void ShowList(const Playlist& list);
  void Append(const std::vector<std::string>& entries);

  Playlist FList;
};

// Existence test of a saver path: a file, not a folder (relative paths from the
// process's current folder).
bool FileExists(const std::string& path);
// The Windows folder as the system gives it; the System folder with a final "\".
std::string GetWindowsDir();
std::string GetSystemDir();

extern PlaylistWindow* playlistWindow;

} // namespace player
