// The Windows settings that the photo savers change while they run (Explorer's
// navigation sound, Internet Explorer's page transitions) and how every way a run can
// end puts them back and leaves no file behind.
#include "PhotoSaverRun.h"

#include <gtest/gtest.h>

#include <optional>

using namespace winetest;
using namespace photosaver_test;

namespace {

// The four ways a test ends a run, each carried out by EndBy: Key posts a key to the saver window,
// KeyToPageView posts space to its page view, HostQuit posts WM_QUIT, and Input posts a
// left-button press.
enum class End { Key, KeyToPageView, HostQuit, Input };

// How Arrange leaves the navigation sound key: Value writes text as the key's default value with
// the given type, NoValue leaves the key holding only another value, and NoKey leaves no key.
struct Sound {
  enum Kind { Value, NoValue, NoKey } kind = Value;
  std::string text;
  DWORD type = REG_SZ;
};
// How Arrange leaves Internet Explorer's Main key: Value writes value as Page_Transitions, NoValue
// keeps the key without that value, and NoKey removes the whole key.
struct Transitions {
  enum Kind { Value, NoValue, NoKey } kind = Value;
  DWORD value = 0;
};

// The sound key is deleted first so nothing from an earlier row survives; under NoValue the
// "other" value is written so that the key exists with no default value.
void Arrange(const Sound& s, const Transitions& t) {
  RegDeleteTree(kSoundKey);
  if (s.kind == Sound::Value) RegWriteString(kSoundKey, "", s.text, s.type);
  if (s.kind == Sound::NoValue) RegWriteString(kSoundKey, "other", "x");
  // When the Main key stays, only Page_Transitions is removed, so an earlier row's value cannot
  // leak into this one.
  if (t.kind == Transitions::NoKey) RegDeleteTree(kIeMainKey);
  else RegDeleteValueOf(kIeMainKey, kPageTransitions);
  if (t.kind == Transitions::NoValue) RegWriteString(kIeMainKey, "Start Page", "about:blank");
  if (t.kind == Transitions::Value) RegWriteDword(kIeMainKey, kPageTransitions, t.value);
}

class PhotoSettings : public ::testing::Test {
protected:
  // Each test starts with no run files, no product key (so the saver uses its default transition
  // setting) and the cursor at a fixed place.
  void SetUp() override {
    RemoveRunFiles();
    RegDeleteTree(kSunmereKey); // the transition setting's default
    MoveCursorTo(100, 100);
  }
  // The saver is killed before the files are removed, so a saver still running cannot write new
  // run files afterwards.
  void TearDown() override {
    Saver.Kill();
    RemoveRunFiles();
  }

  // The user's settings that the tests change are theirs again after each test.
  TKeyBackup SoundBackup{kSoundKey};
  // Fixture members are built before SetUp and destroyed after TearDown, so every key is copied
  // before any change and restored only after the saver has been killed.
  TKeyBackup IeMainBackup{kIeMainKey};
  TKeyBackup ProductBackup{kSunmereKey};

  // Starts the saver and waits until its start page exists (its settings are changed then).
  HWND Start(const std::string& args) {
    // A fresh TestProcess replaces the previous one, so each row or case of a test runs its own
    // saver.
    Saver = TestProcess();
    EXPECT_TRUE(Saver.Start(SaverCommand("Sunmere.scr", args)));
    HWND w = SaverWindow(Saver.Pid());
    // The window is returned even when a wait fails, so the caller decides with its own ASSERT
    // whether to go on.
    EXPECT_TRUE(WaitUntil([] { return !RunFile("htm").empty(); }, 10000));
    return w;
  }
  void EndBy(End end, HWND w) {
    switch (end) {
    case End::Key: PostMessageA(w, WM_KEYDOWN, 'X', 0); break;
    // The last visible child in sibling order is taken as the page view.
    case End::KeyToPageView: {
      // The page view has the focus: the window sees its keys first.
      HWND view = nullptr;
      for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsWindowVisible(c)) view = c;
      EXPECT_NE(view, nullptr);
      PostMessageA(view, WM_KEYDOWN, VK_SPACE, 0);
      break;
    }
    // WM_QUIT posted to the window lands in the saver thread's queue and ends its message loop, as
    // a host stopping the run.
    case End::HostQuit: PostMessageA(w, WM_QUIT, 0, 0); break;
    case End::Input: PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, 0); break;
    }
    // Every way of ending must end the saver within 10 s with exit code 0; nullopt means it was
    // still running.
    EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  }

  TestProcess Saver;
};

} // namespace

