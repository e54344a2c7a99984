// Brenlow's links dialog (/c) under Wine: its pages and captions, a window named on
// the command line stays enabled, OK and Alt+F4 close it, nothing is written.
#include "WineTest.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace winetest;

namespace {

// Collects every descendant of parent whose class name equals className, in the order
// EnumChildWindows visits them; grandchildren are included, and the result is empty when nothing
// matches. The lambda captures nothing so that it converts to a plain window callback. The name
// and the result vector therefore travel through the LPARAM as a pointer to the local Search
// struct, which lives until the enumeration returns.
std::vector<HWND> Children(HWND parent, const std::string& className) {
  std::vector<HWND> found;
  struct Search {
    const std::string* name;
    std::vector<HWND>* out;
  } s{&className, &found};
  EnumChildWindows(parent, [](HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (WindowClass(w) == *s->name) s->out->push_back(w);
    // Returning TRUE keeps the enumeration going to the last child, so all matches are collected
    // rather than only the first.
    return TRUE;
  }, reinterpret_cast<LPARAM>(&s));
  return found;
}

// The captions of a tab control in another process.
std::vector<std::string> TabCaptions(HWND tabs, DWORD pid) {
  std::vector<std::string> captions;
  // The tab control lives in the saver process, so TCM_GETITEMA needs a TCITEMA and a text buffer
  // in that process's memory. The rights asked for cover VirtualAllocEx/VirtualFreeEx and
  // WriteProcessMemory/ReadProcessMemory. If the process can't be opened, the result is an empty
  // list.
  winui::KernelHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  if (!process) return captions;
  constexpr SIZE_T kText = 256;
  // One remote block holds the TCITEMA followed by 256 bytes of text; pszText below points at the
  // second part as an address in the other process.
  auto* remote = static_cast<char*>(VirtualAllocEx(process.get(), nullptr, sizeof(TCITEMA) + kText,
                                                   MEM_COMMIT, PAGE_READWRITE));
  const int n = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = remote + sizeof(TCITEMA);
    item.cchTextMax = kText;
    // The struct is written anew for every item, so each request starts from the same mask,
    // pointer and size.
    WriteProcessMemory(process.get(), remote, &item, sizeof(item), nullptr);
    SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote));
    char text[kText] = {};
    // Reading kText - 1 bytes into a zeroed buffer leaves the last byte 0, so the caption is
    // terminated even when the remote text fills the buffer.
    ReadProcessMemory(process.get(), remote + sizeof(TCITEMA), text, kText - 1, nullptr);
    captions.emplace_back(text);
  }
  // The block is freed once, after all items have been read.
  VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
  return captions;
}

// Every key and value name with its data below HKEY_CURRENT_USER\Software.
void Snapshot(HKEY key, const std::string& path, std::map<std::string, std::string>& out) {
  char name[512];
  BYTE data[4096];
  for (DWORD i = 0;; ++i) {
    // The sizes are reset on every pass because each call overwrites them with the lengths it
    // actually wrote.
    DWORD nameSize = sizeof(name), dataSize = sizeof(data), type = 0;
    // The index counts up from 0 until the call reports anything but success, which ends the
    // values of this key.
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    // Values are keyed "path|name" and hold "type:raw bytes". For example, a REG_SZ value Foo
    // under Software\X becomes "Software\X|Foo" -> "1:" plus its bytes. Keys use a backslash, so a
    // key and a value with the same name never collide.
    out[path + "|" + name] = std::to_string(type) + ":" + std::string(reinterpret_cast<char*>(data), dataSize);
  }
  for (DWORD i = 0;; ++i) {
    DWORD nameSize = sizeof(name);
    if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY sub = nullptr;
    // A subkey that can't be opened for reading is skipped entirely: it is neither listed nor
    // walked.
    if (RegOpenKeyExA(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
    // An empty entry records the key itself, so a newly created empty key still changes the map.
    out[path + "\\" + name] = "";
    // Depth first: the subkey's values and keys are all added before the next sibling is looked
    // at.
    Snapshot(sub, path + "\\" + name, out);
    RegCloseKey(sub);
  }
}

// Taken once before a test and again after it; equal maps mean nothing under
// HKEY_CURRENT_USER\Software was added, removed or changed. If Software can't be opened, the map
// is empty.
std::map<std::string, std::string> RegistrySnapshot() {
  std::map<std::string, std::string> out;
  HKEY software = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &software) == ERROR_SUCCESS) {
    Snapshot(software, "Software", out);
    RegCloseKey(software);
  }
  // Wine keeps its own state here; the program's writes would show anywhere else.
  for (auto it = out.begin(); it != out.end();)
    it = it->first.rfind("Software\\Wine", 0) == 0 ? out.erase(it) : std::next(it);
  return out;
}

