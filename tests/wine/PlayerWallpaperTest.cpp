// Mirandel in desktop-wallpaper mode, run for real: the mode from the argument, the
// player window inside the (stand-in) desktop's icon view or framed without one, the
// list file's head, what the mode leaves out, and the playlist window's wallpaper
// buttons Run..., Close and Add to autostart folder!.
#include "ComOwners.h"
#include "ComPtr.h"
#include "PlayerRun.h"
#include "ScfgAssociation.h"
#include "StandInShell.h"
#include "WallpaperGroup.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace winetest;

namespace {

// Every wallpaper instance takes this caption once its start-up restore has ended; StartWallpaper
// and the argument test wait for it as the sign that the mode was chosen.
constexpr const char* kCaption = "DesktopWallpaperMode";
// Compared with the low 24 bits of each captured pixel in SaverShare; pixels of this value count
// as the empty panel and not as the saver's picture.
constexpr std::uint32_t kPanelGreen = 0x008000;
constexpr std::uint32_t kShellGrey = 0x404040;

// Copies the test program of this name into the run's folder under the same name and returns the
// copy's path, so list files can name a saver that lies beside the player.
std::string SaverIn(PlayerRun& run, const std::string& name) {
  const std::string path = run.File(name);
  CopyFileA(ProgramPath(name).c_str(), path.c_str(), FALSE);
  return path;
}

// Starts a wallpaper instance and waits for its start-up restore, which ends with the
// caption (the player window is visible from its creation on).
bool StartWallpaper(PlayerRun& run, const std::string& args) {
  // Short-circuits: a failed start is reported at once without the 15 s wait for the caption.
  return run.Start(args) && WaitUntil([&] { return WindowText(run.Player()) == kCaption; }, 15000);
}

// Waits (a while at most) until a framed window stands at its place with its client
// size: the system may carry the last move out after the caption is set.
void SettlesAt(HWND wnd, int left, int top, int clientWidth, int clientHeight) {
  // Returns nothing on purpose: a window that has not settled after 5 s is reported by the
  // caller's own checks of place and size.
  WaitUntil([&] {
    const RECT r = ScreenRectOf(wnd);
    const SIZE c = ClientSize(wnd);
    return r.left == left && r.top == top && c.cx == clientWidth && c.cy == clientHeight;
  }, 5000);
}

// Settings of an ordinary instance with its playlist window shown.
void WritePlaylistShownConfig(PlayerRun& run) {
  // Player window at 600, 400 with a 320 x 240 client; the ninth line's "1" is the switch that
  // shows the playlist window, where the Run..., Close and Add to autostart folder! buttons are
  // looked up.
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "600", "400", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", "0", "0", "1", "0", "3"});
}

// The index is compared with the fifth line of a list file's head: "1" there gives 1, "4" gives 4,
// and a missing or bad line gives 2.
int ComboSelection(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

// Follows the shell's rule for taskbar buttons: a visible window without a parent gets one if it
// has WS_EX_APPWINDOW, or else if it is neither a tool window nor owned.
bool HasTaskbarButton(HWND wnd) {
  if (!IsWindowVisible(wnd) || GetParent(wnd)) return false;
  const LONG ex = GetWindowLongA(wnd, GWL_EXSTYLE);
  if (ex & WS_EX_APPWINDOW) return true;
  return !(ex & WS_EX_TOOLWINDOW) && !GetWindow(wnd, GW_OWNER);
}

// Owned pop-ups count as top-level here, since an owner is not a parent and GA_PARENT gives the
// desktop window for them too.
std::vector<HWND> TopLevelWindowsOf(DWORD pid) {
  std::vector<HWND> out;
  for (HWND w : ProcessWindows(pid))
    if (GetAncestor(w, GA_PARENT) == GetDesktopWindow()) out.push_back(w);
  return out;
}

// Player processes not among the given pids, e.g. the instance that Run... starts through the
// shell.
std::vector<DWORD> OtherPlayers(const std::vector<DWORD>& known) {
  std::vector<DWORD> out;
  for (DWORD pid : ProcessesNamed("Mirandel.exe"))
    if (std::find(known.begin(), known.end(), pid) == known.end()) out.push_back(pid);
  return out;
}

// Gathers the entries of every list box of the process in window order, read as wide text and
// turned into the ANSI code page so that they compare with the ANSI paths written to the list
// files.
std::vector<std::string> ListEntriesOf(DWORD pid) {
  std::vector<std::string> entries;
  for (HWND w : ProcessWindows(pid))
    if (WindowClass(w) == "ListBox") {
      const auto n = SendMessageA(w, LB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < n; ++i) {
        wchar_t text[1024] = {};
        SendMessageW(w, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        char ansi[2048] = {};
        WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi - 1, nullptr, nullptr);
        entries.push_back(ansi);
      }
    }
  return entries;
}

// Ends a process started through the shell, whatever its state.
void EndProcess(DWORD pid) {
  // If the process has already gone, OpenProcess fails and nothing is done; otherwise the 5 s wait
  // lets it end before the next check counts players.
  if (HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
    TerminateProcess(p, 0);
    WaitForSingleObject(p, 5000);
    CloseHandle(p);
  }
}

// The defaults differ from what a loaded shortcut normally holds (icon index -1, show command -1,
// hot key 0xFFFF), so a property that was never read fails its check instead of passing by chance.
struct ShortcutProperties {
  bool Loaded = false;
  std::string Target, Arguments, Description, IconFile, WorkingFolder;
  int IconIndex = -1, ShowCommand = -1;
  WORD HotKey = 0xFFFF;
};

// Opens the .lnk through the shell's ShellLink object and its IPersistFile; if the object cannot
// be made or the file not loaded, Loaded stays false and every other field keeps its default.
ShortcutProperties ReadShortcut(const std::string& linkFile) {
  ShortcutProperties p;
  winui::ComInit com;
  winui::ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.put_void())))
    return p;
  auto file = link.As<IPersistFile>(IID_IPersistFile);
  wchar_t wide[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, linkFile.c_str(), -1, wide, MAX_PATH);
  if (!file || FAILED(file->Load(wide, STGM_READ))) return p;
  p.Loaded = true;
  char text[MAX_PATH] = {};
  // SLGP_RAWPATH gives the target as stored, without expanding environment strings.
  link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
  p.Target = text;
  // Cleared before each getter so that one that writes nothing leaves an empty string and not the
  // previous property's text.
  text[0] = 0;
  link->GetArguments(text, MAX_PATH);
  p.Arguments = text;
  text[0] = 0;
  link->GetDescription(text, MAX_PATH);
  p.Description = text;
  text[0] = 0;
  link->GetIconLocation(text, MAX_PATH, &p.IconIndex);
  p.IconFile = text;
  text[0] = 0;
  link->GetWorkingDirectory(text, MAX_PATH);
  p.WorkingFolder = text;
  link->GetShowCmd(&p.ShowCommand);
  link->GetHotkey(&p.HotKey);
  return p;
}

