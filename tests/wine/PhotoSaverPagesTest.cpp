// The photo savers run for real: the pages and photos they write to the temporary
// folder, in preview inside a host of the test's own and full screen.
#include "JpegCodec.h"
#include "PhotoSaverRun.h"
#include "SlidePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

using namespace photosaver;
using namespace winetest;
using namespace photosaver_test;

namespace {

const std::string kBlend = "<meta http-equiv=Page-Exit content=blendTrans(Duration=3)>";

class PhotoPages : public ::testing::Test {
protected:
  void SetUp() override {
    RemoveRunFiles();
    MoveCursorTo(100, 100);
  }
  void TearDown() override {
    Saver.Kill();
    RemoveRunFiles();
  }

  // Text of the one page file once it satisfies pred.
  std::optional<std::string> WaitForPage(const std::function<bool(const std::string&)>& pred, DWORD ms) {
    std::string page;
    const bool ok = WaitUntil(
        [&] {
          const std::string htm = RunFile("htm");
          if (htm.empty()) return false;
          page = ReadFileBytes(htm);
          return pred(page);
        },
        ms);
    return ok ? std::optional<std::string>(page) : std::nullopt;
  }
  // The page view (the browser, or the saver's own viewer where the browser cannot
  // render): two pixels beyond the window's top left, a scroll bar's breadth and four
  // pixels larger than the window, at least 700 pixels wide.
  static void CheckBrowserPlacement(HWND saver, int W, int H) {
    HWND browser = nullptr;
    for (HWND c = GetWindow(saver, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (IsWindowVisible(c)) browser = c;
    ASSERT_NE(browser, nullptr);
    RECT r;
    GetWindowRect(browser, &r);
    POINT origin{r.left, r.top};
    ScreenToClient(saver, &origin);
    EXPECT_EQ(origin.x, -2);
    EXPECT_EQ(origin.y, -2);
    EXPECT_EQ(r.right - r.left, std::max(GetSystemMetrics(SM_CXHSCROLL) + W + 4, 700));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYVSCROLL) + H + 4);
  }
  static bool IsSlidePage(const std::string& page) { return page.find("<img src=\"") != std::string::npos; }

  // Checks the photo file and the slide page against the program's resources; returns
  // the photo number shown.
  int CheckSlide(const std::string& program, const std::string& meta, int W, int H) {
    const std::string jpg = RunFile("jpg");
    EXPECT_FALSE(jpg.empty());
    const std::string photo = ReadFileBytes(jpg);
    int shown = -1;
    for (int n = 0; n < 12; ++n)
      if (photo == ProgramResource(program, 110 + n)) shown = n;
    EXPECT_NE(shown, -1) << "the photo file is none of the program's photos, byte for byte";
    const auto header = winui::ReadJpegHeader(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(photo.data()), photo.size()));
    EXPECT_TRUE(header.has_value());
    if (!header) return shown;
    const std::string expected =
        SlidePage(meta, W, H, jpg, SizeAttribute(W, H, header->Width, header->Height));
    const std::string page = ReadFileBytes(RunFile("htm"));
    EXPECT_EQ(page, expected);
    return shown;
  }

  TestProcess Saver;
  TKeyBackup SunmereBackup{kSunmereKey};
  TKeyBackup CalderraBackup{kCalderraKey};
};

} // namespace

