/*
 * Runs one slide-show session. The constructor binds the handlers and a 100 ms timer. Creation
 * mutes the navigation sound, turns the browser's page transitions on and reads the effect. The
 * first activation builds the play order, the temporary file names and the start page, and places
 * the browser. Each tick asks NextSlide whether the photo changes; if so, it writes the JPEG and
 * then the page, and navigates to the page. StopSaver or FinishRun, whichever comes first, undoes
 * the run's changes once, guarded by FStopped.
 */
#include "PhotoSaverWindow.h"

#include "PhotoSettings.h"
#include "PlayOrder.h"
#include "RandomSource.h"
#include "Registry.h"
#include "SlidePages.h"
#include "SoundMarker.h"
#include "TempName.h"

#include <functional>

namespace photosaver {

namespace {

// Both keys are opened under HKEY_CURRENT_USER; the sound is the key's unnamed value.
constexpr const char* kNavigatingSoundKey = "AppEvents\\Schemes\\Apps\\Explorer\\Navigating\\.current";
constexpr const char* kInternetExplorerMainKey = "Software\\Microsoft\\Internet Explorer\\Main";
constexpr const char* kPageTransitions = "Page_Transitions";

// The sound value, rewritten with the type it had (string or expandable string).
void RewriteSound(std::string (*rewrite)(const std::string&)) {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // Opened without creating the key; a missing key or value means there is nothing to rewrite.
  if (!reg.OpenKey(kNavigatingSoundKey, false) || !reg.ValueExists("")) return;
  const bool expandable = reg.GetDataType("") == winui::rdExpandString;
  const std::string text = rewrite(reg.ReadString(""));
  if (expandable) reg.WriteExpandString("", text);
  else reg.WriteString("", text);
}

void DeleteTempFile(const std::string& path) {
  if (path.empty()) return;
  // The attributes are reset first so that a read-only file can still be deleted; a failure of
  // either call is ignored.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path.c_str());
}

// A settings step whose registry error is reported without stopping the steps after it.
void Step(const std::function<void()>& step) { winui::Application().Guard(step); }

} // namespace

// The window class name is looked up from outside; it stays.
TPhotoSaverWindow::TPhotoSaverWindow(std::string_view productKey) : TSaverWindow("TSchoner"), FProductKey(productKey) {
  Color = RGB(0, 0, 0);
  SetBounds(0, 0, 720, 664);
  SlideTimer.SetInterval(100);
  SlideTimer.SetOnTimer([this] { OnSlideTick(); });
  OnCreate = [this] { OnFormCreate(); };
  OnActivate = [this] { OnFormActivate(); };
  OnClose = [this](winui::TCloseAction& action) { OnFormClose(action); };
  OnKeyDown = [this](WORD& key) { OnFormKeyDown(key); };
}

TPhotoSaverWindow::~TPhotoSaverWindow() = default;

void TPhotoSaverWindow::CreateWnd() {
  TSaverWindow::CreateWnd();
  // Without a handle there is no parent for the browser, so no page view is made.
  if (!HandleAllocated()) return;
  PageView = CreatePageView(Handle());
  // Uses the bounds held now; the first activation computes the real ones and applies them again.
  if (PageView)
    PageView->SetBounds(FBrowserBounds.Left, FBrowserBounds.Top, FBrowserBounds.Width, FBrowserBounds.Height);
}

void TPhotoSaverWindow::OnFormCreate() {
  // Each step is guarded on its own, so a registry error while muting still lets the transitions
  // be switched on.
  Step(MuteNavigatingSound);
  // Remembered so that UndoRunChanges switches the transitions off only when they were off before
  // this run.
  Step([this] { FTransitionsWereOff = EnablePageTransitions(); });
  // Left equal to the window width keeps the page view beyond the right edge until activation
  // places it.
  FBrowserBounds.Left = Width();
  FrameCreate();
  // 20 ticks of 100 ms give about two seconds before the first photo.
  FCountdown = kFirstCountdown;
  LoadEffect();
}

void TPhotoSaverWindow::PlaceFullScreen() {
  // Maximised: the borderless window covers the whole screen.
  SetBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void TPhotoSaverWindow::LoadEffect() { FEffect = TPhotoSettings(FProductKey).ReadEffect(); }

void TPhotoSaverWindow::OnFormActivate() {
  if (!FActivated) {
    FActivated = true;
    RunTimeRandom().Randomize();
    PlayOrder = FirstPlayOrder();
    // Set to the order's size so that the first NextSlide wraps to 0 and shuffles: 12, then 13 >=
    // 12, then index 0.
    FSlideIndex = static_cast<int>(PlayOrder.size());
    TakeStartCursorPos();
    // Either name may be empty when the system gives none; the tick and ShowPage then write
    // nothing.
    FJpegFile = TempFileName("jpg");
    FHtmlFile = TempFileName("htm");
    FPageExitMeta = PageExitMeta(FEffect, RunTimeRandom());
    ShowPage(StartPage(FPageExitMeta));
    // Example: a 1024 x 768 window with 17-pixel scroll bars gives Left = Top = -2, Width 1045 and
    // Height 789.
    FBrowserBounds =
        BrowserBounds(Width(), Height(), GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYVSCROLL));
    const TBrowserBounds& b = FBrowserBounds;
    if (PageView) PageView->SetBounds(b.Left, b.Top, b.Width, b.Height);
  } else {
    // Activated again (after a password check): the same play order and files go on.
    TakeStartCursorPos();
  }
  WatchOn();
}

// Writes the page to the page file and lets the browser show it.
void TPhotoSaverWindow::ShowPage(const std::string& page) {
  if (FHtmlFile.empty()) return; // the system gave no temporary name
  PageText = page;
  WriteFileBytes(FHtmlFile, PageText);
  if (PageView) PageView->Navigate(FHtmlFile);
}

void TPhotoSaverWindow::OnSlideTick() {
  // Pending messages are handled first, so a key or close since the last tick stops the run before
  // anything is written.
  winui::Application().ProcessMessages();
  if (FStopped) return; // stopped inside the messages just handled: no file is written again
  const std::optional<int> photo = NextSlide(FCountdown, FSlideIndex, PlayOrder, RunTimeRandom());
  // NextSlide returns nothing while counting down; without a JPEG name no photo is ever shown.
  if (photo && !FJpegFile.empty()) {
    Photo.LoadFromResource(kFirstPhotoResource + *photo);
    // The JPEG is written before the page that refers to it, so it exists when the browser
    // navigates.
    Photo.SaveToFile(FJpegFile);
    const std::string size = SizeAttribute(Width(), Height(), Photo.Width(), Photo.Height());
    // Each new page gets exit metadata drawn anew from the stored effect and the shared generator.
    FPageExitMeta = PageExitMeta(FEffect, RunTimeRandom());
    ShowPage(SlidePage(FPageExitMeta, Width(), Height(), FJpegFile, size));
    if (PageView) PageView->Show();
  }
  winui::Application().ProcessMessages();
}

void TPhotoSaverWindow::UndoRunChanges() {
  // Set first, so ticks and a later StopSaver or FinishRun treat the run as already undone.
  FStopped = true;
  if (framework::SaverMode == framework::smSaver) framework::SetSaverRunning(false);
  SlideTimer.SetEnabled(false);
  Step(RestoreNavigatingSound);
  if (FTransitionsWereOff) Step(DisablePageTransitions);
  // The files go last, after the timer is off, so no tick writes them again.
  DeleteTempFile(FHtmlFile);
  DeleteTempFile(FJpegFile);
}

// Any key closes the window, which reaches StopSaver through OnFormClose.
void TPhotoSaverWindow::OnFormKeyDown(WORD&) { Close(); }

void TPhotoSaverWindow::OnFormClose(winui::TCloseAction&) { StopSaver(); }

bool TPhotoSaverWindow::IsDialogKey(MSG& msg) {
  // Key preview: keys meant for the browser reach the form's own window procedure
  // first, and with it the input watch.
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !HandleAllocated()) return false;
  HWND self = Handle();
  // Only keys sent to a child window such as the browser are taken; keys for the form itself go
  // the usual way.
  if (msg.hwnd == self || !IsChild(self, msg.hwnd)) return false;
  winui::TMessage m{msg.message, msg.wParam, msg.lParam, 0};
  const winui::TWndMethod proc = WindowProc;
  // Guarded, so an exception in the form's handler is reported instead of leaving this call.
  winui::Application().Guard([&] { proc(m); });
  return true;
}

