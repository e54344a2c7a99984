/*
 * Embeds the WebBrowser control in a parent window by acting as its OLE container. Create builds
 * the host and runs Activate, which creates the control in process and gives it this object as its
 * client site. Activate then places the control in place over the parent's client area and fetches
 * its in-place and IWebBrowser2 interfaces, and later calls forward to those two. The control
 * calls back into the site methods, which answer from FParent and FBounds. The destructor undoes
 * activation in reverse order.
 */
#include "WebBrowserHost.h"

#include <oleauto.h>

namespace {

// Converts in two calls: the first only measures the wide length and the second fills a buffer of
// that size. Empty input returns early because a zero length makes the conversion fail.
std::wstring FromAnsi(const std::string& s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

} // namespace

std::unique_ptr<TWebBrowserHost> TWebBrowserHost::Create(HWND parent) {
  std::unique_ptr<TWebBrowserHost> host(new TWebBrowserHost(parent));
  // On failure the half-built host is destroyed; its destructor only touches the members that were
  // set.
  if (!host->Activate()) return nullptr;
  return host;
}

TWebBrowserHost::TWebBrowserHost(HWND parent) : FParent(parent) {}

bool TWebBrowserHost::Activate() {
  if (!FOle.Ok()) return false;
  if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                              FObject.put_void())))
    return false;
  if (FAILED(FObject->SetClientSite(static_cast<IOleClientSite*>(this)))) return false;
  OleSetContainedObject(FObject.get(), TRUE);
  // The control starts over the parent's whole client area until SetBounds moves it.
  GetClientRect(FParent, &FBounds);
  if (FAILED(FObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(this), 0, FParent,
                             &FBounds)))
    return false;
  FInPlace = FObject.As<IOleInPlaceObject>(IID_IOleInPlaceObject);
  FBrowser = FObject.As<IWebBrowser2>(IID_IWebBrowser2);
  if (!FInPlace || !FBrowser) return false;
  FBrowser->put_Silent(VARIANT_TRUE); // no script error boxes over a screen saver
  return true;
}

// Drops the browser pointer, leaves in-place activation, then closes the control and takes back
// the client site so the control keeps no pointer to this object.
TWebBrowserHost::~TWebBrowserHost() {
  FBrowser.reset();
  if (FInPlace) FInPlace->InPlaceDeactivate();
  FInPlace.reset();
  if (FObject) {
    FObject->Close(OLECLOSE_NOSAVE);
    FObject->SetClientSite(nullptr);
  }
  FObject.reset();
}

void TWebBrowserHost::SetBounds(int left, int top, int width, int height) {
  // Turns width and height into right and bottom edges: 10, 20, 100, 50 gives the rectangle from
  // 10,20 to 110,70.
  FBounds = RECT{left, top, left + width, top + height};
  if (FInPlace) FInPlace->SetObjectRects(&FBounds, &FBounds);
}

void TWebBrowserHost::Navigate(const std::string& path) {
  if (!FBrowser) return;
  const winui::Bstr url(FromAnsi(path));
  VARIANT empty;
  VariantInit(&empty);
  FBrowser->Navigate(url.get(), &empty, &empty, &empty, &empty);
}

void TWebBrowserHost::Show() {
  if (HWND wnd = Handle()) ShowWindow(wnd, SW_SHOWNA);
}

HWND TWebBrowserHost::Handle() const {
  HWND wnd = nullptr;
  if (FInPlace) FInPlace->GetWindow(&wnd);
  return wnd;
}

STDMETHODIMP TWebBrowserHost::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
    *out = static_cast<IOleClientSite*>(this);
  else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite))
    *out = static_cast<IOleInPlaceSite*>(this);
  else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
    *out = static_cast<IOleInPlaceFrame*>(this);
  else {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}

STDMETHODIMP TWebBrowserHost::GetMoniker(DWORD, DWORD, IMoniker** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP TWebBrowserHost::GetContainer(IOleContainer** out) {
  if (out) *out = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP TWebBrowserHost::GetWindow(HWND* out) {
  if (!out) return E_POINTER;
  *out = FParent;
  return S_OK;
}

STDMETHODIMP TWebBrowserHost::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                                               LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
  // The frame is this object, there is no separate document window, and the position and clip
  // rectangles are both the current bounds.
  if (frame) *frame = static_cast<IOleInPlaceFrame*>(this);
  if (doc) *doc = nullptr;
  if (pos) *pos = FBounds;
  if (clip) *clip = FBounds;
  if (info) {
    info->fMDIApp = FALSE;
    info->hwndFrame = FParent;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
  }
  return S_OK;
}

STDMETHODIMP TWebBrowserHost::OnPosRectChange(LPCRECT pos) {
  if (pos && FInPlace) FInPlace->SetObjectRects(pos, pos);
  return S_OK;
}
