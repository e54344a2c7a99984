#pragma once
// A check run a few times after an event whose outcome the platform does not report:
// 50, 300 and 1300 ms after the last Start(), and then no more until the next Start().
#include "Timer.h"

#include <cstddef>
#include <functional>

namespace player {

class FollowUpChecks {
public:
  explicit FollowUpChecks(std::function<void()> check);
  void Start();

private:
  void OnTick();

  std::function<void()> FCheck;
  winui::TTimer FTimer;
  std::size_t FStep = 0;
};

} // namespace player
