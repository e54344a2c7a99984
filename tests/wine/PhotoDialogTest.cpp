// The photo saver's settings dialog of both builds, run for real: opened with /c, its
// page, caption and transition choice, what OK and Cancel leave in the registry, the
// error texts of an unreadable value, and the owner window from the command line.
#include "PhotoDialogDriver.h"

#include <gtest/gtest.h>

using namespace winetest;

namespace {

// The key with an empty access list: nobody can open it, its owner can still set the
// list again.
void SetKeyAccess(const std::string& key, bool allowed) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, WRITE_DAC, &k) != ERROR_SUCCESS) return;
  SECURITY_DESCRIPTOR sd;
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  ACL empty;
  InitializeAcl(&empty, sizeof(empty), ACL_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, allowed ? nullptr : &empty, FALSE); // no list: everyone
  RegSetKeySecurity(k, DACL_SECURITY_INFORMATION, &sd);
  RegCloseKey(k);
}

// The system's own text for an error, as UTF-8 without its line end.
std::string SystemText(DWORD error) {
  wchar_t text[512]{};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 512, nullptr);
  std::string s = winui::Narrow(text);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

class PhotoDialog : public ::testing::TestWithParam<TPhotoBuild> {
protected:
  void SetUp() override {
    RegDeleteTree(Build().Key);
    RegDeleteTree(OtherBuild().Key);
  }
  void TearDown() override {
    Dialog.Kill();
    SetKeyAccess(Build().Key, true);
    RegDeleteTree(Build().Key);
    RegDeleteTree(OtherBuild().Key);
  }
  const TPhotoBuild& Build() const { return GetParam(); }
  const TPhotoBuild& OtherBuild() const { return Build().Program == Sunmere.Program ? Calderra : Sunmere; }

  TPhotoDialog Dialog;
};

} // namespace

TEST_P(PhotoDialog, OpensOnTheTipsPageWithFadeAndCancelLeavesAnEmptyKey) {
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  EXPECT_EQ(TextOf(Dialog.Window), Build().Caption);
  EXPECT_EQ(Dialog.PageIndex(), 3);
  EXPECT_NE(Dialog.VisiblePage(), nullptr);
  EXPECT_EQ(Dialog.EffectIndex(), 23);
  EXPECT_EQ(Dialog.EffectText(), Build().Fade);
  EXPECT_EQ(Dialog.EffectCount(), 25);
  // The key exists from the start, empty.
  EXPECT_TRUE(RegKeyExists(Build().Key));
  Dialog.Press(Build().Cancel);
  EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(RegKeyExists(Build().Key));
  EXPECT_FALSE(RegValueExists(Build().Key, "Effect"));
  EXPECT_FALSE(RegValueExists(Build().Key, "ActiveTabSheet"));
}

TEST_P(PhotoDialog, OkWritesThePageInFrontAndTheChoice) {
  struct Case {
    int stepsLeft; // from the Tips page
    int choice;
    std::optional<DWORD> activeTabSheet;
  };
  const Case cases[] = {{2, 5, 2}, {0, 24, std::nullopt}, {1, 12, 3}, {3, 0, 1}};
  for (const Case& c : cases) {
    RegDeleteTree(Build().Key);
    ASSERT_TRUE(Dialog.Open(Build(), "/c"));
    Dialog.StepPagesLeft(c.stepsLeft);
    EXPECT_EQ(Dialog.PageIndex(), 3 - c.stepsLeft);
    Dialog.Choose(c.choice);
    Dialog.Press("OK");
    EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0)) << c.stepsLeft;
    EXPECT_EQ(RegReadDword(Build().Key, "ActiveTabSheet"), c.activeTabSheet) << c.stepsLeft;
    EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(c.choice)) << c.stepsLeft;
  }
  // Opened again after OK on the first page: on the Tips page all the same, with the choice.
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  EXPECT_EQ(Dialog.PageIndex(), 3);
  EXPECT_EQ(Dialog.EffectIndex(), 0);
}

