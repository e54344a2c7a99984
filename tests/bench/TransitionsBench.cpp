// Renders every page-exit transition at 1920 x 1080 frame by frame, as the page viewer
// does (two whole frames, the result composed in strips of rows), and prints frames per
// second and CPU time per frame on one core; also the scaling of a photo to the screen.
#include "PhotoScale.h"
#include "Transitions.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace photosaver;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 180; // three seconds at 60 frames per second
constexpr int kStripRows = 64;
constexpr double kGoalFps = 60.0, kGoalCpuMs = 8.0;

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::vector<std::uint32_t> TestFrame(std::uint32_t seed) {
  std::vector<std::uint32_t> f(static_cast<std::size_t>(kWidth) * kHeight);
  std::uint32_t s = seed;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      s = s * 1664525u + 1013904223u;
      f[static_cast<std::size_t>(y) * kWidth + x] =
          ((static_cast<std::uint32_t>(x * 255 / kWidth) << 16) | (static_cast<std::uint32_t>(y * 255 / kHeight) << 8) |
           (s >> 24)) & 0xFFFFFF;
    }
  return f;
}

struct Figures {
  double fps, cpuMs;
};

Figures Run(TTransitionKind kind, const std::vector<std::uint32_t>& oldFrame, const std::vector<std::uint32_t>& newFrame,
            std::vector<std::uint32_t>& strip, std::vector<std::uint32_t>& screen) {
  const TTransition t(kind, kWidth, kHeight, 42);
  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = CpuSeconds();
  for (int i = 0; i <= kFrames; ++i) {
    const double p = static_cast<double>(i) / kFrames;
    for (int y = 0; y < kHeight; y += kStripRows) {
      const int rows = std::min(kStripRows, kHeight - y);
      t.ComposeRows(p, oldFrame.data(), newFrame.data(), strip.data(), y, y + rows);
      // Stands for the strip's way to the screen, so that nothing is optimised away.
      screen[static_cast<std::size_t>(y / kStripRows)] ^= strip[static_cast<std::size_t>(rows - 1) * kWidth + kWidth / 2];
    }
  }
  const double cpu = CpuSeconds() - cpu0;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall0;
  return {(kFrames + 1) / wall.count(), cpu * 1000.0 / (kFrames + 1)};
}

} // namespace

int main() {
  const auto oldFrame = TestFrame(1), newFrame = TestFrame(2);
  std::vector<std::uint32_t> strip(static_cast<std::size_t>(kWidth) * kStripRows), screen(64);
  std::printf("Page-exit transitions at %d x %d, %d frames each, composed in strips of %d rows\n", kWidth, kHeight,
              kFrames + 1, kStripRows);
  std::printf("Frames held: 2 x %.1f MB, strip %.2f MB\n\n", kWidth * kHeight * 4 / 1048576.0,
              strip.size() * 4 / 1048576.0);
  std::printf("%-3s %-26s %10s %14s  %s\n", "#", "transition", "fps", "CPU ms/frame", "goal");
  int missed = 0;
  auto report = [&](const std::string& number, const std::string& name, Figures f) {
    const bool ok = f.fps >= kGoalFps && f.cpuMs < kGoalCpuMs;
    missed += ok ? 0 : 1;
    std::printf("%-3s %-26s %10.1f %14.3f  %s\n", number.c_str(), name.c_str(), f.fps, f.cpuMs, ok ? "met" : "MISSED");
  };
  for (int k = 0; k < kRevealTransitionCount; ++k) {
    const auto kind = static_cast<TTransitionKind>(k);
    report(std::to_string(k), TransitionName(kind), Run(kind, oldFrame, newFrame, strip, screen));
  }
  // revealTrans 23: the kind drawn for this run.
  const auto random = ChooseTransition({TPageExitFilter::Reveal, kRevealRandom, 3.0},
                                       static_cast<std::uint32_t>(std::time(nullptr)));
  report("23", std::string("Random (") + TransitionName(random->Kind) + ")",
         Run(random->Kind, oldFrame, newFrame, strip, screen));
  report("-", "Fade (blendTrans)", Run(TTransitionKind::Fade, oldFrame, newFrame, strip, screen));

  // The photo's way into a frame at a change of page: 1024 x 768 to the screen's height.
  std::vector<std::uint8_t> photo(1024 * 768 * 3);
  for (std::size_t i = 0; i < photo.size(); ++i) photo[i] = static_cast<std::uint8_t>(i * 7 + i / 3072);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  const TPhotoRect rect = PhotoRectInCell(kWidth, kHeight, 1024, 768, TPhotoFit::FullHeight);
  const double cpu0 = CpuSeconds();
  constexpr int scaleRuns = 10;
  for (int i = 0; i < scaleRuns; ++i)
    DrawPhotoScaled({1024, 768, photo}, rect, {0, 0, kWidth, kHeight}, frame.data(), kWidth, kHeight);
  std::printf("\nPhoto 1024 x 768 scaled to %d x %d: %.1f ms CPU\n", rect.Width, rect.Height,
              (CpuSeconds() - cpu0) * 1000.0 / scaleRuns);
  std::printf("%s (%u)\n", missed ? "Some transitions miss the goal" : "Every transition meets the goal",
              screen[0] & 1u);
  return 0;
}
