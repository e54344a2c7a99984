// The photo saver's window inside the test process, with Sunmere's data set: the test
// runs the ticks itself, so that input can reach the window in the middle of one.
#include "PhotoSaverRun.h"
#include "PhotoSaverWindow.h"

#include "Application.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace photosaver;
using namespace winetest;
using namespace photosaver_test;

TEST(PhotoSaverWindow, TempFileNameLeavesNoFileOfEitherName) {
  RemoveRunFiles();
  for (const char* ext : {"jpg", "htm"}) {
    const std::string name = TempFileName(ext);
    SCOPED_TRACE(name);
    ASSERT_GT(name.size(), TempFolder().size() + 4);
    EXPECT_EQ(name.substr(0, TempFolder().size() + 3), TempFolder() + "ins");
    EXPECT_EQ(name.substr(name.size() - 4), std::string(".") + ext);
    EXPECT_FALSE(FileExists(name));
    EXPECT_FALSE(FileExists(name.substr(0, name.size() - 3) + "tmp"));
  }
  EXPECT_TRUE(RunFiles().empty());
}

TEST(PhotoSaverWindow, ATickThatFindsTheSaverStoppedWritesNothing) {
  TKeyBackup sound(kSoundKey), transitions(kIeMainKey), product(kSunmereKey);
  RemoveRunFiles();
  HostWindow host(200, 150);
  SaverMode = smPreview;
  ParentWindow = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(host.Handle()));
  winui::Application().Initialize();
  TPhotoSaverWindow* window = nullptr;
  winui::Application().CreateForm(window, kSunmereKey);
  window->SlideTimer.SetEnabled(false); // no tick of its own
  window->OnFormActivate();           // what the modal display raises for a child window
  HWND w = window->Handle();
  const std::string htm = window->HtmlFile(), jpg = window->JpegFile();
  ASSERT_TRUE(FileExists(htm)) << "the start page";

  // Twenty ticks count down; the next one would change the photo.
  for (int i = 0; i < 20; ++i) window->OnSlideTick();
  EXPECT_FALSE(FileExists(jpg));
  // A key that arrives while that tick lets messages through closes the preview there.
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  window->OnSlideTick();
  EXPECT_TRUE(window->Stopped());
  EXPECT_FALSE(FileExists(htm)) << "deleted by StopSaver and not written again";
  EXPECT_FALSE(FileExists(jpg));
  EXPECT_TRUE(RunFiles().empty());
  // Later ticks write nothing either.
  window->OnSlideTick();
  EXPECT_TRUE(RunFiles().empty());
  window->FinishRun();
}