// Share of the capture's pixels that are neither the shell's grey nor the panel's green:
// what the hosted saver drew.
double SaverShare(const Capture& c) {
  // E.g. a 240 x 180 capture (43200 pixels) of which 20000 are neither grey nor green gives about
  // 0.46, above the 0.3 the desktop test asks for.
  std::size_t saver = 0;
  for (std::uint32_t p : c.Pixels)
    if ((p & 0xFFFFFF) != kShellGrey && (p & 0xFFFFFF) != kPanelGreen) ++saver;
  return c.Pixels.empty() ? 0.0 : static_cast<double>(saver) / static_cast<double>(c.Pixels.size());
}

} // namespace

// --- The mode from the first argument -------------------------------------------------

struct ArgumentCase {
  // Used as the instantiation's test name suffix and in the run's folder name.
  const char* Label;
  const char* FileName;
  // Whether the player should come up in wallpaper mode (a child of the icon view) or as an
  // ordinary top-level window.
  bool Wallpaper;
};

class PlayerWallpaperArgument : public ::testing::TestWithParam<ArgumentCase> {};

// The cases: a lower-case ".scfg" name, an upper-case "CORNER.SCF", the bare word "scfg", and
// "corner.scfgx", whose extra last letter leaves the player ordinary.
TEST_P(PlayerWallpaperArgument, TheLastFourCharactersOfTheArgumentChooseTheMode) {
  const ArgumentCase c = GetParam();
  StandInShell shell;
  ASSERT_TRUE(shell.IconView());
  PlayerRun run(std::string("player-wallpaper-arg-") + c.Label);
  const std::string saver = SaverIn(run, "Brenlow.scr");
  // The head: left 30, top 20, width 200, height 150, interval index 2; the saver follows as the
  // first entry.
  WriteLinesTo(run.File(c.FileName), {"30", "20", "200", "150", "2", saver});
  // The bare word is a file of the player's current folder.
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA(run.Folder().c_str());
  // Only the bare word goes unquoted, so the player must resolve it against its current folder,
  // which it inherits from the test.
  const bool started = run.Start(std::string(c.FileName) == "scfg" ? "scfg" : "\"" + run.File(c.FileName) + "\"");
  // Restored before the assertion so that a failed start does not leave the test process in the
  // run's folder.
  SetCurrentDirectoryA(previous);
  ASSERT_TRUE(started);
  // Settled: the caption of the mode, or the ordinary bar shown by the restore.
  WaitUntil([&] { return c.Wallpaper ? WindowText(run.Player()) == kCaption : IsWindowVisible(run.Bar()) != FALSE; },
            15000);
  // Both settled states are accepted by the wait above, so each branch checks the one its case
  // expects.
  if (c.Wallpaper) {
    EXPECT_EQ(GetParent(run.Player()), shell.IconView());
    EXPECT_EQ(WindowText(run.Player()), kCaption);
  } else {
    EXPECT_EQ(GetAncestor(run.Player(), GA_PARENT), GetDesktopWindow());
    EXPECT_NE(WindowText(run.Player()), kCaption);
  }
}

