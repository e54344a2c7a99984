// The playlist window of the real Mirandel: select-and-play with missing entries and
// letter case, the Delete key, and reordering by dragging an entry.
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <shlobj.h>
#include <fstream>

using namespace winetest;

namespace {

// Test savers in the run's folder; each preview start is a "run" line in the log.
class PlayerPlaylist : public ::testing::Test {
protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    FLog = std::string(temp) + "player-playlist.log";
    DeleteFileA(FLog.c_str());
    SetEnvironmentVariableA("TESTSAVER_LOG", FLog.c_str());
  }
  void TearDown() override { SetEnvironmentVariableA("TESTSAVER_LOG", nullptr); }

  std::string Saver(PlayerRun& run, const std::string& name) {
    const std::string path = run.File(name);
    CopyFileA(ProgramPath("TestSaver.scr").c_str(), path.c_str(), FALSE);
    return path;
  }
  // The stored selection, the list, and manual changes only unless an interval item is given.
  void Prepare(PlayerRun& run, int selected, const std::vector<std::string>& entries, int interval = 0,
               SIZE client = {320, 240}) {
    WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", std::to_string(client.cx),
                                           std::to_string(client.cy), "341", "37", "1",
                                           "1", "37", "327", "431", std::to_string(selected), std::to_string(interval),
                                           "1", "0", "3"});
    WriteLinesTo(run.File("myList.spls"), entries);
  }
  int Runs() const {
    std::ifstream f(FLog);
    int n = 0;
    for (std::string line; std::getline(f, line);)
      if (line.rfind("run ", 0) == 0) ++n;
    return n;
  }
  // Presses and releases the mouse on an entry of the list (client coordinates).
  static POINT EntryPoint(HWND list, int index) {
    const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return {20, index * h + h / 2};
  }
  static void Post(HWND wnd, UINT msg, WPARAM wp, POINT p) { PostMessageW(wnd, msg, wp, MAKELPARAM(p.x, p.y)); }
  static void ClickEntry(HWND list, int index) {
    const POINT p = EntryPoint(list, index);
    Post(list, WM_LBUTTONDOWN, MK_LBUTTON, p);
    Post(list, WM_LBUTTONUP, 0, p);
  }
  static void PressDelete(HWND list) {
    PostMessageW(list, WM_KEYDOWN, VK_DELETE, 1);
    PostMessageW(list, WM_KEYUP, VK_DELETE, 0xC0000001);
  }

  std::string FLog;
};

} // namespace

TEST_F(PlayerPlaylist, MissingEntriesAboveASelectedMissingOneGoInTheSameStep) {
  PlayerRun run("player-missing-entries");
  const std::string first = Saver(run, "First.scr");
  const std::string gone1 = Saver(run, "Gone1.scr");
  const std::string gone2 = Saver(run, "Gone2.scr");
  const std::string last = Saver(run, "Last.scr");
  Prepare(run, 0, {first, gone1, gone2, last});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  ASSERT_EQ(run.Entries().size(), 4u);
  // Files that go away after they were added stay in the list until they are selected.
  ASSERT_TRUE(DeleteFileA(gone1.c_str()));
  ASSERT_TRUE(DeleteFileA(gone2.c_str()));
  ClickEntry(run.SaverList(), 2);
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 2; }, 3000));
  EXPECT_EQ(run.Entries(), (std::vector<std::string>{first, last}));
  EXPECT_EQ(run.Selected(), 0);
  // The entry it lands on already plays: nothing restarts.
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(WindowText(run.Player()), "First");
}

TEST_F(PlayerPlaylist, TheSamePathRestartsNothingWhileOtherLetterCasePlaysAnew) {
  PlayerRun run("player-letter-case");
  const std::string saver = Saver(run, "Case.scr");
  std::string upper = saver;
  upper.replace(upper.size() - 8, 8, "CASE.SCR");
  Prepare(run, 0, {saver, saver, upper});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  HWND list = run.SaverList();

  ClickEntry(list, 1); // the same path again
  ASSERT_TRUE(WaitUntil([&] { return run.Selected() == 1; }, 3000));
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1);

  ClickEntry(list, 2); // the same file in other letter case counts as another saver
  ASSERT_TRUE(WaitUntil([&] { return run.Selected() == 2; }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return Runs() == 2; }, 5000));
  EXPECT_EQ(WindowText(run.Player()), "CASE");
}

