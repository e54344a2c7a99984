// The class library's dialog controls in a form of the test's own: windows made with
// the form, properties set before that, page switching, the dialog keys, pictures.
#include "WineTest.h"

#include "Application.h"
#include "Button.h"
#include "ComboBox.h"
#include "DialogForm.h"
#include "GroupBox.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "PageControl.h"
#include "Panel.h"
#include "Shape.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace winui;
using namespace winetest;

namespace {

// A form of two tab sheets and a bottom panel whose controls are members, each given its parent by
// reference. Since members are built in declaration order, every parent is declared before its
// children, and the order among siblings is the order placed that the tab test expects: Pages,
// Combo, Ok, Other. The constructor sets every property before any window exists. The click
// handlers push the clicked control into Clicks, so a test reads both which controls were clicked
// and in what order, while ComboChanges and PageChanges count only the changes the controls
// report.
class TTestDialog : public TDialogForm {
public:
  TTestDialog() : TDialogForm("TTestDialog") {
    BorderStyle = bsDialog;
    SetBounds(100, 100, 400, 300);
    Pages.SetBounds(0, 0, 400, 220);
    First.SetCaption("First");
    Second.SetCaption("Second");
    Group.SetCaption(" Group ");
    Group.SetBounds(10, 10, 200, 60);
    // Placed relative to the group box, which lies at 10,10 on the first sheet, so the test finds
    // the combo at 10+10 = 20 and 10+20 = 30 in the sheet's own coordinates.
    Combo.SetBounds(10, 20, 150, 21);
    Combo.SetItems({"zero", "one", "two"});
    Combo.DropDownCount = 20;
    // Set while only the item list exists; the test then reads 2 back from the window's selection.
    Combo.SetItemIndex(2);
    Shape.SetBounds(10, 10, 60, 60);
    Badge.SetBounds(20, 20, 10, 10);
    Area.SetBounds(100, 10, 50, 50);
    Area.Cursor = crHandPoint;
    Memo.SetBounds(160, 10, 200, 100);
    Memo.SetLines({"", "C o d i n g ,   D e s i g n", "Orvanto"});
    Name.SetCaption("Orvanto");
    // With AutoSize the label's width and height become the extent of its caption, as the label
    // test checks against TextExtent.
    Name.AutoSize = true;
    Name.Color = RGB(255, 255, 255);
    OnPage.SetCaption("On page");
    OnPage.SetBounds(10, 120, 75, 25);
    Panel.SetBounds(0, 220, 400, 41);
    Ok.SetCaption("OK");
    Ok.SetBounds(200, 8, 75, 25);
    // The default button is the one Enter presses when the focus is on a control that is not a
    // button.
    Ok.SetDefault(true);
    Other.SetCaption("Other");
    Other.SetBounds(290, 8, 75, 25);
    // Each lambda captures its own control pointer, so Clicks records which of these five raised
    // the click.
    for (auto* c : {static_cast<TControl*>(&Ok), static_cast<TControl*>(&Other), static_cast<TControl*>(&OnPage),
                    static_cast<TControl*>(&Area), static_cast<TControl*>(&Name)})
      c->OnClick = [this, c] { Clicks.push_back(c); };
    // Stays 0 while the test sets ItemIndex itself; only the user's choice counts.
    Combo.OnChange = [this] { ++ComboChanges; };
    Pages.OnChange = [this] { ++PageChanges; };
  }

  TPageControl Pages{*this};
  TTabSheet First{Pages};
  TGroupBox Group{First};
  TComboBox Combo{Group};
  TTabSheet Second{Pages};
  TShape Shape{Second};
  TImage Badge{Second};
  TImage Area{Second};
  TMemo Memo{Second};
  TLabel Name{Second};
  TButton OnPage{Second};
  TPanel Panel{*this};
  TButton Ok{Panel};
  TButton Other{Panel};

