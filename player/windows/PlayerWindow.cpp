#include "PlayerWindow.h"

#include "Application.h"
#include "ControlBar.h"
#include "DesktopIconView.h"
#include "Handles.h"
#include "MessageCrackers.h"
#include "PlayerCommands.h"
#include "PlaylistWindow.h"
#include "WindowPlaces.h"


namespace player {

PlayerWindow* playerWindow = nullptr;

namespace {
constexpr int kDesignClientWidth = 412;
constexpr int kDesignClientHeight = 257;
constexpr UINT kFirstStartDelayMs = 2000;
constexpr UINT kResizeRestartMs = 500;
constexpr COLORREF kPanelGreen = RGB(0, 128, 0);
constexpr DWORD kPreviewCreationFlags = CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS;

// The hosting layer's window-creation event brings no context: it goes to the
// program's one player window.
void CALLBACK OnForeignWindowMade(HWINEVENTHOOK, DWORD, HWND wnd, LONG object, LONG, DWORD, DWORD) {
  if (object == OBJID_WINDOW && playerWindow) playerWindow->ForeignWindowMade(wnd);
}
} // namespace

BOOL CALLBACK QuitChildProc(HWND wnd, LPARAM) {
  PostMessageA(wnd, WM_QUIT, 0, 0);
  return TRUE;
}

PlayerWindow::PlayerWindow() : TForm("TfrmKRBActive"), FPopups(OnForeignWindowMade) {
  using winui::TAfter;
  SetCaption("Orvanto's Mirandel");
  BorderStyle = winui::bsSizeable;
  BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = true}; // it cannot be minimised
  FormStyle = winui::fsStayOnTop;
  TForm::SetClientSize(kDesignClientWidth, kDesignClientHeight);
  OnCreate = [this] { OnCreateWindow(); };
  OnDestroy = [this] { OnDestroyWindow(); };
  OnClose = [this](winui::TCloseAction& action) { OnCloseWindow(action); };

  SaverPanel.Color = kPanelGreen;
  SaverPanel.SetBounds(0, 0, kDesignClientWidth, kDesignClientHeight);

  StartTimer.SetEnabled(false);
  StartTimer.SetInterval(kFirstStartDelayMs);
  StartTimer.SetOnTimer([this] { OnStartTick(); });

  MessageMethod(winui::OnWindowPosChanging([this](WINDOWPOS& pos) { return OnPlaceChanging(pos); }));
  MessageMethod(winui::OnDropFiles([this](winui::DropHandle& drop) { return OnFilesDropped(drop); }));
  MessageMethod(winui::OnSize([this](UINT kind, SIZE client) {
    OnSizeChanged(kind, client);
    return TAfter::PassOn;
  }));
  MessageMethod(winui::OnWindowPosChanged([this](const WINDOWPOS&) {
    FollowPanel();
    return TAfter::PassOn;
  }));
  MessageMethod(winui::OnMessage(WM_SHOWWINDOW, [this](winui::TMessage& m) {
    OnShowWindowMessage(m);
    return TAfter::Handled;
  }));

  // Where the saver's window must be taken from below the panel, it is taken as it is made.
  SaverPanel.OnChildMade = [this](HWND child) {
    if (HandleAllocated()) FPopups.Adopt(Handle(), SaverPanel.Handle(), child);
  };
}

// The forms are freed at the program's end, the last made first, while the windows of
// the others go on receiving messages (an activation, a change of place): from the start
// of its destruction no handler reaches this form through its reference.
PlayerWindow::~PlayerWindow() {
  if (playerWindow == this) playerWindow = nullptr;
}

void PlayerWindow::CreateParams(winui::TCreateParams& p) {
  TForm::CreateParams(p);
  if (!controlBar->DesktopMode) return;
  // A wallpaper player lives in the desktop's icon view, without frame or caption;
  // without an icon view it stays the framed window.
  HWND iconView = FindIconView();
  if (!iconView) return;
  p.WndParent = iconView;
  p.Style = WS_CHILD | WS_VISIBLE;
}

void PlayerWindow::OnCreateWindow() { DragAcceptFiles(Handle(), TRUE); }

void PlayerWindow::OnDestroyWindow() {
  if (HandleAllocated()) DragAcceptFiles(Handle(), FALSE);
}

