#include "PlayOrder.h"

#include <utility>

std::vector<std::string> FirstPlayOrder() {
  std::vector<std::string> items;
  for (int n = 0; n < kPhotoCount; ++n) items.push_back(std::to_string(n));
  return items;
}

void ShuffleItems(std::vector<std::string>& items, TRandomSource& random) {
  random.Randomize();
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto a = static_cast<std::size_t>(random.Random(static_cast<int>(items.size())));
    const auto b = static_cast<std::size_t>(random.Random(static_cast<int>(items.size())));
    std::swap(items[a], items[b]);
  }
}

std::optional<int> NextSlide(int& countdown, int& slideIndex, std::vector<std::string>& items,
                             TRandomSource& random) {
  if (countdown > 0) {
    --countdown;
    return std::nullopt;
  }
  ++slideIndex;
  if (slideIndex >= static_cast<int>(items.size())) {
    slideIndex = 0;
    ShuffleItems(items, random);
  }
  countdown = random.Random(30) + 60;
  if (items.empty()) return std::nullopt;
  return std::stoi(items[static_cast<std::size_t>(slideIndex)]);
}