// The lambda turns each Label into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Arguments, PlayerWallpaperArgument,
                         ::testing::Values(ArgumentCase{"lower", "corner.scfg", true},
                                           ArgumentCase{"upper", "CORNER.SCF", true},
                                           ArgumentCase{"bare", "scfg", true},
                                           ArgumentCase{"trailing", "corner.scfgx", false}),
                         [](const auto& info) { return std::string(info.param.Label); });

// --- The player window in the icon view, or framed -------------------------------------

TEST(PlayerWallpaper, InTheIconViewTheWindowIsItsChildAtTheFilesPlaceAndTheSaverShowsOnTheDesktop) {
  // The icon view away from the screen's corner: the place counts from its client area.
  StandInShell shell(RECT{40, 30, 940, 690});
  // Worked place: icon view client at 40, 30 plus the file's 50, 60 puts the window at 90, 90 on
  // the screen.
  ASSERT_TRUE(shell.IconView());
  PlayerRun run("player-wallpaper-child");
  const std::string saver = SaverIn(run, "Brenlow.scr");
  WriteLinesTo(run.File("corner.scfg"), {"50", "60", "240", "180", "1", saver});
  ASSERT_TRUE(StartWallpaper(run, "\"" + run.File("corner.scfg") + "\""));
  EXPECT_EQ(GetParent(run.Player()), shell.IconView());
  // Exactly WS_CHILD | WS_VISIBLE: no caption or border, so the window rect below equals its 240 x
  // 180 client.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(run.Player(), GWL_STYLE)), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  SettlesAt(run.Player(), 90, 90, 240, 180);
  const RECT r = ScreenRectOf(run.Player());
  EXPECT_EQ(r.left, 90);
  EXPECT_EQ(r.top, 90);
  EXPECT_EQ(r.right - r.left, 240);
  EXPECT_EQ(r.bottom - r.top, 180);
  EXPECT_EQ(ClientSize(run.Player()).cx, 240);
  EXPECT_EQ(ClientSize(run.Player()).cy, 180);
  // From the head's fifth line, "1".
  EXPECT_EQ(ComboSelection(run.IntervalCombo()), 1);

  // The saver has to run before its picture can be sought; then captures are retried every 250 ms
  // for up to 15 s.
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Brenlow.scr").empty(); }, 10000));
  Capture shot;
  double share = 0;
  WaitUntil([&] {
    shot = CaptureScreen(r);
    share = SaverShare(shot);
    return share > 0.3;
  }, 15000, 250);
  SavePng(OutputDir() + "\\player-wallpaper-desktop.png", CaptureScreen(ScreenRectOf(shell.Window())));
  EXPECT_GT(share, 0.3) << "the desktop shows its grey where the wallpaper player's saver should be";

  // An ordinary window over that place hides the saver: it stays below.
  HostWindow cover(400, 300, 60, 60);
  // Raised to the top and shown, so that it lies above the icon view and the player window inside
  // it.
  SetWindowPos(cover.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  PumpMessages(500);
  // Inset 20 pixels on each side, to look only inside the player's place and away from its edges.
  RECT inner = r;
  InflateRect(&inner, -20, -20);
  Capture covered = CaptureScreen(inner);
  // The colour at the centre of the first capture is taken as the cover's; every pixel of a later
  // capture must then match it.
  const std::uint32_t coverColour = covered.At(covered.Width / 2, covered.Height / 2);
  EXPECT_TRUE(WaitUntil([&] {
    covered = CaptureScreen(inner);
    return std::all_of(covered.Pixels.begin(), covered.Pixels.end(), [&](std::uint32_t p) { return p == coverColour; });
  }, 3000, 100)) << "the saver shows through a window above the desktop";
}

// No StandInShell here, so there is no icon view: the window stays top-level with a caption, and
// the file's 70, 80 is its screen position.
TEST(PlayerWallpaper, WithoutAnIconViewTheWindowIsFramedAtTheFilesPlace) {
  PlayerRun run("player-wallpaper-framed");
  const std::string saver = SaverIn(run, "Brenlow.scr");
  WriteLinesTo(run.File("corner.scfg"), {"70", "80", "240", "180", "4", saver});
  ASSERT_TRUE(StartWallpaper(run, "\"" + run.File("corner.scfg") + "\""));
  SettlesAt(run.Player(), 70, 80, 240, 180);
  EXPECT_EQ(GetAncestor(run.Player(), GA_PARENT), GetDesktopWindow());
  EXPECT_TRUE(GetWindowLongA(run.Player(), GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(WindowText(run.Player()), kCaption);
  const RECT r = ScreenRectOf(run.Player());
  EXPECT_EQ(r.left, 70);
  EXPECT_EQ(r.top, 80);
  EXPECT_EQ(ClientSize(run.Player()).cx, 240);
  EXPECT_EQ(ClientSize(run.Player()).cy, 180);
  EXPECT_EQ(ComboSelection(run.IntervalCombo()), 4);
}

// Expected misuses right and bottom as the client width and height, as its comment says.
struct HeadCase {
  const char* Label;
  std::vector<std::string> Head;
  RECT Expected; // left, top, width, height
  // The expected interval combo index.
  int Interval;
};

class PlayerWallpaperHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(PlayerWallpaperHead, MissingOrBadHeadLinesTakeTheirDefaults) {
  const HeadCase c = GetParam();
  PlayerRun run(std::string("player-wallpaper-head-") + c.Label);
  std::vector<std::string> lines = c.Head;
  // The saver is appended only after a head of five or more lines, so with a six-line head it
  // becomes the seventh line, and shorter heads get no entry.
  if (lines.size() >= 5) lines.push_back(SaverIn(run, "Brenlow.scr"));
  WriteLinesTo(run.File("corner.scfg"), lines);
  ASSERT_TRUE(StartWallpaper(run, "\"" + run.File("corner.scfg") + "\""));
  // Passes width and height from Expected's right and bottom.
  SettlesAt(run.Player(), c.Expected.left, c.Expected.top, c.Expected.right, c.Expected.bottom);
  const RECT r = ScreenRectOf(run.Player());
  EXPECT_EQ(r.left, c.Expected.left);
  EXPECT_EQ(r.top, c.Expected.top);
  EXPECT_EQ(ClientSize(run.Player()).cx, c.Expected.right);
  EXPECT_EQ(ClientSize(run.Player()).cy, c.Expected.bottom);
  EXPECT_EQ(ComboSelection(run.IntervalCombo()), c.Interval);
}

// E.g. "mixed": "x" takes the default left 100, "90" and "260" stand, "y" takes the default height
// 240, and "5" is the interval index.
INSTANTIATE_TEST_SUITE_P(
    Heads, PlayerWallpaperHead,
    ::testing::Values(HeadCase{"empty", {}, {100, 100, 320, 240}, 2},
                      HeadCase{"bad", {"left", "", "2x", "+", "many", ""}, {100, 100, 320, 240}, 2},
                      HeadCase{"partial", {"150", "90"}, {150, 90, 320, 240}, 2},
                      HeadCase{"mixed", {"x", "90", "260", "y", "5", ""}, {100, 90, 260, 240}, 5}),
    [](const auto& info) { return std::string(info.param.Label); });

// --- What the mode leaves out ----------------------------------------------------------

TEST(PlayerWallpaper, NoTaskbarButtonNoPlaylistWindowAndNothingSavedAtClose) {
  // The shell is needed for the mode's usual place but its icon view is not checked here.
  StandInShell shell;
  PlayerRun run("player-wallpaper-quiet");
  const std::string saver = SaverIn(run, "Brenlow.scr");
  WritePlaylistShownConfig(run);
  // Read back before the start so that the file after the close can be compared line for line.
  const std::vector<std::string> settings = ReadLinesOf(run.File("config.cfg"));
  WriteLinesTo(run.File("corner.scfg"), {"50", "60", "240", "180", "1", saver});
  ASSERT_TRUE(StartWallpaper(run, "\"" + run.File("corner.scfg") + "\""));
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Brenlow.scr").empty(); }, 10000));
  PumpMessages(500);
  for (HWND w : TopLevelWindowsOf(run.Process().Pid()))
    EXPECT_FALSE(HasTaskbarButton(w)) << WindowClass(w) << " \"" << WindowText(w) << "\" has a taskbar button";
  EXPECT_FALSE(IsWindowVisible(run.Playlist()));
  EXPECT_FALSE(IsWindowVisible(run.Bar()));
  // The player window's own close ends the instance.
  PostMessageA(run.Player(), WM_CLOSE, 0, 0);
  // Wait holds a value when the process ended within 15 s.
  ASSERT_TRUE(run.Process().Wait(15000).has_value());
  // The wallpaper instance writes nothing back: the settings are unchanged and no last list is
  // created.
  EXPECT_EQ(ReadLinesOf(run.File("config.cfg")), settings);
  EXPECT_EQ(GetFileAttributesA(run.File("myList.spls").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The counterpart of the check above: an ordinary instance has at least one top-level window with
// a button.
TEST(PlayerWallpaper, AnOrdinaryInstanceHasItsTaskbarButton) {
  PlayerRun run("player-wallpaper-ordinary-taskbar");
  ASSERT_TRUE(run.Start("\"" + SaverIn(run, "Brenlow.scr") + "\""));
  PumpMessages(500);
  const auto windows = TopLevelWindowsOf(run.Process().Pid());
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), HasTaskbarButton));
}

// A size change restarts the preview; the bar, shown from outside, must be hidden again by that
// restart within 5 s.
TEST(PlayerWallpaper, TheBarIsHiddenAgainAtEveryPreviewStart) {
  StandInShell shell;
  PlayerRun run("player-wallpaper-bar");
  const std::string saver = SaverIn(run, "Brenlow.scr");
  WriteLinesTo(run.File("corner.scfg"), {"50", "60", "240", "180", "1", saver});
  ASSERT_TRUE(StartWallpaper(run, "\"" + run.File("corner.scfg") + "\""));
  ASSERT_TRUE(WaitUntil([] { return !ProcessesNamed("Brenlow.scr").empty(); }, 10000));
  EXPECT_FALSE(IsWindowVisible(run.Bar()));
  // Shown from outside, then a size change restarts the preview.
  ShowWindow(run.Bar(), SW_SHOWNOACTIVATE);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(run.Bar()) != FALSE; }, 3000));
  SetWindowPos(run.Player(), nullptr, 0, 0, 260, 190, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Bar()); }, 5000));
}

