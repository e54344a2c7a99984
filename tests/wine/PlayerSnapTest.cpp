// Mirandel's three windows snapping to the screen and to each other, moved from outside
// and by the bar's nudge buttons, and the control bar dragged by its caption with the
// mouse, taking the windows that touch it along.
#include "PlayerRun.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace winetest;

namespace {

constexpr int kScreenWidth = 1024;

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " + std::to_string(r.right - r.left) +
         " x " + std::to_string(r.bottom - r.top);
}

int WidthOf(const RECT& r) { return r.right - r.left; }
int HeightOf(const RECT& r) { return r.bottom - r.top; }

// Asks the window itself to take a new top-left corner, as a move by a program does.
RECT MoveTo(HWND wnd, int left, int top) {
  SetWindowPos(wnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages(100);
  return ScreenRectOf(wnd);
}

RECT At(int left, int top, const RECT& sizeOf) {
  return {left, top, left + WidthOf(sizeOf), top + HeightOf(sizeOf)};
}

// Config lines: player left, top, client size; bar left, top; playlist shown, left,
// top, client size. Every other line takes an ordinary value.
struct Layout {
  int PlayerLeft, PlayerTop, PlayerWidth, PlayerHeight;
  int BarLeft, BarTop;
  int PlaylistLeft, PlaylistTop, PlaylistWidth, PlaylistHeight;
};

void WriteLayout(const PlayerRun& run, const Layout& l) {
  auto n = [](int v) { return std::to_string(v); };
  WriteLinesTo(run.File("config.cfg"),
               {"Mirandel 2.00 Config File", "", n(l.PlayerLeft), n(l.PlayerTop), n(l.PlayerWidth),
                n(l.PlayerHeight), n(l.BarLeft), n(l.BarTop), "1", n(l.PlaylistLeft), n(l.PlaylistTop),
                n(l.PlaylistWidth), n(l.PlaylistHeight), "0", "4", "0", "0", "2"});
}

// Windows far from each other and from the screen's edges.
const Layout kApart{400, 100, 200, 150, 500, 600, 100, 100, 150, 200};

class PlayerSnap : public ::testing::Test {
protected:
  void SetUp() override { PlaceSaversInSystemFolder({"Brenlow.scr"}); }

  // Starts with the layout and waits until the saver plays in the player window.
  void Start(PlayerRun& run, const Layout& layout) {
    WriteLayout(run, layout);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForSelection());
    ASSERT_TRUE(WaitUntil([] { return ProcessesNamed("Brenlow.scr").size() == 1; }, 10000));
    PumpMessages(300);
  }
};

HWND NudgeButton(const PlayerRun& run, const std::string& caption) {
  for (HWND b : ChildrenOfClass(run.Bar(), "Button"))
    if (WindowText(b) == caption) return b;
  return nullptr;
}

RECT Nudge(const PlayerRun& run, const std::string& caption) {
  HWND button = NudgeButton(run, caption);
  EXPECT_NE(button, nullptr) << caption;
  SendMessageA(button, BM_CLICK, 0, 0);
  PumpMessages(100);
  return ScreenRectOf(run.Player());
}

// The mouse, as the user moves it: absolute positions on the primary screen.
void MouseTo(POINT p) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = (p.x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = (p.y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
}

void MouseButton(DWORD flag) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flag;
  SendInput(1, &in, sizeof in);
}

// The window whose move or size loop the thread of wnd runs now; none outside one.
HWND MoveSizeWindowOf(HWND wnd) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info)) return nullptr;
  return (info.flags & GUI_INMOVESIZE) ? info.hwndMoveSize : nullptr;
}

