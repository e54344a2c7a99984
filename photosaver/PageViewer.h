#pragma once
// The saver's own page viewer: shows the pages that the saver writes (black ground,
// the photo scaled into its cell) where the WebBrowser control cannot, and plays the
// Page-Exit transition of the page being left when the user's page transitions are on.
#include "PageReader.h"
#include "PageView.h"
#include "Transitions.h"

#include "Handles.h"
#include "Timer.h"
#include "Window.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

class TPageViewer : public TPageView, private winui::TWindow {
public:
  explicit TPageViewer(HWND parent);
  ~TPageViewer() override;

  void SetBounds(int left, int top, int width, int height) override;
  void Navigate(const std::string& path) override;
  void Show() override;
  HWND Handle() const override { return Hwnd(); }

  // What the viewer does now, for the tests of the saver.
  bool InTransition() const { return FTransition.has_value(); }
  std::optional<TTransitionKind> TransitionKind() const;
  TPageError LastPageError() const { return FLastError; }
  int FramesHeld() const;

  // The width of the control's sunken border, inside which the page lies.
  static constexpr int kBorder = 2;

private:
  void WndProc(winui::TMessage& m) override;
  void Paint(HDC dc) override { DrawFrame(dc); }
  void WMSize();
  void Timer1Timer();

  // The page of path drawn at the current frame size into frame.
  TPageReadResult RenderPage(const std::string& path, std::vector<std::uint32_t>& frame) const;
  void StartTransition(const TPageExit& exitOfPageLeft);
  void FinishTransition();
  double Progress() const;
  void DrawFrame(HDC dc);

  winui::TTimer Timer1;
  int FFrameWidth = 0, FFrameHeight = 0;
  std::string FPagePath;              // the page shown, or the one arriving
  TPageExit FPageExit;                // its Page-Exit transition
  TPageError FLastError = TPageError::None;
  std::vector<std::uint32_t> FFrame;  // the page shown; during a transition the page being left
  std::vector<std::uint32_t> FNextFrame; // during a transition the page arriving
  std::vector<std::uint32_t> FStrip;     // a few rows of a transition frame on their way to the screen
  std::optional<TTransition> FTransition;
  double FDuration = 0.0;
  std::chrono::steady_clock::time_point FStart;
  std::minstd_rand FRandom;
};

// The user's Page_Transitions setting: on unless the value holds 0.
bool PageTransitionsOn();