// --- Close ------------------------------------------------------------------------------

namespace {
// Clicks Close of the ordinary instance and tells whether the button was seen disabled
// while the click ran; returns when the click's handler has returned.
bool ClickCloseWatchingTheButton(HWND close) {
  // The watcher polls every 5 ms on its own thread because SendMessageA blocks this thread until
  // the click is handled; a disabled spell shorter than the poll may go unseen.
  std::atomic<bool> running{true}, disabled{false};
  std::thread watch([&] {
    while (running) {
      if (!IsWindowEnabled(close)) disabled = true;
      Sleep(5);
    }
  });
  SendMessageA(close, BM_CLICK, 0, 0);
  running = false;
  watch.join();
  return disabled;
}
} // namespace

// With no wallpaper instance to end, Close leaves the other ordinary instance and itself running
// and the button is not seen disabled.
TEST(PlayerWallpaperClose, WithNoWallpaperPlayerNothingIsClosedAndTheButtonStaysEnabled) {
  PlayerRun clicking("player-wallpaper-close-none");
  WritePlaylistShownConfig(clicking);
  ASSERT_TRUE(clicking.Start("\"" + SaverIn(clicking, "Brenlow.scr") + "\""));
  PlayerRun other("player-wallpaper-close-none-other");
  ASSERT_TRUE(other.Start("\"" + SaverIn(other, "Brenlow.scr") + "\""));
  // Found by caption among the windows of the clicking process.
  HWND close = WallpaperButton(clicking.Process().Pid(), "Close");
  ASSERT_TRUE(close);
  EXPECT_FALSE(ClickCloseWatchingTheButton(close));
  PumpMessages(1000);
  EXPECT_TRUE(other.Process().Running());
  EXPECT_TRUE(clicking.Process().Running());
  EXPECT_TRUE(IsWindowEnabled(close));
}

