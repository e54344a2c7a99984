/*
 * Builds and runs the control bar. The constructor lays out the logo, four hidden nudge buttons,
 * the interval and size lists and two buttons, and routes form events and window messages to the
 * members below. On first show, OnShowRestore reads the settings file in the program's folder,
 * places the three windows one value at a time, restores interval, saver, playlist and placement,
 * lets a desktop-mode wallpaper playlist override them, and starts playback. During a drag of the
 * bar, OnMoveStart records the docking, OnMoved carries the docked windows and OnMoveEnd clears
 * it. Closing saves the settings outside desktop mode and stops the hosted saver.
 */
#include "ControlBar.h"

#include "AboutBox.h"
#include "Application.h"
#include "ControlBarChoices.h"
#include "LineListFile.h"
#include "PlayerArguments.h"
#include "PlayerSettings.h"
#include "PlayerWindow.h"
#include "PlaylistFiles.h"
#include "PlaylistRules.h"
#include "PlaylistWindow.h"
#include "Resource.h"
#include "Text.h"
#include "WindowPlaces.h"
#include "../data/Addresses.h"

#include <shellapi.h>

namespace player {

ControlBar* controlBar = nullptr;

namespace {
constexpr int kClientWidth = 476;
constexpr int kClientHeight = 44;
constexpr const wchar_t* kLogoPicture = L"LOGO";

// The program's folder with its final separator.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  // With no separator, find_last_of gives npos and npos + 1 wraps to 0, so the folder is empty;
  // "C:\Apps\player.exe" gives "C:\Apps\".
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// The client width, then the client height, as two changes.
void SetClientWidthThenHeight(winui::TForm& form, int width, int height) {
  // The height call reads back whatever client width the first change left.
  form.SetClientSize(width, form.ClientHeight());
  form.SetClientSize(form.ClientWidth(), height);
}

// Item i of the interval list is choice i of kIntervalChoices, in table order.
std::vector<std::string> IntervalTexts() {
  std::vector<std::string> texts;
  for (const auto& choice : kIntervalChoices) texts.emplace_back(choice.Text);
  return texts;
}

// Item 0 is a placeholder that ShowPreviewSize overwrites, so size choice i is item i + 1; hence
// the drop-down count of size + 1 below.
std::vector<std::string> SizeTexts() {
  std::vector<std::string> texts{kUnknownSizeText};
  for (const auto& choice : kSizeChoices) texts.emplace_back(choice.Text);
  return texts;
}
} // namespace

ControlBar::ControlBar() : TDialogForm("TfrmKRBOptions") {
  SetCaption("Orvanto's Mirandel");
  BorderStyle = winui::bsSingle; // fixed size
  BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = false};
  SetClientSize(kClientWidth, kClientHeight);
  OnCreate = [this] { OnCreateBar(); };
  OnDestroy = [this] { OnDestroyBar(); };
  OnClose = [this](winui::TCloseAction& action) { OnCloseBar(action); };
  OnShow = [this] { OnShowRestore(); };
  MessageMethod(winui::OnWindowPosChanging([this](WINDOWPOS& pos) { return OnPlaceChanging(pos); }));
  MessageMethod(winui::OnEnterSizeMove([this] { return OnMoveStart(); }));
  MessageMethod(winui::OnMove([this](POINT topLeft) { return OnMoved(topLeft); }));
  MessageMethod(winui::OnExitSizeMove([this] { return OnMoveEnd(); }));
  MessageMethod(winui::OnDropFiles([this](winui::DropHandle& drop) { return OnFilesDropped(drop); }));

  Logo.SetBounds(4, 6, 88, 31);
  Logo.AutoSize = true;
  Logo.Cursor = winui::crHandPoint;
  // A logo that fails to load with the class library's error is ignored; the bar is still built
  // without it.
  try {
    Logo.LoadPicture(winui::ResourceBytes(kLogoPicture));
  } catch (const winui::EClassLibError&) {
  }
  Logo.OnClick = [this] { OnLogoClick(); };

