// The class library's window root in a form of the test's own: one object per window,
// controls on a plain form and on its panel, typed message handlers, one paint routine
// for WM_PAINT and WM_PRINTCLIENT, the drop handle.
#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "Panel.h"
#include "Shape.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

using namespace winui;

namespace {

// The test's own form: a shape and a button on the form, and a button on a panel, each at a fixed
// place.
class TPlainForm : public TForm {
public:
  TPlainForm() : TForm("TWindowRootTestForm") {
    BorderStyle = bsSingle;
    SetBounds(100, 100, 300, 200);
    // The shape is 40 x 30, the size of the bitmap that the print test paints into.
    Swatch.SetBounds(10, 10, 40, 30);
    Swatch.BrushColor = RGB(0, 200, 0);
    Swatch.PenColor = RGB(200, 0, 0);
    Bar.SetBounds(0, 100, 300, 40);
    OnBar.SetBounds(8, 8, 75, 25);
    OnForm.SetBounds(100, 10, 75, 25);
    OnBar.OnClick = [this] { Clicks.push_back("bar"); };
    OnForm.OnClick = [this] { Clicks.push_back("form"); };
  }
  // Members are built in the order they are declared, so Bar exists before OnBar, which takes Bar
  // as its parent.
  TShape Swatch{*this};
  TButton OnForm{*this};
  TPanel Bar{*this};
  TButton OnBar{Bar};
  std::vector<std::string> Clicks;
};

class WindowRoot : public ::testing::Test {
protected:
  void SetUp() override {
    // The application is set up before the form's handle is made, which also gives the children
    // their handles.
    Application().Initialize();
    Form.HandleNeeded();
  }
  TPlainForm Form;
};

HDROP MakeDrop(const std::vector<std::wstring>& files, POINT at) {
  // Starts at 1 for the empty name that ends the list, and adds each name's length plus its own
  // zero. For one.mp3 and one other name, this is 1 plus the length of each name plus 1 per name.
  std::size_t chars = 1;
  for (const auto& f : files) chars += f.size() + 1;
  // GHND zeroes the memory, so the final zero of the list is already in place.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // pFiles is the offset from the start of the block to the names, which follow the header
  // directly.
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = at;
  // fWide marks the names as UTF-16.
  drop->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES));
  for (const auto& f : files) {
    std::memcpy(names, f.c_str(), (f.size() + 1) * sizeof(wchar_t));
    names += f.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

} // namespace

TEST_F(WindowRoot, EachWindowFindsItsObjectAndForeignWindowsNone) {
  EXPECT_EQ(TWindow::FromHandle(Form.Handle()), static_cast<TWindow*>(&Form));
  EXPECT_EQ(TWindow::FromHandle(Form.OnBar.Handle()), static_cast<TWindow*>(&Form.OnBar));
  EXPECT_EQ(TWindow::FromHandle(Form.Bar.Handle()), static_cast<TWindow*>(&Form.Bar));
  // A window with no object of the library, such as the desktop, or no window at all, gives
  // nullptr.
  EXPECT_EQ(TWindow::FromHandle(GetDesktopWindow()), nullptr);
  EXPECT_EQ(TWindow::FromHandle(nullptr), nullptr);
  // A window destroyed from outside lets its object go.
  DestroyWindow(Form.OnForm.Handle());
  // After DestroyWindow the object no longer reports a handle.
  EXPECT_FALSE(Form.OnForm.HandleAllocated());
}

TEST_F(WindowRoot, ButtonsOnAPlainFormAndOnItsPanelRaiseTheirClicks) {
  EXPECT_EQ(GetParent(Form.OnBar.Handle()), Form.Bar.Handle());
  EXPECT_EQ(GetParent(Form.OnForm.Handle()), Form.Handle());
  // BM_CLICK makes each button raise its click on its own parent, whether that is the panel or the
  // form, so the clicks come in the order sent.
  SendMessageW(Form.OnBar.Handle(), BM_CLICK, 0, 0);
  SendMessageW(Form.OnForm.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(Form.Clicks, (std::vector<std::string>{"bar", "form"}));
}

TEST_F(WindowRoot, PrintClientPaintsWhatThePaintMessageDoes) {
  HWND swatch = Form.Swatch.Handle();
  HDC screen = GetDC(nullptr);
  MemoryDc dc(CreateCompatibleDC(screen));
  GdiObject bitmap(CreateCompatibleBitmap(screen, 40, 30));
  ReleaseDC(nullptr, screen);
  SelectObjectScope use(dc.get(), bitmap.get());
  // WM_PRINTCLIENT draws into the memory bitmap through the same paint routine used for WM_PAINT.
  SendMessageW(swatch, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
  // The shape's centre shows the brush colour and its corners the pen colour.
  EXPECT_EQ(GetPixel(dc.get(), 20, 15), RGB(0, 200, 0));
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dc.get(), 39, 29), RGB(200, 0, 0));
}

