// Files dropped onto the player's three windows, in the test's own process: the player's
// windows are made here, and each drop is a DROPFILES handle built here and handed to a
// window with WM_DROPFILES, as the shell does. The savers are real ones, so that the
// preview that a drop starts can be seen.
#include "DropFiles.h"
#include "MirandelSession.h"
#include "PlayerFormsHere.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace winetest;
using namespace mirandel_test;

namespace {

// Gathers the windows of other processes that show a preview: visible top-level windows owned by
// the player window, then every child of the saver panel. The process check keeps out the player's
// own forms, since those are made in this process.
std::vector<HWND> Previews() {
  std::vector<HWND> found;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (GetWindow(w, GW_OWNER) == player::playerWindow->Handle() && pid != GetCurrentProcessId() && IsWindowVisible(w))
      found.push_back(w);
  }
  HWND panel = player::playerWindow->SaverPanel.Handle();
  for (HWND w = GetWindow(panel, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId()) found.push_back(w);
  }
  return found;
}

// Answers the application's error box that a drop raises, keeping its text.
class ErrorBoxAnswer {
public:
  // The watch thread starts as soon as the object is made, so the object must exist before the
  // drop that may raise the box.
  ErrorBoxAnswer() : FWatch([this] { Watch(); }) {}
  ~ErrorBoxAnswer() {
    // If no box came, the loop sees the flag within about 50 ms, and the join waits for that.
    FStop = true;
    FWatch.join();
  }
  std::string Text() const { return FText; }

private:
  void Watch() {
    while (!FStop) {
      for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        // Only visible dialogs of this process count; "#32770" is the system's dialog class, which
        // message boxes use.
        if (pid != GetCurrentProcessId() || WindowClass(w) != "#32770" || !IsWindowVisible(w)) continue;
        for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
          if (WindowClass(c) == "Static") FText += WindowText(c);
        // A post does not wait on the main thread, which is held in the box's modal loop during
        // the drop.
        PostMessageA(w, WM_COMMAND, IDOK, 0);
        // Only the first box is answered and read; the thread ends here.
        return;
      }
      Sleep(50);
    }
  }
  std::atomic<bool> FStop{false};
  std::string FText;
  // Members start in declaration order, so FStop and FText exist before this thread runs Watch.
  std::thread FWatch;
};

class PlayerDrops : public ::testing::Test {
protected:
  // The forms are made once for the whole suite, and every test reuses them.
  static void SetUpTestSuite() {
    CreatePlayerFormsHere();
    player::playerWindow->Show();
    player::playlistWindow->Show();
  }

  PlayerDrops() : Folder("mirandel-drops") {}

  // Copies Brenlow.scr under the name only when the file is absent, so repeated calls give the
  // same path without copying again.
  std::string Saver(const std::string& name) {
    const std::string path = Folder.File(name);
    if (!PathExists(path)) CopyProgram("Brenlow.scr", path);
    return path;
  }

  // The list holds the one saver x.scr, selected and current; nothing is about to start.
  void Reset() {
    // The start timer goes off first, so no new preview can start while the old one is stopped and
    // awaited for up to 5 s.
    player::playerWindow->StartTimer.SetEnabled(false);
    player::playerWindow->StopHostedSaver();
    WaitUntil([] { return Previews().empty(); }, 5000);
    // Empties the list before x.scr is put back as its only, selected and current entry.
    player::playlistWindow->OnNewClick();
    player::playlistWindow->AddFile(Saver("x.scr"));
    player::playlistWindow->SetSelected(0);
    player::controlBar->SaverFile = Saver("x.scr");
    player::controlBar->SetCurrentSaverText(Saver("x.scr"));
    player::playlistWindow->ChangeTimer.SetEnabled(false);
  }

  TempFolder Folder;
};

} // namespace