// Presses the left button on the bar's caption, moves the mouse by (dx, dy) in steps and
// lets go: the system's own move loop moves the bar. Each step waits for the system to
// have taken the last: the cursor on the caption before the press, the bar's move loop
// running before the mouse moves, and the loop ended after the release.
void DragCaption(HWND bar, int dx, int dy) {
  const RECT client = ClientScreenRect(bar);
  const POINT start{client.left + 200, client.top - GetSystemMetrics(SM_CYCAPTION) / 2};
  ASSERT_EQ(GetAncestor(WindowFromPoint(start), GA_ROOT), bar);
  SetForegroundWindow(bar);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == bar; }, 3000));
  MouseTo(start);
  ASSERT_TRUE(WaitUntil([&] {
    POINT at{};
    return GetCursorPos(&at) && at.x == start.x && at.y == start.y;
  }, 3000));
  PumpMessages(100);
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  const bool moving = WaitUntil([&] { return MoveSizeWindowOf(bar) == bar; }, 3000);
  if (!moving) MouseButton(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(moving) << "the press started no move of the bar; the loop runs for "
                      << WindowClass(MoveSizeWindowOf(bar)) << ", the foreground is "
                      << WindowClass(GetForegroundWindow());
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    MouseTo({start.x + dx * i / kSteps, start.y + dy * i / kSteps});
    PumpMessages(40);
  }
  PumpMessages(150);
  MouseButton(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil([&] { return MoveSizeWindowOf(bar) == nullptr; }, 3000));
  PumpMessages(200);
}

} // namespace

TEST_F(PlayerSnap, WindowsMovedNearTheScreenEdgesOrEachOtherLandOnTheEdge) {
  PlayerRun run("player-snap-moves");
  ASSERT_NO_FATAL_FAILURE(Start(run, kApart));
  const HWND playlist = run.Playlist(), player = run.Player(), bar = run.Bar();
  const RECT barRect = ScreenRectOf(bar);
  const RECT playlistSize = ScreenRectOf(playlist), playerSize = ScreenRectOf(player);
  ASSERT_EQ(barRect.left, 500) << Show(barRect);

  // Screen edges: near ones within 10 inclusive, far ones within 10 exclusive.
  EXPECT_EQ(Show(MoveTo(playlist, 10, 250)), Show(At(0, 250, playlistSize)));
  EXPECT_EQ(Show(MoveTo(playlist, 11, 250)), Show(At(11, 250, playlistSize)));
  EXPECT_EQ(Show(MoveTo(playlist, 100, -10)), Show(At(100, 0, playlistSize)));
  EXPECT_EQ(Show(MoveTo(player, kScreenWidth - WidthOf(playerSize) + 9, 200)),
            Show(At(kScreenWidth - WidthOf(playerSize), 200, playerSize)));
  EXPECT_EQ(Show(MoveTo(player, kScreenWidth - WidthOf(playerSize) + 10, 200)),
            Show(At(kScreenWidth - WidthOf(playerSize) + 10, 200, playerSize)));

  // The playlist window 6 left of the player window and 4 below its top: both edges meet.
  const RECT playerRect = MoveTo(player, 400, 100);
  EXPECT_EQ(Show(MoveTo(playlist, playerRect.left - WidthOf(playlistSize) - 6, playerRect.top + 4)),
            Show(At(playerRect.left - WidthOf(playlistSize), playerRect.top, playlistSize)));
  // 11 away on both axes is too far.
  EXPECT_EQ(Show(MoveTo(playlist, playerRect.left - WidthOf(playlistSize) - 11, playerRect.top + 11)),
            Show(At(playerRect.left - WidthOf(playlistSize) - 11, playerRect.top + 11, playlistSize)));

  // The player window 3 right of the bar's left edge, its bottom 7 into the bar: the left
  // edges meet first (the rectangles overlap), then the bottom goes onto the bar's top.
  EXPECT_EQ(Show(MoveTo(player, barRect.left + 3, barRect.top - HeightOf(playerSize) + 7)),
            Show(At(barRect.left, barRect.top - HeightOf(playerSize), playerSize)));
  // Its bottom 7 above the bar instead: the left edges are tested while the two do not
  // overlap yet, so only the bottom edge snaps.
  EXPECT_EQ(Show(MoveTo(player, barRect.left + 3, barRect.top - HeightOf(playerSize) - 7)),
            Show(At(barRect.left + 3, barRect.top - HeightOf(playerSize), playerSize)));

  // The bar 5 below the playlist window's bottom edge and 4 right of its left edge.
  const RECT above = ScreenRectOf(playlist);
  EXPECT_EQ(Show(MoveTo(bar, above.left + 4, above.bottom + 5)), Show(At(above.left, above.bottom, barRect)));
}

