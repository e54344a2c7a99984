#pragma once
// The photo saver's window: the build's twelve photos, one after another, each as a
// generated page in the embedded browser, whose Page-Exit transition plays at every
// change. While it runs, Explorer's navigation sound is muted and the browser's page
// transitions are on; StopSaver puts both back and removes the temporary files.
#include "BrowserPlacement.h"
#include "PageFile.h"
#include "PageView.h"
#include "PhotoImage.h"
#include "SaverWindow.h"
#include "Timer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace photosaver {

class TPhotoSaverWindow : public framework::TSaverWindow {
public:
  // productKey: the build's registry key, where the transition setting lies.
  explicit TPhotoSaverWindow(std::string_view productKey);
  ~TPhotoSaverWindow() override;

  winui::TTimer SlideTimer;              // the slide tick, 100 ms
  TPhotoImage Photo;                     // the current photo, never shown itself
  std::unique_ptr<TPageView> PageView;   // shows the pages; empty when no browser can be had
  std::string PageText;                  // the page shown last, as written to its file
  std::vector<int> PlayOrder;            // the photo numbers in the order shown

  void LoadEffect();

  // Event handlers, bound in the constructor.
  void OnFormCreate();
  void OnFormActivate();
  void OnSlideTick();
  void OnFormKeyDown(WORD& key);
  void OnFormClose(winui::TCloseAction& action);

  void StopSaver() override;
  // After the message loop: when the run ended without StopSaver (a quit message from
  // the preview's host), undoes its changes the same way; then lets the browser go.
  void FinishRun();

  bool Stopped() const { return FStopped; }
  const std::string& HtmlFile() const { return FHtmlFile; }
  const std::string& JpegFile() const { return FJpegFile; }

protected:
  void CreateWnd() override;
  void PlaceFullScreen() override;
  bool IsDialogKey(MSG& msg) override;

private:
  void ShowPage(const std::string& page);
  void UndoRunChanges(); // what StopSaver undoes, once per run

  std::string FProductKey;
  std::string FHtmlFile;
  std::string FJpegFile;
  int FCountdown = 0;
  int FEffect = 0;
  int FSlideIndex = 0;
  std::string FPageExitMeta;
  bool FActivated = false;   // play order and files set up by the first activation
  bool FStopped = false;     // the run's changes are undone: ticks do nothing more
  bool FTransitionsWereOff = false; // Internet Explorer's page transitions, before this run

  TBrowserBounds FBrowserBounds; // where the page view goes, also before it exists
};

std::string TempFileName(const std::string& ext);
void MuteNavigatingSound();
void RestoreNavigatingSound();
// Turns the browser's page transitions on; true when they were off before.
bool EnablePageTransitions();
void DisablePageTransitions();

} // namespace photosaver