TEST_F(PlayerPlaylist, DeleteRemovesTheSelectedEntryAndPlaysTheOneBefore) {
  PlayerRun run("player-delete-key");
  const std::string a = Saver(run, "Alpha.scr");
  const std::string b = Saver(run, "Beta.scr");
  Prepare(run, 0, {a, b});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  HWND list = run.SaverList();

  // Delete on the first of two: the new first entry is selected and plays.
  PressDelete(list);
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 1; }, 3000));
  EXPECT_EQ(run.Entries().front(), b);
  EXPECT_EQ(run.Selected(), 0);
  EXPECT_EQ(WindowText(run.Player()), "Beta");
  EXPECT_TRUE(WaitUntil([&] { return Runs() == 2; }, 5000));

  // Delete on the last remaining entry: the list is empty and the preview goes on.
  PressDelete(list);
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().empty(); }, 3000));
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(ProcessesNamed("Beta.scr").size(), 1u);
  EXPECT_EQ(WindowText(run.Player()), "Beta");
}

TEST_F(PlayerPlaylist, AnEntryDroppedBelowTheLastMovesToTheEndWithNoSelection) {
  PlayerRun run("player-drag");
  const std::string a = Saver(run, "One.scr");
  const std::string b = Saver(run, "Two.scr");
  const std::string c = Saver(run, "Three.scr");
  Prepare(run, 2, {a, b, c});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  HWND list = run.SaverList();

  // Entry 0 dragged onto entry 1: it moves there and stays selected.
  Post(list, WM_LBUTTONDOWN, MK_LBUTTON, EntryPoint(list, 0));
  Post(list, WM_MOUSEMOVE, MK_LBUTTON, EntryPoint(list, 1));
  Post(list, WM_LBUTTONUP, 0, EntryPoint(list, 1));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries() == std::vector<std::string>{b, a, c}; }, 3000));
  EXPECT_EQ(run.Selected(), 1);

  // Dropped below the last entry: to the end, and nothing selected.
  Post(list, WM_LBUTTONDOWN, MK_LBUTTON, EntryPoint(list, 0));
  Post(list, WM_MOUSEMOVE, MK_LBUTTON, EntryPoint(list, 6));
  Post(list, WM_LBUTTONUP, 0, EntryPoint(list, 6));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries() == std::vector<std::string>{a, c, b}; }, 3000));
  EXPECT_EQ(run.Selected(), -1);
}

