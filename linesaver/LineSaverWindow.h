#pragma once
// The line-drawing saver's window: every 10 ms a burst of thick segments between two
// points that wander from the centre, over whatever the screen showed; nothing is
// ever erased.
#include "Handles.h"
#include "LineWalk.h"
#include "SaverWindow.h"
#include "Timer.h"

#include <cstdint>

class TfrmSchoner : public TSaverWindow {
public:
  TfrmSchoner();

  winui::TTimer Timer1;

  void FormCreate();
  void FormActivate();
  void FormClose(winui::TCloseAction& action);
  void Timer1Timer();

  bool Stopped() const { return FStopped == 1; }

protected:
  void PlaceFullScreen() override;

private:
  friend void StopSaver();

  void DrawBurst();

  std::int32_t FStopped = 0;
  std::int32_t FColorIndex = FirstColorIndex;
  TLinePoint FPointA, FPointB;
  TClockRandom FRandom;
  // What the screen showed under the full-screen window, put into it before the first
  // burst: many platforms give a new window no picture of what lay beneath it.
  winui::GdiObject FScreenUnder;
};

extern TfrmSchoner* frmSchoner;