  std::vector<TControl*> Clicks;
  int ComboChanges = 0;
  int PageChanges = 0;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// A 4-bit bitmap file of 4 x 2 pixels: palette index = x + 4 * (row from the top).
std::vector<std::uint8_t> FourBitBitmap(const std::vector<RGBQUAD>& palette) {
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof(ih);
  ih.biWidth = 4;
  ih.biHeight = 2; // bottom-up
  ih.biPlanes = 1;
  ih.biBitCount = 4;
  ih.biClrUsed = 16;
  // Each row of 4 pixels at 4 bits takes 2 bytes, padded to the 4-byte row size. The top row holds
  // indices 0 to 3 (0x01, 0x23) and the bottom row 4 to 7 (0x45, 0x67), so the bottom-left pixel
  // is index 4.
  const std::uint8_t rows[2][4] = {{0x45, 0x67, 0, 0}, {0x01, 0x23, 0, 0}}; // bottom row first
  // The bitmap file signature, the letters "BM" read as a little-endian word.
  fh.bfType = 0x4D42;
  // The pixels follow the 14-byte file header, the 40-byte info header and 16 palette entries of 4
  // bytes: 14 + 40 + 64 = 118, so bfSize is 118 + 8 = 126.
  fh.bfOffBits = sizeof(fh) + sizeof(ih) + 16 * sizeof(RGBQUAD);
  fh.bfSize = fh.bfOffBits + sizeof(rows);
  std::vector<std::uint8_t> out(fh.bfSize);
  std::memcpy(out.data(), &fh, sizeof(fh));
  std::memcpy(out.data() + sizeof(fh), &ih, sizeof(ih));
  std::memcpy(out.data() + sizeof(fh) + sizeof(ih), palette.data(), 16 * sizeof(RGBQUAD));
  std::memcpy(out.data() + fh.bfOffBits, rows, sizeof(rows));
  return out;
}

class DialogControls : public ::testing::Test {
protected:
  void SetUp() override {
    // The application is initialized before the form is built in every test.
    Application().Initialize();
    Dialog = std::make_unique<TTestDialog>();
  }
  // Brings the form to the foreground and gives it the focus, then pumps so that the activation
  // messages are handled before the test looks at the focus.
  void ShowAndActivate() {
    Dialog->Show();
    SetForegroundWindow(Dialog->Handle());
    SetActiveWindow(Dialog->Handle());
    SetFocus(Dialog->Handle());
    Pump();
  }
  void Pump(DWORD ms = 50) {
    const DWORD end = GetTickCount() + ms;
    // The loop runs at least once, so Pump(0) still handles the messages already waiting.
    do Application().ProcessMessages();
    while (GetTickCount() < end);
  }
  // A key as the user types it, through a message loop that asks the form first.
  void Key(WORD vk) {
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : Dialog->Handle(), WM_KEYDOWN, vk, 1);
    // The lParam of a key release has its previous-state and transition bits set and a repeat
    // count of 1.
    PostMessageW(focus ? focus : Dialog->Handle(), WM_KEYUP, vk, 0xC0000001);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A key the form takes as a dialog key is neither translated nor dispatched, so the focused
      // control never sees it.
      if (Dialog->IsDialogKey(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  std::unique_ptr<TTestDialog> Dialog;
};

} // namespace

TEST_F(DialogControls, PropertiesSetBeforeTheWindowReachTheControls) {
  // Creates the windows of the form and all its controls at once, so the properties set in the
  // constructor must reach them now.
  Dialog->HandleNeeded();
  TTestDialog& d = *Dialog;
  HWND combo = d.Combo.Handle();
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(d.Combo.ItemIndex(), 2);
  // DropDownCount appears as the combo's minimum number of visible items.
  EXPECT_EQ(SendMessageW(combo, CB_GETMINVISIBLE, 0, 0), 20);
  EXPECT_TRUE(GetWindowLongW(combo, GWL_STYLE) & CBS_DROPDOWNLIST);
  // A control on a group box is a window of the group's own parent, placed inside it.
  EXPECT_EQ(GetParent(combo), d.First.Handle());
  RECT r;
  GetWindowRect(combo, &r);
  MapWindowPoints(nullptr, d.First.Handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(WindowText(d.Ok.Handle()), "OK");
  EXPECT_EQ(GetWindowLongW(d.Ok.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongW(d.Other.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(GetParent(d.Ok.Handle()), d.Panel.Handle());
}

TEST_F(DialogControls, ComboSelectionOutsideTheItemsIsNoSelection) {
  TTestDialog& d = *Dialog;
  d.HandleNeeded();
  // Each index is preceded by a valid selection, so reading -1 shows the selection was cleared and
  // not merely left as it was.
  for (int index : {3, 25, -1, -7}) {
    d.Combo.SetItemIndex(1);
    d.Combo.SetItemIndex(index);
    EXPECT_EQ(d.Combo.ItemIndex(), -1) << index;
    EXPECT_EQ(SendMessageW(d.Combo.Handle(), CB_GETCURSEL, 0, 0), CB_ERR) << index;
  }
  d.Combo.SetItemIndex(0);
  EXPECT_EQ(d.Combo.ItemIndex(), 0);
  EXPECT_EQ(d.ComboChanges, 0); // only the user's choice is a change
}

TEST_F(DialogControls, PagesShowOneSheetAtATimeAndFollowTheTabs) {
  TTestDialog& d = *Dialog;
  // The active page is chosen before any window exists and must show once the tab control is made.
  d.Pages.SetActivePage(&d.Second); // before the window exists
  ShowAndActivate();
  HWND tabs = d.Pages.Handle();
  EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
  wchar_t text[32]{};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 32;
  SendMessageW(tabs, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, L"Second");
  EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(IsWindowVisible(d.Second.Handle()));
  EXPECT_FALSE(IsWindowVisible(d.First.Handle()));

  // A click on the first tab.
  RECT tab;
  SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
  // The centre of the first tab's rectangle, where a mouse press and release count as a click on
  // it.
  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(tabs, WM_LBUTTONUP, 0, at);
  Pump();
  EXPECT_EQ(d.Pages.ActivePage(), &d.First);
  EXPECT_EQ(d.Pages.ActivePageIndex(), 0);
  EXPECT_EQ(d.PageChanges, 1);
  EXPECT_TRUE(IsWindowVisible(d.First.Handle()));
  EXPECT_FALSE(IsWindowVisible(d.Second.Handle()));
  // The sheets fill the tab control's display area.
  RECT display;
  GetClientRect(tabs, &display);
  // With FALSE the rectangle is taken as the tab control's window area and shrunk to its display
  // area, here in the tab control's own coordinates.
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  RECT sheet;
  GetWindowRect(d.First.Handle(), &sheet);
  MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&sheet), 2);
  EXPECT_EQ(sheet.left, display.left);
  EXPECT_EQ(sheet.top, display.top);
  EXPECT_EQ(sheet.right, display.right);
  EXPECT_EQ(sheet.bottom, display.bottom);
}

TEST_F(DialogControls, TabMovesAlongTheVisibleControlsInTheOrderPlaced) {
  TTestDialog& d = *Dialog;
  ShowAndActivate();
  // Activation focuses the first control that can take the focus.
  EXPECT_EQ(GetFocus(), d.Pages.Handle());
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), d.Combo.Handle());
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), d.Ok.Handle()); // OnPage lies on the hidden page
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), d.Other.Handle());
  Key(VK_TAB);
  // After the last button, Tab wraps round to the first control.
  EXPECT_EQ(GetFocus(), d.Pages.Handle());
  // A page changed by code takes part in the tab order at once: the next Tab reaches the button on
  // the second sheet.
  d.Pages.SetActivePage(&d.Second);
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), d.OnPage.Handle());
  // Moving the focus onto buttons must not press them.
  EXPECT_TRUE(d.Clicks.empty());
}

