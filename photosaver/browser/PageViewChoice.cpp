// Which engine shows the saver's pages: the WebBrowser control where it renders, the
// saver's own page viewer where it cannot. PHOTOSAVER_PAGE_VIEW=browser or =viewer in
// the environment forces one of them; without it the saver decides at run time.
#include "BrowserEvents.h"
#include "PageView.h"
#include "PageViewer.h"
#include "Timer.h"
#include "WebBrowserHost.h"

#include <chrono>
#include <optional>

namespace photosaver {

namespace {

enum class TPageEngine { Automatic, Browser, Viewer };

TPageEngine PageEngineSetting() {
  char value[16] = {};
  const DWORD n = GetEnvironmentVariableA("PHOTOSAVER_PAGE_VIEW", value, sizeof value);
  if (n == 0 || n >= sizeof value) return TPageEngine::Automatic;
  if (lstrcmpiA(value, "browser") == 0) return TPageEngine::Browser;
  if (lstrcmpiA(value, "viewer") == 0) return TPageEngine::Viewer;
  return TPageEngine::Automatic;
}

// A page that has had this long to load and still has no document never will.
constexpr auto kLoadTime = std::chrono::seconds(1);

// The control, until it shows that it cannot render; from then on the page viewer.
// The signs: the control answers a navigation with "cannot instantiate object"
// (it has no engine), or a page has had its time and the control still has no
// document and stays at the loading state.
class TBrowserOrViewer final : public TPageView {
public:
  TBrowserOrViewer(HWND parent, std::unique_ptr<TWebBrowserHost> browser)
      : FParent(parent), FBrowser(std::move(browser)) {
    FEvents.emplace(FBrowser->Browser(), [this] { SwitchTimer.SetEnabled(true); });
    SwitchTimer.SetEnabled(false);
    SwitchTimer.SetInterval(1);
    SwitchTimer.SetOnTimer([this] { OnSwitchTick(); });
  }
  ~TBrowserOrViewer() override {
    SwitchTimer.SetEnabled(false);
    FEvents.reset();
  }

  void SetBounds(int left, int top, int width, int height) override {
    FBounds = TBounds{left, top, width, height};
    Current().SetBounds(left, top, width, height);
  }

  void Navigate(const std::string& path) override {
    if (FBrowser && (FEvents->CannotRender() || NoDocumentInTime())) SwitchToViewer();
    FLastPath = path;
    if (FViewer) {
      FViewer->Navigate(path);
      return;
    }
    FBrowser->Navigate(path);
    FNavigated = std::chrono::steady_clock::now();
    // The answer may come at once, inside Navigate.
    if (FEvents->CannotRender()) SwitchToViewer();
  }

  void Show() override {
    FShown = true;
    Current().Show();
  }

  HWND Handle() const override { return FViewer ? FViewer->Handle() : FBrowser->Handle(); }

private:
  TPageView& Current() { return FViewer ? static_cast<TPageView&>(*FViewer) : *FBrowser; }

  bool NoDocumentInTime() const {
    if (!FNavigated || std::chrono::steady_clock::now() - *FNavigated < kLoadTime) return false;
    IWebBrowser2* browser = FBrowser->Browser();
    winui::ComPtr<IDispatch> document;
    browser->get_Document(document.put());
    READYSTATE state = READYSTATE_UNINITIALIZED;
    browser->get_ReadyState(&state);
    return !document && state <= READYSTATE_LOADING;
  }

  void OnSwitchTick() {
    SwitchTimer.SetEnabled(false);
    if (FBrowser) SwitchToViewer();
  }

  // The viewer takes the control's place and shows the page that the control was given.
  void SwitchToViewer() {
    SwitchTimer.SetEnabled(false);
    FEvents.reset();
    FBrowser.reset();
    FViewer = std::make_unique<TPageViewer>(FParent);
    if (FBounds) FViewer->SetBounds(FBounds->Left, FBounds->Top, FBounds->Width, FBounds->Height);
    if (!FLastPath.empty()) FViewer->Navigate(FLastPath);
    if (FShown) FViewer->Show();
  }

  HWND FParent;
  std::unique_ptr<TWebBrowserHost> FBrowser;
  std::optional<TBrowserEvents> FEvents;
  std::unique_ptr<TPageViewer> FViewer;
  winui::TTimer SwitchTimer; // takes the switch out of the control's own event
  struct TBounds {
    int Left, Top, Width, Height;
  };
  std::optional<TBounds> FBounds;
  std::string FLastPath;
  std::optional<std::chrono::steady_clock::time_point> FNavigated;
  bool FShown = false;
};

} // namespace

std::unique_ptr<TPageView> CreatePageView(HWND parent) {
  const TPageEngine engine = PageEngineSetting();
  if (engine == TPageEngine::Viewer) return std::make_unique<TPageViewer>(parent);
  auto browser = TWebBrowserHost::Create(parent);
  if (engine == TPageEngine::Browser) return browser;
  if (!browser) return std::make_unique<TPageViewer>(parent);
  return std::make_unique<TBrowserOrViewer>(parent, std::move(browser));
}

} // namespace photosaver