TEST_F(PlayerDrops, SaversAndPlaylistsJoinTheListAndFromThePlayerWindowAndTheBarTheLastSaverPlays) {
  for (const char* name : {"a.scr", "b.scr", "c.scr", "UPPER.SCR"}) Saver(name);
  const std::string a = Saver("a.scr"), b = Saver("b.scr"), c = Saver("c.scr"), x = Saver("x.scr");
  const std::string upper = Saver("UPPER.SCR");
  WriteLines(Folder.File("list.spl"), {a, b});
  WriteLines(Folder.File("listspls"), {c});
  WriteLines(Folder.File("mixed.spls"), {a, Folder.File("missing.scr"), "some text", c, "[Settings]"});
  WriteLines(Folder.File("wall.scfg"), {"100", "100", "320", "240", "2", a});
  // A directory named like a saver: the drop must not take it as a saver.
  CreateDirectoryA(Folder.File("folder.scr").c_str(), nullptr);
  const std::string locked = Folder.File("locked.spls");
  // Made unreadable only during its case, by an exclusive handle held around the drop.
  WriteLines(locked, {c});

  struct Case {
    const char* what;
    std::vector<std::string> dropped;
    // For "three savers" the list ends x, a, b, c, and playedIndex 3 is c, the last one dropped.
    std::vector<std::string> appended; // after x.scr, in this order
    int playedIndex;                   // player window and bar: the entry selected at the end; -1 none
    bool unreadable = false;
  };
  const Case cases[] = {
      {"three savers", {a, b, c}, {a, b, c}, 3},
      {"the current saver again", {x}, {x}, 1},
      {"an upper-case extension", {upper}, {upper}, 1},
      {".spl and a name ending in spls", {Folder.File("list.spl"), Folder.File("listspls")}, {a, b, c}, -1},
      {"a playlist of savers, missing savers and other lines", {Folder.File("mixed.spls")}, {a, c}, -1},
      {"a desktop-wallpaper playlist", {Folder.File("wall.scfg")}, {}, -1},
      {"a folder named like a saver", {Folder.File("folder.scr")}, {}, -1},
      {"a missing saver", {Folder.File("missing.scr")}, {}, -1},
      {"the same saver twice", {a, a}, {a, a}, 2},
      {"an unreadable playlist ends the drop", {a, locked, b}, {a}, 1, true},
  };
  struct Target {
    const char* what;
    std::function<HWND()> window;
    bool plays;
  };
  const Target targets[] = {
      {"playlist window", [] { return player::playlistWindow->Handle(); }, false},
      {"player window", [] { return player::playerWindow->Handle(); }, true},
      {"control bar", [] { return player::controlBar->Handle(); }, true},
  };
  for (const Target& t : targets) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(t.what) + ", " + k.what);
      // Each target and case pair starts from the one-entry list, so expected lists always begin
      // with x.
      Reset();
      std::string errorText;
      {
        // A share mode of 0 keeps the program from opening the file while hold lives. The scope
        // closes it and stops the box watcher before the checks.
        const winui::FileHandle hold(k.unreadable ? CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                                                FILE_ATTRIBUTE_NORMAL, nullptr)
                                                  : INVALID_HANDLE_VALUE);
        ErrorBoxAnswer answer;
        EXPECT_EQ(DeliverDrop(t.window(), k.dropped), 0);
        // The unreadable case gets 500 ms of pumping so its error box can appear and be answered.
        PumpMessages(k.unreadable ? 500 : 0);
        errorText = answer.Text();
      }
      std::vector<std::string> expected{x};
      expected.insert(expected.end(), k.appended.begin(), k.appended.end());
      EXPECT_EQ(player::playlistWindow->Entries(), expected);
      if (k.unreadable) EXPECT_NE(errorText.find(locked), std::string::npos) << errorText;
      else EXPECT_EQ(errorText, "");
      EXPECT_EQ(player::playlistWindow->WallpaperListFile, "");

      // The playlist window never plays, so x at 0 stays selected there. On the bar, "an
      // unreadable playlist" leaves x, a and selects 1.
      const int selected = t.plays && k.playedIndex >= 0 ? k.playedIndex : 0;
      EXPECT_EQ(player::playlistWindow->Selected(), selected);
      const std::string current = expected[static_cast<std::size_t>(selected)];
      EXPECT_EQ(player::controlBar->SaverFile, current);
      EXPECT_EQ(player::controlBar->CurrentSaverText(), current);
      // "The current saver again" selects entry 1, which is x once more, so the timer stays off.
      EXPECT_EQ(player::playerWindow->StartTimer.Enabled(), current != x) << "a new current saver arms the preview";
      // A select-and-play on a list of several entries starts the change timer; appending alone does not.
      EXPECT_EQ(player::playlistWindow->ChangeTimer.Enabled(), t.plays && k.playedIndex >= 0);
    }
  }
}

TEST_F(PlayerDrops, ThreeSaversDroppedOntoThePlayerWindowStartOnePreviewOfTheLast) {
  const std::string a = Saver("a.scr"), b = Saver("b.scr"), c = Saver("c.scr");
  Reset();
  DeliverDrop(player::playerWindow->Handle(), {a, b, c});
  HWND preview = nullptr;
  // Waits up to 15 s for a first preview, then 1.5 s more so that a second one would show.
  ASSERT_TRUE(WaitUntil([&] {
    const auto shown = Previews();
    preview = shown.empty() ? nullptr : shown.front();
    return preview != nullptr;
  }, 15000));
  PumpMessages(1500);
  EXPECT_EQ(Previews().size(), 1u);
  // The comparison ignores case, since the process's image path may differ from c in case alone.
  EXPECT_EQ(_stricmp(ImagePathOf(preview).c_str(), c.c_str()), 0) << ImagePathOf(preview);
  // Stops the preview, so that the next test's Reset finds no preview left over.
  player::playerWindow->StopHostedSaver();
  WaitUntil([] { return Previews().empty(); }, 5000);
}
