#pragma once
// Owners for COM's per-thread initialisation and for BSTR strings.
#include <objbase.h>
#include <ole2.h>
#include <oleauto.h>

#include <string>
#include <utility>

namespace winui {

// COM for this thread from construction to destruction (uninitialised only when the
// initialisation succeeded).
class ComInit {
public:
  explicit ComInit(DWORD model = COINIT_APARTMENTTHREADED) : hr_(CoInitializeEx(nullptr, model)) {}
  ~ComInit() { if (SUCCEEDED(hr_)) CoUninitialize(); }
  ComInit(const ComInit&) = delete;
  ComInit& operator=(const ComInit&) = delete;
  bool Ok() const { return SUCCEEDED(hr_); }

private:
  HRESULT hr_;
};

// OLE (COM with drag and drop, the clipboard and in-place activation) for this thread.
class OleInit {
public:
  OleInit() : hr_(OleInitialize(nullptr)) {}
  ~OleInit() { if (SUCCEEDED(hr_)) OleUninitialize(); }
  OleInit(const OleInit&) = delete;
  OleInit& operator=(const OleInit&) = delete;
  bool Ok() const { return SUCCEEDED(hr_); }

private:
  HRESULT hr_;
};

// A BSTR freed with SysFreeString.
class Bstr {
public:
  Bstr() = default;
  explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  Bstr(Bstr&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
  Bstr& operator=(Bstr&& o) noexcept {
    if (this != &o) {
      SysFreeString(b_);
      b_ = std::exchange(o.b_, nullptr);
    }
    return *this;
  }
  BSTR get() const { return b_; }
  // For the calls that hand out a new string: the old one is freed first.
  BSTR* put() {
    SysFreeString(std::exchange(b_, nullptr));
    return &b_;
  }
  std::wstring str() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

private:
  BSTR b_ = nullptr;
};

} // namespace winui