// Lists each entry of folder, including subfolders and skipping "." and "..", as "name@low word of
// the write time/low word of the size". Entries appear in the order the find calls return them.
// Comparing two lists shows an added or removed entry, or a change in either low word. A missing
// or unreadable folder gives an empty list.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return files;
  do {
    if (fd.cFileName == std::string(".") || fd.cFileName == std::string("..")) continue;
    FILETIME t = fd.ftLastWriteTime;
    files.push_back(std::string(fd.cFileName) + "@" + std::to_string(t.dwLowDateTime) + "/" +
                    std::to_string(fd.nFileSizeLow));
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return files;
}

std::string TempFolder() {
  char temp[MAX_PATH];
  // The path comes back as GetTempPathA writes it, with its trailing backslash.
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

std::string ProgramFolder() {
  const std::string path = ProgramPath("Brenlow.scr");
  // Everything before the last backslash of the saver's path; for example, C:\x\Brenlow.scr gives
  // C:\x.
  return path.substr(0, path.find_last_of('\\'));
}

// SetUp snapshots the registry and both folders before any test starts the saver, so
// ExpectNothingWritten can compare against them afterwards. Host is a window whose handle goes on
// the /c command line.
class BrenlowDialog : public ::testing::Test {
protected:
  void SetUp() override {
    FRegistryBefore = RegistrySnapshot();
    FTempBefore = FilesIn(TempFolder());
    FProgramsBefore = FilesIn(ProgramFolder());
  }
  // Starts /c with the host window named on the command line.
  HWND Open() {
    // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions returning
    // void. Open therefore reports a failure and still returns, possibly nullptr, which each
    // caller checks.
    EXPECT_TRUE(Saver.Start(SaverCommand("Brenlow.scr", "/c " + Host.HandleText())));
    // Waits up to 10 s for a window of class TfrmConfig belonging to the started process.
    HWND dlg = FindProcessWindow(Saver.Pid(), "TfrmConfig", 10000);
    EXPECT_NE(dlg, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(dlg) != FALSE; }, 5000));
    return dlg;
  }
  // Meant for after the saver has exited, so that any write it made is already on disk or in the
  // registry.
  void ExpectNothingWritten() {
    EXPECT_EQ(RegistrySnapshot(), FRegistryBefore);
    EXPECT_EQ(FilesIn(TempFolder()), FTempBefore);
    EXPECT_EQ(FilesIn(ProgramFolder()), FProgramsBefore);
  }
  HostWindow Host{200, 100};
  TestProcess Saver;

private:
  std::map<std::string, std::string> FRegistryBefore;
  std::vector<std::string> FTempBefore, FProgramsBefore;
};

} // namespace

