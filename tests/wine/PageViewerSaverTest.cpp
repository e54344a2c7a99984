// The photo savers with their own page viewer (the WebBrowser control has no engine
// here): full screen they show their photos, and a box-in change half-way shows the
// photo being left in the middle and the next one around it. A preview is checked
// through its window tree only, since nothing drawn inside another process's window
// reaches the screen here.
#include "BrowserPlacement.h"
#include "JpegCodec.h"
#include "PhotoLayout.h"
#include "PhotoSaverRun.h"
#include "PhotoScale.h"
#include "SlidePages.h"
#include "WineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace photosaver;
using namespace winetest;

namespace {

const char* const kTransitionsKey = "Software\\Microsoft\\Internet Explorer\\Main";

struct Saver {
  const char* program;
  const char* key;
};
const Saver kSavers[] = {{"Calderra.scr", "Software\\Orvanto\\Orvanto - Calderra"},
                         {"Sunmere.scr", "Software\\Orvanto\\Sunmere Screensaver"}};

constexpr int kStep = 4; // screens are compared on every fourth pixel of every fourth row

Capture Thumbnail(const Capture& full) {
  Capture t;
  t.Width = full.Width / kStep;
  t.Height = full.Height / kStep;
  t.Pixels.resize(static_cast<std::size_t>(t.Width) * t.Height);
  for (int y = 0; y < t.Height; ++y)
    for (int x = 0; x < t.Width; ++x) t.Pixels[static_cast<std::size_t>(y) * t.Width + x] = full.At(x * kStep, y * kStep);
  return t;
}

Capture ScreenThumbnail(const RECT& screen) { return Thumbnail(CaptureScreen(screen)); }

// A photo as the browser lays it out on a full screen of this size (a thumbnail).
std::optional<Capture> ExpectedScreen(std::span<const std::uint8_t> jpeg, int w, int h) {
  const auto photo = winui::DecodeJpeg(jpeg);
  if (!photo) return std::nullopt;
  const bool fullHeight = SizeAttribute(w, h, photo->Width, photo->Height).starts_with("height");
  const TPhotoRect rect = PhotoRectInCell(w, h, photo->Width, photo->Height,
                                          fullHeight ? TPhotoFit::FullHeight : TPhotoFit::FullWidth);
  Capture c;
  c.Width = w;
  c.Height = h;
  c.Pixels.assign(static_cast<std::size_t>(w) * h, 0);
  DrawPhotoScaled({photo->Width, photo->Height, photo->Bgr}, rect, {0, 0, w, h}, c.Pixels.data(), w, h);
  return Thumbnail(c);
}

// The twelve photos of a program, each as the screen it makes.
std::vector<Capture> ExpectedScreens(const std::string& program, int w, int h) {
  std::vector<Capture> screens;
  winui::Module module(LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) return screens;
  for (int id = 110; id <= 121; ++id) {
    HRSRC res = FindResourceA(module.get(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    if (!res) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module.get(), res)));
    auto screen = ExpectedScreen({bytes, SizeofResource(module.get(), res)}, w, h);
    if (!screen) return {};
    screens.push_back(std::move(*screen));
  }
  return screens;
}

// The screen that the photo file of the running saver makes, once it has written one.
std::optional<Capture> ScreenOfTheCurrentPhoto(const RECT& screen) {
  const std::string file = photosaver_test::RunFile("jpg");
  if (file.empty()) return std::nullopt;
  const std::string bytes = photosaver_test::ReadFileBytes(file);
  return ExpectedScreen({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, screen.right, screen.bottom);
}

int Diff(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
  return d;
}

// The share of the sampled pixels inside r (left, top, right, bottom) that match.
double Match(const Capture& shot, const Capture& expected, RECT r) {
  int same = 0, all = 0;
  for (int y = static_cast<int>(r.top); y < r.bottom; ++y)
    for (int x = static_cast<int>(r.left); x < r.right; ++x) {
      same += Diff(shot.At(x, y), expected.At(x, y)) <= 40;
      ++all;
    }
  return all ? static_cast<double>(same) / all : 0.0;
}

// The photo that fills the screen now, if one does.
std::optional<int> PhotoOnScreen(const Capture& shot, const std::vector<Capture>& photos) {
  for (std::size_t i = 0; i < photos.size(); ++i)
    if (Match(shot, photos[i], {0, 0, shot.Width, shot.Height}) > 0.97) return static_cast<int>(i);
  return std::nullopt;
}

bool MostlyBlack(const Capture& shot) {
  int black = 0;
  for (std::uint32_t p : shot.Pixels) black += Diff(p, 0) <= 16;
  return black > static_cast<int>(shot.Pixels.size()) * 95 / 100;
}

void EndRun(TestProcess& saver) {
  SetCursorPos(200, 200);
  SetCursorPos(600, 500);
  if (!saver.Wait(5000)) saver.Kill();
  PumpMessages(500); // the mouse moves and the window's end reach everyone before the next run
}

// Of the pixels where the photo's screen is not black, the share that shows it now;
// nullopt for a photo too dark to be told from the black start page.
std::optional<double> PhotoShare(const Capture& shot, const Capture& photo) {
  int differing = 0, showing = 0;
  for (std::size_t i = 0; i < photo.Pixels.size(); ++i)
    if (Diff(photo.Pixels[i], 0) > 40) {
      ++differing;
      showing += Diff(shot.Pixels[i], photo.Pixels[i]) <= 40;
    }
  if (differing < static_cast<int>(photo.Pixels.size()) / 100) return std::nullopt;
  return static_cast<double>(showing) / differing;
}

// Of the light of the photo's screen, the share that the screen shows now. A dissolve
// or random bars, which the thumbnail averages, show here as a share too.
std::optional<double> LightShare(const Capture& shot, const Capture& photo) {
  auto light = [](std::uint32_t p) { return static_cast<long long>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)); };
  long long want = 0, have = 0;
  int differing = 0;
  for (std::size_t i = 0; i < photo.Pixels.size(); ++i)
    if (Diff(photo.Pixels[i], 0) > 40) {
      ++differing;
      want += light(photo.Pixels[i]);
      have += std::min(light(shot.Pixels[i]), light(photo.Pixels[i]));
    }
  if (differing < static_cast<int>(photo.Pixels.size()) / 100 || want == 0) return std::nullopt;
  return static_cast<double>(have) / static_cast<double>(want);
}