namespace {

std::vector<HWND> ButtonsCalled(PlayerRun& run, const std::string& caption) {
  std::vector<HWND> found;
  for (HWND w : ProcessWindows(run.Process().Pid()))
    if (WindowClass(w) == "Button" && GetAncestor(w, GA_ROOT) == run.Playlist() && WindowText(w) == caption)
      found.push_back(w);
  std::sort(found.begin(), found.end(), [](HWND a, HWND b) { return ScreenRectOf(a).left < ScreenRectOf(b).left; });
  return found;
}

// The player's open or save dialog and its file name field, once both are shown; nulls
// when they do not come.
struct FileDialog {
  HWND Dialog = nullptr;
  HWND Edit = nullptr;
  // Types text into the name field and presses OK.
  void Enter(const std::string& text) const {
    SendMessageA(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    PostMessageA(Dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  // Types a folder into the name field and presses OK, returning once the dialog has
  // gone there (it stays open).
  bool GoTo(const std::string& folder) const {
    SendMessageA(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(Dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0, SMTO_NORMAL, 10000, &result) &&
           IsWindow(Dialog);
  }
  bool Closes() const { return WaitUntil([&] { return !IsWindow(Dialog); }, 10000); }
};
FileDialog WaitForFileDialog(PlayerRun& run) {
  FileDialog d;
  d.Dialog = FindProcessWindow(run.Process().Pid(), "#32770", 10000);
  if (!d.Dialog) return d;
  WaitUntil([&] {
    for (HWND w : ProcessWindows(run.Process().Pid()))
      if (WindowClass(w) == "Edit" && GetAncestor(w, GA_ROOT) == d.Dialog && IsWindowVisible(w)) {
        d.Edit = w;
        return true;
      }
    return false;
  }, 5000);
  return d;
}

// Waits for the player's file dialog, types the name into it and presses its OK button.
bool ChooseInFileDialog(PlayerRun& run, const std::string& fileName) {
  const FileDialog d = WaitForFileDialog(run);
  if (!d.Edit) return false;
  d.Enter(fileName);
  return d.Closes();
}

} // namespace

TEST_F(PlayerPlaylist, SaveWritesThePlaylistUnderTheDefaultExtensionWithoutAsking) {
  PlayerRun run("player-save-playlist");
  const std::string a = Saver(run, "SaveA.scr");
  Prepare(run, 0, {a, run.File("SaveA.scr")});
  const std::string target = run.File("saved.spls");
  WriteLinesTo(target, {"old contents", "to be replaced"});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  const auto saves = ButtonsCalled(run, "Save...");
  ASSERT_EQ(saves.size(), 2u);
  PostMessageA(saves[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFileDialog(run, run.File("saved")));
  EXPECT_TRUE(WaitUntil([&] { return ReadLinesOf(target) == std::vector<std::string>{a, a}; }, 5000));
}

TEST_F(PlayerPlaylist, WallpaperSaveWritesThePlacementHeadThenTheSavers) {
  PlayerRun run("player-save-wallpaper");
  const std::string a = Saver(run, "Wall.scr");
  Prepare(run, 0, {a});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  const auto saves = ButtonsCalled(run, "Save...");
  ASSERT_EQ(saves.size(), 2u);
  const RECT client = ClientScreenRect(run.Player());

  struct Case {
    const char* Radio;
    std::vector<std::string> Head;
  };
  const RECT frame = ScreenRectOf(run.Player());
  const Case cases[] = {
      {"Use player window's client area",
       {std::to_string(client.left), std::to_string(client.top), std::to_string(client.right - client.left),
        std::to_string(client.bottom - client.top)}},
      {"Use player window",
       {std::to_string(frame.left), std::to_string(frame.top), std::to_string(frame.right - frame.left),
        std::to_string(frame.bottom - frame.top)}},
      // No desktop shell window here: the whole workarea is recorded as nothing.
      {"Use whole desktop workarea", {"0", "0", "0", "0"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Radio);
    const auto radios = ButtonsCalled(run, c.Radio);
    ASSERT_EQ(radios.size(), 1u);
    SendMessageA(radios[0], BM_CLICK, 0, 0);
    const std::string name = "desk" + std::to_string(++n);
    PostMessageA(saves[1], BM_CLICK, 0, 0);
    ASSERT_TRUE(ChooseInFileDialog(run, run.File(name)));
    std::vector<std::string> expected = c.Head;
    expected.push_back("0"); // "Change manually"
    expected.push_back(a);
    EXPECT_TRUE(WaitUntil([&] { return ReadLinesOf(run.File(name + ".scfg")) == expected; }, 5000));
  }
}

TEST_F(PlayerPlaylist, FileAddsBehindTheSelectedEntryAndLoadReplacesTheList) {
  PlayerRun run("player-file-load");
  const std::string a = Saver(run, "FileA.scr");
  const std::string b = Saver(run, "FileB.scr");
  const std::string c = Saver(run, "FileC.scr");
  Prepare(run, 0, {a});
  // A wallpaper playlist's head lines are no savers; a missing saver is skipped.
  WriteLinesTo(run.File("list.scfg"), {"1", "2", "3", "4", "5", c, run.File("Gone.scr"), b});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  const auto files = ButtonsCalled(run, "File...");
  const auto loads = ButtonsCalled(run, "Load...");
  ASSERT_EQ(files.size(), 1u);
  ASSERT_EQ(loads.size(), 1u);

  PostMessageA(files[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFileDialog(run, b));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 2; }, 5000));
  EXPECT_EQ(run.Entries(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(run.Selected(), 0);
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1) << "File... with an entry selected plays nothing new";

  PostMessageA(loads[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFileDialog(run, run.File("list.scfg")));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries() == std::vector<std::string>{c, b}; }, 5000));
  EXPECT_EQ(run.Selected(), 0);
  EXPECT_TRUE(WaitUntil([&] { return Runs() == 2; }, 5000));
  EXPECT_EQ(WindowText(run.Player()), "FileC");
}

TEST_F(PlayerPlaylist, APlaylistThatCannotBeOpenedShowsTheFileErrorAndAddsNothing) {
  PlayerRun run("player-locked-list");
  const std::string a = Saver(run, "Lock.scr");
  Prepare(run, 0, {a});
  const std::string locked = run.File("locked.spls");
  WriteLinesTo(locked, {a});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  winui::FileHandle hold(CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(hold);
  const auto files = ButtonsCalled(run, "File...");
  ASSERT_EQ(files.size(), 1u);
  PostMessageA(files[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFileDialog(run, locked));
  HWND box = FindProcessWindow(run.Process().Pid(), "#32770", 10000);
  ASSERT_NE(box, nullptr);
  std::string text;
  WaitUntil([&] {
    text.clear();
    for (HWND w : ProcessWindows(run.Process().Pid()))
      if (GetAncestor(w, GA_ROOT) == box) text += WindowClass(w) + ":" + WindowText(w) + "|";
    return text.find("locked.spls") != std::string::npos;
  }, 5000);
  // The class library's file-open error, in the player's English.
  const std::size_t error = text.find("Cannot open file ");
  ASSERT_NE(error, std::string::npos) << text;
  EXPECT_NE(text.find("locked.spls.", error), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_EQ(run.Entries(), (std::vector<std::string>{a}));
  EXPECT_TRUE(run.Process().Running());
}

TEST_F(PlayerPlaylist, TheAutoAdvanceWrapsFromTheLastEntryToTheFirst) {
  PlayerRun run("player-auto-advance");
  const std::string a = Saver(run, "Wrap1.scr");
  const std::string b = Saver(run, "Wrap2.scr");
  // Every 3 seconds, starting on the last entry.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "1", "1", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), {a, b});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  EXPECT_EQ(run.Selected(), 1);
  ASSERT_TRUE(WaitUntil([&] { return run.Selected() == 0; }, 6000));
  EXPECT_EQ(WindowText(run.Player()), "Wrap1");
  EXPECT_TRUE(WaitUntil([&] { return run.Selected() == 1; }, 6000));
}

TEST_F(PlayerPlaylist, WithChangeManuallyTheSaverNeverChangesByItself) {
  PlayerRun run("player-manual");
  const std::string a = Saver(run, "Manual1.scr");
  const std::string b = Saver(run, "Manual2.scr");
  Prepare(run, 0, {a, b}); // interval item 0
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  PumpMessages(6000);
  EXPECT_EQ(run.Selected(), 0);
  EXPECT_EQ(Runs(), 1);
}

TEST_F(PlayerPlaylist, ChangeManuallyChosenWhileAShortIntervalRunsStopsTheChanges) {
  PlayerRun run("player-manual-after-short");
  const std::string a = Saver(run, "Short1.scr");
  const std::string b = Saver(run, "Short2.scr");
  Prepare(run, 0, {a, b}, 1); // every 3 seconds at first
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  // The short interval runs: the next entry comes by itself.
  ASSERT_TRUE(WaitUntil([&] { return run.Selected() == 1; }, 6000));
  ChooseItem(run.IntervalCombo(), 0); // "Change manually"
  ASSERT_TRUE(WaitUntil([&] { return Runs() >= 2; }, 5000)) << "the second saver's preview";
  const int runs = Runs();
  // Four of the short intervals pass without a change.
  PumpMessages(12000);
  EXPECT_EQ(run.Selected(), 1);
  EXPECT_EQ(Runs(), runs);
  EXPECT_EQ(WindowText(run.Player()), "Short2");
}

TEST_F(PlayerPlaylist, AMaximisedPlayerWindowOpensMaximisedAndIsSavedSo) {
  PlayerRun run("player-maximised");
  const std::string a = Saver(run, "Max.scr");
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "1", "1"});
  WriteLinesTo(run.File("myList.spls"), {a});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(WaitUntil([&] { return IsZoomed(run.Player()) != FALSE; }, 5000));
  ASSERT_TRUE(run.Close());
  const auto lines = ReadLinesOf(run.File("config.cfg"));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[16], "1");
  EXPECT_EQ(lines[17], "1");
}

TEST_F(PlayerPlaylist, ASaverChosenDuringTheFirstCountdownIsTheOneThatStartsAtItsEnd) {
  PlayerRun run("player-armed-change");
  const std::string a = Saver(run, "Armed1.scr");
  const std::string b = Saver(run, "Armed2.scr");
  // The player window's own client size: no resize at start-up, so the first countdown
  // is the full 2 s one, long enough for the click to land inside it on a busy machine.
  Prepare(run, 0, {a, b}, 0, {412, 257});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_EQ(Runs(), 0) << "the first preview waits for its countdown";
  ClickEntry(run.SaverList(), 1);
  ASSERT_TRUE(WaitUntil([&] { return run.Selected() == 1; }, 3000));
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  // The choice rides on the running countdown: one start, of the later saver only.
  PumpMessages(3000);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(ProcessesNamed("Armed1.scr").size(), 0u);
  EXPECT_EQ(ProcessesNamed("Armed2.scr").size(), 1u);
  EXPECT_EQ(WindowText(run.Player()), "Armed2");
}

TEST_F(PlayerPlaylist, AStartWithNoSaverLeavesThePanelGreenAndStartsNothing) {
  FoldersWithoutSavers none;
  PlayerRun run("player-no-saver");
  Prepare(run, -1, {});
  ASSERT_TRUE(run.Start());
  PumpMessages(2500); // the first countdown ends with no saver
  SetWindowPos(run.Player(), HWND_TOP, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOACTIVATE);
  const SIZE client = ClientSize(run.Player());
  // The restart's tick still shows the size it ran for.
  ASSERT_TRUE(WaitUntil([&] { return run.SizeItem0() == std::to_string(client.cx) + " x " + std::to_string(client.cy); },
                        3000));
  PumpMessages(500);
  EXPECT_EQ(Runs(), 0);
  EXPECT_TRUE(run.Entries().empty());
  const Capture shot = CaptureScreen(ClientScreenRect(run.Player()));
  ASSERT_FALSE(shot.Pixels.empty());
  std::size_t green = 0;
  for (std::uint32_t p : shot.Pixels)
    if ((p & 0xFFFFFF) == 0x008000) ++green;
  EXPECT_EQ(green, shot.Pixels.size()) << "the panel shows something beside its green";
  EXPECT_TRUE(run.Process().Running());
}

TEST_F(PlayerPlaylist, ChangingTheIntervalRestartsTheCountdownAtTheNewLength) {
  PlayerRun run("player-interval-change");
  const std::string a = Saver(run, "Count1.scr");
  const std::string b = Saver(run, "Count2.scr");
  // Every 15 seconds at first.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "3", "1", "0", "3"});
  WriteLinesTo(run.File("myList.spls"), {a, b});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  // Chosen as the mouse does: the selection, then the change notice to the bar.
  HWND combo = run.IntervalCombo();
  SendMessageA(combo, CB_SETCURSEL, 1, 0); // every 3 seconds
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  PumpMessages(1500);
  EXPECT_EQ(run.Selected(), 0) << "the new countdown starts from the change";
  EXPECT_TRUE(WaitUntil([&] { return run.Selected() == 1; }, 4000)) << "the old 15 seconds still run";
}

TEST_F(PlayerPlaylist, WinAndSysAppendTheWindowsAndSystemFoldersSavers) {
  PlaceSaversInSystemFolder({"TestSaver.scr"});
  // Taken away again: other tests count what the System folder holds.
  struct Placed {
    ~Placed() {
      char system[MAX_PATH] = {};
      GetSystemDirectoryA(system, MAX_PATH);
      DeleteFileA((std::string(system) + "\\TestSaver.scr").c_str());
    }
  } removeAfterwards;
  PlayerRun run("player-win-sys");
  const std::string a = Saver(run, "Own.scr");
  Prepare(run, 0, {a});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  char windows[MAX_PATH] = {}, system[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  GetSystemDirectoryA(system, MAX_PATH);
  // What the two folders hold of the listed kinds, counted here.
  std::size_t expected = 0;
  for (const std::string& folder : {std::string(windows), std::string(system)})
    for (const char* mask : {"\\*.scr", "\\*.spls", "\\*.scfg"}) {
      WIN32_FIND_DATAA found{};
      HANDLE find = FindFirstFileA((folder + mask).c_str(), &found);
      if (find == INVALID_HANDLE_VALUE) continue;
      do
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++expected;
      while (FindNextFileA(find, &found));
      FindClose(find);
    }
  const auto buttons = ButtonsCalled(run, "Win + Sys");
  ASSERT_EQ(buttons.size(), 1u);
  PostMessageA(buttons[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 1 + expected; }, 5000)) << run.Entries().size();
  const auto entries = run.Entries();
  EXPECT_EQ(entries.front(), a);
  const std::string placed = std::string(system) + "\\TestSaver.scr";
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [&](const std::string& e) { return lstrcmpiA(e.c_str(), placed.c_str()) == 0; }));
  // With an entry selected before, nothing else plays.
  EXPECT_EQ(run.Selected(), 0);
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1);
}