// GetTempFileNameA makes an empty file with the prefix "inst"; it is deleted at once, and only its
// name is kept, with the extension swapped.
std::string TempFileName(const std::string& ext) {
  char folder[MAX_PATH + 1] = {};
  char name[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, folder);
  // A return of 0 means no name; the empty result makes the saver write no files.
  if (GetTempFileNameA(folder, "inst", 0, name) == 0) return {};
  SetFileAttributesA(name, FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(name);
  return SwapExtension(name, ext);
}

void MuteNavigatingSound() { RewriteSound(MutedSoundPath); }

void RestoreNavigatingSound() { RewriteSound(RestoredSoundPath); }

bool EnablePageTransitions() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // The key is not created; a missing key or value reports false, so nothing is switched off at
  // the end.
  if (!reg.OpenKey(kInternetExplorerMainKey, false) || !reg.ValueExists(kPageTransitions)) return false;
  // Any nonzero value counts as on; a stored 0 returns true, and DisablePageTransitions later
  // writes 0 back.
  const bool wereOff = reg.ReadInteger(kPageTransitions) == 0;
  reg.WriteInteger(kPageTransitions, 1);
  return wereOff;
}

void DisablePageTransitions() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  if (!reg.OpenKey(kInternetExplorerMainKey, false) || !reg.ValueExists(kPageTransitions)) return;
  reg.WriteInteger(kPageTransitions, 0);
}

void TPhotoSaverWindow::StopSaver() {
  // Shares the FStopped check with FinishRun, so the undo runs once; the quit message is posted on
  // every call.
  if (!FStopped) UndoRunChanges();
  PostQuitMessage(0);
}

void TPhotoSaverWindow::FinishRun() {
  if (!FStopped) UndoRunChanges();
  PageView.reset();
}

} // namespace photosaver
