/*
 * Subscribes to the control's DWebBrowserEvents2 through its connection point and watches only
 * NavigateError. When that event's status says no document engine exists, it sets FCannotRender
 * and runs the callback, once. Any failure while subscribing leaves the object without a
 * subscription, so CannotRender then stays false.
 */
#include "BrowserEvents.h"

#include <exdispid.h>
#include <ocidl.h>
#include <urlmon.h>

namespace photosaver {

HRESULT NavigateErrorStatus(const VARIANT& statusCode) {
  const VARIANT* v = &statusCode;
  // Unwraps one level of a by-reference VARIANT before reading the number; any other type yields
  // 0, which matches no MeansNoEngine case.
  if (v->vt == (VT_BYREF | VT_VARIANT) && v->pvarVal) v = v->pvarVal;
  switch (v->vt) {
  case VT_I4: return static_cast<HRESULT>(v->lVal);
  case VT_UI4: return static_cast<HRESULT>(v->ulVal);
  case VT_BYREF | VT_I4: return v->plVal ? static_cast<HRESULT>(*v->plVal) : 0;
  default: return 0;
  }
}

bool MeansNoEngine(HRESULT status) {
  return status == INET_E_CANNOT_INSTANTIATE_OBJECT // the document object cannot be made
         || status == REGDB_E_CLASSNOTREG            // no document class is registered
         || status == HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND); // its library is missing
}

TBrowserEvents::TBrowserEvents(IWebBrowser2* browser, std::function<void()> onCannotRender)
    : FOnCannotRender(std::move(onCannotRender)) {
  if (!browser) return;
  winui::ComPtr<IConnectionPointContainer> container;
  if (FAILED(browser->QueryInterface(IID_IConnectionPointContainer, container.put_void()))) return;
  if (FAILED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, FPoint.put()))) return;
  if (FAILED(FPoint->Advise(static_cast<IDispatch*>(this), &FCookie))) FPoint.reset();
}

TBrowserEvents::~TBrowserEvents() {
  if (FPoint && FCookie) FPoint->Unadvise(FCookie);
}

STDMETHODIMP TBrowserEvents::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID_DWebBrowserEvents2)) {
    *out = static_cast<IDispatch*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP TBrowserEvents::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}

// The arguments arrive in reverse order, so rgvarg[0] is Cancel and rgvarg[1] is StatusCode. The
// FCannotRender test stops the callback from running a second time.
STDMETHODIMP TBrowserEvents::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) {
  // NavigateError(pDisp, URL, TargetFrameName, StatusCode, Cancel): arguments come last first.
  if (id == DISPID_NAVIGATEERROR && params && params->cArgs == 5 &&
      MeansNoEngine(NavigateErrorStatus(params->rgvarg[1])) && !FCannotRender) {
    FCannotRender = true;
    if (FOnCannotRender) FOnCannotRender();
  }
  return S_OK;
}

} // namespace photosaver