namespace {

std::string DesktopFolder() {
  char desktop[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
  return desktop;
}

// Presses "Dir..." and picks a folder in the shell's folder browser through its tree:
// the folder lies on the desktop, the tree's root, and is chosen by typing its name.
// beforeOk runs once the folder is chosen, right before the browser's OK.
::testing::AssertionResult ChooseFolderWithDir(PlayerRun& run, const std::string& name,
                                               const std::function<void()>& beforeOk = {}) {
  const auto dirs = ButtonsCalled(run, "Dir...");
  if (dirs.size() != 1) return ::testing::AssertionFailure() << dirs.size() << " Dir... buttons";
  PostMessageA(dirs[0], BM_CLICK, 0, 0);
  HWND dialog = FindProcessWindow(run.Process().Pid(), "#32770", 10000);
  if (!dialog) return ::testing::AssertionFailure() << "no folder browser";
  HWND tree = nullptr;
  if (!WaitUntil([&] {
        for (HWND w : ProcessWindows(run.Process().Pid()))
          if (WindowClass(w) == "SysTreeView32" && GetAncestor(w, GA_ROOT) == dialog) tree = w;
        return tree != nullptr && SendMessageA(tree, TVM_GETCOUNT, 0, 0) > 1;
      }, 10000))
    return ::testing::AssertionFailure() << "the folder browser shows no tree";
  SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  SetFocus(nullptr);
  for (char c : name) PostMessageA(tree, WM_CHAR, static_cast<WPARAM>(c), 1);
  PumpMessages(1000);
  if (beforeOk) beforeOk();
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  if (!WaitUntil([&] { return !IsWindow(dialog); }, 10000))
    return ::testing::AssertionFailure() << "the folder browser stays open";
  return ::testing::AssertionSuccess();
}

// The text of the application's error box, once it shows one; the box is then answered.
std::string AnswerErrorBox(PlayerRun& run, const std::string& expectedPart) {
  HWND box = FindProcessWindow(run.Process().Pid(), "#32770", 10000);
  if (!box) return {};
  std::string text;
  WaitUntil([&] {
    text.clear();
    for (HWND w : ProcessWindows(run.Process().Pid()))
      if (GetAncestor(w, GA_ROOT) == box) text += WindowClass(w) + ":" + WindowText(w) + "|";
    return text.find(expectedPart) != std::string::npos;
  }, 5000);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  WaitUntil([&] { return !IsWindow(box); }, 5000);
  return text;
}

} // namespace

TEST_F(PlayerPlaylist, DirAddsTheFoldersSaversAndPlaylistsButNoSubfolderOrWallpaperList) {
  PlayerRun run("player-dir");
  const std::string a = Saver(run, "Before.scr");
  const std::string listed = Saver(run, "Listed.scr");
  Prepare(run, 0, {a});
  const std::string folder = DesktopFolder() + "\\Qzxdirpick";
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\sub").c_str(), nullptr);
  const std::string own = folder + "\\Own.scr";
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), own.c_str(), FALSE);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), (folder + "\\sub\\Deep.scr").c_str(), FALSE);
  WriteLinesTo(folder + "\\list.spls", {listed, run.File("Missing.scr")});
  WriteLinesTo(folder + "\\wall.scfg", {"1", "2", "3", "4", "0", a});
  struct Cleanup {
    std::string Folder;
    ~Cleanup() {
      for (const char* f : {"\\Own.scr", "\\sub\\Deep.scr", "\\list.spls", "\\wall.scfg"}) DeleteFileA((Folder + f).c_str());
      RemoveDirectoryA((Folder + "\\sub").c_str());
      RemoveDirectoryA(Folder.c_str());
    }
  } cleanup{folder};

  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  ASSERT_TRUE(ChooseFolderWithDir(run, "Qzxdirpick"));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() > 1; }, 5000));
  PumpMessages(500);
  // The lister's order: the playlist's existing saver, then Own.scr.
  const auto entries = run.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], a);
  EXPECT_EQ(entries[1], listed);
  EXPECT_EQ(lstrcmpiA(entries[2].c_str(), own.c_str()), 0) << entries[2];
  EXPECT_EQ(run.Selected(), 0);
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1) << "Dir... plays nothing by itself";
}