void PlayerWindow::StopHostedSaver() {
  if (SaverPanel.HandleAllocated()) EnumChildWindows(SaverPanel.Handle(), QuitChildProc, 0);
  // Where the saver's window was taken from below the panel, the stop reaches it there.
  for (HWND popup : FPopups.Windows()) {
    QuitChildProc(popup, 0);
    EnumChildWindows(popup, QuitChildProc, 0);
  }
}

void PlayerWindow::OnStartTick() {
  if (controlBar->DesktopMode) controlBar->Hide();
  StopHostedSaver();
  winui::Application().ProcessMessages();
  const auto panel = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(SaverPanel.Handle()));
  std::string command = PreviewCommandLine(controlBar->SaverFile, panel);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  // The player keeps nothing of the saver: both handles close at once.
  winui::ProcessInfo started;
  CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, kPreviewCreationFlags, nullptr, nullptr, &si,
                 started.put());
  StartTimer.SetEnabled(false);
  controlBar->ShowPreviewSize(ClientWidth(), ClientHeight());
}

void PlayerWindow::OnResize() {
  StartTimer.SetEnabled(false);
  StartTimer.SetInterval(kResizeRestartMs);
  StartTimer.SetEnabled(true);
}

void PlayerWindow::OnCloseWindow(winui::TCloseAction&) {
  StopHostedSaver();
  StartTimer.SetEnabled(false);
  winui::Application().ProcessMessages();
  controlBar->Close();
}

void PlayerWindow::OnHideWindow() {
  StopHostedSaver();
  winui::Application().ProcessMessages();
}

void PlayerWindow::OnSizeChanged(UINT kind, SIZE client) {
  const int width = client.cx, height = client.cy;
  if (kind == SIZE_MINIMIZED) return;
  SaverPanel.SetBounds(0, 0, width, height);
  FollowPanel();
  const bool first = FClientWidth < 0;
  const bool changed = width != FClientWidth || height != FClientHeight;
  FClientWidth = width;
  FClientHeight = height;
  if (!first && changed) OnResize();
}

// The system hides and shows the window with its owner, the application window, as that
// is minimised and restored (a status in lParam); its default handling does it with a
// hide or show of its own nested inside. Neither is a hide of the window: the preview
// goes on. Only a hide of the window itself (lParam 0, outside such a message) stops it.
void PlayerWindow::OnShowWindowMessage(winui::TMessage& m) {
  if (m.LParam != 0) {
    const bool following = FFollowingOwner;
    FFollowingOwner = true;
    Inherited(m);
    FFollowingOwner = following;
    return;
  }
  if (m.WParam == FALSE && !FFollowingOwner) OnHideWindow();
  Inherited(m);
}

void PlayerWindow::ForeignWindowMade(HWND wnd) {
  if (!FPopups.Active() || !HandleAllocated() || !SaverPanel.HandleAllocated()) return;
  FPopups.WindowMade(wnd, Handle(), SaverPanel.Handle());
  FPopupChecks.Start();
}

void PlayerWindow::CheckPopups() {
  if (!HandleAllocated() || !SaverPanel.HandleAllocated()) return;
  FPopups.Adopt(Handle(), SaverPanel.Handle());
  FPopups.Follow(Handle(), SaverPanel.Handle());
}

void PlayerWindow::FollowPanel() {
  if (HandleAllocated() && SaverPanel.HandleAllocated()) FPopups.Follow(Handle(), SaverPanel.Handle());
}

bool PlayerWindow::Maximized() { return IsZoomed(Handle()) != FALSE; }

void PlayerWindow::Maximize() { ShowWindow(Handle(), SW_SHOWMAXIMIZED); }

// Snapping: screen edges first, then the other window and the bar, so that their edges
// win; nothing while the bar carries this window along or in desktop-wallpaper mode.
winui::TAfter PlayerWindow::OnPlaceChanging(WINDOWPOS& pos) {
  if (controlBar) {
    const Point snapped = SnapPlayerWindow({pos.x, pos.y}, SizeOf(*this), CurrentScene(*controlBar));
    pos.x = snapped.X;
    pos.y = snapped.Y;
  }
  return winui::TAfter::Handled; // answered with 0, the system's handling stays out
}

// A dropped saver joins the list and plays.
winui::TAfter PlayerWindow::OnFilesDropped(winui::DropHandle& drop) {
  playlistWindow->TakeDrop(drop, PlaylistWindow::DropRole::PlaySavers);
  return winui::TAfter::Handled;
}

} // namespace player
