#include "LineSaverWindow.h"

#include "Application.h"
#include "LineCanvas.h"

namespace linesaver {

using framework::SaverMode;
using framework::smSaver;

// The window class name is looked up from outside; it stays.
TLineSaverWindow::TLineSaverWindow() : TSaverWindow("TfrmSchoner") {
  Color = RGB(255, 255, 255); // never shown: the window paints no background
  PaintBackground = false;
  OnCreate = [this] { OnFormCreate(); };
  OnActivate = [this] { OnFormActivate(); };
  OnClose = [this](winui::TCloseAction& action) { OnFormClose(action); };
  DrawTimer.SetInterval(10);
  DrawTimer.SetOnTimer([this] { OnDrawTick(); });
}

void TLineSaverWindow::OnFormCreate() {
  FRandom.Randomize();
  FrameCreate();
  FRandom.Randomize();
  if (SaverMode == smSaver) {
    // The window exists but is not shown yet: the screen still shows what lies beneath.
    const RECT r{Left(), Top(), Left() + Width(), Top() + Height()};
    FScreenUnder = CopyScreen(r);
  }
  FStopped = false;
  FPointA = WalkCentre(Width(), Height());
  FPointB = FPointA;
  FColorIndex = FirstColorIndex;
}

void TLineSaverWindow::PlaceFullScreen() {
  RECT r{};
  HWND shell = FindWindowExA(GetDesktopWindow(), nullptr, "Progman", nullptr);
  if (!shell || !GetWindowRect(shell, &r)) {
    // No shell window (no desktop shell runs): what it would cover, the whole virtual screen.
    r.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    r.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    r.right = r.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    r.bottom = r.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  }
  SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TLineSaverWindow::OnFormActivate() {
  FRandom.Randomize();
  TakeStartCursorPos();
  WatchOn();
}

void TLineSaverWindow::OnFormClose(winui::TCloseAction&) { StopSaver(); }

void TLineSaverWindow::OnDrawTick() {
  winui::Application().ProcessMessages();
  DrawTimer.SetEnabled(false);
  DrawBurst();
  winui::Application().ProcessMessages();
  if (FStopped) return;
  winui::Application().ProcessMessages();
  if (!FStopped) DrawTimer.SetEnabled(true);
}

void TLineSaverWindow::DrawBurst() {
  if (!HandleAllocated()) return; // destroyed with its host: no window, nothing to draw on
  winui::WindowDc canvas(Handle());
  winui::SelectObjectScope clearBrush(canvas.get(), GetStockObject(NULL_BRUSH));
  if (FScreenUnder) {
    DrawScreenCopy(canvas.get(), FScreenUnder.get());
    FScreenUnder.reset();
  }
  WalkBurst(FPointA, FPointB, FColorIndex, Width(), Height(), FRandom,
            [&](const TLineSegment& segment) { DrawLineSegment(canvas.get(), segment); });
}

void TLineSaverWindow::StopSaver() {
  FStopped = true;
  if (SaverMode == smSaver) framework::SetSaverRunning(false);
  DrawTimer.SetEnabled(false);
  ReleaseCapture();
  ShowCursor(TRUE);
  PostQuitMessage(0);
}

} // namespace linesaver
