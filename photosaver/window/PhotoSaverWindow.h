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
#include <vector>

class TSchoner : public TSaverWindow {
public:
  TSchoner();
  ~TSchoner() override;

  // Components.
  winui::TTimer Timer1;                   // the slide timer, 100 ms
  TPhotoImage Image1;                     // the current photo, never shown itself
  std::unique_ptr<TPageView> WebBrowser1; // shows the pages; empty when no browser can be had
  TPageMemo Memo1;                        // carries each page's text to its file
  std::vector<std::string> ListBox1;      // the play order: photo numbers as decimal text

  void LoadEffect();

  // Event handlers, bound in the constructor.
  void FormCreate();
  void FormActivate();
  void Timer1Timer();
  void FormKeyDown(WORD& key);
  void FormClose(winui::TCloseAction& action);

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

  std::string FHtmlFile;
  std::string FJpegFile;
  int FCountdown = 0;
  int FEffect = 0;
  int FSlideIndex = 0;
  std::string FPageExitMeta;
  bool FActivated = false; // play order and files set up by the first activation
  bool FStopped = false;   // the run's changes are undone: ticks do nothing more

  TBrowserBounds FBrowserBounds; // where WebBrowser1 goes, also before it exists

  friend void StopSaver();
  friend void FinishSaverRun();
};

extern TSchoner* Schoner;
// True when Internet Explorer's page transitions were off before this run.
extern bool PageTransitionsWereOff;

void ShuffleStrings(std::vector<std::string>& items);
std::string TempFileName(const std::string& ext);
void MuteNavigatingSound();
void RestoreNavigatingSound();
void EnablePageTransitions();
void DisablePageTransitions();
// StopSaver is the saver hook of ScreenSaver.h.

// After the message loop: when the run ended without StopSaver (a quit message from
// the preview's host), undoes its changes the same way; then lets the browser go.
void FinishSaverRun();