TEST_F(DialogControls, EnterPressesTheFocusedButtonElseTheDefaultAndEscNothing) {
  TTestDialog& d = *Dialog;
  ShowAndActivate();
  d.Combo.SetFocus();
  Key(VK_RETURN);
  ASSERT_EQ(d.Clicks.size(), 1u);
  EXPECT_EQ(d.Clicks[0], &d.Ok);
  d.Other.SetFocus();
  Key(VK_RETURN);
  ASSERT_EQ(d.Clicks.size(), 2u);
  EXPECT_EQ(d.Clicks[1], &d.Other);
  // No cancel button: Esc presses nothing.
  Key(VK_ESCAPE);
  d.Combo.SetFocus();
  Key(VK_ESCAPE);
  EXPECT_EQ(d.Clicks.size(), 2u);
  // Without a default button Enter presses nothing unless a button has the focus.
  d.Ok.SetDefault(false);
  d.Combo.SetFocus();
  Key(VK_RETURN);
  EXPECT_EQ(d.Clicks.size(), 2u);
  EXPECT_EQ(GetWindowLongW(d.Ok.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(DialogControls, EscPressesTheCancelButton) {
  TTestDialog& d = *Dialog;
  d.Other.SetCancel(true);
  ShowAndActivate();
  d.Combo.SetFocus();
  Key(VK_ESCAPE);
  ASSERT_EQ(d.Clicks.size(), 1u);
  EXPECT_EQ(d.Clicks[0], &d.Other);
}

TEST_F(DialogControls, ClickAreasImagesAndLabelsRaiseTheirClick) {
  TTestDialog& d = *Dialog;
  d.Pages.SetActivePage(&d.Second);
  ShowAndActivate();
  SendMessageW(d.Area.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(d.Area.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // Released outside: no click.
  SendMessageW(d.Area.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // The release lies at x 60, past the area's width of 50, so this press makes no click.
  SendMessageW(d.Area.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
  // A label raises its click on the button release alone, with no press before it.
  SendMessageW(d.Name.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  ASSERT_EQ(d.Clicks.size(), 2u);
  EXPECT_EQ(d.Clicks[0], &d.Area);
  EXPECT_EQ(d.Clicks[1], &d.Name);
  // The hand cursor over the area.
  POINT p{5, 5};
  ClientToScreen(d.Area.Handle(), &p);
  // The area's Cursor of crHandPoint answers this message with the system hand cursor.
  SendMessageW(d.Area.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(d.Area.Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
}

TEST_F(DialogControls, LabelTakesTheSizeOfItsTextAndLiesOverAMemoLine) {
  TTestDialog& d = *Dialog;
  d.Pages.SetActivePage(&d.Second);
  ShowAndActivate();
  const SIZE s = d.Name.TextExtent("Orvanto");
  EXPECT_EQ(d.Name.Width(), s.cx);
  EXPECT_EQ(d.Name.Height(), s.cy);
  const POINT at = d.Memo.CharPos(2, 0);
  EXPECT_GT(at.x, 0); // centred
  EXPECT_GT(at.y, 0);
  const POINT heading = d.Memo.CharPos(1, 0);
  EXPECT_LT(heading.x, at.x); // the longer line starts further left
  EXPECT_GT(at.y, heading.y);
  const LONG style = GetWindowLongW(d.Memo.Handle(), GWL_STYLE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_TRUE(style & ES_CENTER);
  EXPECT_TRUE(style & ES_NOHIDESEL);
  EXPECT_FALSE(style & WS_TABSTOP);
}

TEST_F(DialogControls, JpegAndFourBitBitmapPicturesSizeTheImage) {
  TTestDialog& d = *Dialog;
  d.Badge.AutoSize = true;
  d.Badge.LoadJpeg(ReadFile(SourcePath("tests/wine/fixtures/dialog-picture.jpg")));
  EXPECT_GT(d.Badge.PictureWidth(), 0);
  EXPECT_EQ(d.Badge.Width(), d.Badge.PictureWidth());
  EXPECT_EQ(d.Badge.Height(), d.Badge.PictureHeight());

  std::vector<RGBQUAD> palette(16);
  for (int i = 0; i < 16; ++i) palette[i] = {static_cast<BYTE>(i * 16), static_cast<BYTE>(255 - i * 16), 0x40, 0};
  d.Badge.LoadBitmap(FourBitBitmap(palette));
  EXPECT_EQ(d.Badge.Width(), 4);
  EXPECT_EQ(d.Badge.Height(), 2);
  // Bytes that are no picture make the loaders throw the class library's error.
  EXPECT_THROW(d.Badge.LoadJpeg(std::vector<std::uint8_t>{1, 2, 3}), EClassLibError);
  // 20 bytes are fewer than the 54 that the two bitmap headers take.
  EXPECT_THROW(d.Badge.LoadBitmap(std::vector<std::uint8_t>(20, 'B')), EClassLibError);
}

TEST_F(DialogControls, TransparentPictureLetsTheShapeShowThroughItsKeyColour) {
  TTestDialog& d = *Dialog;
  // Palette: index 4 (the bottom-left pixel) is the key; everything else red.
  std::vector<RGBQUAD> palette(16, RGBQUAD{0, 0, 255, 0});
  palette[4] = RGBQUAD{0, 255, 0, 0};
  d.Badge.AutoSize = true;
  d.Badge.Transparent = true;
  d.Badge.LoadBitmap(FourBitBitmap(palette));
  d.Shape.BrushColor = RGB(255, 255, 255);
  d.Pages.SetActivePage(&d.Second);
  // Puts the form at a known place on the screen, where the capture reads the painted pixels.
  d.SetBounds(0, 0, 400, 300);
  ShowAndActivate();
  RedrawWindow(d.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Leaves time for every child to finish painting before the capture.
  Pump(300);
  RECT r;
  GetWindowRect(d.Badge.Handle(), &r);
  const Capture c = CaptureScreen(r);
  ASSERT_EQ(c.Width, 4);
  // At(x, y) gives 0xRRGGBB; (0, 1) is the bottom-left pixel, index 4, where the shape shows
  // through.
  EXPECT_EQ(c.At(0, 1), 0xFFFFFFu); // key colour: the white shape beneath
  EXPECT_EQ(c.At(1, 1), 0xFF0000u);
  EXPECT_EQ(c.At(0, 0), 0xFF0000u);
}

TEST_F(DialogControls, ControlSentToBackLiesBeneathTheOthersOfItsParent) {
  TTestDialog& d = *Dialog;
  d.OnPage.SendToBack(); // before the windows exist
  d.HandleNeeded();
  // GW_HWNDLAST is the bottom of the sheet's children in the z order.
  EXPECT_EQ(GetWindow(GetWindow(d.Second.Handle(), GW_CHILD), GW_HWNDLAST), d.OnPage.Handle());
  d.Name.SendToBack(); // after
  EXPECT_EQ(GetWindow(GetWindow(d.Second.Handle(), GW_CHILD), GW_HWNDLAST), d.Name.Handle());
  // The tab order follows: the sent-back control comes first among its page's controls.
  d.Pages.SetActivePage(&d.Second);
  ShowAndActivate();
  d.Pages.SetFocus();
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), d.OnPage.Handle());
}

TEST_F(DialogControls, GroupBoxInsideShowsTheGroundAfterAnotherPageWasThere) {
  TTestDialog& d = *Dialog;
  d.Pages.SetActivePage(&d.Second); // its white shape lies where the first page's group is
  d.SetBounds(0, 0, 400, 300);
  ShowAndActivate();
  Pump(200);
  // In first-sheet coordinates this lies inside the group box (10 to 210, 10 to 70) and below the
  // combo box (30 to 51), where the shape on the second sheet (10 to 70) was painted.
  POINT inside{15, 60}; // in the group's frame, beside the combo box
  ClientToScreen(d.First.Handle(), &inside);
  const RECT spot{inside.x, inside.y, inside.x + 1, inside.y + 1};
  ASSERT_EQ(CaptureScreen(spot).At(0, 0), 0xFFFFFFu);
  d.Pages.SetActivePage(&d.First);
  RedrawWindow(d.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(300);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // A COLORREF keeps red in its lowest byte; this repacks it as 0xRRGGBB to compare with the
  // capture.
  const std::uint32_t ground = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  EXPECT_EQ(CaptureScreen(spot).At(0, 0), ground);
}