// During the run the sound value carries kMarker at its end and Page_Transitions is 1; afterwards
// both are back as they were, and neither key is ever created.
TEST_F(PhotoSettings, SoundAndPageTransitionsDuringAndAfterTheRun) {
  const std::string wav = "C:\\windows\\media\\start.wav";
  const std::string expandable = "%SystemRoot%\\media\\start.wav";
  const std::string m = kMarker;
  struct Row {
    const char* what;
    Sound sound;
    Transitions transitions;
    End end;
    std::optional<std::string> soundDuring, soundAfter; // nullopt: no value
    std::optional<DWORD> transitionsDuring, transitionsAfter;
  };
  // Worked rows: "a.wav[deactivated]b" becomes "a.wav[deactivated]b[deactivated]" during the run
  // and only "a.wav" afterwards, so the restore cuts at the first marker; a transitions value of 5
  // comes back as 1, and an empty sound comes back empty.
  const Row rows[] = {
      {"string, transitions off", {Sound::Value, wav}, {Transitions::Value, 0}, End::Key, wav + m, wav, 1, 0},
      {"expandable string, transitions on", {Sound::Value, expandable, REG_EXPAND_SZ}, {Transitions::Value, 1},
       End::HostQuit, expandable + m, expandable, 1, 1},
      {"empty sound, transitions 5", {Sound::Value, ""}, {Transitions::Value, 5}, End::Key, m, "", 1, 1},
      {"earlier markers, no transitions value", {Sound::Value, "a.wav" + m + "b"}, {Transitions::NoValue},
       End::HostQuit, "a.wav" + m + "b" + m, "a.wav", std::nullopt, std::nullopt},
      {"no sound value, no transitions key", {Sound::NoValue}, {Transitions::NoKey}, End::Key, std::nullopt,
       std::nullopt, std::nullopt, std::nullopt},
      {"no sound key, transitions off", {Sound::NoKey}, {Transitions::Value, 0}, End::HostQuit, std::nullopt,
       std::nullopt, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    RemoveRunFiles();
    Arrange(r.sound, r.transitions);
    // Each row runs as a preview inside its own host window, passed as "/p" with the host's
    // handle.
    HostWindow host(160, 120);
    HWND w = Start("/p " + host.HandleText());
    ASSERT_NE(w, nullptr);

    // The value's type is checked too, so an REG_EXPAND_SZ value must not come back as REG_SZ.
    const auto sound = RegReadString(kSoundKey, "");
    EXPECT_EQ(sound.has_value(), r.soundDuring.has_value());
    if (sound && r.soundDuring) {
      EXPECT_EQ(sound->first, *r.soundDuring);
      EXPECT_EQ(sound->second, r.sound.type); // the value keeps its type
    }
    EXPECT_EQ(RegReadDword(kIeMainKey, kPageTransitions), r.transitionsDuring);

    EndBy(r.end, w);
    const auto restored = RegReadString(kSoundKey, "");
    EXPECT_EQ(restored.has_value(), r.soundAfter.has_value());
    if (restored && r.soundAfter) {
      EXPECT_EQ(restored->first, *r.soundAfter);
      EXPECT_EQ(restored->second, r.sound.type);
    }
    EXPECT_EQ(RegReadDword(kIeMainKey, kPageTransitions), r.transitionsAfter);
    EXPECT_EQ(RegKeyExists(kSoundKey), r.sound.kind != Sound::NoKey); // never created
    EXPECT_EQ(RegKeyExists(kIeMainKey), r.transitions.kind != Transitions::NoKey);
    EXPECT_TRUE(RunFiles().empty());
  }
}

// Each way starts with a sound of "start.wav" and transitions off, and must end with both back, no
// run files and the running flag cleared.
TEST_F(PhotoSettings, EveryWayOfEndingPutsTheSettingsBackAndLeavesNoFile) {
  const std::string wav = "C:\\windows\\media\\start.wav";
  const struct {
    const char* what;
    End end;
  } ways[] = {{"input in full screen", End::Input}, {"key in preview", End::Key},
                {"key to the page view in preview", End::KeyToPageView}, {"quit from the host", End::HostQuit}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    Arrange({Sound::Value, wav}, {Transitions::Value, 0});
    std::unique_ptr<HostWindow> host;
    // A click only ends the full-screen run ("/s"); every other way runs as a preview in a host
    // window.
    if (way.end != End::Input) host = std::make_unique<HostWindow>(160, 120);
    HWND w = Start(host ? "/p " + host->HandleText() : "/s");
    ASSERT_NE(w, nullptr);
    // Both files exist from the first photo on.
    ASSERT_TRUE(WaitUntil([] { return !RunFile("jpg").empty(); }, 10000));
    // After the first photo, exactly two run files exist: the start page and the photo.
    PumpMessages(200);
    EXPECT_EQ(RunFiles().size(), 2u);
    EndBy(way.end, w);
    EXPECT_TRUE(RunFiles().empty());
    EXPECT_EQ(RegReadString(kSoundKey, ""), std::make_optional(std::make_pair(wav, DWORD{REG_SZ})));
    EXPECT_EQ(RegReadDword(kIeMainKey, kPageTransitions), std::optional<DWORD>(0));
    EXPECT_FALSE(IsSaverRunningFlagSet());
  }
}

// In full screen the error box is shown; a preview reports to the debugger output instead.
TEST_F(PhotoSettings, AnUnreadableSoundValueIsReportedAndTheRunGoesOn) {
  Arrange({Sound::NoValue}, {Transitions::Value, 0});
  // A DWORD where the saver expects a string makes the sound value unreadable.
  RegWriteDword(kSoundKey, "", 5);
  Saver = TestProcess();
  ASSERT_TRUE(Saver.Start(SaverCommand("Sunmere.scr", "/s")));

  // The mute fails at creation: reported, and the creation goes on.
  auto dismissReport = [&] {
    // "#32770" is the system dialog class; the lambda is used twice, once for the error at start
    // and once for the error at the end.
    HWND box = FindProcessWindow(Saver.Pid(), "#32770", 10000);
    EXPECT_NE(box, nullptr);
    if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
    return box != nullptr;
  };
  ASSERT_TRUE(dismissReport());
  HWND w = SaverWindow(Saver.Pid());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WaitUntil([] { return !RunFile("htm").empty(); }, 10000));
  // The transitions change still happens, although the sound could not be muted.
  EXPECT_EQ(RegReadDword(kIeMainKey, kPageTransitions), std::optional<DWORD>(1));

  // The restore fails at the end: reported, and the clean-up still runs.
  PostMessageA(w, WM_QUIT, 0, 0);
  EXPECT_TRUE(dismissReport());
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(RunFiles().empty());
  EXPECT_EQ(RegReadDword(kIeMainKey, kPageTransitions), std::optional<DWORD>(0));
  // The unreadable value is left as it was, type and number.
  EXPECT_EQ(RegReadDword(kSoundKey, ""), std::optional<DWORD>(5));
}

