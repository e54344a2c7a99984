#pragma once
// The order in which the twelve photos are shown, and the countdown of slide ticks
// between two photo changes.
#include "RandomSource.h"

#include <optional>
#include <utility>
#include <vector>

namespace photosaver {

constexpr int kPhotoCount = 12;
constexpr int kFirstPhotoResource = 110; // photo n is the resource 110 + n
constexpr int kFirstCountdown = 20;      // ticks before the first photo

// The photo numbers 0 .. 11, in this order.
std::vector<int> FirstPlayOrder();

// Shuffles in place from the order the list has now: as many times as there are
// items, two random positions swap their items. Seeds the generator first.
template <typename T>
void ShuffleItems(std::vector<T>& items, TRandomSource& random) {
  random.Randomize();
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto a = static_cast<std::size_t>(random.Random(static_cast<int>(items.size())));
    const auto b = static_cast<std::size_t>(random.Random(static_cast<int>(items.size())));
    std::swap(items[a], items[b]);
  }
}

// One slide tick: counts down while the countdown runs, else advances to the next
// photo of the order (shuffling anew when the order is used up), draws the next
// countdown (60..89) and returns the photo number to show.
std::optional<int> NextSlide(int& countdown, int& slideIndex, std::vector<int>& items, TRandomSource& random);

} // namespace photosaver
