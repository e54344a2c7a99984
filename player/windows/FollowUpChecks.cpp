#include "FollowUpChecks.h"

#include <array>

namespace player {

namespace {
// The wait before each check, counted from the one before.
constexpr std::array<UINT, 3> kWaitsMs{50, 250, 1000};
} // namespace

FollowUpChecks::FollowUpChecks(std::function<void()> check) : FCheck(std::move(check)) {
  FTimer.SetEnabled(false);
  FTimer.SetOnTimer([this] { OnTick(); });
}

void FollowUpChecks::Start() {
  FStep = 0;
  FTimer.SetEnabled(false);
  FTimer.SetInterval(kWaitsMs[FStep]);
  FTimer.SetEnabled(true);
}

void FollowUpChecks::OnTick() {
  FTimer.SetEnabled(false);
  if (++FStep < kWaitsMs.size()) {
    FTimer.SetInterval(kWaitsMs[FStep]);
    FTimer.SetEnabled(true);
  }
  FCheck();
}

} // namespace player
