/*
 * Runs the saver builds and the player inside the guest machine and reports each check as an
 * Outcome: a pass flag with one sentence of detail or of the reason it failed. Each saver is
 * started full-screen (/s), for its settings (/c) and as a preview inside a host window (/p with
 * the host's handle). Each run starts a Program, waits for its windows by class, caption or
 * parent, ends it the way a user or the player would, and then expects exit code 0 within kEnd
 * through Ended. PlayerFirstStart runs its steps in order and stops at the first one that fails.
 */
#include "Checks.h"

#include "GuestSession.h"

namespace guestchecks {

namespace {

// The guest is an emulated machine: a program's first window may take a minute, the
// player's first preview more.
constexpr DWORD kStart = 120000;
constexpr DWORD kFirstPreview = 240000;
// The time a program gets to end after the action that should end it; it also bounds the wait for
// the hosted saver to end after the player does.
constexpr DWORD kEnd = 30000;

Outcome Fail(const std::string& why) { return {false, why}; }

std::string Size(const RECT& r) { return std::to_string(WidthOf(r)) + "x" + std::to_string(HeightOf(r)); }

// Rounds to the nearest second by adding 500 ms before the integer division: 1499 ms gives "1 s",
// 1500 ms gives "2 s".
std::string Seconds(ULONGLONG since) { return std::to_string((GetTickCount64() - since + 500) / 1000) + " s"; }

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes only between names, so an empty list gives an empty text.
  for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// A program's end as the check expects it: within kEnd, with exit code 0.
std::string Ended(Program& program, const std::string& after) {
  // Wait gives no value when the program still runs at the timeout, and otherwise its exit code;
  // an empty result means the program ended as expected, which is what callers test for.
  const auto code = program.Wait(kEnd);
  if (!code) return "still running " + std::to_string(kEnd / 1000) + " s after " + after;
  if (*code != 0) return "exit code " + std::to_string(*code) + " after " + after;
  return "";
}

} // namespace

const std::vector<SaverBuild>& Savers() {
  // Each entry gives the program file, its window class, its dialog caption, the least number of
  // colours its picture must add to the screen, and whether it writes ins* pages to the temporary
  // folder.
  static const std::vector<SaverBuild> savers = {
      {"Sunmere.scr", "TSchoner", "Sunmere! Screensaver", 1000, true},
      {"Calderra.scr", "TSchoner", "Orvanto - Calderra", 1000, true},
      {"Brenlow.scr", "TfrmSchoner", "Brenlow", 8, false},
  };
  return savers;
}

Outcome FullScreen(const SaverBuild& saver, const std::string& programs) {
  const std::string temp = TempFolder();
  // Pages left by earlier runs are deleted first, so any found later belong to this run and the
  // final check for an empty folder is not misled.
  for (const auto& f : FilesIn(temp, "ins*")) DeleteFileA((temp + f).c_str());
  // The cursor rests away from the later target (400, 300), so that the later MoveMouseTo is a
  // real move that ends the saver.
  SetCursorPos(10, 10);
  Pump(500);
  const RECT screen = ScreenRect();
  // The colours of the desktop before the start; the saver must add PictureColours to this, for
  // example 1000 for Sunmere.scr.
  const int before = ColoursIn(screen);
  const ULONGLONG start = GetTickCount64();
  Program program;
  if (!program.Start(Quoted(programs + "\\" + saver.Program) + " /s")) return Fail("did not start");
  HWND wnd = WaitForWindow(program.Pid(), saver.WindowClass, kStart);
  if (!wnd) return Fail(std::string("no ") + saver.WindowClass + " window; " + DescribeWindows(program.Pid()));
  const RECT rect = RectOf(wnd);
  if (!EqualRect(&rect, &screen)) return Fail("the saver window is " + Size(rect) + ", the screen " + Size(screen));
  const std::string shown = Seconds(start);
  int colours = 0;
  // Polls once a second up to kStart; colours keeps the last count for the failure message.
  if (!WaitUntil([&] { return (colours = ColoursIn(screen)) >= before + saver.PictureColours; }, kStart, 1000))
    return Fail("the screen shows " + std::to_string(colours) + " colours (" + std::to_string(before) +
                " before the start), not the saver's picture");
  const std::string pictured = Seconds(start);
  std::string files;
  // Only savers with Photos write pages: they must exist while the saver runs and be gone once it
  // has ended.
  if (saver.Photos) {
    files = Joined(FilesIn(temp, "ins*"));
    if (files.empty()) return Fail("no page of the saver in the temporary folder while it runs");
  }
  MoveMouseTo(400, 300);
  if (const std::string end = Ended(program, "a mouse move"); !end.empty()) return Fail(end);
  std::string detail = "a full-screen " + Size(rect) + " window after " + shown + ", " + std::to_string(colours) +
                       " colours (" + std::to_string(before) + " before) after " + pictured + ", ended by a mouse move with exit code 0";
  if (saver.Photos) {
    if (const auto left = FilesIn(temp, "ins*"); !left.empty()) return Fail("left in the temporary folder: " + Joined(left));
    detail += "; its files (" + files + ") gone from the temporary folder";
  }
  return {true, detail};
}

Outcome Settings(const SaverBuild& saver, const std::string& programs) {
  Program program;
  if (!program.Start(Quoted(programs + "\\" + saver.Program) + " /c")) return Fail("did not start");
  // The window with the caption that shows the controls (the application's own window
  // bears the caption too, and shows none).
  HWND dialog = nullptr;
  int controls = 0;
  // The first visible top-level window with the caption and at least three visible child windows
  // is taken as the dialog.
  WaitUntil([&] {
    const auto windows = ProcessWindows(program.Pid());
    for (HWND w : windows) {
      if (!IsTopLevel(w) || !IsWindowVisible(w) || TextOf(w) != saver.DialogCaption) continue;
      int n = 0;
      for (HWND c : windows)
        if (c != w && IsChild(w, c) && IsWindowVisible(c)) ++n;
      if (n >= 3) {
        dialog = w;
        controls = n;
        return true;
      }
    }
    return false;
  }, kStart);
  if (!dialog)
    return Fail(std::string("no window \"") + saver.DialogCaption + "\" with its controls; " + DescribeWindows(program.Pid()));
  const std::string size = Size(RectOf(dialog));
  // Posted rather than sent, so the check does not wait on the saver's message loop.
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  if (const std::string end = Ended(program, "closing the dialog"); !end.empty()) return Fail(end);
  return {true, std::string("the dialog \"") + saver.DialogCaption + "\" (" + size + ", " + std::to_string(controls) +
                    " controls), closed with exit code 0"};
}

Outcome Preview(const SaverBuild& saver, const std::string& programs) {
  HostWindow host(640, 480);
  if (!host.Handle()) return Fail("no host window");
  Program program;
  // The host's handle goes on the command line as its low 32 bits in decimal.
  const auto handle = static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(host.Handle()) & 0xFFFFFFFFu);
  if (!program.Start(Quoted(programs + "\\" + saver.Program) + " /p " + std::to_string(handle))) return Fail("did not start");
  HWND child = nullptr;
  WaitUntil([&] {
    // Only the host's direct children are scanned; the first visible one owned by the saver's
    // process is taken.
    for (HWND w = GetWindow(host.Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      // The assignment sets child and yields true, which ends the wait.
      if (pid == program.Pid() && IsWindowVisible(w)) return (child = w) != nullptr;
    }
    return false;
  }, kStart);
  if (!child) return Fail("no window of the saver in the host; " + DescribeWindows(program.Pid()));
  if (ClassOf(child) != saver.WindowClass) return Fail("the host's child is a " + ClassOf(child));
  const RECT hostRect = RectOf(host.Handle()), rect = RectOf(child), client = ClientRectOnScreen(host.Handle());
  // The saver window must have the host window's size and sit at the host's client origin.
  if (WidthOf(rect) != WidthOf(hostRect) || HeightOf(rect) != HeightOf(hostRect))
    return Fail("the saver window is " + Size(rect) + ", the host " + Size(hostRect));
  if (rect.left != client.left || rect.top != client.top) return Fail("the saver window is not at the host's origin");
  // After three seconds the preview must still run: Wait(0) gives a value only if the program has
  // already ended.
  Pump(3000);
  if (program.Wait(0)) return Fail("the preview ended by itself");
  // As the player ends a hosted preview: the quit message to every window below the host.
  for (HWND w = GetWindow(host.Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) PostMessageA(w, WM_QUIT, 0, 0);
  if (const std::string end = Ended(program, "the quit message"); !end.empty()) return Fail(end);
  return {true, "a " + std::string(saver.WindowClass) + " child of the host with the host's size " + Size(rect) +
                    ", ended by the quit message with exit code 0"};
}

std::vector<std::pair<std::string, Outcome>> PlayerFirstStart(const std::string& programs) {
  std::vector<std::pair<std::string, Outcome>> steps;
  // Records the outcome and reports whether it passed, so each stage returns at its first failure
  // and steps holds every stage run so far.
  const auto step = [&](const std::string& name, Outcome o) {
    steps.emplace_back(name, std::move(o));
    return steps.back().second.Passed;
  };
  const std::string system = SystemFolder();
  // All three builds are copied into the system folder, replacing older copies, so that the player
  // finds them there.
  for (const auto& s : Savers())
    CopyFileA((programs + "\\" + s.Program).c_str(), (system + "\\" + s.Program).c_str(), FALSE);
  const std::string folder = "C:\\Mirandel";
  CreateDirectoryA(folder.c_str(), nullptr);
  // Removing both files makes this a first start, and guarantees that the files checked after the
  // close are written by this run.
  for (const char* name : {"config.cfg", "myList.spls"}) DeleteFileA((folder + "\\" + name).c_str());
  const std::string exe = folder + "\\Mirandel.exe";
  if (!CopyFileA((programs + "\\Mirandel.exe").c_str(), exe.c_str(), FALSE)) {
    step("first start", Fail("cannot copy Mirandel.exe"));
    return steps;
  }

  const ULONGLONG start = GetTickCount64();
  Program player;
  if (!player.Start(Quoted(exe))) {
    step("first start", Fail("did not start"));
    return steps;
  }
  // Each window is awaited only once the one before has appeared, each wait with its own kStart.
  HWND bar = WaitForWindow(player.Pid(), "TfrmKRBOptions", kStart);
  HWND window = bar ? WaitForWindow(player.Pid(), "TfrmKRBActive", kStart) : nullptr;
  HWND playlist = window ? WaitForWindow(player.Pid(), "TForm1", kStart) : nullptr;
  if (!step("first start: three windows",
            playlist ? Outcome{true, "the control bar \"" + TextOf(bar) + "\", the playlist window \"" + TextOf(playlist) +
                                         "\" and the player window after " + Seconds(start)}
                     : Fail("windows: " + DescribeWindows(player.Pid()))))
    return steps;

  // The first saver of the Windows and System folders plays in the player window.
  const RECT area = ClientRectOnScreen(window);
  int colours = 0;
  // Savers()[2] is Brenlow.scr, so 8 colours are enough; exactly one Brenlow.scr process may run.
  const bool playing = WaitUntil([&] {
    return TextOf(window) == "Brenlow" && ProcessesNamed("Brenlow.scr").size() == 1 &&
           (colours = ColoursIn(area)) >= Savers()[2].PictureColours;
  }, kFirstPreview, 1000);
  if (!step("first start: the first saver plays",
            playing ? Outcome{true, "the player window \"Brenlow\" shows " + std::to_string(colours) + " colours in its " +
                                        Size(area) + " after " + Seconds(start)}
                    : Fail("player window \"" + TextOf(window) + "\", " + std::to_string(colours) + " colours, " +
                           std::to_string(ProcessesNamed("Brenlow.scr").size()) + " Brenlow.scr running")))
    return steps;

  PostMessageA(bar, WM_CLOSE, 0, 0);  // as the bar's close button does
  std::string end = Ended(player, "closing the control bar");
  // Once the player has ended, its hosted saver process must end too within kEnd.
  if (end.empty() && !WaitUntil([] { return ProcessesNamed("Brenlow.scr").empty(); }, kEnd))
    end = "the hosted Brenlow.scr runs on after the player's end";
  const auto config = LinesOf(folder + "\\config.cfg");
  const auto list = LinesOf(folder + "\\myList.spls");
  const std::vector<std::string> expected = {system + "\\Brenlow.scr", system + "\\Calderra.scr", system + "\\Sunmere.scr"};
  // Each test runs only while end is empty, so only the first problem is reported, and
  // config.front() is read only when the file has 18 lines.
  if (end.empty() && config.size() != 18) end = "config.cfg has " + std::to_string(config.size()) + " lines";
  if (end.empty() && config.front() != "Mirandel 2.00 Config File") end = "config.cfg begins \"" + config.front() + "\"";
  if (end.empty() && list != expected) end = "myList.spls holds " + Joined(list);
  if (!step("close: settings and list written",
            end.empty() ? Outcome{true, "exit code 0, config.cfg of 18 lines, myList.spls with the three savers"}
                        : Fail(end)))
    return steps;

  Program second;
  // A second player must be running before "Mirandel shutdown" is started; both must then end with
  // exit code 0.
  Program shutdown;
  if (!second.Start(Quoted(exe)) || !WaitForWindow(second.Pid(), "TfrmKRBActive", kStart)) {
    step("shutdown ends a second player", Fail("the second player shows no player window"));
    return steps;
  }
  if (!shutdown.Start(Quoted(exe) + " shutdown")) {
    step("shutdown ends a second player", Fail("\"Mirandel shutdown\" did not start"));
    return steps;
  }
  end = Ended(shutdown, "its start");
  if (!end.empty()) end = "\"Mirandel shutdown\": " + end;
  if (end.empty()) end = Ended(second, "\"Mirandel shutdown\"");
  step("shutdown ends a second player",
       end.empty() ? Outcome{true, "\"Mirandel shutdown\" and the player ended with exit code 0"} : Fail(end));
  return steps;
}

} // namespace guestchecks