// A folder that the lister cannot enter: chosen in the browser, then taken away or
// replaced by a file of its name before the browser's OK. The folder listed before it
// (the process's current folder since) holds a saver, which must not come in again.
TEST_F(PlayerPlaylist, DirOnAFolderThatCannotBeEnteredAddsNothing) {
  struct Case {
    const char* What;
    bool FileInItsPlace;
  };
  for (const Case& c : {Case{"the folder is gone", false}, Case{"a file has its name", true}}) {
    SCOPED_TRACE(c.What);
    PlayerRun run("player-dir-gone");
    const std::string a = Saver(run, "Before.scr");
    Prepare(run, 0, {a});
    const std::string listed = DesktopFolder() + "\\Qzxdirfirst";
    const std::string gone = DesktopFolder() + "\\Qzxdirgone";
    CreateDirectoryA(listed.c_str(), nullptr);
    CreateDirectoryA(gone.c_str(), nullptr);
    const std::string own = listed + "\\Own.scr";
    CopyFileA(ProgramPath("TestSaver.scr").c_str(), own.c_str(), FALSE);
    CopyFileA(ProgramPath("TestSaver.scr").c_str(), (gone + "\\Inside.scr").c_str(), FALSE);
    struct Cleanup {
      std::string Listed, Gone;
      ~Cleanup() {
        DeleteFileA((Listed + "\\Own.scr").c_str());
        RemoveDirectoryA(Listed.c_str());
        DeleteFileA((Gone + "\\Inside.scr").c_str());
        RemoveDirectoryA(Gone.c_str());
        DeleteFileA(Gone.c_str());
      }
    } cleanup{listed, gone};

    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForSelection());
    ASSERT_TRUE(ChooseFolderWithDir(run, "Qzxdirfirst"));
    ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 2; }, 5000)) << run.Entries().size();
    ASSERT_EQ(lstrcmpiA(run.Entries()[1].c_str(), own.c_str()), 0) << run.Entries()[1];

    ASSERT_TRUE(ChooseFolderWithDir(run, "Qzxdirgone", [&] {
      DeleteFileA((gone + "\\Inside.scr").c_str());
      ASSERT_TRUE(RemoveDirectoryA(gone.c_str()));
      if (c.FileInItsPlace) WriteLinesTo(gone, {"not a folder"});
    }));
    PumpMessages(1500);
    EXPECT_EQ(run.Entries().size(), 2u) << "entries were added from another folder";
    EXPECT_EQ(run.Selected(), 0);
    EXPECT_TRUE(run.Process().Running());
    EXPECT_EQ(FindProcessWindow(run.Process().Pid(), "#32770", 0), nullptr) << "a box showed";
  }
}