  struct Nudge {
    winui::TButton* Button;
    const char* Caption;
    int Left, Top, Width, Height;
    int Dx, Dy;
  };
  // Up and down share the middle column at half height. Each button moves the player window by one
  // step along one axis.
  const Nudge nudges[] = {
      {&NudgeLeftButton, "<", 4, 8, 28, 28, -kNudgeStep, 0},
      {&NudgeUpButton, "/\\", 34, 4, 28, 18, 0, -kNudgeStep},
      {&NudgeDownButton, "v", 34, 22, 28, 18, 0, kNudgeStep},
      {&NudgeRightButton, ">", 64, 8, 28, 28, kNudgeStep, 0},
  };
  for (const Nudge& n : nudges) {
    n.Button->SetCaption(n.Caption);
    n.Button->SetBounds(n.Left, n.Top, n.Width, n.Height);
    n.Button->SetVisible(false);
    n.Button->TabStop = false;
    // The steps are captured by value because the table is local and gone once the constructor
    // returns.
    n.Button->OnClick = [this, dx = n.Dx, dy = n.Dy] { NudgePlayer(dx, dy); };
  }

  IntervalCombo.SetBounds(98, 11, 134, 21);
  IntervalCombo.SetItems(IntervalTexts());
  IntervalCombo.DropDownCount = static_cast<int>(kIntervalChoices.size());
  IntervalCombo.OnChange = [this] { OnIntervalChange(); };
  SizeCombo.SetBounds(236, 11, 96, 21);
  SizeCombo.SetItems(SizeTexts());
  SizeCombo.DropDownCount = static_cast<int>(kSizeChoices.size()) + 1;
  SizeCombo.OnChange = [this] { OnSizeChange(); };
  PlaylistButton.SetCaption("Playlist...");
  PlaylistButton.SetBounds(336, 10, 66, 24);
  PlaylistButton.OnClick = [this] { OnPlaylistClick(); };
  AboutButton.SetCaption("About...");
  AboutButton.SetBounds(406, 10, 66, 24);
  AboutButton.OnClick = [this] { OnAboutClick(); };
}

// The forms are freed at the program's end, the last made first, while the windows of
// the others go on receiving messages (an activation, a change of place): from the start
// of its destruction no handler reaches this form through its reference.
ControlBar::~ControlBar() {
  if (controlBar == this) controlBar = nullptr;
}

void ControlBar::OnCreateBar() {
  // Dropped files reach OnFilesDropped.
  DragAcceptFiles(Handle(), TRUE);
  DesktopMode = false;
}

void ControlBar::OnDestroyBar() {
  // The guard limits the call to a window that still exists.
  if (HandleAllocated()) DragAcceptFiles(Handle(), FALSE);
}

void ControlBar::OnCloseBar(winui::TCloseAction&) {
  // Any error from saving or stopping is swallowed, so the close always goes on.
  try {
    if (!DesktopMode) SaveConfig();
    playerWindow->StopHostedSaver();
    winui::Application().ProcessMessages();
  } catch (...) {
  }
}

void ControlBar::SetCurrentSaverText(const std::string& text) {
  // An equal text returns early. Since the field starts as "label2", the first real text normally
  // triggers the button update.
  if (text == FCurrentSaverText) return;
  FCurrentSaverText = text;
  OnCurrentSaverChange();
}

void ControlBar::OnCurrentSaverChange() {
  // All three saver buttons follow one test of the shown path.
  const bool usable = SaverPathUsable(FCurrentSaverText);
  playlistWindow->ConfigureButton.SetEnabled(usable);
  playlistWindow->RunButton.SetEnabled(usable);
  playlistWindow->InstallButton.SetEnabled(usable);
}

void ControlBar::OnIntervalChange() {
  winui::TTimer& timer = playlistWindow->ChangeTimer;
  // The new interval comes from the chosen index and the current one; then the playlist selects
  // and plays anew.
  timer.SetInterval(IntervalAfterChoice(IntervalCombo.ItemIndex(), timer.Interval()));
  playlistWindow->SelectAndPlay();
}

void ControlBar::OnSizeChange() {
  // A choice with no size leaves the window alone. Otherwise width and height are two changes,
  // each one snapping.
  if (const auto size = SizeForChoice(SizeCombo.ItemIndex())) {
    playerWindow->SetClientSize(size->Width, playerWindow->ClientHeight());
    playerWindow->SetClientSize(playerWindow->ClientWidth(), size->Height);
  }
}

void ControlBar::ShowPreviewSize(int clientWidth, int clientHeight) {
  // Item 0 always exists because SizeTexts puts the placeholder there.
  std::vector<std::string> items = SizeCombo.Items();
  items[0] = SizeItemText({clientWidth, clientHeight});
  SizeCombo.SetItems(std::move(items));
  SizeCombo.SetItemIndex(0);
}

