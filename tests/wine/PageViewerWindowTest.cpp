// The saver's page viewer inside a window of the test's own (same process, so that
// what it draws reaches the screen): the pages as the saver writes them, the photo in
// its cell, and the change of pages with and without the page-exit transition.
#include "PageViewer.h"

#include "BrowserPlacement.h"
#include "SlidePages.h"
#include "WineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace photosaver;
using namespace winetest;

namespace {

// Both sizes are 4:3, so a 64 x 48 photo fills the cell exactly and a 48 x 64 one leaves black
// bars at the sides.
constexpr int kW = 720, kH = 540; // the browser's width of at least 700 lies inside it
// The viewer is expected to read the DWORD Page_Transitions under this key: 0 gives a cut, while a
// missing value or any other value plays the leaving page's transition (see the last test).
const char* const kTransitionsKey = "Software\\Microsoft\\Internet Explorer\\Main";

constexpr std::uint32_t kRed = 0xE03020, kGreen = 0x20C040, kBlue = 0x2040E0, kBlack = 0x000000;

// Compares the three low bytes of each colour channel by channel and ignores the top byte; for
// example, 0xE03020 and 0xC84038 differ by 24, 16 and 24, all within 28, so they count as near.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 28) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

// Gives six upper-case hex digits for failure messages, and more digits for larger values; 16
// bytes hold any 32-bit value and the terminator.
std::string Hex(std::uint32_t v) {
  char s[16];
  snprintf(s, sizeof s, "%06X", v);
  return s;
}

std::string Fixture(const char* name) { return SourcePath(std::string("tests/wine/fixtures/") + name); }
const std::string kRedJpg = Fixture("viewer-red.jpg");     // 64 x 48
const std::string kGreenJpg = Fixture("viewer-green.jpg"); // 64 x 48
const std::string kBlueJpg = Fixture("viewer-blue-progressive.jpg"); // 48 x 64, progressive

// For example, RevealMeta(0, 2) gives a Page-Exit element with
// revealTrans(Duration=2,transition=0).
std::string RevealMeta(int transition, int seconds) {
  return "<meta http-equiv=Page-Exit content=revealTrans(Duration=" + std::to_string(seconds) +
         ",transition=" + std::to_string(transition) + ")>";
}
std::string BlendMeta(int seconds) {
  return "<meta http-equiv=Page-Exit content=blendTrans(Duration=" + std::to_string(seconds) + ")>";
}

void SetPageTransitions(DWORD value) { RegWriteDword(kTransitionsKey, "Page_Transitions", value); }

class PageViewerWindow : public ::testing::Test {
protected:
  // Every test writes its pages into one directory under the temp path; the return of
  // CreateDirectoryA is ignored, so a directory left by an earlier run is reused.
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    FDir = std::string(temp) + "pageviewer-test\\";
    CreateDirectoryA(FDir.c_str(), nullptr);
    // The viewer's bounds come from the cell size and the scroll bar metrics, so the page area
    // lines up with the captured kW x kH client rectangle.
    const TBrowserBounds b = BrowserBounds(kW, kH, GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYVSCROLL));
    Viewer.SetBounds(b.Left, b.Top, b.Width, b.Height);
    Viewer.Show();
    // Lets the window appear and paint before the first navigation.
    PumpMessages(100);
  }

  // A page file of this text; each name is one file, rewritten like the saver's.
  std::string Page(const std::string& name, const std::string& text) {
    const std::string path = FDir + name + ".htm";
    // Opening without append truncates the file, so an older page of the same name is replaced
    // whole.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // SizeAttribute turns the photo's pixel size and the cell size into the img size that the saver
  // would write.
  std::string Slide(const std::string& name, const std::string& meta, const std::string& jpg, int pw, int ph) {
    return Page(name, SlidePage(meta, kW, kH, jpg, SizeAttribute(kW, kH, pw, ph)));
  }

  // Capture coordinates are client-relative: At(0, 0) is the host's client origin converted to
  // screen coordinates.
  Capture Screen() {
    POINT origin{0, 0};
    ClientToScreen(Host.Handle(), &origin);
    return CaptureScreen({origin.x, origin.y, origin.x + kW, origin.y + kH});
  }

  // Cuts to the page (transitions off for this change), then switches them on.
  void ShowAtOnce(const std::string& page) {
    // The transition played is the exit of the page being left, so turning the setting off only
    // for this Navigate makes the change a cut. The setting is then back at 1, so the next
    // Navigate plays the exit of this page.
    SetPageTransitions(0);
    Viewer.Navigate(page);
    SetPageTransitions(1);
    ASSERT_FALSE(Viewer.InTransition());
  }

  // Fails the test, but does not stop it, if the transition has not ended within ms.
  void WaitForTheEnd(DWORD ms) { EXPECT_TRUE(WaitUntil([&] { return !Viewer.InTransition(); }, ms)); }

  // Host is declared before Viewer, so it is constructed first and its handle already exists when
  // the viewer is created on it.
  HostWindow Host{kW, kH};
  TPageViewer Viewer{Host.Handle()};
  std::string FDir;
};

} // namespace

