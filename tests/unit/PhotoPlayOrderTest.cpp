/*
 * Checks the photo saver's slide order: a starting order of the twelve photo numbers, ShuffleItems
 * swapping pairs drawn from a random source, and NextSlide counting down ticks and handing out the
 * next photo. NextSlide updates the caller's countdown, index and order in place, and reshuffles
 * the current order when a cycle of kPhotoCount photos is used up, which an index of kPhotoCount
 * forces on the first call. TScriptedRandom scripts the draws and records seeds and ranges;
 * TRunTimeRandom gives real draws.
 */
#include "PhotoScriptedRandom.h"
#include "PlayOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace photosaver;

using Items = std::vector<std::string>;
using Order = std::vector<int>;

TEST(PhotoPlayOrder, StartsWithTheTwelvePhotoNumbersInOrder) {
  EXPECT_EQ(FirstPlayOrder(), (Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(PhotoPlayOrder, ShuffleSwapsScriptedPairsFromTheCurrentOrder) {
  struct Case {
    Items before;
    std::deque<int> draws; // a, b for each of the count swaps
    Items after;
  };
  // Each case swaps items[a] with items[b] once per item. In the first, the pair 0,2 turns 0 1 2
  // into 2 1 0, the pair 1,1 changes nothing, and 2,1 gives 2 0 1.
  const Case cases[] = {
      {{"0", "1", "2"}, {0, 2, 1, 1, 2, 1}, {"2", "0", "1"}},
      {{"a", "b", "c"}, {0, 0, 1, 1, 2, 2}, {"a", "b", "c"}},
      {{"x", "y"}, {0, 1, 0, 1}, {"x", "y"}},
      {{"only"}, {0, 0}, {"only"}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    TScriptedRandom random(c.draws);
    Items items = c.before;
    ShuffleItems(items, random);
    EXPECT_EQ(items, c.after);
    EXPECT_EQ(random.Seeds, 1); // seeded anew at every shuffle
    // Each item costs two draws, each below the item count, so three items make six draws of range
    // 3; the empty list draws nothing but is still seeded once.
    EXPECT_EQ(random.Ranges, std::vector<int>(c.before.size() * 2, static_cast<int>(c.before.size())));
    EXPECT_TRUE(random.Used());
  }
}

TEST(PhotoPlayOrder, FirstPhotoOnTheTwentyFirstTickThenEverySixtyOneToNinety) {
  TRunTimeRandom random;
  random.SetSeed(7);
  Order items = FirstPlayOrder();
  int countdown = kFirstCountdown, index = kPhotoCount;
  std::vector<int> changeTicks;
  // Ticks are numbered from 1, and the loop stops at 200 changes, which gives 199 gaps.
  for (int tick = 1; changeTicks.size() < 200; ++tick)
    if (NextSlide(countdown, index, items, random)) changeTicks.push_back(tick);
  EXPECT_EQ(changeTicks[0], 21);
  int shortest = 1000, longest = 0;
  for (std::size_t i = 1; i < changeTicks.size(); ++i) {
    shortest = std::min(shortest, changeTicks[i] - changeTicks[i - 1]);
    longest = std::max(longest, changeTicks[i] - changeTicks[i - 1]);
  }
  // Countdowns of 60 to 89 show up as gaps one tick longer, 61 to 90, and the test expects seed 7
  // to reach both ends.
  EXPECT_EQ(shortest, 61);
  EXPECT_EQ(longest, 90);
}

TEST(PhotoPlayOrder, EachCycleShowsEveryPhotoOnceAndReshufflesFromThePreviousOrder) {
  // Cycle 1: one swap of the first two items, the other swaps leave the order alone;
  // cycle 2: the same swap again, which from the previous order gives 0, 1, ...
  auto identityRest = [](TScriptedRandom& r) {
    for (int i = 1; i < kPhotoCount; ++i) r.Add({i, i});
  };
  TScriptedRandom random;
  random.Add({0, 1});
  identityRest(random);
  Order items = FirstPlayOrder();
  int countdown = 0, index = kPhotoCount;
  std::vector<int> shown;
  auto change = [&] {
    std::optional<int> n = NextSlide(countdown, index, items, random);
    EXPECT_TRUE(n.has_value());
    countdown = 0; // the next tick changes again
    shown.push_back(n.value_or(-1));
  };
  for (int i = 0; i < kPhotoCount; ++i) change();
  EXPECT_EQ(shown, (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(random.Seeds, 1);

  // The second cycle shuffles the order that the first cycle left, 1 0 2 …, so the same swap of
  // positions 0 and 1 gives back 0 1 2 ….
  random.Add({0, 1});
  identityRest(random);
  for (int i = 0; i < kPhotoCount; ++i) change();
  EXPECT_EQ(std::vector<int>(shown.begin() + kPhotoCount, shown.end()),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(random.Seeds, 2);
}

TEST(PhotoPlayOrder, CountdownIsSixtyPlusADrawOfThirty) {
  for (int draw : {0, 17, 29}) {
    TScriptedRandom random;
    // The twelve shuffle pairs are drawn first and the countdown's draw of range 30 last, so
    // Ranges ends with 30 and the index stands at the first position.
    for (int i = 0; i < kPhotoCount; ++i) random.Add({0, 0});
    random.Add({draw});
    Order items = FirstPlayOrder();
    int countdown = 0, index = kPhotoCount;
    ASSERT_TRUE(NextSlide(countdown, index, items, random).has_value());
    EXPECT_EQ(countdown, 60 + draw);
    EXPECT_EQ(random.Ranges.back(), 30);
    EXPECT_EQ(index, 0);
  }
}

TEST(PhotoPlayOrder, RealShuffleKeepsTheTwelveNumbers) {
  TRunTimeRandom random;
  random.Randomize();
  Order items = FirstPlayOrder();
  for (int round = 0; round < 50; ++round) {
    ShuffleItems(items, random);
    Order sorted = items;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, FirstPlayOrder());
  }
}