// For each transition setting in [from, to], the two savers taking turns: the first
// change is seen on its way (part of the photo shows over the black start page; a photo
// too dark to be told from it cannot show that), then the photo fills the screen.
void PlaysEachSetting(int from, int to) {
  const RECT screen = ScreenRect();
  for (int effect = from; effect <= to; ++effect) {
    const Saver& s = kSavers[effect % 2];
    SCOPED_TRACE(std::string(s.program) + " Effect " + std::to_string(effect));
    RegWriteDword(s.key, "Effect", static_cast<DWORD>(effect));
    photosaver_test::RemoveRunFiles();
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand(s.program, "/s")));
    ASSERT_TRUE(FindProcessWindow(saver.Pid(), "TPageViewer", 10000))
        << (saver.Running() ? "the saver runs without the viewer" : "the saver has ended");
    bool between = false, dark = false;
    const bool shown = WaitUntil([&] {
      const Capture shot = ScreenThumbnail(screen);
      const auto expected = ScreenOfTheCurrentPhoto(screen);
      if (!expected) return false;
      const auto share = PhotoShare(shot, *expected);
      dark = !share;
      const auto light = LightShare(shot, *expected);
      if ((share && *share > 0.05 && *share < 0.95) || (light && *light > 0.1 && *light < 0.9)) between = true;
      return Match(shot, *expected, {0, 0, shot.Width, shot.Height}) > 0.97 && (!share || *share > 0.95);
    }, 15000, 100);
    EXPECT_TRUE(shown) << "the photo of the page did not fill the screen";
    EXPECT_TRUE(dark || between) << "no transition seen";
    EndRun(saver);
  }
}

class PageViewerSaver : public ::testing::Test {
protected:
  void SetUp() override {
    RegWriteDword(kTransitionsKey, "Page_Transitions", 1);
    SetEnvironmentVariableA("PHOTOSAVER_PAGE_VIEW", nullptr);
    SetCursorPos(200, 200);
  }
  void TearDown() override { SetEnvironmentVariableA("PHOTOSAVER_PAGE_VIEW", nullptr); }
};

} // namespace

TEST_F(PageViewerSaver, FullScreenShowsTheBuildsPhotosAfterTheBlackStartPage) {
  const RECT screen = ScreenRect();
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.program);
    RegWriteDword(s.key, "Effect", 23);
    photosaver_test::RemoveRunFiles();
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand(s.program, "/s")));
    // The control answers that it cannot render; the viewer takes its place.
    ASSERT_TRUE(FindProcessWindow(saver.Pid(), "TPageViewer", 10000));
    PumpMessages(300);
    EXPECT_TRUE(MostlyBlack(ScreenThumbnail(screen))) << "the start page";
    const bool shown = WaitUntil([&] {
      const auto expected = ScreenOfTheCurrentPhoto(screen);
      const Capture shot = ScreenThumbnail(screen);
      return expected && Match(shot, *expected, {0, 0, shot.Width, shot.Height}) > 0.97;
    }, 15000, 200);
    EXPECT_TRUE(shown) << "the photo of the page did not fill the screen";
    if (!shown) SaveScreenPng(OutputDir() + "\\pageviewer-" + s.program + "-no-photo.png", screen);
    EndRun(saver);
  }
}

