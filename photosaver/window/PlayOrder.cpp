/*
 * Builds the plain 0..11 order and steps through it tick by tick. The caller holds the countdown
 * and the index, and the same list is reshuffled whenever the index passes its end.
 */
#include "PlayOrder.h"

namespace photosaver {

std::vector<int> FirstPlayOrder() {
  std::vector<int> items;
  for (int n = 0; n < kPhotoCount; ++n) items.push_back(n);
  return items;
}

std::optional<int> NextSlide(int& countdown, int& slideIndex, std::vector<int>& items, TRandomSource& random) {
  // Example: a countdown of 1 gives one silent tick, and the photo changes on the next.
  if (countdown > 0) {
    --countdown;
    return std::nullopt;
  }
  ++slideIndex;
  if (slideIndex >= static_cast<int>(items.size())) {
    slideIndex = 0;
    ShuffleItems(items, random);
  }
  // Random(30) is 0..29, so 60 to 89 ticks.
  countdown = random.Random(30) + 60;
  // An empty list still draws a countdown but shows nothing.
  if (items.empty()) return std::nullopt;
  return items[static_cast<std::size_t>(slideIndex)];
}

} // namespace photosaver
