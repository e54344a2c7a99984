/*
 * Builds the playlist window and drives its list. The constructor wires every control, window
 * message and the change timer to private handlers, and PlaceControls lays the controls out at
 * fixed coordinates. FList is the model. Model copies it with the list box's current selection,
 * the playlist rule functions change that copy, and ShowList writes it back, refilling the box
 * only when the entries differ. SelectAndPlay hands the model to the shared rules. When they name
 * a new saver, it updates the control bar and the player caption and enables the player window's
 * start timer. Saving a wallpaper playlist also records the player window's place and the chosen
 * placement.
 */
#include "PlaylistWindow.h"

#include "Application.h"
#include "ControlBar.h"
#include "ControlBarChoices.h"
#include "FolderBrowser.h"
#include "FolderLister.h"
#include "LineListFile.h"
#include "MessageCrackers.h"
#include "PlayerWindow.h"
#include "PlaylistFiles.h"
#include "Text.h"
#include "WindowPlaces.h"

#include <shellapi.h>

namespace player {

// The global reference the other windows use to reach this form; the destructor clears it when it
// points here.
PlaylistWindow* playlistWindow = nullptr;

namespace {
// Height of the bottom button panel; the list box takes the rest of the client height.
constexpr int kPanelHeight = 137;
constexpr const char* kListerMasks = "*.scr;*.spls;*.scfg";
constexpr const char* kFolderPrompt = "Please Select a Folder";
constexpr DWORD kListerSettleMs = 100;

// Text of the HelpText memo in the wallpaper group; double-clicking the memo hides it.
const std::vector<std::string> kHelpLines = {
    "What is this? It's cool! ;-) If you double-click on a ",
    "wallpaper playlist file the Mirandel opens it ",
    "in desktop wallpaper mode and puts the ",
    "screensavers like wallpapers on the desktop. Try it!",
    "",
    "Use the player window to define where the desktop ",
    "wallpaper mode window will be placed and in which ",
    "size. All settings are stored separately in each ",
    "wallpaper playlist file. This way, you can even ",
    "configure more than one player to run in desktop ",
    "wallpaper mode, e.g. one in 320 x 240 in the top right ",
    "corner and another one in 1024 x 768 on your ",
    "secondary monitor...",
    "",
    "Double-click this box to close it! :-)",
};

// Points the folder lister at a folder and lets the player's messages run around the
// lister's settling time.
winui::TFolderListing ListSettled(const std::string& folder) {
  winui::TFolderListing listing = winui::ListFolder(folder, kListerMasks);
  winui::Application().ProcessMessages();
  Sleep(kListerSettleMs);
  winui::Application().ProcessMessages();
  return listing;
}
} // namespace

bool FileExists(const std::string& path) {
  // INVALID_FILE_ATTRIBUTES covers a missing path and one that cannot be queried; a folder is
  // rejected by the second test.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string GetWindowsDir() {
  char buffer[MAX_PATH] = {};
  // The buffer starts zeroed, so a failed call yields an empty string.
  GetWindowsDirectoryA(buffer, MAX_PATH);
  return buffer;
}

std::string GetSystemDir() {
  char buffer[MAX_PATH] = {};
  GetSystemDirectoryA(buffer, MAX_PATH);
  std::string dir = buffer;
  // For example, "C:\Windows\System32" becomes "C:\Windows\System32\"; an empty result becomes
  // "\".
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

PlaylistWindow::PlaylistWindow() : TDialogForm("TForm1") {
  using winui::TAfter;
  SetCaption("Playlist");
  BorderStyle = winui::bsSizeable;
  BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = true};
  OnCreate = [this] { OnCreateWindow(); };
  OnDestroy = [this] { OnDestroyWindow(); };
  OnShow = [this] { OnShowWindow(); };
  OnClose = [this](winui::TCloseAction& action) { OnCloseWindow(action); };
  // Window-position changes go to the snapping handler, which always answers Handled.
  MessageMethod(winui::OnWindowPosChanging([this](WINDOWPOS& pos) { return OnPlaceChanging(pos); }));
  MessageMethod(winui::OnDropFiles([this](winui::DropHandle& drop) { return OnFilesDropped(drop); }));
  MessageMethod(winui::OnSize([this](UINT kind, SIZE client) {
    OnSizeChanged(kind, client);
    // PassOn lets the form's own size handling run after the list and panel are re-laid out.
    return TAfter::PassOn;
  }));

  PlaceControls();

  SaverList.AutomaticDrag = true;
  SaverList.OnClick = [this] { SelectAndPlay(); };
  SaverList.OnKeyDown = [this](WORD& key) { OnListKeyDown(key); };
  // Every drag over the list is accepted; the drop itself reorders through OnListDrop.
  SaverList.OnDragOver = [](winui::TListBox&) { return true; };
  SaverList.OnDragDrop = [this](winui::TListBox&, POINT at) { OnListDrop(at); };

  ConfigureButton.OnClick = [this] { OnConfigureClick(); };
  RunButton.OnClick = [this] { OnRunClick(); };
  InstallButton.OnClick = [this] { OnInstallClick(); };
  // FileButton and LoadButton share OnFileClick and are told apart by the sender's identity;
  // SaveButton and WallpaperSaveButton share OnSaveClick the same way.
  FileButton.OnClick = [this] { OnFileClick(FileButton); };
  DirButton.OnClick = [this] { OnDirClick(); };
  WinSysButton.OnClick = [this] { OnWinSysClick(); };
  NewButton.OnClick = [this] { OnNewClick(); };
  SaveButton.OnClick = [this] { OnSaveClick(SaveButton); };
  LoadButton.OnClick = [this] { OnFileClick(LoadButton); };
  WallpaperRunButton.OnClick = [this] { OnWallpaperRunClick(); };
  WallpaperCloseButton.OnClick = [this] { OnWallpaperCloseClick(); };
  AutostartButton.OnClick = [this] { OnAutostartClick(); };
  WallpaperSaveButton.OnClick = [this] { OnSaveClick(WallpaperSaveButton); };
  HelpText.OnDblClick = [this] { HelpText.SetVisible(false); };

  // The change timer starts disabled; SelectAndPlay's timer upkeep is what enables or stops it.
  ChangeTimer.SetEnabled(false);
  ChangeTimer.SetInterval(kInitialChangeIntervalMs);
  ChangeTimer.SetOnTimer([this] { OnChangeTick(); });

  OpenDialog.Filter = kOpenFilter;
  OpenDialog.DefaultExt = kOpenDefaultExtension;
}

// The forms are freed at the program's end, the last made first, while the windows of
// the others go on receiving messages (an activation, a change of place): from the start
// of its destruction no handler reaches this form through its reference.
PlaylistWindow::~PlaylistWindow() {
  if (playlistWindow == this) playlistWindow = nullptr;
}

void PlaylistWindow::PlaceControls() {
  struct Place {
    winui::TControl* Control;
    int Left, Top, Width, Height;
  };
  SaverGroup.SetCaption(" Screensaver  ");
  ConfigureButton.SetCaption("Configure...");
  RunButton.SetCaption("Run...");
  InstallButton.SetCaption("Install...");
  AddGroup.SetCaption(" Add  ");
  FileButton.SetCaption("File...");
  DirButton.SetCaption("Dir...");
  WinSysButton.SetCaption("Win + Sys");
  PlaylistGroup.SetCaption(" Playlist  ");
  NewButton.SetCaption("New");
  SaveButton.SetCaption("Save...");
  LoadButton.SetCaption("Load...");
  WallpaperGroup.SetCaption(" Desktop Wallpaper Mode Playlist  ");
  WholeWorkareaRadio.SetCaption("Use whole desktop workarea");
  PlayerWindowRadio.SetCaption("Use player window");
  ClientAreaRadio.SetCaption("Use player window's client area");
  WallpaperRunButton.SetCaption("Run...");
  WallpaperCloseButton.SetCaption("Close");
  AutostartButton.SetCaption("Add to autostart folder!");
  WallpaperSaveButton.SetCaption("Save...");
  WholeWorkareaRadio.SetChecked(true);

  // Coordinates are relative to each control's parent group or panel, as given in the header, so
  // buttons in different groups can share values such as 8,20.
  const Place places[] = {
      {&SaverGroup, 4, 2, 213, 64},         {&ConfigureButton, 8, 20, 65, 25},
      {&RunButton, 76, 20, 65, 25},         {&InstallButton, 144, 20, 65, 25},
      {&AddGroup, 4, 68, 213, 64},          {&FileButton, 8, 20, 65, 25},
      {&DirButton, 76, 20, 65, 25},         {&WinSysButton, 144, 20, 65, 25},
      {&PlaylistGroup, 221, 2, 101, 130},   {&NewButton, 10, 20, 81, 25},
      {&SaveButton, 10, 56, 81, 25},        {&LoadButton, 10, 92, 81, 25},
      {&WallpaperGroup, 328, 2, 345, 130},  {&WholeWorkareaRadio, 10, 18, 200, 17},
      {&PlayerWindowRadio, 10, 38, 200, 17}, {&ClientAreaRadio, 10, 58, 200, 17},
      {&WallpaperRunButton, 250, 16, 85, 25}, {&WallpaperCloseButton, 250, 46, 85, 25},
      {&AutostartButton, 10, 96, 160, 25},  {&WallpaperSaveButton, 250, 96, 85, 25},
      {&HelpText, 6, 15, 333, 110},
  };
  for (const Place& p : places) p.Control->SetBounds(p.Left, p.Top, p.Width, p.Height);

  HelpText.SetLines(kHelpLines);
  HelpText.Centered = false;
  HelpText.VerticalScrollBar = true;
  HelpText.Border = true;
  // Applied after layout to every control the form reports, so each caption uses the same face.
  for (winui::TControl* c : AllControls()) c->Font.Name = "MS Sans Serif";
}

void PlaylistWindow::OnSizeChanged(UINT kind, SIZE client) {
  // A minimized window reports a zero client size; returning keeps the last layout.
  if (kind == SIZE_MINIMIZED) return;
  const int width = client.cx, height = client.cy;
  // Example: a 673x400 client gives the list 673x263 and puts the panel at y 263. Below 137 the
  // list height clamps to 0 while the panel's top goes negative.
  SaverList.SetBounds(0, 0, width, std::max(0, height - kPanelHeight));
  ButtonPanel.SetBounds(0, height - kPanelHeight, width, kPanelHeight);
}

Playlist PlaylistWindow::Model() {
  // User clicks move the list box's selection without touching FList, so Selected is refreshed
  // before the copy is returned.
  FList.Selected = SaverList.ItemIndex();
  return FList;
}

void PlaylistWindow::ShowList(const Playlist& list) {
  // The box is rebuilt only when the entries differ, so a selection-only change leaves it as it
  // is.
  if (list.Entries != FList.Entries) {
    SaverList.Clear();
    for (const auto& entry : list.Entries) SaverList.Add(winui::AnsiToUtf8(entry));
  }
  FList = list;
  SaverList.SetItemIndex(list.Selected);
  // Read back from the box so that FList.Selected matches what the box actually shows after
  // SetItemIndex.
  FList.Selected = SaverList.ItemIndex();
}

// Adds to both FList and the box to keep them in step; the selection is not touched.
void PlaylistWindow::Append(const std::vector<std::string>& entries) {
  for (const auto& entry : entries) {
    FList.Entries.push_back(entry);
    SaverList.Add(winui::AnsiToUtf8(entry));
  }
}

void PlaylistWindow::SetSelected(int index) {
  SaverList.SetItemIndex(index);
  FList.Selected = SaverList.ItemIndex();
}

void PlaylistWindow::SelectAndPlay() {
  Playlist list = Model();
  // The rules get the model, the current saver text, the timer's interval and running state, and
  // FileExists for path tests. They may change the list, which ShowList writes back, and report a
  // new saver and a timer action.
  const PlayOutcome outcome =
      player::SelectAndPlay(list, controlBar->CurrentSaverText(), ChangeTimer.Interval(), ChangeTimer.Enabled(), FileExists);
  ShowList(list);
  if (outcome.NewSaver) {
    const std::string& saver = *outcome.NewSaver;
    controlBar->SetCurrentSaverText(saver);
    playerWindow->SetCaption(winui::AnsiToUtf8(PlayerCaption(saver, controlBar->DesktopMode)));
    controlBar->SaverFile = saver;
    // Configure and the bar's About button are enabled together, by whether the new saver path is
    // usable.
    ConfigureButton.SetEnabled(SaverPathUsable(controlBar->SaverFile));
    controlBar->AboutButton.SetEnabled(ConfigureButton.Enabled());
    // The player window's one-shot start timer then starts the preview of the new saver.
    playerWindow->StartTimer.SetEnabled(true);
  }
  // Any other upkeep value leaves the change timer as it is.
  if (outcome.Timer == TimerUpkeep::Start) ChangeTimer.SetEnabled(true);
  else if (outcome.Timer == TimerUpkeep::Stop) ChangeTimer.SetEnabled(false);
}

void PlaylistWindow::OnChangeTick() {
  Playlist list = Model();
  // When AdvanceSelection reports no move, nothing changes and the current saver keeps running.
  if (!AdvanceSelection(list)) return;
  ShowList(list);
  SelectAndPlay();
}

void PlaylistWindow::OnListKeyDown(WORD& key) {
  if (key == VK_DELETE) {
    Playlist list = Model();
    DeleteSelected(list);
    ShowList(list);
  }
  // Every key, not only Delete, ends here, so moving the selection with the keyboard plays the
  // newly selected entry.
  SelectAndPlay();
}

void PlaylistWindow::OnListDrop(POINT client) {
  Playlist list = Model();
  // ItemAtPos maps the drop point in list-box client coordinates to the target index.
  DropSelectedAt(list, SaverList.ItemAtPos(client));
  ShowList(list);
}

void PlaylistWindow::AddFile(const std::string& path) {
  // FilesToAdd resolves the path into savers and reads playlists through LoadLines; a wallpaper
  // list also becomes the current WallpaperListFile.
  const AddedFiles added = FilesToAdd(path, FileExists, winui::LoadLines);
  Append(added.Savers);
  if (added.BecomesWallpaperList) WallpaperListFile = path;
}

void PlaylistWindow::OnFileClick(const winui::TButton& sender) {
  // Load opens one file and replaces the list; File adds one or several to it.
  const bool load = &sender == &LoadButton;
  OpenDialog.Options = {};
  OpenDialog.Options.HideReadOnly = true;
  OpenDialog.Options.PathMustExist = true;
  OpenDialog.Options.FileMustExist = true;
  OpenDialog.Options.AllowMultiSelect = !load;
  if (!OpenDialog.Execute(Handle())) return;
  // An empty playlist clears both the model and the box before the loaded file's entries are
  // added.
  if (load) ShowList({});
  for (const std::string& file : OpenDialog.Files()) AddFile(file);
  // Only when nothing is selected after adding is the first entry selected and played; an existing
  // selection keeps playing.
  if (SaverList.ItemIndex() < 0) {
    Playlist list = Model();
    SelectFirstIfNone(list);
    ShowList(list);
    SelectAndPlay();
  }
}

void PlaylistWindow::OnDirClick() {
  const auto folder = winui::BrowseForFolder(nullptr, kFolderPrompt);
  // Cancelling the folder browser adds nothing.
  if (!folder) return;
  const winui::TFolderListing listing = ListSettled(*folder);
  AddFilesFromFolder(listing.Directory, listing.Names, FileExists, winui::LoadLines,
                     [this](const std::vector<std::string>& entries) { Append(entries); });
}

void PlaylistWindow::OnWinSysClick() {
  // The Windows folder first, then the System folder; the entries of both are appended before one
  // selection-and-play pass.
  for (const std::string& folder : {GetWindowsDir(), GetSystemDir()}) {
    const winui::TFolderListing listing = ListSettled(folder);
    Append(FolderEntries(listing.Directory, listing.Names));
  }
  Playlist list = Model();
  SelectFirstIfNone(list);
  ShowList(list);
  SelectAndPlay();
}

void PlaylistWindow::OnNewClick() {
  Playlist list = Model();
  ClearPlaylist(list);
  ShowList(list);
}

void PlaylistWindow::OnSaveClick(const winui::TButton& sender) {
  // Any sender other than SaveButton, including the one EnsureWallpaperListFile passes, makes a
  // wallpaper-playlist save.
  const SaveKind kind = &sender == &SaveButton ? SaveKind::Playlist : SaveKind::WallpaperPlaylist;
  const SaveDialogSetup setup = SaveDialogFor(kind);
  SaveDialog.Filter = setup.Filter;
  SaveDialog.DefaultExt = setup.DefaultExtension;
  SaveDialog.Options = {};
  SaveDialog.Options.HideReadOnly = true;
  SaveDialog.Options.PathMustExist = true;
  if (!SaveDialog.Execute(Handle())) return;
  if (kind == SaveKind::Playlist) {
    // A plain playlist save writes the entries only and leaves WallpaperListFile unchanged.
    winui::SaveLines(SaveDialog.FileName, WritePlaylist(Entries()));
    return;
  }
  // The placement stays empty when no radio button is checked, and WallpaperHeadFor receives it
  // that way.
  std::optional<WallpaperPlacement> placement;
  if (ClientAreaRadio.Checked()) placement = WallpaperPlacement::PlayerClientArea;
  else if (PlayerWindowRadio.Checked()) placement = WallpaperPlacement::PlayerWindow;
  else if (WholeWorkareaRadio.Checked()) placement = WallpaperPlacement::WholeWorkarea;
  PlayerWindowPlace place;
  place.Frame = {playerWindow->Left(), playerWindow->Top(), playerWindow->Width(), playerWindow->Height()};
  POINT origin{0, 0};
  // The client origin is converted to screen coordinates, so the saved place does not depend on
  // the frame's border sizes.
  ClientToScreen(playerWindow->Handle(), &origin);
  place.ClientScreenX = origin.x;
  place.ClientScreenY = origin.y;
  place.ClientWidth = playerWindow->ClientWidth();
  place.ClientHeight = playerWindow->ClientHeight();
  place.Maximized = playerWindow->Maximized();
  std::optional<Edges> shell;
  // The desktop shell's "Progman" window gives its rectangle when it is found; otherwise the shell
  // edges stay empty.
  if (HWND progman = FindWindowExA(GetDesktopWindow(), nullptr, "Progman", nullptr)) {
    RECT r{};
    GetWindowRect(progman, &r);
    shell = Edges{r.left, r.top, r.right, r.bottom};
  }
  // The control bar's interval choice is stored by index in the wallpaper header.
  const WallpaperHead head = WallpaperHeadFor(placement, place, shell, controlBar->IntervalCombo.ItemIndex());
  winui::SaveLines(SaveDialog.FileName, WriteWallpaperPlaylist(head, Entries()));
  // Later Run and Autostart clicks use this file without asking again.
  WallpaperListFile = SaveDialog.FileName;
}

void PlaylistWindow::OnCreateWindow() {
  // Enables WM_DROPFILES for this window; the handler passes each drop to TakeDrop.
  DragAcceptFiles(Handle(), TRUE);
  WallpaperListFile.clear();
}

void PlaylistWindow::OnDestroyWindow() {
  // Dropping is switched off only while a window handle still exists.
  if (HandleAllocated()) DragAcceptFiles(Handle(), FALSE);
}

// While this window is shown, the control bar's playlist button is hidden; closing the window
// shows it again.
void PlaylistWindow::OnShowWindow() { controlBar->PlaylistButton.SetVisible(false); }

void PlaylistWindow::OnCloseWindow(winui::TCloseAction&) { controlBar->PlaylistButton.SetVisible(true); }

// Snapping: screen edges first, then the other window and the bar, so that their edges
// win; nothing while the bar carries this window along or in desktop-wallpaper mode.
winui::TAfter PlaylistWindow::OnPlaceChanging(WINDOWPOS& pos) {
  // Before the control bar exists, the proposed position is kept unchanged.
  if (controlBar) {
    const Point snapped = SnapPlaylistWindow({pos.x, pos.y}, SizeOf(*this), CurrentScene(*controlBar));
    pos.x = snapped.X;
    pos.y = snapped.Y;
  }
  return winui::TAfter::Handled; // answered with 0, the system's handling stays out
}

// Dropped files only join the list here.
winui::TAfter PlaylistWindow::OnFilesDropped(winui::DropHandle& drop) {
  // AppendOnly adds the dropped savers and the savers of dropped playlists without selecting or
  // playing any of them.
  playlistWindow->TakeDrop(drop, PlaylistWindow::DropRole::AppendOnly);
  return winui::TAfter::Handled;
}

} // namespace player
