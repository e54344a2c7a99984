#include "_Schoner.h"

#include "Build.h"
#include "PlayOrder.h"
#include "RandomSource.h"
#include "Registry.h"
#include "SlidePages.h"
#include "SoundMarker.h"
#include "TempName.h"

TSchoner* Schoner = nullptr;
bool PageTransitionsWereOff = false;

namespace {

constexpr const char* kNavigatingSoundKey = "AppEvents\\Schemes\\Apps\\Explorer\\Navigating\\.current";
constexpr const char* kInternetExplorerMainKey = "Software\\Microsoft\\Internet Explorer\\Main";
constexpr const char* kPageTransitions = "Page_Transitions";
constexpr const char* kEffect = "Effect";

// The sound value, rewritten with the type it had (string or expandable string).
void RewriteSound(std::string (*rewrite)(const std::string&)) {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  if (!reg.OpenKey(kNavigatingSoundKey, false) || !reg.ValueExists("")) return;
  const bool expandable = reg.GetDataType("") == winui::rdExpandString;
  const std::string text = rewrite(reg.ReadString(""));
  if (expandable) reg.WriteExpandString("", text);
  else reg.WriteString("", text);
}

void DeleteTempFile(const std::string& path) {
  if (path.empty()) return;
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path.c_str());
}

// A settings step whose registry error is reported without stopping the steps after it.
void Step(void (*step)()) { winui::Application().Guard(step); }

} // namespace

TSchoner::TSchoner() : TSaverWindow("TSchoner") {
  Color = RGB(0, 0, 0);
  SetBounds(0, 0, 720, 664);
  Timer1.SetInterval(100);
  Timer1.SetOnTimer([this] { Timer1Timer(); });
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](winui::TCloseAction& action) { FormClose(action); };
  OnKeyDown = [this](WORD& key) { FormKeyDown(key); };
}

TSchoner::~TSchoner() = default;

void TSchoner::CreateWnd() {
  TSaverWindow::CreateWnd();
  if (!HandleAllocated()) return;
  WebBrowser1 = CreatePageView(Handle());
  if (WebBrowser1)
    WebBrowser1->SetBounds(FBrowserBounds.Left, FBrowserBounds.Top, FBrowserBounds.Width, FBrowserBounds.Height);
}

void TSchoner::FormCreate() {
  Step(MuteNavigatingSound);
  Step(EnablePageTransitions);
  FBrowserBounds.Left = Width();
  SaveOwnWindowProc();
  PlaceWindow();
  HideTaskbarButton();
  CreateWindowNow();
  FCountdown = kFirstCountdown;
  LoadEffect();
}

void TSchoner::PlaceFullScreen() {
  // Maximised: the borderless window covers the whole screen.
  SetBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void TSchoner::LoadEffect() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  if (!reg.OpenKey(ProductKey, true)) {
    FEffect = kEffectBlend;
    return;
  }
  FEffect = reg.ValueExists(kEffect) ? reg.ReadInteger(kEffect) : kEffectBlend;
}

void TSchoner::FormActivate() {
  if (!FActivated) {
    FActivated = true;
    RunTimeRandom().Randomize();
    ListBox1 = FirstPlayOrder();
    FSlideIndex = static_cast<int>(ListBox1.size());
    TakeStartCursorPos();
    FJpegFile = TempFileName("jpg");
    FHtmlFile = TempFileName("htm");
    FPageExitMeta = PageExitMeta(FEffect, RunTimeRandom());
    ShowPage(StartPage(FPageExitMeta));
    FBrowserBounds =
        BrowserBounds(Width(), Height(), GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYVSCROLL));
    const TBrowserBounds& b = FBrowserBounds;
    if (WebBrowser1) WebBrowser1->SetBounds(b.Left, b.Top, b.Width, b.Height);
  } else {
    // Activated again (after a password check): the same play order and files go on.
    TakeStartCursorPos();
  }
  WatchOn();
}

// Writes the page to the page file and lets the browser show it.
void TSchoner::ShowPage(const std::string& page) {
  if (FHtmlFile.empty()) return; // the system gave no temporary name
  Memo1.SetText(page);
  Memo1.SaveToFile(FHtmlFile);
  if (WebBrowser1) WebBrowser1->Navigate(FHtmlFile);
}

void TSchoner::Timer1Timer() {
  winui::Application().ProcessMessages();
  if (FStopped) return; // stopped inside the messages just handled: no file is written again
  const std::optional<int> photo = NextSlide(FCountdown, FSlideIndex, ListBox1, RunTimeRandom());
  if (photo && !FJpegFile.empty()) {
    Image1.LoadFromResource(kFirstPhotoResource + *photo);
    Image1.SaveToFile(FJpegFile);
    const std::string size = SizeAttribute(Width(), Height(), Image1.Width(), Image1.Height());
    FPageExitMeta = PageExitMeta(FEffect, RunTimeRandom());
    ShowPage(SlidePage(FPageExitMeta, Width(), Height(), FJpegFile, size));
    if (WebBrowser1) WebBrowser1->Show();
  }
  winui::Application().ProcessMessages();
}

void TSchoner::UndoRunChanges() {
  FStopped = true;
  if (SaverMode == smSaver) SetSaverRunning(false);
  Timer1.SetEnabled(false);
  Step(RestoreNavigatingSound);
  if (PageTransitionsWereOff) Step(DisablePageTransitions);
  DeleteTempFile(FHtmlFile);
  DeleteTempFile(FJpegFile);
}

void TSchoner::FormKeyDown(WORD&) { Close(); }

void TSchoner::FormClose(winui::TCloseAction&) { StopSaver(); }

bool TSchoner::IsDialogKey(MSG& msg) {
  // Key preview: keys meant for the browser reach the form's own window procedure
  // first, and with it the input watch.
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !HandleAllocated()) return false;
  HWND self = Handle();
  if (msg.hwnd == self || !IsChild(self, msg.hwnd)) return false;
  winui::TMessage m{msg.message, msg.wParam, msg.lParam, 0};
  const winui::TWndMethod proc = WindowProc;
  winui::Application().Guard([&] { proc(m); });
  return true;
}

void ShuffleStrings(std::vector<std::string>& items) { ShuffleItems(items, RunTimeRandom()); }

std::string TempFileName(const std::string& ext) {
  char folder[MAX_PATH + 1] = {};
  char name[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, folder);
  if (GetTempFileNameA(folder, "inst", 0, name) == 0) return {};
  SetFileAttributesA(name, FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(name);
  return SwapExtension(name, ext);
}

void MuteNavigatingSound() { RewriteSound(MutedSoundPath); }

void RestoreNavigatingSound() { RewriteSound(RestoredSoundPath); }

void EnablePageTransitions() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  if (!reg.OpenKey(kInternetExplorerMainKey, false) || !reg.ValueExists(kPageTransitions)) return;
  PageTransitionsWereOff = reg.ReadInteger(kPageTransitions) == 0;
  reg.WriteInteger(kPageTransitions, 1);
}

void DisablePageTransitions() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  if (!reg.OpenKey(kInternetExplorerMainKey, false) || !reg.ValueExists(kPageTransitions)) return;
  reg.WriteInteger(kPageTransitions, 0);
}

void StopSaver() {
  if (Schoner && !Schoner->FStopped) Schoner->UndoRunChanges();
  PostQuitMessage(0);
}

void FinishSaverRun() {
  if (!Schoner) return;
  if (!Schoner->FStopped) Schoner->UndoRunChanges();
  Schoner->WebBrowser1.reset();
}
