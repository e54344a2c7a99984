/*
 * The saver form draws the line walk. The constructor wires the create, activate and close events
 * to the form's methods and sets a 10 ms timer. FormCreate places and creates the window, copies
 * the screen beneath it in saver mode and starts both points at the centre. Each tick draws one
 * burst with the timer switched off. StopSaver, reached through close, sets the stop flag, stops
 * the timer, gives back the mouse capture and the cursor, and posts the quit message.
 */
#include "_qmSchoner.h"

#include "Application.h"
#include "LineCanvas.h"

TfrmSchoner* frmSchoner = nullptr;

TfrmSchoner::TfrmSchoner() : TSaverWindow("TfrmSchoner") {
  Color = RGB(255, 255, 255); // never shown: the window paints no background
  PaintBackground = false;
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](winui::TCloseAction& action) { FormClose(action); };
  Timer1.SetInterval(10);
  Timer1.SetOnTimer([this] { Timer1Timer(); });
}

void TfrmSchoner::FormCreate() {
  FRandom.Randomize();
  SaveOwnWindowProc();
  PlaceWindow();
  HideTaskbarButton();
  CreateWindowNow();
  FRandom.Randomize();
  if (SaverMode == smSaver) {
    // The window exists but is not shown yet: the screen still shows what lies beneath.
    const RECT r{Left(), Top(), Left() + Width(), Top() + Height()};
    // Taken while nothing of the window is visible, so it holds the desktop picture, not the
    // window.
    FScreenUnder = CopyScreen(r);
  }
  // Cleared here so that a stop from an earlier run does not block the first tick.
  FStopped = 0;
  FPointA = WalkCentre(Width(), Height());
  FPointB = FPointA;
  FColorIndex = FirstColorIndex;
}

void TfrmSchoner::PlaceFullScreen() {
  RECT r{};
  HWND shell = FindWindowExA(GetDesktopWindow(), nullptr, "Progman", nullptr);
  if (!shell || !GetWindowRect(shell, &r)) {
    // No shell window (no desktop shell runs): what it would cover, the whole virtual screen.
    r.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    r.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    r.right = r.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    r.bottom = r.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  }
  // Width and height come from the rectangle's edges, whichever source filled it.
  SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TfrmSchoner::FormActivate() {
  FRandom.Randomize();
  TakeStartCursorPos();
  WatchOn();
}

void TfrmSchoner::FormClose(winui::TCloseAction&) { StopSaver(); }

void TfrmSchoner::Timer1Timer() {
  winui::Application().ProcessMessages();
  // Switched off before drawing so that the message pumping cannot run this tick again while a
  // burst is still being drawn.
  Timer1.SetEnabled(false);
  DrawBurst();
  winui::Application().ProcessMessages();
  // A close handled while messages were pumped runs StopSaver, so the flag is checked after each
  // pump and the timer is never turned back on after a stop.
  if (FStopped == 1) return;
  winui::Application().ProcessMessages();
  if (FStopped != 1) Timer1.SetEnabled(true);
}

void TfrmSchoner::DrawBurst() {
  if (!HandleAllocated()) return; // destroyed with its host: no window, nothing to draw on
  winui::WindowDc canvas(Handle());
  winui::SelectObjectScope clearBrush(canvas.get(), GetStockObject(NULL_BRUSH));
  if (FScreenUnder) {
    DrawScreenCopy(canvas.get(), FScreenUnder.get());
    // Released after the first burst, so later bursts draw over their own lines and never over a
    // fresh copy.
    FScreenUnder.reset();
  }
  WalkBurst(FPointA, FPointB, FColorIndex, Width(), Height(), FRandom,
            [&](const TLineSegment& segment) { DrawLineSegment(canvas.get(), segment); });
}

void StopSaver() {
  TfrmSchoner* form = frmSchoner;
  // Set first, so that a tick already under way finds it and leaves the timer off.
  form->FStopped = 1;
  if (SaverMode == smSaver) SetSaverRunning(false);
  form->Timer1.SetEnabled(false);
  ReleaseCapture();
  ShowCursor(TRUE);
  PostQuitMessage(0);
}