TEST_F(PageViewerWindow, ShowsThePhotoScaledIntoItsCell) {
  // photo lists points that must show the photo's colour, and black lists points that must show
  // the bars outside it.
  struct Case {
    const char* what;
    std::string jpg;
    int pw, ph;
    std::uint32_t colour;
    std::vector<POINT> photo, black;
  } cases[] = {
      // 4:3 fills the 720 x 540 cell.
      {"baseline landscape", kRedJpg, 64, 48, kRed, {{3, 3}, {716, 536}, {360, 270}}, {}},
      // 3:4 at full height: 405 pixels wide, centred (157 to 561).
      {"progressive portrait", kBlueJpg, 48, 64, kBlue, {{360, 270}, {165, 5}, {553, 534}},
       {{100, 270}, {150, 5}, {570, 534}, {700, 270}}},
  };
  // Each case first shows the black start page, so a photo left from the previous case cannot pass
  // the checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowAtOnce(Page("start", StartPage(BlendMeta(3))));
    PumpMessages(50);
    const Capture start = Screen();
    // Two opposite corners and the centre, each a few pixels inside the edges.
    for (POINT p : {POINT{3, 3}, POINT{360, 270}, POINT{716, 536}})
      EXPECT_TRUE(Near(start.At(p.x, p.y), kBlack)) << "start page " << Hex(start.At(p.x, p.y));
    ShowAtOnce(Slide("slide", BlendMeta(3), c.jpg, c.pw, c.ph));
    EXPECT_EQ(Viewer.LastPageError(), TPageError::None);
    PumpMessages(50);
    const Capture shot = Screen();
    for (POINT p : c.photo) EXPECT_TRUE(Near(shot.At(p.x, p.y), c.colour)) << p.x << "," << p.y << " " << Hex(shot.At(p.x, p.y));
    for (POINT p : c.black) EXPECT_TRUE(Near(shot.At(p.x, p.y), kBlack)) << p.x << "," << p.y << " " << Hex(shot.At(p.x, p.y));
  }
}

