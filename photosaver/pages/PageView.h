#pragma once
// What the saver window asks of the thing that shows its pages: the embedded
// WebBrowser control where it can render, the saver's own page viewer where it cannot.
#include <windows.h>

#include <memory>
#include <string>

namespace photosaver {

class TPageView {
public:
  virtual ~TPageView() = default;
  // Placement in the parent's client coordinates.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  // Shows the page file at this plain path.
  virtual void Navigate(const std::string& path) = 0;
  virtual void Show() = 0;
  virtual HWND Handle() const = 0;
};

// Creates the view inside parent; nullptr when no engine can be had (the saver then
// runs on and keeps writing its pages).
std::unique_ptr<TPageView> CreatePageView(HWND parent);

} // namespace photosaver
