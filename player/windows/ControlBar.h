#pragma once
// The control bar, the player's main window: the change interval, the player window's
// size, the Playlist... and About... buttons, the logo with its nudge buttons. It holds
// the state the other windows share (the current saver, the desktop mode, the docking
// state of a move of the bar), restores the settings when first shown and saves them
// when it closes.
#include "Button.h"
#include "ComboBox.h"
#include "DialogForm.h"
#include "Docking.h"
#include "DropHandle.h"
#include "MessageCrackers.h"
#include "Image.h"

#include <functional>
#include <string>
#include <vector>

namespace player {

class ControlBar : public winui::TDialogForm {
public:
  ControlBar();
  ~ControlBar() override;

  // Shared state.
  std::string SaverFile;   // full path of the current saver; empty until one is chosen
  bool DesktopMode = false; // set once before the player window exists
  DockingState Docking;

  // The current saver's path as the bar shows it to the others; a change of the text
  // enables or disables the saver buttons of the playlist window.
  const std::string& CurrentSaverText() const { return FCurrentSaverText; }
  void SetCurrentSaverText(const std::string& text);

  winui::TImage Logo{*this};
  winui::TButton NudgeLeftButton{*this};
  winui::TButton NudgeUpButton{*this};
  winui::TButton NudgeDownButton{*this};
  winui::TButton NudgeRightButton{*this};
  winui::TComboBox IntervalCombo{*this};
  winui::TComboBox SizeCombo{*this};
  winui::TButton PlaylistButton{*this};
  winui::TButton AboutButton{*this};

  void OnIntervalChange();
  void OnSizeChange();
  // Item 0 of the size list: the client size at the last preview start.
  void ShowPreviewSize(int clientWidth, int clientHeight);

  // The start-up restore (shown once) and the settings save (at close).
  void OnShowRestore();
  void SaveConfig();

private:
  void OnCreateBar();
  void OnDestroyBar();
  void OnCloseBar(winui::TCloseAction& action);
  void OnLogoClick();
  void OnPlaylistClick();
  void OnAboutClick();
  void OnCurrentSaverChange();
  void NudgePlayer(int dx, int dy);
  // Snapping and docking: the bar snaps to the other two windows, then to the screen;
  // a drag of it takes along the windows that touch it when the drag starts.
  winui::TAfter OnPlaceChanging(WINDOWPOS& pos);
  winui::TAfter OnMoveStart();
  winui::TAfter OnMoved(POINT);
  winui::TAfter OnMoveEnd();
  winui::TAfter OnFilesDropped(winui::DropHandle& drop);

  std::string FCurrentSaverText = "label2";
  // Lines of the settings file last read (config.cfg, or the wallpaper playlist).
  std::vector<std::string> FReadLines;
};

extern ControlBar* controlBar;

} // namespace player
