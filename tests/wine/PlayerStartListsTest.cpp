// The real Mirandel started with a file on its command line while its last list lies
// beside it: the argument's savers come first, the last list's after them, the stored
// selection counts against both together, and the first entry is the one that plays.
#include "PlayerRun.h"

#include <gtest/gtest.h>

using namespace winetest;

namespace {

std::string Saver(const PlayerRun& run, const std::string& name) {
  const std::string path = run.File(name);
  CopyFileA(ProgramPath("TestSaver.scr").c_str(), path.c_str(), FALSE);
  return path;
}

// Manual changes only, with this stored playlist selection.
void WriteConfig(const PlayerRun& run, int selected) {
  WriteLinesTo(run.File("config.cfg"), {"Mirandel 2.00 Config File", "", "341", "113", "320", "240", "341", "37", "1",
                                         "1", "37", "327", "431", std::to_string(selected), "0", "1", "0", "3"});
}

} // namespace

TEST(PlayerStartLists, TheArgumentsSaversComeBeforeTheLastListsAndTheFirstEntryPlays) {
  // Win + Sys has a saver to add, so a selection that the restore fails to make shows
  // as entries beyond the two lists.
  SystemFolderSaver placed("TestSaver.scr", "MirandelStartLists.scr");

  struct Case {
    const char* what;
    int storedSelection;
    // Sets up the run's folder; gives the argument and the entries expected.
    std::pair<std::string, std::vector<std::string>> (*prepare)(PlayerRun&);
    const char* plays; // the player window's caption
  };
  const Case cases[] = {
      {"a saver argument; the stored selection lies beyond the last list alone", 2,
       [](PlayerRun& run) {
         const std::string argument = Saver(run, "Argument.scr");
         const std::string a = Saver(run, "Listed1.scr"), b = Saver(run, "Listed2.scr");
         WriteLinesTo(run.File("myList.spls"), {a, b});
         return std::pair{argument, std::vector<std::string>{argument, a, b}};
       },
       "Argument"},
      {"a playlist argument; the stored selection is the last entry", 3,
       [](PlayerRun& run) {
         const std::string x = Saver(run, "First.scr"), y = Saver(run, "Second.scr");
         WriteLinesTo(run.File("start.spls"), {x, y});
         const std::string a = Saver(run, "Listed1.scr"), b = Saver(run, "Listed2.scr");
         WriteLinesTo(run.File("myList.spls"), {a, b});
         return std::pair{run.File("start.spls"), std::vector<std::string>{x, y, a, b}};
       },
       "First"},
      {"an argument that adds nothing still selects the first entry", 1,
       [](PlayerRun& run) {
         const std::string a = Saver(run, "Listed1.scr"), b = Saver(run, "Listed2.scr");
         WriteLinesTo(run.File("myList.spls"), {a, b});
         return std::pair{run.File("Missing.scr"), std::vector<std::string>{a, b}};
       },
       "Listed1"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRun run("player-start-lists-" + std::to_string(++n));
    WriteConfig(run, c.storedSelection);
    const auto [argument, expected] = c.prepare(run);
    ASSERT_TRUE(run.Start("\"" + argument + "\""));
    ASSERT_TRUE(run.WaitForSelection());
    EXPECT_EQ(run.Entries(), expected);
    EXPECT_EQ(run.Selected(), 0);
    EXPECT_EQ(WindowText(run.Player()), c.plays);
    EXPECT_TRUE(WaitUntil([&] { return ProcessesNamed(std::string(c.plays) + ".scr").size() == 1; }, 10000))
        << "no preview of " << c.plays;
    PumpMessages(500);
    EXPECT_EQ(run.Entries(), expected) << "the list changed after the start";
    ASSERT_TRUE(run.Close());
  }
}
