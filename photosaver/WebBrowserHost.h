#pragma once
// The Internet Explorer WebBrowser control embedded in a window of ours: a small OLE
// control site (client site, in-place site and frame) that activates the control in
// place and forwards placement and navigation to it.
#include "ComOwners.h"
#include "ComPtr.h"
#include "PageView.h"

#include <exdisp.h>
#include <oleidl.h>

class TWebBrowserHost final : public TPageView,
                              private IOleClientSite,
                              private IOleInPlaceSite,
                              private IOleInPlaceFrame {
public:
  // nullptr when the control cannot be created or activated.
  static std::unique_ptr<TWebBrowserHost> Create(HWND parent);
  ~TWebBrowserHost() override;

  void SetBounds(int left, int top, int width, int height) override;
  void Navigate(const std::string& path) override; // path in the system's ANSI code page
  void Show() override;
  HWND Handle() const override;
  // The control itself, for its events and state.
  IWebBrowser2* Browser() const { return FBrowser.get(); }

private:
  explicit TWebBrowserHost(HWND parent);
  bool Activate();

  // IUnknown: the site lives as long as this object, which outlives the control's
  // references (the control is closed and let go in the destructor).
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** out) override;
  STDMETHODIMP GetContainer(IOleContainer** out) override;
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (shared by the in-place site and the frame)
  STDMETHODIMP GetWindow(HWND* out) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                LPOLEINPLACEFRAMEINFO info) override;
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT pos) override;

  // IOleInPlaceUIWindow and IOleInPlaceFrame: no menus, tool bars or status line.
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // OLE for this thread, from before the control exists until after it is gone.
  winui::OleInit FOle;
  HWND FParent;
  RECT FBounds{};
  winui::ComPtr<IOleObject> FObject;
  winui::ComPtr<IOleInPlaceObject> FInPlace;
  winui::ComPtr<IWebBrowser2> FBrowser;
};
