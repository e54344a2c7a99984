#pragma once
// The line-drawing saver's window: every 10 ms a burst of thick segments between two
// points that wander from the centre, over whatever the screen showed; nothing is
// ever erased.
#include "Handles.h"
#include "LineWalk.h"
#include "SaverWindow.h"
#include "Timer.h"

#include <cstdint>

namespace linesaver {

class TLineSaverWindow : public framework::TSaverWindow {
public:
  TLineSaverWindow();

  winui::TTimer DrawTimer;

  void OnFormCreate();
  void OnFormActivate();
  void OnFormClose(winui::TCloseAction& action);
  void OnDrawTick();
  void StopSaver() override;

  bool Stopped() const { return FStopped; }

protected:
  void PlaceFullScreen() override;

private:
  void DrawBurst();

  bool FStopped = false;
  std::int32_t FColorIndex = FirstColorIndex;
  TLinePoint FPointA, FPointB;
  TClockRandom FRandom;
  // What the screen showed under the full-screen window, put into it before the first
  // burst: many platforms give a new window no picture of what lay beneath it.
  winui::GdiObject FScreenUnder;
};

} // namespace linesaver
