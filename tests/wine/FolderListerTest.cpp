// The class library's folder lister on real folders: the plain files that match its
// masks, by name, with the folder made the process's current one; a folder that cannot
// be entered lists nothing and leaves the current folder where it was.
#include "FolderLister.h"
#include "MirandelSession.h"

#include <gtest/gtest.h>

using mirandel_test::TempFolder;

namespace {

constexpr const char* kMasks = "*.scr;*.spls;*.scfg";

void Touch(const std::string& path) { mirandel_test::WriteLines(path, {"x"}); }

std::string CurrentFolder() {
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  return current;
}

// The current folder as it was, again when the test goes.
struct CurrentFolderKept {
  std::string Before = CurrentFolder();
  ~CurrentFolderKept() { SetCurrentDirectoryA(Before.c_str()); }
};

} // namespace

// An enterable folder lists its plain files that match, by name, and becomes current; a
// folder that cannot be entered lists nothing, also not the current folder's savers.
TEST(FolderLister, ListsAFolderItEntersAndNothingForAFolderItCannotEnter) {
  TempFolder current("lister-current");
  Touch(current.File("Current.scr"));
  TempFolder listed("lister-files");
  for (const char* name : {"b.scr", "A.spls", "c.scfg", "d.txt"}) Touch(listed.File(name));
  CreateDirectoryA(listed.File("sub.scr").c_str(), nullptr);
  Touch(listed.File("hidden.scr"));
  SetFileAttributesA(listed.File("hidden.scr").c_str(), FILE_ATTRIBUTE_HIDDEN);
  struct Restored {
    std::string Hidden, Sub;
    ~Restored() {
      SetFileAttributesA(Hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveDirectoryA(Sub.c_str());
    }
  } restored{listed.File("hidden.scr"), listed.File("sub.scr")};
  const CurrentFolderKept kept; // put back before the folders go

  struct Case {
    const char* What;
    std::string Folder;
    std::vector<std::string> Names; // none: the folder cannot be entered
  };
  const Case cases[] = {
      {"a folder with savers, playlists and other files", listed.Path(), {"A.spls", "b.scr", "c.scfg"}},
      {"a folder that does not exist", listed.File("missing"), {}},
      {"a file given as a folder", listed.File("b.scr"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(SetCurrentDirectoryA(current.Path().c_str()));
    const winui::TFolderListing listing = winui::ListFolder(c.Folder, kMasks);
    EXPECT_EQ(listing.Names, c.Names) << listing.Directory;
    const std::string nowCurrent = c.Names.empty() ? current.Path() : c.Folder;
    EXPECT_EQ(lstrcmpiA(CurrentFolder().c_str(), nowCurrent.c_str()), 0) << CurrentFolder();
    if (!c.Names.empty()) {
      EXPECT_EQ(lstrcmpiA(listing.Directory.c_str(), c.Folder.c_str()), 0) << listing.Directory;
    }
  }
}
