#pragma once
// What the Brenlow tests look for on the screen: the colours a line can have, and a
// pattern window that shows what the screen held before the saver started.
#include "LineWalk.h"
#include "WineTest.h"

#include <cstdint>
#include <set>

namespace brenlowtest {

// A line colour as the screen captures give it (0x00RRGGBB).
inline std::uint32_t CaptureColor(std::uint32_t lineColor) {
  return ((lineColor & 0xFF) << 16) | (lineColor & 0xFF00) | ((lineColor >> 16) & 0xFF);
}

// Every colour a segment can have: each family, each darkening; or one family only.
inline std::set<std::uint32_t> LineColors(int onlyFamily = -1) {
  std::set<std::uint32_t> colors;
  for (int family = 0; family < 16; ++family)
    for (int k = 0; k < 9; ++k)
      if (onlyFamily < 0 || family == onlyFamily) colors.insert(CaptureColor(linesaver::DarkenedColor(family, k)));
  return colors;
}

// A borderless window over the whole screen, painted with a checkerboard of two
// colours that no line has.
class PatternWindow {
public:
  static constexpr std::uint32_t kDark = 0x46468C, kGrey = 0x808080;
  PatternWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BrenlowTestPattern";
    RegisterClassW(&wc);
    const RECT r = winetest::ScreenRect();
    FWnd.reset(CreateWindowExW(WS_EX_NOACTIVATE, wc.lpszClassName, L"Pattern", WS_POPUP, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr));
    ShowWindow(FWnd.get(), SW_SHOWNOACTIVATE);
    UpdateWindow(FWnd.get());
    winetest::PumpMessages(300);
  }
  HWND Handle() const { return FWnd.get(); }
  static std::uint32_t At(int x, int y) { return ((x / 32) + (y / 32)) % 2 ? kDark : kGrey; }

private:
  static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(wnd, &ps);
      RECT c;
      GetClientRect(wnd, &c);
      winui::GdiObject grey(CreateSolidBrush(RGB(0x80, 0x80, 0x80)));
      winui::GdiObject dark(CreateSolidBrush(RGB(0x46, 0x46, 0x8C)));
      for (int y = 0; y < c.bottom; y += 32)
        for (int x = 0; x < c.right; x += 32) {
          RECT cell{x, y, x + 32, y + 32};
          FillRect(dc, &cell, static_cast<HBRUSH>(((x / 32) + (y / 32)) % 2 ? dark.get() : grey.get()));
        }
      EndPaint(wnd, &ps);
      return 0;
    }
    return DefWindowProcW(wnd, msg, wp, lp);
  }
  winui::UniqueWindow FWnd;
};

} // namespace brenlowtest