// Two wallpaper instances side by side in the icon view, at 0, 0 and 300, 0, whose player windows
// both have the class counted below.
TEST(PlayerWallpaperClose, TwoWallpaperPlayersAreBothEndedBeforeTheClickReturns) {
  StandInShell shell;
  ASSERT_TRUE(shell.IconView());
  PlayerRun first("player-wallpaper-close-1");
  WriteLinesTo(first.File("a.scfg"), {"0", "0", "200", "150", "1", SaverIn(first, "Brenlow.scr")});
  ASSERT_TRUE(StartWallpaper(first, "\"" + first.File("a.scfg") + "\""));
  PlayerRun second("player-wallpaper-close-2");
  WriteLinesTo(second.File("b.scfg"), {"300", "0", "200", "150", "1", SaverIn(second, "Brenlow.scr")});
  ASSERT_TRUE(StartWallpaper(second, "\"" + second.File("b.scfg") + "\""));
  ASSERT_EQ(ChildrenOfClass(shell.IconView(), "TfrmKRBActive").size(), 2u);

  PlayerRun clicking("player-wallpaper-close-clicking");
  WritePlaylistShownConfig(clicking);
  ASSERT_TRUE(clicking.Start("\"" + SaverIn(clicking, "Brenlow.scr") + "\""));
  HWND close = WallpaperButton(clicking.Process().Pid(), "Close");
  ASSERT_TRUE(close);
  // The button is seen disabled during the click, and by the time the click returns the icon view
  // holds no player window.
  EXPECT_TRUE(ClickCloseWatchingTheButton(close));
  EXPECT_TRUE(ChildrenOfClass(shell.IconView(), "TfrmKRBActive").empty());
  EXPECT_TRUE(first.Process().Wait(5000).has_value());
  EXPECT_TRUE(second.Process().Wait(5000).has_value());
  // The clicking instance itself is not ended, and its button is enabled again.
  EXPECT_TRUE(clicking.Process().Running());
  EXPECT_TRUE(IsWindowEnabled(close));
}

