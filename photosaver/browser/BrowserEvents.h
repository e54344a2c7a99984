#pragma once
// Listens to the WebBrowser control's events for the answer that tells the saver the
// control cannot render its pages: a navigation that fails because no document object
// can be made for the page (no browser engine behind the control).
#include "ComPtr.h"

#include <exdisp.h>

#include <functional>

namespace photosaver {

class TBrowserEvents final : private IDispatch {
public:
  // onCannotRender runs inside the control's event; it must not destroy the control.
  TBrowserEvents(IWebBrowser2* browser, std::function<void()> onCannotRender);
  ~TBrowserEvents();
  TBrowserEvents(const TBrowserEvents&) = delete;
  TBrowserEvents& operator=(const TBrowserEvents&) = delete;

  bool CannotRender() const { return FCannotRender; }

private:
  // IUnknown: the sink lives as long as this object, which unadvises in its destructor.
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  // IDispatch: only Invoke is used by the control.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override;

  winui::ComPtr<IConnectionPoint> FPoint;
  DWORD FCookie = 0;
  bool FCannotRender = false;
  std::function<void()> FOnCannotRender;
};

// Whether a NavigateError status says that the control has no engine to show pages.
bool MeansNoEngine(HRESULT status);

// The status code of a NavigateError event's StatusCode argument (a VARIANT that may
// be passed by reference); 0 when it holds none.
HRESULT NavigateErrorStatus(const VARIANT& statusCode);

} // namespace photosaver