TEST_F(PlayerSnap, AHiddenPlaylistWindowStillAttractsAndTheCornerBeatsTheScreenEdge) {
  PlayerRun run("player-snap-hidden");
  ASSERT_NO_FATAL_FAILURE(Start(run, kApart));
  const HWND playlist = run.Playlist(), player = run.Player();
  const RECT playerSize = ScreenRectOf(player);
  const RECT list = MoveTo(playlist, 300, 300);
  ShowWindow(playlist, SW_HIDE);
  PumpMessages(200);
  ASSERT_FALSE(IsWindowVisible(playlist));

  // Right edge 8 left of the hidden window's left edge, top 9 above its top.
  EXPECT_EQ(Show(MoveTo(player, list.left - WidthOf(playerSize) - 8, list.top - 9)),
            Show(At(list.left - WidthOf(playerSize), list.top, playerSize)));

  // The player window at the screen's top-left corner, the playlist window touching it
  // only at a corner 5 to the right: the playlist's edge wins over the screen's.
  const RECT corner = MoveTo(playlist, WidthOf(playerSize) + 5, HeightOf(playerSize));
  ASSERT_EQ(corner.left, WidthOf(playerSize) + 5);
  EXPECT_EQ(Show(MoveTo(player, 0, 0)), Show(At(5, 0, playerSize)));
}

TEST_F(PlayerSnap, NudgeButtonsCannotTakeThePlayerWindowOffAnEdgeItLiesOn) {
  PlayerRun run("player-snap-nudge");
  ASSERT_NO_FATAL_FAILURE(Start(run, kApart));
  const HWND player = run.Player();
  const RECT size = ScreenRectOf(player);

  ASSERT_EQ(MoveTo(player, 4, 250).left, 0);
  // Every nudge to the right is undone, the second as the first.
  EXPECT_EQ(Show(Nudge(run, ">")), Show(At(0, 250, size)));
  EXPECT_EQ(Show(Nudge(run, ">")), Show(At(0, 250, size)));
  // Away from every edge a nudge moves by 5.
  EXPECT_EQ(Show(Nudge(run, "v")), Show(At(0, 255, size)));
  EXPECT_EQ(Show(Nudge(run, "/\\")), Show(At(0, 250, size)));

  // The player window's right edge on the playlist window's left edge.
  const RECT list = MoveTo(run.Playlist(), 600, 300);
  const RECT onEdge = MoveTo(player, list.left - WidthOf(size), list.top + 30);
  ASSERT_EQ(onEdge.right, list.left);
  EXPECT_EQ(Show(Nudge(run, ">")), Show(onEdge));
  EXPECT_EQ(Show(Nudge(run, "<")), Show(onEdge));
}

TEST_F(PlayerSnap, DraggingTheBarTakesTheTouchingWindowAndTheChainedOneAlong) {
  PlayerRun run("player-snap-drag");
  ASSERT_NO_FATAL_FAILURE(Start(run, kApart));
  const HWND bar = run.Bar(), player = run.Player(), playlist = run.Playlist();
  const RECT barStart = MoveTo(bar, 100, 80);
  // The playlist window below the bar, 4 pixels apart, shown; the player window right of
  // the playlist window and touching only it.
  const RECT playlistStart = MoveTo(playlist, 150, barStart.bottom + 4);
  ASSERT_EQ(playlistStart.top, barStart.bottom); // snapped onto the bar's bottom edge
  ASSERT_TRUE(IsWindowVisible(playlist));
  const RECT playerStart = MoveTo(player, playlistStart.right, playlistStart.top + 20);
  ASSERT_EQ(playerStart.left, playlistStart.right);
  ASSERT_GT(playerStart.top - barStart.bottom, 10); // too far below the bar to touch it

  ASSERT_NO_FATAL_FAILURE(DragCaption(bar, 120, 90));
  const RECT barEnd = ScreenRectOf(bar);
  EXPECT_EQ(Show(barEnd), Show(At(barStart.left + 120, barStart.top + 90, barStart)));
  // Both keep their offsets from the bar and their sizes.
  auto shifted = [&](const RECT& r) {
    return Show(At(r.left + barEnd.left - barStart.left, r.top + barEnd.top - barStart.top, r));
  };
  EXPECT_EQ(Show(ScreenRectOf(player)), shifted(playerStart));
  EXPECT_EQ(Show(ScreenRectOf(playlist)), shifted(playlistStart));
  EXPECT_TRUE(IsWindowVisible(playlist));
  // After the move nothing follows the bar any more.
  const RECT afterDrag = ScreenRectOf(player);
  const RECT moved = MoveTo(bar, barEnd.left, barEnd.top - 40);
  EXPECT_EQ(Show(ScreenRectOf(player)), Show(afterDrag));
  EXPECT_EQ(moved.top, barEnd.top - 40);
}