TEST_F(BrenlowDialog, OpensCentredOnItsTipsPageWithEveryCaption) {
  HWND dlg = Open();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(WindowText(dlg), "Brenlow");
  const DWORD style = static_cast<DWORD>(GetWindowLongA(dlg, GWL_STYLE));
  // All four bits must be clear: there is no system menu, no minimize or maximize box, and no
  // sizing border.
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u) << "no border icons, fixed size";
  EXPECT_NE(style & WS_CAPTION, 0u);
  RECT client, frame;
  GetClientRect(dlg, &client);
  GetWindowRect(dlg, &frame);
  // The client area is exactly 513 by 401 pixels; the origin of a client rectangle is always 0,0.
  EXPECT_EQ(client.right, 513);
  EXPECT_EQ(client.bottom, 401);
  // The centre of the frame lies within one pixel of the screen centre, which allows for the
  // integer halving of odd widths.
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  // A free window: the window named on the command line neither owns it nor is disabled.
  EXPECT_NE(GetWindow(dlg, GW_OWNER), Host.Handle());
  EXPECT_TRUE(IsWindowEnabled(Host.Handle()));

  const auto tabs = Children(dlg, "SysTabControl32");
  ASSERT_EQ(tabs.size(), 1u);
  // The captions are checked in tab order.
  EXPECT_EQ(TabCaptions(tabs[0], Saver.Pid()), (std::vector<std::string>{"Links", "About", "Awards", "Tipps"}));
  // Index 3 is the fourth tab, "Tipps", so the dialog opens on its last page.
  EXPECT_EQ(SendMessageA(tabs[0], TCM_GETCURSEL, 0, 0), 3);

  std::map<std::string, HWND> buttons;
  // Buttons are keyed by caption, and a repeated caption would collapse into one entry; the size
  // check of 2 thus also proves the two captions differ.
  for (HWND b : Children(dlg, "Button")) buttons[WindowText(b)] = b;
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_TRUE(buttons.count("OK"));
  ASSERT_TRUE(buttons.count("Donate..."));
  // The BS_DEFPUSHBUTTON bit must be clear in the OK button's style.
  EXPECT_EQ(GetWindowLongA(buttons["OK"], GWL_STYLE) & BS_DEFPUSHBUTTON, 0) << "OK is not the default button";

  const auto memos = Children(dlg, "Edit");
  ASSERT_EQ(memos.size(), 1u);
  // The 20 expected lines of the about text. A nullptr marks a line checked separately below (4,
  // 19) or not at all (7, 18).
  const char* lines[] = {"N a m e", "Brenlow", "", "V e r s i o n", nullptr, "", "R e l e a s e", nullptr, "",
                         "T y p e", "Freeware", "", "G r a f i k", "Orvanto", "", "C o d i n g ,   D e s i g n",
                         "Orvanto", "", nullptr, nullptr};
  // Asked of the control itself: the system keeps no caption of an edit control's text.
  std::string text(4096, '\0');
  // WM_GETTEXT returns the number of characters copied, not counting the terminator, so the resize
  // trims the string to exactly the text.
  text.resize(static_cast<std::size_t>(
      SendMessageA(memos[0], WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::vector<std::string> shown;
  // Splits on CRLF. "a\r\nb" gives {"a", "b"}, and a trailing CRLF gives a last empty line, as in
  // "a\r\n" giving {"a", ""}.
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("\r\n", at);
    shown.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  ASSERT_EQ(shown.size(), 20u) << text;
  for (std::size_t i = 0; i < 20; ++i)
    if (lines[i]) {
      EXPECT_EQ(shown[i], lines[i]) << "line " << i;
    }
  EXPECT_EQ(shown[4].rfind("8.00 ", 0), 0u) << "the version with a build tag";
  EXPECT_NE(shown[19].find("Orvanto"), std::string::npos) << "the notice line";
  // Masking with all four bits and comparing with two requires read-only and centred to be set,
  // and tab stop and border to be clear.
  EXPECT_EQ(GetWindowLongA(memos[0], GWL_STYLE) & (ES_READONLY | ES_CENTER | WS_TABSTOP | WS_BORDER),
            ES_READONLY | ES_CENTER);

  // The two name labels lie over the maker's name in its two lines of the about text.
  SendMessageA(tabs[0], TCM_SETCURFOCUS, 1, 0);
  // Unlike TCM_SETCURSEL, TCM_SETCURFOCUS notifies the parent, so the pages switch as they would
  // on a click. The pump gives the switch and the repaint time to happen.
  PumpMessages(300);
  std::vector<POINT> labels;
  // Only the visible labels are kept, meaning those on the About page now in front.
  for (HWND label : Children(dlg, "TLabel")) {
    RECT r;
    GetWindowRect(label, &r);
    if (IsWindowVisible(label)) labels.push_back({r.left, r.top});
  }
  for (int line : {13, 16}) {
    SCOPED_TRACE(line);
    // EM_LINEINDEX gives the index of the line's first character, and EM_POSFROMCHAR packs that
    // character's client x and y into the low and high words. The casts to short keep negative
    // coordinates negative.
    const LRESULT index = SendMessageA(memos[0], EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    const LRESULT pos = SendMessageA(memos[0], EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    POINT p{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
    ClientToScreen(memos[0], &p);
    // Exactly one visible label must have its top-left corner on that character's screen position.
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [&](POINT l) { return l.x == p.x && l.y == p.y; }), 1);
  }
  SendMessageA(tabs[0], TCM_SETCURFOCUS, 3, 0);
  PumpMessages(300);

  // The about text shows on its own page only; a picture of every page for a person to look at.
  EXPECT_FALSE(IsWindowVisible(memos[0]));
  // The capture uses the frame rectangle as measured when the dialog opened.
  SavePng(OutputDir() + "\\brenlow-dialog-tipps.png", CaptureScreen(frame));
  const char* pages[] = {"links", "about", "awards"};
  for (int i = 0; i < 3; ++i) {
    SendMessageA(tabs[0], TCM_SETCURFOCUS, static_cast<WPARAM>(i), 0);
    PumpMessages(300);
    // The memo is visible only on page 1, the About page.
    EXPECT_EQ(IsWindowVisible(memos[0]) != FALSE, i == 1) << pages[i];
    SavePng(OutputDir() + "\\brenlow-dialog-" + pages[i] + ".png", CaptureScreen(frame));
  }
  // Posted rather than sent, so the test does not wait inside the call while the other process
  // handles the click and exits.
  PostMessageA(buttons["OK"], BM_CLICK, 0, 0);
  // The process must end on its own within 10 s with exit code 0.
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  ExpectNothingWritten();
}

// The dialog has no owner, so a number that names no window changes nothing.
TEST_F(BrenlowDialog, AnOwnerNumberThatNamesNoWindowOpensTheDialogAllTheSame) {
  // Makes sure the number really names no window, so the test exercises that case.
  ASSERT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<INT_PTR>(999999))));
  ASSERT_TRUE(Saver.Start(SaverCommand("Brenlow.scr", "/c 999999")));
  HWND dlg = FindProcessWindow(Saver.Pid(), "TfrmConfig", 10000);
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(dlg) != FALSE; }, 5000));
  PostMessageA(dlg, WM_SYSKEYDOWN, VK_F4, 0x20000001); // with Alt held
  // Exit code 0 shows the dialog opened and closed normally despite the dangling number.
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
}

TEST_F(BrenlowDialog, EnterAndEscDoNotPressOkButAltF4Closes) {
  HWND dlg = Open();
  ASSERT_NE(dlg, nullptr);
  // Enter and Esc are each delivered as a press and a release. The release's lParam sets the
  // previous-state and transition bits, with a repeat count of 1.
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    PostMessageA(dlg, WM_KEYDOWN, key, 1);
    PostMessageA(dlg, WM_KEYUP, key, 0xC0000001);
    // A Wait that yields no value means the process is still running after half a second, so the
    // key did not close the dialog.
    EXPECT_FALSE(Saver.Wait(500).has_value()) << "key " << key;
  }
  // The host named on the command line is still enabled while the dialog is open.
  EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
  PostMessageA(dlg, WM_SYSKEYDOWN, VK_F4, 0x20000001); // with Alt held
  EXPECT_EQ(Saver.Wait(10000), std::optional<DWORD>(0));
  ExpectNothingWritten();
}
