// The links of Brenlow's dialog: every click area, label, the logo and the donation
// button hand their address to the shell, whose http handler is a recorder here; the
// Awards page opens nothing, and the dialog stays open throughout.
#include "WineTest.h"

#include "../../framework/pictures/LinksAreas.h"
#include "../../framework/pictures/TipsAreas.h"
#include "../../linesaver/data/Addresses.h"

#include "RecordedLinks.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <fstream>

using namespace winetest;

namespace {

// The visible windows of a class on the page in front, largest first.
std::vector<HWND> OnPage(DWORD pid, const std::string& className) {
  return VisibleChildrenBySize(pid, VisibleTabSheet(pid), className);
}

} // namespace

TEST(BrenlowLinks, EveryLinkOpensTheAddressOfItsRoleAndTheAwardsNone) {
  RecordedLinks links("brenlow-links.log");
  TestProcess dialog;
  ASSERT_TRUE(dialog.Start(SaverCommand("Brenlow.scr", "/c")));
  HWND dlg = FindProcessWindow(dialog.Pid(), "TfrmConfig", 10000);
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(dlg) != FALSE; }, 5000));
  HWND tabs = FindProcessWindow(dialog.Pid(), "SysTabControl32", 1000);
  ASSERT_NE(tabs, nullptr);
  // TCM_SETCURFOCUS notifies the parent, so the page really switches. The pump then lets the new
  // page show before anything on it is looked up.
  auto showPage = [&](int index) {
    SendMessageA(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
    PumpMessages(300);
  };
  // Turns an area given relative to a picture into the screen point at the area's centre, using
  // the largest image on the page in front. For example, area Left 10 and Width 100 on a picture
  // at screen x 200 gives x = 200 + 10 + 50 = 260. With no image the picture rectangle is all
  // zeros.
  auto pictureArea = [&](const TPictureArea& a) {
    const auto images = OnPage(dialog.Pid(), "TImage");
    const RECT picture = images.empty() ? RECT{} : ScreenRectOf(images.front());
    return POINT{picture.left + a.Left + a.Width / 2, picture.top + a.Top + a.Height / 2};
  };
  // where is a function, so each click position is computed at click time, after its page has been
  // brought to the front.
  struct Link {
    const char* what;
    std::function<POINT()> where;
    const char* address;
  };

  // Tips, in front when the dialog opens.
  const Link tips[] = {
      {"Tips banner", [&] { return pictureArea(TipsAreas::Banner); }, Addresses::TipsBanner},
      {"Tips lower left", [&] { return pictureArea(TipsAreas::LowerLeft); }, Addresses::TipsLowerLeft},
      {"Tips lower middle", [&] { return pictureArea(TipsAreas::LowerMiddle); }, Addresses::TipsLowerMiddle},
      {"Tips lower right", [&] { return pictureArea(TipsAreas::LowerRight); }, Addresses::TipsLowerRight},
  };
  // No showPage first: the Tips page is already in front when the dialog opens. Each click must
  // yield exactly the address of its row.
  for (const Link& l : tips) EXPECT_EQ(links.Opened([&] { ClickAt(l.where()); }), l.address) << l.what;

  showPage(0);
  const Link linkPage[] = {
      {"first banner", [&] { return pictureArea(LinksAreas::Banner1); }, Addresses::SiteA},
      {"second banner", [&] { return pictureArea(LinksAreas::Banner2); }, Addresses::MakerHome},
      {"third banner", [&] { return pictureArea(LinksAreas::Banner3); }, Addresses::SiteB},
      {"fourth banner", [&] { return pictureArea(LinksAreas::Banner4); }, Addresses::SiteC},
      {"first text line", [&] { return pictureArea(LinksAreas::TextLine1); }, Addresses::MoreScreenSavers},
      {"second text line", [&] { return pictureArea(LinksAreas::TextLine2); }, Addresses::MoreFreePrograms},
      {"tall panel", [&] { return pictureArea(LinksAreas::TallPanel); }, Addresses::SiteB},
  };
  for (const Link& l : linkPage) EXPECT_EQ(links.Opened([&] { ClickAt(l.where()); }), l.address) << l.what;

  showPage(1);
  // The About page must show exactly two labels and one image.
  const auto labels = OnPage(dialog.Pid(), "TLabel");
  ASSERT_EQ(labels.size(), 2u);
  const auto logo = OnPage(dialog.Pid(), "TImage");
  ASSERT_EQ(logo.size(), 1u);
  for (HWND w : {labels[0], labels[1], logo[0]})
    EXPECT_EQ(links.Opened([&] { ClickAt(CentreOf(ScreenRectOf(w))); }), Addresses::MakerHome);
  HWND donate = nullptr;
  // The Donate button is looked up among all the process's windows; if several matched, the last
  // one found would be kept.
  for (HWND w : ProcessWindows(dialog.Pid()))
    if (WindowClass(w) == "Button" && WindowText(w) == "Donate...") donate = w;
  ASSERT_NE(donate, nullptr);
  EXPECT_EQ(links.Opened([&] { PostMessageA(donate, BM_CLICK, 0, 0); }), Addresses::Donation);

  showPage(2);
  // The Awards page passes if the recorder's count stays the same after every image, label and
  // shape on it is clicked and 1.5 s of messages are pumped.
  const std::size_t before = links.Count();
  for (const char* cls : {"TImage", "TLabel", "TShape"})
    for (HWND w : OnPage(dialog.Pid(), cls)) ClickAt(CentreOf(ScreenRectOf(w)));
  PumpMessages(1500);
  EXPECT_EQ(links.Count(), before) << "the Awards page has no link";

  // Every click above left the dialog process running.
  EXPECT_TRUE(dialog.Running()) << "links leave the dialog open";
}