TEST_F(PlayerSnap, DraggingTheBarLeavesTheWindowThatTouchesNothing) {
  PlayerRun run("player-snap-drag-alone");
  ASSERT_NO_FATAL_FAILURE(Start(run, kApart));
  const HWND bar = run.Bar(), player = run.Player(), playlist = run.Playlist();
  const RECT barStart = MoveTo(bar, 100, 80);
  // The playlist window hidden, left edge on the bar's right edge, follows unseen; the
  // player window well away from both stays.
  const RECT playlistStart = MoveTo(playlist, barStart.right + 6, barStart.top + 2);
  ASSERT_EQ(playlistStart.left, barStart.right);
  ShowWindow(playlist, SW_HIDE);
  PumpMessages(200);
  const RECT playerStart = MoveTo(player, 250, 450);

  ASSERT_NO_FATAL_FAILURE(DragCaption(bar, 100, 70));
  const RECT barEnd = ScreenRectOf(bar);
  ASSERT_NE(barEnd.left, barStart.left) << "the bar did not move";
  EXPECT_EQ(Show(ScreenRectOf(playlist)),
            Show(At(playlistStart.left + barEnd.left - barStart.left, playlistStart.top + barEnd.top - barStart.top,
                    playlistStart)));
  EXPECT_FALSE(IsWindowVisible(playlist));
  EXPECT_EQ(Show(ScreenRectOf(player)), Show(playerStart));
}

// The restore sets the player window's and then the playlist window's client width and
// client height one after the other, and each change snaps: the height's with the
// width already restored. Both windows stand 13 pixels short of the screen's right
// edge with their client width added (any frame from 4 to 22 pixels then brings the
// right edge within 10 of the screen's), so only the change made after the width snaps
// them onto that edge.
TEST_F(PlayerSnap, TheRestoredClientHeightSnapsWithTheRestoredClientWidth) {
  PlayerRun run("player-snap-restore");
  constexpr int kPlayerWidth = 500, kPlaylistWidth = 400; // wider than both windows are made
  const Layout layout{kScreenWidth - kPlayerWidth - 13, 100, kPlayerWidth, 250, 40, 600,
                      kScreenWidth - kPlaylistWidth - 13, 450, kPlaylistWidth, 150};
  ASSERT_NO_FATAL_FAILURE(Start(run, layout));
  struct Restored {
    const char* What;
    HWND Wnd;
    SIZE Client;
    int Top;
  };
  for (const Restored& r : {Restored{"player window", run.Player(), {kPlayerWidth, 250}, 100},
                            Restored{"playlist window", run.Playlist(), {kPlaylistWidth, 150}, 450}}) {
    SCOPED_TRACE(r.What);
    const RECT placed = ScreenRectOf(r.Wnd);
    const SIZE client = ClientSize(r.Wnd);
    ASSERT_EQ(client.cx, r.Client.cx);
    ASSERT_EQ(client.cy, r.Client.cy);
    ASSERT_GT(WidthOf(placed) - client.cx, 3);
    ASSERT_LT(WidthOf(placed) - client.cx, 23);
    EXPECT_EQ(placed.right, kScreenWidth) << Show(placed);
    EXPECT_EQ(placed.top, r.Top) << Show(placed);
  }
}