TEST_F(PlayerPlaylist, DirStopsAtAPlaylistThatCannotBeOpenedAndKeepsWhatCameBeforeIt) {
  PlayerRun run("player-dir-locked");
  const std::string a = Saver(run, "Before.scr");
  const std::string listed = Saver(run, "Listed.scr");
  Prepare(run, 0, {a});
  const std::string folder = DesktopFolder() + "\\Qzxdirlock";
  CreateDirectoryA(folder.c_str(), nullptr);
  // The lister's order: by name.
  const std::string first = folder + "\\a-first.scr", locked = folder + "\\b-locked.spls",
                    readable = folder + "\\c-readable.spls", after = folder + "\\d-after.scr";
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), first.c_str(), FALSE);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), after.c_str(), FALSE);
  WriteLinesTo(locked, {listed});
  WriteLinesTo(readable, {listed});
  struct Cleanup {
    std::vector<std::string> Files;
    std::string Folder;
    ~Cleanup() {
      for (const auto& f : Files) DeleteFileA(f.c_str());
      RemoveDirectoryA(Folder.c_str());
    }
  } cleanup{{first, locked, readable, after}, folder};

  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));
  {
    const winui::FileHandle hold(CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hold);
    ASSERT_TRUE(ChooseFolderWithDir(run, "Qzxdirlock"));
    const std::string text = AnswerErrorBox(run, "b-locked.spls");
    EXPECT_NE(text.find("b-locked.spls"), std::string::npos) << text;
  }
  PumpMessages(500);
  const auto entries = run.Entries();
  ASSERT_EQ(entries.size(), 2u) << "the saver listed before the locked playlist stays, nothing after it is added";
  EXPECT_EQ(entries[0], a);
  EXPECT_EQ(lstrcmpiA(entries[1].c_str(), first.c_str()), 0) << entries[1];
  EXPECT_TRUE(run.Process().Running());
}