// --- Run... -----------------------------------------------------------------------------

TEST(PlayerWallpaperRun, CancelledSaveOpensNothing) {
  // Lives for the whole test, so that .scfg files name this run's program.
  PlayerRun run("player-wallpaper-run-cancel");
  ScfgAssociation association(run.Program());
  WritePlaylistShownConfig(run);
  ASSERT_TRUE(run.Start("\"" + SaverIn(run, "Brenlow.scr") + "\""));
  HWND button = WallpaperButton(run.Process().Pid(), "Run...");
  ASSERT_TRUE(button);
  PostMessageA(button, BM_CLICK, 0, 0);
  // The empty answer leaves the save dialog without a file, so nothing is to be started.
  ASSERT_TRUE(AnswerSaveDialog(run.Process().Pid(), ""));
  PumpMessages(3000);
  // Stray players are ended before the check, so a failure leaves nothing running.
  const auto others = OtherPlayers({run.Process().Pid()});
  for (DWORD pid : others) EndProcess(pid);
  EXPECT_TRUE(others.empty()) << "a player was started";
}

TEST(PlayerWallpaperRun, SavedListStartsAWallpaperInstanceThatPlaysTheFileAsSaved) {
  // A saver in the system folder gives Win + Sys something to add after the save.
  PlaceSaversInSystemFolder({"Calderra.scr"});
  StandInShell shell;
  ASSERT_TRUE(shell.IconView());
  PlayerRun run("player-wallpaper-run-saved");
  ScfgAssociation association(run.Program());
  WritePlaylistShownConfig(run);
  const std::string saver = SaverIn(run, "Brenlow.scr");
  ASSERT_TRUE(run.Start("\"" + saver + "\""));
  const DWORD pid = run.Process().Pid();
  HWND button = WallpaperButton(pid, "Run...");
  ASSERT_TRUE(button);
  // A name with blanks and parentheses, which has to reach the shell in one piece.
  const std::string list = run.File("my (corner) list.scfg");
  const std::vector<std::string> saved = run.Entries();
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved[0], saver);
  PostMessageA(button, BM_CLICK, 0, 0);
  ASSERT_TRUE(AnswerSaveDialog(pid, list));
  // The player writes the list once its dialog has closed: wait for it.
  std::vector<std::string> lines;
  // The file is five head lines followed by the entries, e.g. one entry gives six lines.
  WaitUntil([&] { lines = ReadLinesOf(list); return lines.size() >= saved.size() + 5; }, 5000);
  ASSERT_EQ(lines.size(), saved.size() + 5);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), saved);

  std::vector<DWORD> started;
  // The started instance is found as the only new Mirandel.exe process.
  ASSERT_TRUE(WaitUntil([&] { return !(started = OtherPlayers({pid})).empty(); }, 15000));
  ASSERT_EQ(started.size(), 1u);
  // Its player window has to end up in the icon view with the saved entries in its list.
  HWND wallpaper = FindProcessWindow(started[0], "TfrmKRBActive", 15000);
  EXPECT_TRUE(WaitUntil([&] { return GetParent(wallpaper) == shell.IconView(); }, 10000));
  EXPECT_TRUE(WaitUntil([&] { return ListEntriesOf(started[0]) == saved; }, 10000));
  EndProcess(started[0]);

  // Savers added since the save are not in the file; the known file runs without asking.
  for (HWND w : ProcessWindows(pid))
    if (WindowClass(w) == "Button" && WindowText(w) == "Win + Sys") PostMessageA(w, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return run.Entries().size() > saved.size(); }, 5000));
  // The second click asks nothing because the list is known: the new instance plays the file as
  // saved, and the file is left unchanged.
  PostMessageA(button, BM_CLICK, 0, 0);
  std::vector<DWORD> again;
  ASSERT_TRUE(WaitUntil([&] { return !(again = OtherPlayers({pid, started[0]})).empty(); }, 15000));
  EXPECT_TRUE(WaitUntil([&] { return ListEntriesOf(again[0]) == saved; }, 10000));
  for (DWORD other : again) EndProcess(other);
  EXPECT_EQ(ReadLinesOf(list), lines);
}

