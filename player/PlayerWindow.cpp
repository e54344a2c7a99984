/*
 * Hosts one saver in preview inside the green SaverPanel. StartTimer launches the saver file with
 * a /p command line naming the panel's window, either after 2000 ms or, after a size change, 500
 * ms after the last change. Before each start, and when the window closes or hides, every child
 * window of the panel, and every window FPopups lists, is posted WM_QUIT. When FPopups is active,
 * a 50 ms timer hands it the window and panel handles to adopt and move windows along with the
 * panel.
 */
#include "PlayerWindow.h"

#include "Application.h"
#include "ControlBar.h"
#include "DesktopIconView.h"
#include "Handles.h"
#include "PlayerCommands.h"

#include <shellapi.h>

namespace player {

PlayerWindow* playerWindow = nullptr;

namespace {
constexpr int kDesignClientWidth = 412;
constexpr int kDesignClientHeight = 257;
constexpr UINT kFirstStartDelayMs = 2000;
constexpr UINT kResizeRestartMs = 500;
constexpr UINT kAdoptPollMs = 50;
constexpr COLORREF kPanelGreen = RGB(0, 128, 0);
constexpr DWORD kPreviewCreationFlags = CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS;
} // namespace

BOOL CALLBACK QuitChildProc(HWND wnd, LPARAM) {
  PostMessageA(wnd, WM_QUIT, 0, 0);
  // Returning TRUE keeps the enumeration going over all children.
  return TRUE;
}

PlayerWindow::PlayerWindow() : TDialogForm("TfrmKRBActive") {
  using winui::TMessage;
  SetCaption("Orvanto's Mirandel");
  BorderStyle = winui::bsSizeable;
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

  MessageMethod(WM_WINDOWPOSCHANGING, [this](TMessage& m) { OnWindowPosChanging(m); });
  MessageMethod(WM_DROPFILES, [this](TMessage& m) { OnDropFiles(m); });
  MessageMethod(WM_SIZE, [this](TMessage& m) { OnSize(m); });
  MessageMethod(WM_WINDOWPOSCHANGED, [this](TMessage& m) { OnWindowPosChanged(m); });
  MessageMethod(WM_SHOWWINDOW, [this](TMessage& m) { OnShowWindowMessage(m); });

  if (FPopups.Active()) {
    FAdoptTimer.SetInterval(kAdoptPollMs);
    FAdoptTimer.SetOnTimer([this] {
      // Either handle may not exist yet, and the tick then does nothing.
      if (!HandleAllocated() || !SaverPanel.HandleAllocated()) return;
      FPopups.Adopt(Handle(), SaverPanel.Handle());
      FPopups.Follow(Handle(), SaverPanel.Handle());
    });
  } else {
    FAdoptTimer.SetEnabled(false);
  }
}

void PlayerWindow::CreateParams(winui::TCreateParams& p) {
  TDialogForm::CreateParams(p);
  p.Style &= ~WS_MINIMIZEBOX; // the player window cannot be minimised
  if (!controlBar->DesktopMode) return;
  // A wallpaper player lives in the desktop's icon view, without frame or caption;
  // without an icon view it stays the framed window.
  HWND iconView = FindIconView();
  if (!iconView) return;
  p.WndParent = iconView;
  // The style is replaced, not added to, so the frame and caption drop away.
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
  // Lets the messages queued so far run before the new saver starts.
  winui::Application().ProcessMessages();
  // The panel's handle is written into the command line as a 32-bit decimal number.
  const auto panel = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(SaverPanel.Handle()));
  std::string command = PreviewCommandLine(controlBar->SaverFile, panel);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  // The process is not waited for; its two handles go to KernelHandle objects that end with this
  // block.
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, kPreviewCreationFlags, nullptr, nullptr, &si,
                     &pi)) {
    winui::KernelHandle process(pi.hProcess);
    winui::KernelHandle thread(pi.hThread);
  }
  // Disabling the timer here makes each arming fire one start only.
  StartTimer.SetEnabled(false);
  controlBar->ShowPreviewSize(ClientWidth(), ClientHeight());
}

void PlayerWindow::OnResize() {
  StartTimer.SetEnabled(false);
  // Restarting the timer on every change means a drag of the border starts the saver once, 500 ms
  // after the last size.
  StartTimer.SetInterval(kResizeRestartMs);
  StartTimer.SetEnabled(true);
}

void PlayerWindow::OnCloseWindow(winui::TCloseAction&) {
  StopHostedSaver();
  StartTimer.SetEnabled(false);
  winui::Application().ProcessMessages();
  // Closing the player window also closes the control bar.
  controlBar->Close();
}

void PlayerWindow::OnHideWindow() {
  StopHostedSaver();
  winui::Application().ProcessMessages();
}

void PlayerWindow::OnSize(winui::TMessage& m) {
  Inherited(m);
  const int width = LOWORD(m.LParam), height = HIWORD(m.LParam);
  // A minimised window leaves the panel, the stored size and the timer as they were.
  if (m.WParam == SIZE_MINIMIZED) return;
  SaverPanel.SetBounds(0, 0, width, height);
  // A negative stored width marks that no size was recorded yet. The first WM_SIZE only records
  // the size, and an unchanged size restarts nothing.
  const bool first = FClientWidth < 0;
  const bool changed = width != FClientWidth || height != FClientHeight;
  FClientWidth = width;
  FClientHeight = height;
  if (!first && changed) OnResize();
}

void PlayerWindow::OnWindowPosChanged(winui::TMessage& m) {
  Inherited(m);
  FollowPanel();
}

void PlayerWindow::OnShowWindowMessage(winui::TMessage& m) {
  Inherited(m);
  // A zero WParam means the window is being hidden.
  if (!m.WParam) OnHideWindow();
}

void PlayerWindow::FollowPanel() {
  if (HandleAllocated() && SaverPanel.HandleAllocated()) FPopups.Follow(Handle(), SaverPanel.Handle());
}

bool PlayerWindow::Maximized() { return IsZoomed(Handle()) != FALSE; }

void PlayerWindow::Maximize() { ShowWindow(Handle(), SW_SHOWMAXIMIZED); }

// Snapping of the player window: not yet; the proposed place stands.
void PlayerWindow::OnWindowPosChanging(winui::TMessage& m) { m.Result = 0; }

// Dropped files: not yet taken; the drop is released.
void PlayerWindow::OnDropFiles(winui::TMessage& m) {
  // The drop handle must be released even though the files are ignored.
  DragFinish(reinterpret_cast<HDROP>(m.WParam));
  m.Result = 0;
}

} // namespace player