namespace {
// Keys as the user presses or lets go of them, into whatever has the keyboard focus.
void SendKeys(const std::vector<std::pair<WORD, bool>>& keys) {
  std::vector<INPUT> inputs;
  for (const auto& [vk, up] : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(in);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

GUITHREADINFO ThreadInfoOf(HWND wnd) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info);
  return info;
}
HWND FocusOf(HWND wnd) { return ThreadInfoOf(wnd).hwndFocus; }
} // namespace

// Each key goes to the list while another entry than the playing one is selected (set as
// a program sets it, which runs nothing): select-and-play then makes that entry current,
// as the player's caption shows. A held key (Shift, Alt) is a key pressed in the list too:
// it plays the entry selected before it, and the key pressed with it the one selected
// after. The entries are files that start no saver, so that no preview window takes the
// keyboard while the keys are pressed.
TEST_F(PlayerPlaylist, EveryKeyPressedInTheListRunsSelectAndPlayTabAndAltKeysToo) {
  PlayerRun run("player-list-keys");
  std::vector<std::string> savers;
  for (int i = 0; i < 6; ++i) {
    savers.push_back(run.File("Key" + std::to_string(i) + ".scr"));
    WriteLinesTo(savers.back(), {"no program"});
  }
  Prepare(run, 0, savers);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return WindowText(run.Player()) == "Key0"; }, 10000));
  HWND list = run.SaverList();
  struct Case {
    const char* What;
    WORD Held; // 0: none
    WORD Key;
    bool MovesFocus; // Tab still goes on to the next control
  };
  const Case cases[] = {
      {"Tab", 0, VK_TAB, true},
      {"Shift+Tab", VK_SHIFT, VK_TAB, true},
      {"Alt+Q", VK_MENU, 'Q', false},
  };
  int playing = 0;
  // Selects the next entry without a word to the window, presses or lets go of keys and
  // waits for the next entry to play.
  auto nextPlaysAfter = [&](const std::vector<std::pair<WORD, bool>>& keys) {
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(playing + 1), 0);
    PumpMessages(300);
    EXPECT_EQ(WindowText(run.Player()), "Key" + std::to_string(playing)) << "setting the selection plays nothing";
    SendKeys(keys);
    const bool played = WaitUntil([&] { return WindowText(run.Player()) == "Key" + std::to_string(playing + 1); }, 3000);
    if (played) ++playing;
    return played;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetForegroundWindow(run.Playlist());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run.Playlist(); }, 3000));
    // A click on the playing entry gives the list the focus and starts nothing. The
    // selection is taken away first, so that the click's own selection shows that the
    // press was handled (the list may have had the focus before), and the released
    // capture that the release was: no part of the click may come after the keys.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ClickEntry(list, playing);
    ASSERT_TRUE(WaitUntil(
        [&] {
          const GUITHREADINFO info = ThreadInfoOf(run.Playlist());
          return info.hwndFocus == list && info.hwndCapture != list && GetForegroundWindow() == run.Playlist() &&
                 SendMessageA(list, LB_GETCURSEL, 0, 0) == playing;
        },
        3000));
    if (c.Held) {
      const bool heldPlays = nextPlaysAfter({{c.Held, false}});
      if (!heldPlays) SendKeys({{c.Held, true}});
      ASSERT_TRUE(heldPlays) << "the held key alone; " << WindowText(run.Player());
    }
    EXPECT_TRUE(nextPlaysAfter({{c.Key, false}, {c.Key, true}})) << WindowText(run.Player());
    if (c.Held) SendKeys({{c.Held, true}});
    if (c.MovesFocus) {
      EXPECT_TRUE(WaitUntil([&] { return FocusOf(run.Playlist()) != list; }, 3000));
    }
    EXPECT_EQ(run.Entries().size(), savers.size());
  }
}

