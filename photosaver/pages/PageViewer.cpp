/*
 * The saver's own page viewer: a child window that reads a page file with ReadPage, renders it
 * into a frame of 0x00RRGGBB pixels the size of the client area less a border on each side, and
 * paints that frame. Navigate renders the new page into FNextFrame; when an earlier page was shown
 * and page transitions are on, the exit of the page being left picks a TTransition, and a timer
 * repaints until Progress reaches 1, when FinishTransition swaps FNextFrame into FFrame and frees
 * it. While a transition runs, DrawFrame composes old and new frames strip by strip into FStrip.
 * OnSize renders the current page again at the new size and ends any running transition.
 */
#include "PageViewer.h"

#include "JpegCodec.h"
#include "PhotoLayout.h"
#include "PhotoScale.h"
#include "Registry.h"

#include <algorithm>
#include <iterator>

namespace photosaver {

namespace {

constexpr char kClassName[] = "TPageViewer";
constexpr UINT kFrameInterval = 10; // ms between transition frames; the system's timer rounds it up
constexpr int kStripRows = 64;
constexpr std::size_t kMaxPageBytes = 64 * 1024; // the saver's pages are well under a kilobyte
constexpr std::size_t kMaxPhotoBytes = 64 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t limit) {
  // The system's own file calls: a stream here would link the C++ library's locales into the saver.
  winui::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // A file that cannot be opened gives no bytes at all, which the callers treat as an unreadable
  // page or photo.
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[16384];
  DWORD got = 0;
  // The loop ends at end of file (zero bytes read) or on a failed read; in both cases the bytes
  // read so far are returned.
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
    // The limit is checked after each chunk, so at most limit plus one chunk is held before giving
    // up; a file of exactly limit bytes is accepted.
    if (bytes.size() > limit) return std::nullopt;
  }
  return bytes;
}

// The negative height makes the bitmap top-down, so row 0 of a frame buffer is its top line, and
// 32 bits per pixel match the frame's 0x00RRGGBB layout.
BITMAPINFO TopDownInfo(int width, int rows) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -rows;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

} // namespace

// Asked on each Navigate that leaves a page, so a change of the setting takes effect on the next
// page.
bool PageTransitionsOn() {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // A value that is missing or of another type leaves the browser's default.
  if (!reg.OpenKeyReadOnly("Software\\Microsoft\\Internet Explorer\\Main") ||
      reg.GetDataType("Page_Transitions") != winui::rdInteger)
    return true;
  try {
    return reg.ReadInteger("Page_Transitions") != 0;
  } catch (const winui::ERegistryException&) {
    // An unreadable value counts as on, like a missing one.
    return true;
  }
}

