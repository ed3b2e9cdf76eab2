// The clock units' drawing: a whole question screen (the face, the hands, the strip with its
// labels and markers) and one step of hand setting (a key through the key rule, the hands erased
// and drawn again), which must stay far below 2 ms so that a held arrow key never lags; the water
// units' full cup grid with its 100 mL blocks and the metric unit's whole chain of squares, each
// under 5 ms.
#include <benchmark/benchmark.h>

#include "current_platform.h"
#include "platform/keys.h"
#include "units/measurement/clock_face.h"
#include "units/measurement/metric_pictures.h"
#include "units/measurement/water_measures.h"

namespace {

using namespace sora;
namespace clock = units::clock;

using bench::CurrentPlatform;

void BM_ClockQuestionScreen(benchmark::State& state) {
  CurrentPlatform p;
  auto& s = p.platform.screen();
  for (auto _ : state) {
    s.box(294, 34, 583, 323, 0, platform::kSameAsEdge);
    clock::drawFace();
    clock::drawHands(3, 30);
    s.box(0, 340, 619, 427, 0, platform::kSameAsEdge);
    clock::drawStrip(clock::kStripOfTokei2);
    clock::labelTicks(clock::kStripOfTokei2, 2);
    clock::rightTimeMarker(clock::kStripOfTokei2, 3.5);
    clock::answerMarker(clock::kStripOfTokei2, 4);
    benchmark::DoNotOptimize(s.version());
  }
}
BENCHMARK(BM_ClockQuestionScreen)->Unit(benchmark::kMicrosecond);

void BM_HandSettingStep(benchmark::State& state) {
  CurrentPlatform p;
  clock::drawFace();
  clock::drawHands(0, 500);
  clock::SettingHands hands(clock::kMinuteHand, false, 500);
  const std::string right = platform::key::str(platform::key::kRight);
  int minutes = 500;
  for (auto _ : state) {
    auto next = clock::handKey(minutes, right, {1, 15, 1440});
    if (next.act != units::kit::KeyAct::Changed) next.state = 0;
    minutes = next.state;
    hands.moveTo(minutes);
    benchmark::DoNotOptimize(p.platform.screen().version());
  }
}
BENCHMARK(BM_HandSettingStep)->Unit(benchmark::kMicrosecond);

void BM_CupGridWithBlocks(benchmark::State& state) {
  CurrentPlatform p;
  const units::water::Measures measures(units::water::kCupsWithBlocks);
  for (auto _ : state) {
    measures.emptyCupGrid(units::water::kCupGridTop, true);
    benchmark::DoNotOptimize(p.platform.screen().version());
  }
}
BENCHMARK(BM_CupGridWithBlocks)->Unit(benchmark::kMicrosecond);

void BM_SquareChain(benchmark::State& state) {
  CurrentPlatform p;
  for (auto _ : state) {
    units::metric::squareChain(1, 6);
    benchmark::DoNotOptimize(p.platform.screen().version());
  }
}
BENCHMARK(BM_SquareChain)->Unit(benchmark::kMicrosecond);

}  // namespace