// Page a carries the case's meta, and its exit decides this change: a setting of 0, numbers
// outside the 0 to 23 range played elsewhere, a duration of 0 or no element at all must each give
// a cut, with one frame held.
TEST_F(PageViewerWindow, SwitchesAtOnceWithoutAPlayableTransition) {
  struct Case {
    const char* what;
    DWORD pageTransitions;
    std::string meta;
  } cases[] = {
      {"page transitions off", 0, RevealMeta(0, 3)},
      {"transition 24", 1, RevealMeta(24, 3)},
      {"transition -1", 1, RevealMeta(-1, 3)},
      {"no duration", 1, RevealMeta(0, 0)},
      {"no Page-Exit element", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowAtOnce(Slide("a", c.meta, kRedJpg, 64, 48));
    // Set after ShowAtOnce, which always leaves the setting at 1.
    SetPageTransitions(c.pageTransitions);
    Viewer.Navigate(Slide("b", BlendMeta(3), kGreenJpg, 64, 48));
    EXPECT_FALSE(Viewer.InTransition());
    EXPECT_EQ(Viewer.FramesHeld(), 1);
    PumpMessages(50);
    const Capture shot = Screen();
    for (POINT p : {POINT{3, 3}, POINT{360, 270}, POINT{716, 536}})
      EXPECT_TRUE(Near(shot.At(p.x, p.y), kGreen)) << p.x << "," << p.y << " " << Hex(shot.At(p.x, p.y));
  }
}

// Transition 0 is expected to be a box-in lasting two seconds. After one second the old photo
// still covers the centre, and the new one has reached the corners and the middles of two edges.
TEST_F(PageViewerWindow, BoxInHalfWayShowsBothPhotos) {
  ShowAtOnce(Slide("a", RevealMeta(0, 2), kRedJpg, 64, 48));
  Viewer.Navigate(Slide("b", RevealMeta(0, 2), kGreenJpg, 64, 48));
  ASSERT_TRUE(Viewer.InTransition());
  EXPECT_EQ(Viewer.TransitionKind(), TTransitionKind::BoxIn);
  EXPECT_EQ(Viewer.FramesHeld(), 2);
  PumpMessages(1000);
  ASSERT_TRUE(Viewer.InTransition());
  const Capture half = Screen();
  // Saved so the half-way frame can be looked at when the checks fail.
  SavePng(OutputDir() + "\\pageviewer-box-in-half-way.png", half);
  // The old photo in the middle, the new one at the edges.
  EXPECT_TRUE(Near(half.At(360, 270), kRed)) << Hex(half.At(360, 270));
  for (POINT p : {POINT{3, 3}, POINT{716, 3}, POINT{3, 536}, POINT{716, 536}, POINT{360, 5}, POINT{5, 270}})
    EXPECT_TRUE(Near(half.At(p.x, p.y), kGreen)) << p.x << "," << p.y << " " << Hex(half.At(p.x, p.y));
  // Allows a second of slack over the time still to run.
  WaitForTheEnd(3000);
  EXPECT_EQ(Viewer.FramesHeld(), 1);
  PumpMessages(50);
  const Capture end = Screen();
  EXPECT_TRUE(Near(end.At(360, 270), kGreen)) << Hex(end.At(360, 270));
}

// Runs each reveal number 0 to 23 and the blend for one second each, and captures at about 450 ms.
// For a reveal, each photo must cover more than 1/20 of the 388800 pixels (19440), and both
// together more than 349920, since a reveal shows the photos themselves and not mixes. For the
// blend, no pixel may be near either colour, and the red channel at the centre must lie strictly
// between the two photos' values.
TEST_F(PageViewerWindow, EveryTransitionShowsBothPhotosOnTheWay) {
  std::vector<std::pair<std::string, std::string>> metas;
  for (int t = 0; t <= 23; ++t) metas.emplace_back("revealTrans " + std::to_string(t), RevealMeta(t, 1));
  metas.emplace_back("blendTrans", BlendMeta(1));
  for (const auto& [what, meta] : metas) {
    SCOPED_TRACE(what);
    ShowAtOnce(Slide("a", meta, kRedJpg, 64, 48));
    Viewer.Navigate(Slide("b", BlendMeta(1), kGreenJpg, 64, 48));
    ASSERT_TRUE(Viewer.InTransition());
    PumpMessages(450);
    const Capture shot = Screen();
    int red = 0, green = 0;
    for (std::uint32_t px : shot.Pixels) {
      red += Near(px, kRed);
      green += Near(px, kGreen);
    }
    const int share = static_cast<int>(shot.Pixels.size()) / 20;
    if (what == "blendTrans") {
      // A mix of the two, neither of them.
      EXPECT_EQ(red, 0);
      EXPECT_EQ(green, 0);
      const std::uint32_t mid = shot.At(360, 270);
      EXPECT_GT((mid >> 16) & 0xFF, 0x28u) << Hex(mid);
      EXPECT_LT((mid >> 16) & 0xFF, 0xD8u) << Hex(mid);
    } else {
      EXPECT_GT(red, share) << "old photo";
      EXPECT_GT(green, share) << "new photo";
      EXPECT_GT(red + green, static_cast<int>(shot.Pixels.size()) * 9 / 10);
    }
    // Lets the change end before the next case starts from a settled viewer.
    WaitForTheEnd(2000);
  }
}

// At 400 ms into a three-second wipe, a new navigation must end the running change at once, then
// start the exit of page b, which is now the page being left, while holding b and c.
TEST_F(PageViewerWindow, ANavigationDuringATransitionFinishesItAndStartsTheNext) {
  ShowAtOnce(Slide("a", RevealMeta(6, 3), kRedJpg, 64, 48)); // wipe right
  Viewer.Navigate(Slide("b", RevealMeta(5, 3), kGreenJpg, 64, 48)); // leaves by wipe down
  PumpMessages(400);
  ASSERT_EQ(Viewer.TransitionKind(), TTransitionKind::WipeRight);
  Viewer.Navigate(Slide("c", BlendMeta(3), kBlueJpg, 48, 64));
  EXPECT_EQ(Viewer.TransitionKind(), TTransitionKind::WipeDown);
  EXPECT_EQ(Viewer.FramesHeld(), 2);
  // 300 ms into a three-second wipe down, only about the top tenth has changed.
  PumpMessages(300);
  // The lower half still shows the second photo whole: the first change has ended.
  const Capture shot = Screen();
  for (POINT p : {POINT{3, 536}, POINT{716, 536}, POINT{716, 400}, POINT{360, 450}})
    EXPECT_TRUE(Near(shot.At(p.x, p.y), kGreen)) << p.x << "," << p.y << " " << Hex(shot.At(p.x, p.y));
  WaitForTheEnd(4000);
}

// Damaged page text must be reported by LastPageError. A missing, non-JPEG or oversized photo
// still counts as a sound page, yet every case must draw black over the red slide shown before it.
TEST_F(PageViewerWindow, DamagedPagesShowBlackAndSayWhy) {
  const std::string good = SlidePage(BlendMeta(3), kW, kH, kRedJpg, SizeAttribute(kW, kH, 64, 48));
  // The red photo with a frame header that claims 65500 x 65500 pixels.
  std::string huge;
  {
    std::ifstream in(kRedJpg, std::ios::binary);
    huge.assign(std::istreambuf_iterator<char>(in), {});
    // Takes the first FF C0 pair as the frame header; by the JPEG layout, height and width are
    // big-endian 16-bit values at offsets 5 and 7 from the marker, and FF DC is 65500.
    const auto sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    for (std::size_t i : {sof + 5, sof + 7}) huge[i] = '\xFF', huge[i + 1] = '\xDC';
    std::ofstream(FDir + "huge.jpg", std::ios::binary) << huge;
  }
  struct Case {
    const char* what;
    std::string text;
    TPageError error;
  } cases[] = {
      {"empty", "", TPageError::Empty},
      {"truncated", good.substr(0, good.size() / 2), TPageError::Truncated},
      {"not a page", "\x89PNG\r\n", TPageError::UnexpectedElement},
      {"photo missing", SlidePage(BlendMeta(3), kW, kH, FDir + "none.jpg", "width=\"100%\""), TPageError::None},
      {"photo damaged", SlidePage(BlendMeta(3), kW, kH, FDir + "a.htm", "width=\"100%\""), TPageError::None},
      {"photo of an impossible size", SlidePage(BlendMeta(3), kW, kH, FDir + "huge.jpg", "width=\"100%\""),
       TPageError::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Shows red first, so black afterwards proves the damaged page replaced the slide.
    ShowAtOnce(Slide("a", BlendMeta(3), kRedJpg, 64, 48));
    ShowAtOnce(Page("damaged", c.text));
    EXPECT_EQ(Viewer.LastPageError(), c.error);
    PumpMessages(50);
    const Capture shot = Screen();
    for (POINT p : {POINT{3, 3}, POINT{360, 270}, POINT{716, 536}})
      EXPECT_TRUE(Near(shot.At(p.x, p.y), kBlack)) << p.x << "," << p.y << " " << Hex(shot.At(p.x, p.y));
  }
}

// Page a's exit is revealTrans number 4 lasting one second. Only a stored 0 stops it; a missing
// value, 1 and 5 all play it.
TEST_F(PageViewerWindow, TransitionsPlayUnlessTheSettingHoldsZero) {
  struct Case {
    const char* what;
    std::optional<DWORD> value; // nullopt: no value at all, the browser's default
    bool plays;
  } cases[] = {{"missing", std::nullopt, true}, {"1", 1, true}, {"5", 5, true}, {"0", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowAtOnce(Slide("a", RevealMeta(4, 1), kRedJpg, 64, 48));
    if (c.value) SetPageTransitions(*c.value);
    else RegDeleteValueOf(kTransitionsKey, "Page_Transitions");
    Viewer.Navigate(Slide("b", BlendMeta(1), kGreenJpg, 64, 48));
    EXPECT_EQ(Viewer.InTransition(), c.plays);
    // When nothing plays, this returns at once.
    WaitForTheEnd(2000);
  }
}