TEST_F(PageViewerSaver, BoxInHalfWayShowsBothPhotos) {
  const RECT screen = ScreenRect();
  const Saver& s = kSavers[0]; // Calderra: none of its photos is as dark as the start page
  const auto photos = ExpectedScreens(ProgramPath(s.program), screen.right, screen.bottom);
  ASSERT_EQ(photos.size(), 12u);
  for (const Capture& p : photos) ASSERT_FALSE(MostlyBlack(p));
  photosaver_test::RemoveRunFiles();
  RegWriteDword(s.key, "Effect", 0);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand(s.program, "/s")));
  ASSERT_TRUE(FindProcessWindow(saver.Pid(), "TPageViewer", 10000));
  // The first photo, whole.
  std::optional<int> first;
  ASSERT_TRUE(WaitUntil([&] { return (first = PhotoOnScreen(ScreenThumbnail(screen), photos)).has_value(); }, 15000, 200));
  // Then the change to the next one, watched until another photo fills the screen.
  std::vector<Capture> during;
  std::optional<int> second;
  WaitUntil([&] {
    Capture shot = ScreenThumbnail(screen);
    const auto now = PhotoOnScreen(shot, photos);
    if (now && *now != *first) second = now;
    else if (!now) during.push_back(std::move(shot));
    return second.has_value() || during.size() > 200;
  }, 20000, 50);
  ASSERT_TRUE(second.has_value());
  ASSERT_FALSE(during.empty());
  // The frame nearest half-way: three quarters of the screen already show the new photo.
  const Capture* half = nullptr;
  double best = 1.0;
  for (const Capture& c : during) {
    const double share = Match(c, photos[static_cast<std::size_t>(*second)], {0, 0, c.Width, c.Height});
    if (std::abs(share - 0.75) < best) best = std::abs(share - 0.75), half = &c;
  }
  SavePng(OutputDir() + "\\pageviewer-saver-box-in-half-way.png", *half);
  const int w = half->Width, h = half->Height;
  const RECT centre{w * 2 / 5, h * 2 / 5, w * 3 / 5, h * 3 / 5};
  const RECT top{0, 0, w, h / 20}, left{0, 0, w / 20, h};
  EXPECT_GT(Match(*half, photos[static_cast<std::size_t>(*first)], centre), 0.95) << "the photo being left, in the middle";
  EXPECT_GT(Match(*half, photos[static_cast<std::size_t>(*second)], top), 0.95) << "the next photo, at the top";
  EXPECT_GT(Match(*half, photos[static_cast<std::size_t>(*second)], left), 0.95) << "the next photo, on the left";
  EndRun(saver);
}

TEST_F(PageViewerSaver, PreviewPutsTheViewerWhereTheBrowserGoes) {
  HostWindow host(152, 112);
  TestProcess saver;
  ASSERT_TRUE(saver.Start(SaverCommand(kSavers[1].program, "/p " + host.HandleText())));
  HWND viewer = FindProcessWindow(saver.Pid(), "TPageViewer", 10000);
  ASSERT_TRUE(viewer);
  HWND schoner = GetParent(viewer);
  EXPECT_EQ(WindowClass(schoner), "TSchoner");
  EXPECT_EQ(GetParent(schoner), host.Handle());
  RECT r{};
  GetWindowRect(viewer, &r);
  MapWindowPoints(nullptr, schoner, reinterpret_cast<POINT*>(&r), 2);
  RECT window{};
  GetWindowRect(schoner, &window);
  const TBrowserBounds b = BrowserBounds(window.right - window.left, window.bottom - window.top,
                                         GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYVSCROLL));
  EXPECT_EQ(r.left, b.Left);
  EXPECT_EQ(r.top, b.Top);
  EXPECT_EQ(r.right - r.left, b.Width);
  EXPECT_EQ(r.bottom - r.top, b.Height);
  PostMessageA(schoner, WM_CLOSE, 0, 0);
  if (!saver.Wait(5000)) saver.Kill();
}

TEST_F(PageViewerSaver, TheSwitchForcesEitherEngine) {
  struct Case {
    const char* value;
    bool viewer;
  } cases[] = {{"viewer", true}, {"browser", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetEnvironmentVariableA("PHOTOSAVER_PAGE_VIEW", c.value);
    HostWindow host(320, 240);
    TestProcess saver;
    ASSERT_TRUE(saver.Start(SaverCommand(kSavers[0].program, "/p " + host.HandleText())));
    // The forced viewer is there at once; the forced control stays, past its first answer.
    HWND viewer = FindProcessWindow(saver.Pid(), "TPageViewer", c.viewer ? 5000 : 4000);
    EXPECT_EQ(viewer != nullptr, c.viewer);
    if (!c.viewer) {
      EXPECT_TRUE(FindProcessWindow(saver.Pid(), "Shell Embedding", 1000));
    }
    saver.Kill();
  }
}

// Every item of the settings dialog's transition list, five to a test.
TEST_F(PageViewerSaver, PlaysTheSettings0To4) { PlaysEachSetting(0, 4); }
TEST_F(PageViewerSaver, PlaysTheSettings5To9) { PlaysEachSetting(5, 9); }
TEST_F(PageViewerSaver, PlaysTheSettings10To14) { PlaysEachSetting(10, 14); }
TEST_F(PageViewerSaver, PlaysTheSettings15To19) { PlaysEachSetting(15, 19); }
TEST_F(PageViewerSaver, PlaysTheSettings20To24) { PlaysEachSetting(20, 24); }