TEST_P(PhotoDialog, StoredEffectSelectsItsItemOrNothing) {
  struct Case {
    DWORD stored;
    int index;
  };
  for (const Case c : {Case{24, 24}, Case{0, 0}, Case{25, -1}, Case{0xFFFFFFFF, -1}}) {
    RegWriteDword(Build().Key, "Effect", c.stored);
    ASSERT_TRUE(Dialog.Open(Build(), "/c"));
    EXPECT_EQ(Dialog.EffectIndex(), c.index) << c.stored;
    if (c.stored == 24) {
      EXPECT_EQ(Dialog.EffectText(), Build().Random);
    }
    if (c.index < 0) {
      EXPECT_EQ(Dialog.EffectText(), "");
    }
    // OK without a choice stores what is selected: -1 for nothing.
    Dialog.Press("OK");
    EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
    EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(c.index < 0 ? 0xFFFFFFFF : c.stored));
  }
}

TEST_P(PhotoDialog, UnreadableEffectShowsTheErrorAndTheDialogStillOpens) {
  struct Case {
    std::string data;
    DWORD type;
    std::string text;
  };
  const Case cases[] = {
      {"abcdefg", REG_SZ, Build().Errors.GetEffect},    // more than four bytes
      {"abc", REG_BINARY, Build().Errors.TypeOfEffect}, // four bytes, not a DWORD
  };
  for (const Case& c : cases) {
    RegDeleteTree(Build().Key);
    RegWriteString(Build().Key, "Effect", c.data, c.type);
    ASSERT_TRUE(Dialog.Start(Build(), "/c"));
    HWND box = Dialog.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << c.text;
    EXPECT_NE(MessageBoxText(box).find(c.text), std::string::npos) << MessageBoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Dialog.WaitForDialog());
    // The create handler stopped there: design caption, Tips page, nothing selected.
    EXPECT_EQ(TextOf(Dialog.Window), "Vorlage");
    EXPECT_EQ(Dialog.PageIndex(), 3);
    EXPECT_EQ(Dialog.EffectIndex(), -1);
    Dialog.Press("OK");
    EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
    EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(0xFFFFFFFF)) << c.text;
  }
}

TEST_P(PhotoDialog, KeyThatCannotBeOpenedFailsOkWhichLeavesTheDialogOpen) {
  RegWriteDword(Build().Key, "Effect", 4);
  SetKeyAccess(Build().Key, false);
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  EXPECT_EQ(Dialog.EffectIndex(), 23); // nothing could be read
  EXPECT_EQ(TextOf(Dialog.Window), Build().Caption);
  struct Case {
    int stepsLeft;
    std::string text;
  };
  for (const Case& c : {Case{0, Build().Errors.SetEffect}, Case{2, Build().Errors.SetActiveTabSheet}}) {
    Dialog.StepPagesLeft(c.stepsLeft);
    Dialog.Press("OK");
    HWND box = Dialog.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << c.text;
    EXPECT_NE(MessageBoxText(box).find(c.text), std::string::npos) << MessageBoxText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    EXPECT_FALSE(Dialog.Process.Wait(300).has_value()) << c.text; // still open
    EXPECT_TRUE(IsWindowVisible(Dialog.Window));
  }
  Dialog.Press(Build().Cancel);
  EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
  SetKeyAccess(Build().Key, true);
  EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(4));
  EXPECT_FALSE(RegValueExists(Build().Key, "ActiveTabSheet"));
  // Nothing went to the root of the user's hive instead.
  EXPECT_FALSE(RegValueExists("", "Effect"));
  EXPECT_FALSE(RegValueExists("", "ActiveTabSheet"));
}

TEST_P(PhotoDialog, EnterPressesOkAndEscDoesNothing) {
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  Dialog.Choose(7);
  Dialog.Key(VK_ESCAPE);
  EXPECT_FALSE(Dialog.Process.Wait(500).has_value());
  Dialog.Key(VK_RETURN);
  EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(7));
}