class PlayerSnapDesktopMode : public ::testing::Test {
protected:
  void SetUp() override { PlaceSaversInSystemFolder({"Brenlow.scr"}); }

  // Starts with a wallpaper list whose head puts the player window within reach of the
  // screen's top-left corner, and waits until the saver plays (the bar hidden by then).
  void Start(PlayerRun& run) {
    const std::string saver = run.File("Brenlow.scr");
    ASSERT_TRUE(CopyFileA(ProgramPath("Brenlow.scr").c_str(), saver.c_str(), FALSE));
    WriteLinesTo(run.File("edge.scfg"), {"5", "6", "240", "180", "4", saver});
    ASSERT_TRUE(run.Start("\"" + run.File("edge.scfg") + "\""));
    ASSERT_TRUE(WaitUntil([&] { return WindowText(run.Player()) == "DesktopWallpaperMode"; }, 15000));
    const HWND player = run.Player();
    ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(player).left == 5 && ScreenRectOf(player).top == 6; }, 5000))
        << Show(ScreenRectOf(player));
    ASSERT_TRUE(WaitUntil([] { return ProcessesNamed("Brenlow.scr").size() == 1; }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Bar()); }, 5000));
  }
};

TEST_F(PlayerSnapDesktopMode, NoWindowSnapsInDesktopWallpaperMode) {
  PlayerRun run("player-snap-desktop");
  ASSERT_NO_FATAL_FAILURE(Start(run));
  const HWND player = run.Player(), bar = run.Bar(), playlist = run.Playlist();

  const RECT playerSize = ScreenRectOf(player), barSize = ScreenRectOf(bar), listSize = ScreenRectOf(playlist);
  EXPECT_EQ(Show(MoveTo(player, 4, 300)), Show(At(4, 300, playerSize)));
  EXPECT_EQ(Show(MoveTo(player, kScreenWidth - WidthOf(playerSize) + 3, 300)),
            Show(At(kScreenWidth - WidthOf(playerSize) + 3, 300, playerSize)));
  // The bar and the playlist window, both hidden in this mode, next to the player window.
  const RECT now = ScreenRectOf(player);
  EXPECT_EQ(Show(MoveTo(bar, now.left - WidthOf(barSize) - 4, now.top + 3)),
            Show(At(now.left - WidthOf(barSize) - 4, now.top + 3, barSize)));
  EXPECT_EQ(Show(MoveTo(playlist, -6, 8)), Show(At(-6, 8, listSize)));
  EXPECT_EQ(Show(MoveTo(player, now.left + 2, now.top - 5)), Show(At(now.left + 2, now.top - 5, playerSize)));
}

// The bar is on the screen in this mode until the first saver starts; shown again here,
// a drag of it moves the bar alone, though both windows touch it.
TEST_F(PlayerSnapDesktopMode, DraggingTheBarTakesNothingAlong) {
  PlayerRun run("player-snap-desktop-drag");
  ASSERT_NO_FATAL_FAILURE(Start(run));
  const HWND player = run.Player(), bar = run.Bar(), playlist = run.Playlist();
  ShowWindow(bar, SW_SHOWNA);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }, 3000));
  const RECT barStart = MoveTo(bar, 100, 80);
  // The playlist window (hidden) on the bar's bottom edge, the player window on its right.
  const RECT playlistStart = MoveTo(playlist, 150, barStart.bottom);
  const RECT playerStart = MoveTo(player, barStart.right, barStart.top + 10);
  ASSERT_EQ(Show(playerStart), Show(At(barStart.right, barStart.top + 10, playerStart)));

  ASSERT_NO_FATAL_FAILURE(DragCaption(bar, 120, 90));
  EXPECT_EQ(Show(ScreenRectOf(bar)), Show(At(barStart.left + 120, barStart.top + 90, barStart)));
  EXPECT_EQ(Show(ScreenRectOf(playlist)), Show(playlistStart));
  EXPECT_EQ(Show(ScreenRectOf(player)), Show(playerStart));
}