// --- Add to autostart folder! ----------------------------------------------------------

TEST(PlayerWallpaperAutostart, TheShortcutHasEveryPropertyAndASecondClickLeavesOne) {
  // Cleared first so that the later listing of the folder counts exactly this test's shortcut.
  RemoveStartupShortcuts();
  PlayerRun run("player-wallpaper-autostart");
  WritePlaylistShownConfig(run);
  ASSERT_TRUE(run.Start("\"" + SaverIn(run, "Brenlow.scr") + "\""));
  const DWORD pid = run.Process().Pid();
  HWND button = WallpaperButton(pid, "Add to autostart folder!");
  ASSERT_TRUE(button);
  const std::string list = run.File("my (corner) list.scfg");
  PostMessageA(button, BM_CLICK, 0, 0);
  ASSERT_TRUE(AnswerSaveDialog(pid, list));
  // The shortcut's name is "Desktop Wallpaper Mode Playlist - (" plus the list's file name plus
  // ").lnk".
  const std::string link = StartupFolder() + "\\Desktop Wallpaper Mode Playlist - (my (corner) list.scfg).lnk";
  ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000));
  const ShortcutProperties p = ReadShortcut(link);
  ASSERT_TRUE(p.Loaded);
  // Compared without regard to case, since the stored path may differ from the one typed in the
  // dialog only in letter case.
  EXPECT_EQ(lstrcmpiA(p.Target.c_str(), list.c_str()), 0) << p.Target;
  EXPECT_EQ(p.Arguments, "");
  EXPECT_EQ(p.Description, "Desktop Wallpaper Mode Playlist");
  EXPECT_EQ(lstrcmpiA(p.IconFile.c_str(), run.Program().c_str()), 0) << p.IconFile;
  EXPECT_EQ(p.IconIndex, 0);
  EXPECT_EQ(p.WorkingFolder, "");
  EXPECT_EQ(p.HotKey, 0);
  EXPECT_EQ(p.ShowCommand, SW_SHOWNORMAL);

  // Asked no more: the list is known now; the shortcut is written over.
  PostMessageA(button, BM_CLICK, 0, 0);
  // "#32770" is the dialog class: no dialog may be showing after the second click, and the folder
  // still holds a single shortcut.
  PumpMessages(1500);
  for (HWND w : ProcessWindows(pid)) EXPECT_FALSE(WindowClass(w) == "#32770" && IsWindowVisible(w));
  EXPECT_EQ(StartupShortcuts(), std::vector<std::string>{"Desktop Wallpaper Mode Playlist - (my (corner) list.scfg).lnk"});
  RemoveStartupShortcuts();
}