void ControlBar::OnLogoClick() {
  // The logo stays hidden from now on; the nudge buttons take its place.
  ShellExecuteA(Handle(), "open", Addresses::BarLogo, nullptr, nullptr, SW_SHOW);
  Logo.SetVisible(false);
  for (winui::TButton* b : {&NudgeRightButton, &NudgeLeftButton, &NudgeUpButton, &NudgeDownButton})
    b->SetVisible(true);
}

void ControlBar::NudgePlayer(int dx, int dy) {
  // A zero step is skipped. Each axis is its own move, so the player window snaps after each one.
  if (dx) playerWindow->SetLeft(playerWindow->Left() + dx);
  if (dy) playerWindow->SetTop(playerWindow->Top() + dy);
}

winui::TAfter ControlBar::OnPlaceChanging(WINDOWPOS& pos) {
  // Writing the snapped point back and answering Handled keeps the default handling from replacing
  // it.
  const Point snapped = SnapControlBar({pos.x, pos.y}, SizeOf(*this), CurrentScene(*this));
  pos.x = snapped.X;
  pos.y = snapped.Y;
  return winui::TAfter::Handled; // answered with 0, the system's handling stays out
}

// The default handling of the three move-loop messages does nothing the handlers below
// depend on, so it runs after them.
winui::TAfter ControlBar::OnMoveStart() {
  // A window not yet made counts as absent in the docking decision.
  std::optional<Rect> playlist, player;
  if (playlistWindow) playlist = BoundsOf(*playlistWindow);
  if (playerWindow) player = BoundsOf(*playerWindow);
  Docking = DockingAtMoveStart(BoundsOf(*this), playlist, player);
  return winui::TAfter::PassOn;
}

winui::TAfter ControlBar::OnMoved(POINT) {
  // A follower that cannot be placed waits for the next step; the bar's own move goes on.
  try {
    const Rect bar = BoundsOf(*this);
    const FollowerPlaces places = FollowerPlacesAfterMove({bar.Left, bar.Top}, Docking, DesktopMode,
                                                          playerWindow != nullptr, playlistWindow != nullptr);
    // Each edge is a move of its own; the followers do not snap while docked.
    if (places.Player) {
      playerWindow->SetLeft(places.Player->X);
      playerWindow->SetTop(places.Player->Y);
    }
    if (places.Playlist) {
      playlistWindow->SetLeft(places.Playlist->X);
      playlistWindow->SetTop(places.Playlist->Y);
    }
  } catch (...) {
  }
  return winui::TAfter::PassOn;
}

winui::TAfter ControlBar::OnMoveEnd() {
  // Cleared so the player and playlist windows snap again, since their snap rules stop while
  // docked.
  Docking = DockingState{};
  return winui::TAfter::PassOn;
}

void ControlBar::OnPlaylistClick() {
  playlistWindow->Show();
  SetForegroundWindow(playlistWindow->Handle());
}

// Shown not modal; the about box hides this button while it is visible.
void ControlBar::OnAboutClick() { aboutBox->Show(); }