TEST_F(PhotoPages, PreviewShowsTheStartPageThenSlidesOfTheBuildsOwnPhotos) {
  struct Row {
    const char* program;
    const char* key;
    std::optional<DWORD> effect;
    std::string meta;
    int slides; // photo changes to watch
  };
  const Row rows[] = {
      {"Sunmere.scr", kSunmereKey, std::nullopt, kBlend, 2},
      {"Calderra.scr", kCalderraKey, 7, "<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=7)>", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.program);
    RegDeleteTree(r.key);
    if (r.effect) RegWriteDword(r.key, "Effect", *r.effect);
    HostWindow host(320, 240);
    RECT hr;
    GetWindowRect(host.Handle(), &hr);
    const int W = hr.right - hr.left, H = hr.bottom - hr.top;
    Saver = TestProcess();
    ASSERT_TRUE(Saver.Start(SaverCommand(r.program, "/p " + host.HandleText())));
    HWND w = SaverWindow(Saver.Pid());
    ASSERT_NE(w, nullptr);

    const auto start = WaitForPage([](const std::string& p) { return !p.empty(); }, 10000);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(*start, StartPage(r.meta));
    EXPECT_TRUE(RegKeyExists(r.key)); // reading the setting creates the key
    CheckBrowserPlacement(w, W, H);

    std::set<int> shown;
    std::string previousPhoto;
    for (int s = 0; s < r.slides; ++s) {
      ASSERT_TRUE(WaitUntil(
          [&] {
            const std::string jpg = RunFile("jpg");
            if (jpg.empty() || !IsSlidePage(ReadFileBytes(RunFile("htm")))) return false;
            const std::string photo = ReadFileBytes(jpg);
            return !photo.empty() && photo != previousPhoto;
          },
          12000));
      PumpMessages(200); // the change is complete
      previousPhoto = ReadFileBytes(RunFile("jpg"));
      shown.insert(CheckSlide(r.program, r.meta, W, H));
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(r.slides)); // within one cycle no photo repeats

    PostMessageA(w, WM_QUIT, 0, 0);
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(RunFiles().empty());
  }
}

TEST_F(PhotoPages, FullScreenPagesHaveTheScreensSizeAndInputEndsTheRun) {
  const int W = GetSystemMetrics(SM_CXSCREEN), H = GetSystemMetrics(SM_CYSCREEN);
  for (const auto& [program, key] : {std::pair{"Sunmere.scr", kSunmereKey}, std::pair{"Calderra.scr", kCalderraKey}}) {
    SCOPED_TRACE(program);
    RemoveRunFiles();
    RegDeleteTree(key);
    RegWriteDword(key, "Effect", 23);
    MoveCursorTo(100, 100);
    Saver = TestProcess();
    ASSERT_TRUE(Saver.Start(SaverCommand(program, "/s")));
    HWND w = SaverWindow(Saver.Pid());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForPage([](const std::string& p) { return !p.empty(); }, 10000).has_value());
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.left, 0);
    EXPECT_EQ(wr.top, 0);
    EXPECT_EQ(wr.right, W);
    EXPECT_EQ(wr.bottom, H);
    EXPECT_TRUE(IsSaverRunningFlagSet());
    CheckBrowserPlacement(w, W, H);

    ASSERT_TRUE(WaitForPage(IsSlidePage, 10000).has_value());
    PumpMessages(200);
    CheckSlide(program, kBlend, W, H);

    // A button press: where Wine reports the cursor to a process holding the capture
    // lags behind moves made by another process.
    PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(RunFiles().empty());
    EXPECT_FALSE(IsSaverRunningFlagSet());
  }
}

TEST_F(PhotoPages, ASecondActivationKeepsThePlayOrderAndTheFiles) {
  RegDeleteTree(kCalderraKey);
  HostWindow host(200, 150);
  ASSERT_TRUE(Saver.Start(SaverCommand("Calderra.scr", "/p " + host.HandleText())));
  HWND w = SaverWindow(Saver.Pid());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WaitForPage([](const std::string& p) { return !p.empty(); }, 10000).has_value());
  const std::string htm = RunFile("htm");
  // In preview the watch passes activation on to the window's own handling.
  PostMessageA(w, WM_ACTIVATE, WA_ACTIVE, 0);
  PostMessageA(w, WM_ACTIVATE, WA_CLICKACTIVE, 0);
  PumpMessages(600);
  EXPECT_EQ(RunFile("htm"), htm);
  for (const auto& f : RunFiles()) EXPECT_TRUE(f == htm || f.ends_with(".jpg")) << f;
  PostMessageA(w, WM_QUIT, 0, 0);
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(RunFiles().empty());
}