TEST_P(PhotoDialog, SystemCloseCommandClosesWithoutSaving) {
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  Dialog.StepPagesLeft(3);
  Dialog.Choose(4);
  PostMessageW(Dialog.Window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
  EXPECT_TRUE(RegKeyExists(Build().Key));
  EXPECT_FALSE(RegValueExists(Build().Key, "Effect"));
  EXPECT_FALSE(RegValueExists(Build().Key, "ActiveTabSheet"));
}

TEST_P(PhotoDialog, OwnerWindowIsDisabledWhileOpenAndComesBackAfterOkOrCancel) {
  for (const std::string& button : {std::string("OK"), Build().Cancel}) {
    HostWindow owner(200, 100);
    ASSERT_TRUE(Dialog.Open(Build(), "/c:" + owner.HandleText()));
    EXPECT_FALSE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetWindow(Dialog.Window, GW_OWNER), owner.Handle());
    HWND app = FindProcessWindow(Dialog.Process.Pid(), "TApplication", 2000);
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(GetWindowLongW(app, GWL_EXSTYLE) & WS_EX_TOOLWINDOW); // no taskbar button
    Dialog.Press(button);
    EXPECT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0)) << button;
    EXPECT_TRUE(IsWindowEnabled(owner.Handle())) << button;
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == owner.Handle(); }, 3000)) << button;
  }
}

// The dialog's window cannot be made with an owner that does not exist: a class-library
// error at start-up, which ends the program with its report instead of leaving it
// waiting with nothing on the screen.
TEST_P(PhotoDialog, AnOwnerNumberThatNamesNoWindowEndsTheProgramWithTheReason) {
  ASSERT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<INT_PTR>(999999))));
  ASSERT_TRUE(Dialog.Start(Build(), "/c 999999"));
  HWND box = Dialog.WaitForMessageBox();
  ASSERT_NE(box, nullptr) << "nothing on the screen";
  EXPECT_EQ(MessageBoxText(box), Build().NoDialogWindow + ". " + SystemText(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(TextOf(box), Build().ErrorCaption);
  for (HWND w : ProcessWindows(Dialog.Process.Pid())) EXPECT_NE(WindowClass(w), "TConfig");
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Dialog.Process.Wait(5000), std::optional<DWORD>(1)) << "ended after the one report";
}

TEST_P(PhotoDialog, WithoutOwnerNoWindowIsDisabledAndTheTaskbarButtonStays) {
  HostWindow other(200, 100);
  SetForegroundWindow(other.Handle());
  // No switch at all: the dialog without an owner ("/c" alone would take the
  // foreground window).
  ASSERT_TRUE(Dialog.Open(Build(), ""));
  EXPECT_TRUE(IsWindowEnabled(other.Handle()));
  HWND app = FindProcessWindow(Dialog.Process.Pid(), "TApplication", 2000);
  ASSERT_NE(app, nullptr);
  EXPECT_FALSE(GetWindowLongW(app, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(GetWindow(Dialog.Window, GW_OWNER), app);
}

TEST_P(PhotoDialog, BuildsKeepTheirSettingsUnderTheirOwnKeys) {
  ASSERT_TRUE(Dialog.Open(Build(), "/c"));
  Dialog.Choose(3);
  Dialog.Press("OK");
  ASSERT_EQ(Dialog.Process.Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(3));
  EXPECT_FALSE(RegKeyExists(OtherBuild().Key));

  TPhotoDialog other;
  ASSERT_TRUE(other.Open(OtherBuild(), "/c"));
  EXPECT_EQ(other.EffectIndex(), 23);
  other.Press(OtherBuild().Cancel);
  EXPECT_EQ(other.Process.Wait(10000), std::optional<DWORD>(0));
  EXPECT_EQ(RegReadDword(Build().Key, "Effect"), std::optional<DWORD>(3));
  EXPECT_FALSE(RegValueExists(OtherBuild().Key, "Effect"));
}

INSTANTIATE_TEST_SUITE_P(Builds, PhotoDialog, ::testing::Values(Sunmere, Calderra),
                         [](const auto& info) { return std::string(info.param.Name); });