TEST_F(PhotoSettings, AnUnreadableTransitionSettingIsReportedAndRevealZeroIsShown) {
  Arrange({Sound::NoValue}, {Transitions::Value, 1});
  RegDeleteTree(kSunmereKey);
  // A string where a number is expected makes the Effect setting unreadable, so the page must fall
  // back to transition 0.
  RegWriteString(kSunmereKey, "Effect", "7"); // text, not a 32-bit integer
  Saver = TestProcess();
  ASSERT_TRUE(Saver.Start(SaverCommand("Sunmere.scr", "/s")));
  HWND box = FindProcessWindow(Saver.Pid(), "#32770", 10000);
  ASSERT_NE(box, nullptr);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  HWND w = SaverWindow(Saver.Pid());
  ASSERT_NE(w, nullptr);
  std::string page;
  // The page is read until it has content, since the file may exist before it is written.
  ASSERT_TRUE(WaitUntil(
      [&] {
        const std::string htm = RunFile("htm");
        page = htm.empty() ? std::string() : ReadFileBytes(htm);
        return !page.empty();
      },
      10000));
  EXPECT_NE(page.find("<meta http-equiv=Page-Exit content=revealTrans(Duration=3,transition=0)>"), std::string::npos)
      << page;
  EndBy(End::Key, w);
  EXPECT_TRUE(RunFiles().empty());
}