// The shortcut is named after the file name alone, so the second save writes over the first and
// its target becomes the second folder's file.
TEST(PlayerWallpaperAutostart, ListsOfOneFileNameInTwoFoldersShareTheirShortcut) {
  RemoveStartupShortcuts();
  std::string targets[2];
  for (int i = 0; i < 2; ++i) {
    PlayerRun run("player-wallpaper-autostart-" + std::to_string(i));
    WritePlaylistShownConfig(run);
    ASSERT_TRUE(run.Start("\"" + SaverIn(run, "Brenlow.scr") + "\""));
    HWND button = WallpaperButton(run.Process().Pid(), "Add to autostart folder!");
    ASSERT_TRUE(button);
    targets[i] = run.File("corner.scfg");
    PostMessageA(button, BM_CLICK, 0, 0);
    ASSERT_TRUE(AnswerSaveDialog(run.Process().Pid(), targets[i]));
    // Gives the player time to write the shortcut before the run ends and its folder goes.
    PumpMessages(1000);
  }
  EXPECT_EQ(StartupShortcuts(), std::vector<std::string>{"Desktop Wallpaper Mode Playlist - (corner.scfg).lnk"});
  const ShortcutProperties p = ReadShortcut(StartupFolder() + "\\Desktop Wallpaper Mode Playlist - (corner.scfg).lnk");
  EXPECT_EQ(lstrcmpiA(p.Target.c_str(), targets[1].c_str()), 0) << p.Target;
  RemoveStartupShortcuts();
}