namespace {
// Waits for the player's open or save dialog, goes to a folder and chooses a file there,
// as the user does by typing: the folder first, then the name.
bool ChooseInFolder(PlayerRun& run, const std::string& folder, const std::string& name) {
  const FileDialog d = WaitForFileDialog(run);
  if (!d.Edit || !d.GoTo(folder)) return false;
  d.Enter(name);
  return d.Closes();
}
} // namespace

// A relative entry resolves against the process's current folder, which follows the file
// dialogs: after File... it is the chosen playlist's folder, after Save... the folder
// saved into.
TEST_F(PlayerPlaylist, TheCurrentFolderFollowsTheFileDialogsAndRelativeEntriesResolveFromThere) {
  PlayerRun run("player-dialog-folder");
  const std::string a = Saver(run, "Start.scr");
  Prepare(run, 0, {a});
  const std::string lists = run.File("lists"), saved = run.File("saved");
  CreateDirectoryA(lists.c_str(), nullptr);
  CreateDirectoryA(saved.c_str(), nullptr);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), (lists + "\\Rel.scr").c_str(), FALSE);
  WriteLinesTo(lists + "\\relative.spls", {"Rel.scr"});
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForSelection());
  ASSERT_TRUE(WaitUntil([&] { return Runs() == 1; }, 10000));

  const auto files = ButtonsCalled(run, "File...");
  ASSERT_EQ(files.size(), 1u);
  PostMessageA(files[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFolder(run, lists, "relative.spls"));
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() == 2; }, 5000))
      << "Rel.scr is not found from the current folder after File...";
  EXPECT_EQ(run.Entries(), (std::vector<std::string>{a, "Rel.scr"}));

  const auto saves = ButtonsCalled(run, "Save...");
  ASSERT_EQ(saves.size(), 2u);
  PostMessageA(saves[0], BM_CLICK, 0, 0);
  ASSERT_TRUE(ChooseInFolder(run, saved, "list.spls"));
  ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesA((saved + "\\list.spls").c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000));
  // Selected now, Rel.scr is looked up in the folder saved into, where it is missing.
  ClickEntry(run.SaverList(), 1);
  EXPECT_TRUE(WaitUntil([&] { return run.Entries().size() == 1; }, 3000))
      << "Rel.scr is still found after Save... into another folder";
  PumpMessages(2500);
  EXPECT_EQ(Runs(), 1);
}