TEST_F(WindowRoot, TypedHandlersGetTheirArgumentsAndPassOnOnlyWhenTheySaySo) {
  std::vector<UINT> commands;
  Form.MessageMethod(OnSysCommand([&](UINT command) {
    commands.push_back(command);
    return TAfter::Handled; // a minimise that stops here leaves the window as it is
  }));
  // The low four bits of WM_SYSCOMMAND's wParam are used by the system, so the set bit must not
  // reach the handler; it receives SC_MINIMIZE alone.
  SendMessageW(Form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE | 0x2, 0);
  EXPECT_EQ(commands, std::vector<UINT>{SC_MINIMIZE});
  // Because the handler returned Handled, the default minimise never runs.
  EXPECT_FALSE(IsIconic(Form.Handle()));

  // The place about to be taken is the handler's to change; the built-in handling follows.
  Form.MessageMethod(OnWindowPosChanging([](WINDOWPOS& pos) {
    // Only a move is changed: x becomes 40, while y keeps the 60 asked for.
    if (!(pos.flags & SWP_NOMOVE)) pos.x = 40;
    return TAfter::PassOn;
  }));
  POINT moved{-1, -1};
  Form.MessageMethod(OnMove([&](POINT topLeft) {
    moved = topLeft;
    return TAfter::PassOn;
  }));
  SetWindowPos(Form.Handle(), nullptr, 70, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r;
  GetWindowRect(Form.Handle(), &r);
  // The window ends at x 40, not at the 70 passed to SetWindowPos.
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(Form.Left(), 40) << "the form's own record of its place came with the passed-on message";
  POINT client{0, 0};
  ClientToScreen(Form.Handle(), &client);
  // OnMove gets the client area's top-left in screen coordinates, the same point that
  // ClientToScreen gives for (0,0).
  EXPECT_EQ(moved.x, client.x);
  EXPECT_EQ(moved.y, client.y);

  bool entered = false, exited = false;
  Form.MessageMethod(OnEnterSizeMove([&] { entered = true; return TAfter::PassOn; }));
  Form.MessageMethod(OnExitSizeMove([&] { exited = true; return TAfter::PassOn; }));
  // Each handler fires on its own message only.
  SendMessageW(Form.Handle(), WM_ENTERSIZEMOVE, 0, 0);
  EXPECT_TRUE(entered);
  EXPECT_FALSE(exited);
  SendMessageW(Form.Handle(), WM_EXITSIZEMOVE, 0, 0);
  EXPECT_TRUE(exited);
}

TEST_F(WindowRoot, DroppedFilesReachTheHandlerAndTheDropIsFinished) {
  std::vector<std::string> names;
  POINT where{};
  Form.MessageMethod(OnDropFiles([&](DropHandle& drop) {
    names = drop.FileNames();
    where = drop.Point();
    return TAfter::Handled;
  }));
  // The second name holds a character outside ASCII, which the handler should receive in UTF-8.
  HDROP drop = MakeDrop({L"C:\\music\\one.mp3", L"C:\\Lieder\\zwei \xFC.wav"}, {12, 34});
  SendMessageW(Form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  // FileNames gives UTF-8, so ü comes back as the two bytes C3 BC.
  EXPECT_EQ(names, (std::vector<std::string>{"C:\\music\\one.mp3", "C:\\Lieder\\zwei \xC3\xBC.wav"}));
  EXPECT_EQ(where.x, 12);
  EXPECT_EQ(where.y, 34);
  // GlobalSize returns 0 for memory that has been freed, which shows the handle was finished after
  // the handler.
  EXPECT_EQ(GlobalSize(drop), 0u) << "DragFinish freed the drop's memory";
}

TEST_F(WindowRoot, TimerTicksOnItsOwnWindow) {
  TTimer timer;
  int ticks = 0;
  timer.SetInterval(10);
  timer.SetOnTimer([&] {
    // The timer turns itself off on the third tick, which ends the loop below.
    if (++ticks == 3) timer.SetEnabled(false);
  });
  const DWORD end = GetTickCount() + 2000;
  while (timer.Enabled() && GetTickCount() < end) Application().ProcessMessages();
  EXPECT_EQ(ticks, 3);
}