void ControlBar::OnShowRestore() {
  const std::string folder = ProgramFolder();
  const std::string configFile = folder + kConfigFileName;
  const std::string lastList = folder + kLastPlaylistFileName;
  const std::string argument = FirstArgument();

  // Without a settings file, ReadSettings gets no lines at all, not the lines of an earlier read.
  FReadLines.clear();
  if (FileExists(configFile)) FReadLines = winui::LoadLines(configFile);
  const PlayerSettings s = ReadSettings(FReadLines);

  // Each value is a change of its own, so that each one snaps: the client height with
  // the client width already set.
  playerWindow->SetLeft(s.PlayerLeft);
  playerWindow->SetTop(s.PlayerTop);
  SetClientWidthThenHeight(*playerWindow, s.PlayerClientWidth, s.PlayerClientHeight);
  SetLeft(s.BarLeft);
  SetTop(s.BarTop);
  playlistWindow->SetLeft(s.PlaylistLeft);
  playlistWindow->SetTop(s.PlaylistTop);
  SetClientWidthThenHeight(*playlistWindow, s.PlaylistClientWidth, s.PlaylistClientHeight);

  // Setting the index alone does not apply it; OnIntervalChange puts it on the change timer.
  IntervalCombo.SetItemIndex(s.IntervalIndex);
  OnIntervalChange();

  // The saved path passes through the shown text to set the saver buttons, then SaverFile takes
  // the text back.
  SetCurrentSaverText(SaverFile);
  playerWindow->SetCaption(winui::AnsiToUtf8(PlayerCaption(CurrentSaverText(), false)));
  SaverFile = CurrentSaverText();

  // The selection is tried in turn: the argument's file, then the last playlist with its saved
  // index, then OnWinSysClick if nothing is selected yet.
  if (!argument.empty()) playlistWindow->AddFile(argument);
  if (playlistWindow->Selected() < 0 && FileExists(lastList)) {
    playlistWindow->AddFile(lastList);
    playlistWindow->SetSelected(RestoredSelection(s.PlaylistIndex, playlistWindow->Entries().size()));
  }
  if (playlistWindow->Selected() < 0) playlistWindow->OnWinSysClick();

  if (s.PlaylistVisible && !DesktopMode) {
    playlistWindow->Show();
    playlistWindow->SaverList.SetFocus();
  }
  playlistWindow->HelpText.SetVisible(s.HelpTextVisible);
  if (!playerWindow->Visible()) playerWindow->Show();

  if (DesktopMode) {
    // In desktop mode the argument names the wallpaper playlist. Its head overrides the player
    // window's bounds and the interval read above.
    FReadLines = winui::LoadLines(argument);
    const WallpaperHead head = ReadWallpaperHead(FReadLines);
    playerWindow->SetLeft(head.Left);
    playerWindow->SetTop(head.Top);
    SetClientWidthThenHeight(*playerWindow, head.Width, head.Height);
    IntervalCombo.SetItemIndex(head.IntervalIndex);
    OnIntervalChange();
    playerWindow->SetCaption(kDesktopModeCaption);
    // Hides the bar's owner window.
    ShowWindow(GetWindow(Handle(), GW_OWNER), SW_HIDE);
  } else {
    if (s.PlayerMaximized) playerWindow->Maximize();
    // A placement matching no radio leaves the radios as they are.
    if (s.Placement == WallpaperPlacement::PlayerClientArea) playlistWindow->ClientAreaRadio.SetChecked(true);
    else if (s.Placement == WallpaperPlacement::PlayerWindow) playlistWindow->PlayerWindowRadio.SetChecked(true);
    else if (s.Placement == WallpaperPlacement::WholeWorkarea) playlistWindow->WholeWorkareaRadio.SetChecked(true);
  }

  // With an argument, the first entry plays, not the restored index.
  if (!argument.empty()) playlistWindow->SetSelected(0);
  playlistWindow->SelectAndPlay();
}

void ControlBar::SaveConfig() {
  PlayerSettings s;
  s.SaverFile = SaverFile;
  s.PlayerLeft = playerWindow->Left();
  s.PlayerTop = playerWindow->Top();
  s.PlayerClientWidth = playerWindow->ClientWidth();
  s.PlayerClientHeight = playerWindow->ClientHeight();
  s.BarLeft = Left();
  s.BarTop = Top();
  s.PlaylistVisible = playlistWindow->Visible();
  s.PlaylistLeft = playlistWindow->Left();
  s.PlaylistTop = playlistWindow->Top();
  s.PlaylistClientWidth = playlistWindow->ClientWidth();
  s.PlaylistClientHeight = playlistWindow->ClientHeight();
  s.PlaylistIndex = playlistWindow->Selected();
  s.IntervalIndex = IntervalCombo.ItemIndex();
  s.HelpTextVisible = playlistWindow->HelpText.Visible();
  s.PlayerMaximized = playerWindow->Maximized();
  // Any other state, including no radio checked, is saved as WholeWorkarea.
  if (playlistWindow->ClientAreaRadio.Checked()) s.Placement = WallpaperPlacement::PlayerClientArea;
  else if (playlistWindow->PlayerWindowRadio.Checked()) s.Placement = WallpaperPlacement::PlayerWindow;
  else s.Placement = WallpaperPlacement::WholeWorkarea;
  const std::vector<std::string> lines = WriteSettings(s);
  const std::string folder = ProgramFolder();
  // Write errors are swallowed. If the settings file fails, the playlist file is not written.
  try {
    winui::SaveLines(folder + kConfigFileName, lines);
    winui::SaveLines(folder + kLastPlaylistFileName, WritePlaylist(playlistWindow->Entries()));
  } catch (...) {
  }
}

// A dropped saver joins the list and plays.
winui::TAfter ControlBar::OnFilesDropped(winui::DropHandle& drop) {
  // With PlaySavers, each dropped saver is selected and played as it is added.
  playlistWindow->TakeDrop(drop, PlaylistWindow::DropRole::PlaySavers);
  return winui::TAfter::Handled;
}

} // namespace player