TPageViewer::TPageViewer(HWND parent)
    : FRandom(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  CreateHandle(0, OwnClass(kClassName), "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent);
  FrameTimer.SetEnabled(false);
  FrameTimer.SetInterval(kFrameInterval);
  // The timer stays off until StartTransition turns it on.
  FrameTimer.SetOnTimer([this] { OnFrameTick(); });
}

// Stopping the timer keeps OnFrameTick, which captures this, from running on a destroyed viewer.
TPageViewer::~TPageViewer() { FrameTimer.SetEnabled(false); }

void TPageViewer::WndProc(winui::TMessage& m) {
  if (PaintMessage(m)) return;
  switch (m.Msg) {
  // Reporting the background as erased avoids a black flash before each paint.
  case WM_ERASEBKGND: m.Result = 1; return; // the paint covers every pixel
  case WM_SIZE: OnSize(); return;
  // Mouse messages fall through to the window underneath.
  case WM_NCHITTEST: m.Result = HTTRANSPARENT; return; // the saver window watches the mouse, not the page
  default: DefaultHandler(m);
  }
}

void TPageViewer::SetBounds(int left, int top, int width, int height) {
  if (HandleAllocated()) MoveWindow(Hwnd(), left, top, std::max(width, 0), std::max(height, 0), TRUE);
}

void TPageViewer::Show() {
  if (HandleAllocated()) ShowWindow(Hwnd(), SW_SHOW);
}

std::optional<TTransitionKind> TPageViewer::TransitionKind() const {
  if (!FTransition) return std::nullopt;
  return FTransition->Kind();
}

// Two frames are held only while a transition runs; otherwise FNextFrame has been cleared.
int TPageViewer::FramesHeld() const {
  return static_cast<int>(!FFrame.empty()) + static_cast<int>(!FNextFrame.empty());
}

TPageReadResult TPageViewer::RenderPage(const std::string& path, std::vector<std::uint32_t>& frame) const {
  // The frame is sized and filled with black first, so every early return leaves a black frame of
  // the current size.
  frame.assign(static_cast<std::size_t>(FFrameWidth) * static_cast<std::size_t>(FFrameHeight), 0);
  // A page file that cannot be read (or is far too long for a page of the saver) shows as empty.
  const auto text = ReadFileBytes(path, kMaxPageBytes).value_or(std::vector<std::uint8_t>{});
  TPageReadResult result = ReadPage(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  // The start page, a page in error and a zero-sized frame draw nothing more.
  if (!result.Ok() || !result.Page.HasPhoto || frame.empty()) return result;
  const TPageContent& page = result.Page;
  // The photo that cannot be read leaves the black cell, as a missing picture would.
  const auto jpeg = ReadFileBytes(page.ImageSource, kMaxPhotoBytes);
  if (!jpeg) return result;
  const auto photo = winui::DecodeJpeg(*jpeg);
  if (!photo) return result;
  const TPhotoRect rect = PhotoRectInCell(page.CellWidth, page.CellHeight, photo->Width, photo->Height, page.Fit);
  // The cell is placed at the frame's top left corner, and the photo is clipped to the cell.
  DrawPhotoScaled({photo->Width, photo->Height, photo->Bgr}, rect, {0, 0, page.CellWidth, page.CellHeight},
                  frame.data(), FFrameWidth, FFrameHeight);
  return result;
}

void TPageViewer::Navigate(const std::string& path) {
  // Finishing moves the running change's new page into FFrame, so the next change starts from the
  // page last shown in full.
  if (FTransition) FinishTransition(); // a page that arrives now ends the running change at once
  // The page being left decides the transition, so its exit is kept before FPageExit is replaced.
  const TPageExit exitOfPageLeft = FPageExit;
  const bool hadPage = !FPagePath.empty();
  FPagePath = path;
  const auto result = RenderPage(path, FNextFrame);
  FLastError = result.Error;
  if (!result.Ok()) OutputDebugStringA(("page viewer: " + path + ": " + PageErrorText(result.Error) + "\n").c_str());
  // A page in error has no exit, so leaving it never starts a transition.
  FPageExit = result.Ok() ? result.Page.Exit : TPageExit{};
  // The first page has nothing to change from and appears at once.
  if (hadPage && PageTransitionsOn()) StartTransition(exitOfPageLeft);
  // Without a transition the new frame replaces the old at once and FNextFrame's memory is
  // released.
  if (!FTransition) {
    FFrame.swap(FNextFrame);
    FNextFrame.clear();
    FNextFrame.shrink_to_fit();
  }
  if (HandleAllocated()) {
    InvalidateRect(Hwnd(), nullptr, FALSE);
    // Paints at once instead of waiting for the next WM_PAINT.
    UpdateWindow(Hwnd());
  }
}

void TPageViewer::StartTransition(const TPageExit& exitOfPageLeft) {
  const auto choice = ChooseTransition(exitOfPageLeft, static_cast<std::uint32_t>(FRandom()));
  // A transition needs an exit that ChooseTransition accepts and two frames of the same non-zero
  // size; an empty old frame shows no change.
  if (!choice || FFrame.size() != FNextFrame.size() || FFrame.empty()) return;
  FTransition.emplace(choice->Kind, FFrameWidth, FFrameHeight, static_cast<std::uint32_t>(FRandom()));
  FDuration = choice->Duration;
  FStart = std::chrono::steady_clock::now();
  // One strip holds kStripRows full rows of the composed picture.
  FStrip.resize(static_cast<std::size_t>(FFrameWidth) * kStripRows);
  FrameTimer.SetEnabled(true);
}

void TPageViewer::FinishTransition() {
  FrameTimer.SetEnabled(false);
  FTransition.reset();
  FFrame.swap(FNextFrame);
  FNextFrame.clear();
  FNextFrame.shrink_to_fit();
  FStrip.clear();
  FStrip.shrink_to_fit();
}

// For example, a duration of 2 s with 0.5 s elapsed gives 0.25; a duration that is not positive
// counts as finished.
double TPageViewer::Progress() const {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - FStart;
  return FDuration > 0 ? std::clamp(elapsed.count() / FDuration, 0.0, 1.0) : 1.0;
}

void TPageViewer::OnFrameTick() {
  if (!FTransition) {
    FrameTimer.SetEnabled(false);
    return;
  }
  // After finishing, the repaint below shows the plain new frame.
  if (Progress() >= 1.0) FinishTransition();
  if (HandleAllocated()) {
    InvalidateRect(Hwnd(), nullptr, FALSE);
    UpdateWindow(Hwnd());
  }
}

void TPageViewer::OnSize() {
  RECT client{};
  GetClientRect(Hwnd(), &client);
  const int w = std::max(0, static_cast<int>(client.right) - 2 * kBorder);
  const int h = std::max(0, static_cast<int>(client.bottom) - 2 * kBorder);
  // An unchanged size keeps the rendered frame, so moving the window does not render again.
  if (w == FFrameWidth && h == FFrameHeight) return;
  FFrameWidth = w;
  FFrameHeight = h;
  // The page is laid out anew for the new size; a running change ends there.
  if (FTransition) FinishTransition();
  if (!FPagePath.empty()) {
    // FinishTransition has cleared FNextFrame, so the page is rendered straight into FFrame.
    FLastError = RenderPage(FPagePath, FFrame).Error;
  } else {
    FFrame.clear();
  }
  InvalidateRect(Hwnd(), nullptr, FALSE);
}

void TPageViewer::DrawFrame(HDC dc) {
  RECT client{};
  GetClientRect(Hwnd(), &client);
  const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // A frame of the wrong size, for instance while no page has been rendered, paints the whole
  // client area black.
  const bool haveFrame = FFrameWidth > 0 && FFrameHeight > 0 &&
                         FFrame.size() == static_cast<std::size_t>(FFrameWidth) * FFrameHeight;
  if (!haveFrame) {
    FillRect(dc, &client, black);
    return;
  }
  // The border around the page.
  const RECT edges[] = {{0, 0, client.right, kBorder},
                        {0, kBorder + FFrameHeight, client.right, client.bottom},
                        {0, kBorder, kBorder, kBorder + FFrameHeight},
                        {kBorder + FFrameWidth, kBorder, client.right, kBorder + FFrameHeight}};
  for (const RECT& r : edges) FillRect(dc, &r, black);

  if (!FTransition) {
    const BITMAPINFO info = TopDownInfo(FFrameWidth, FFrameHeight);
    SetDIBitsToDevice(dc, kBorder, kBorder, static_cast<DWORD>(FFrameWidth), static_cast<DWORD>(FFrameHeight), 0, 0,
                      0, static_cast<UINT>(FFrameHeight), FFrame.data(), &info, DIB_RGB_COLORS);
    return;
  }
  const double p = Progress();
  // For a frame 150 rows high the strips hold 64, 64 and 22 rows; Progress is read once, so every
  // strip of a paint uses the same p.
  for (int y = 0; y < FFrameHeight; y += kStripRows) {
    const int rows = std::min(kStripRows, FFrameHeight - y);
    FTransition->ComposeRows(p, FFrame.data(), FNextFrame.data(), FStrip.data(), y, y + rows);
    const BITMAPINFO info = TopDownInfo(FFrameWidth, rows);
    SetDIBitsToDevice(dc, kBorder, kBorder + y, static_cast<DWORD>(FFrameWidth), static_cast<DWORD>(rows), 0, 0, 0,
                      static_cast<UINT>(rows), FStrip.data(), &info, DIB_RGB_COLORS);
  }
}

} // namespace photosaver
