// Drawing KAKU4's protractor: a full one (ticks every degree, centre lines, two arcs) must stand
// within 5 ms, and one step of the key turn, which redraws its rays from the tables at every key,
// within 1 ms.
#include <benchmark/benchmark.h>

#include "current_platform.h"
#include "units/geometry/Kaku4.h"

namespace {

using namespace sora;
namespace kaku4 = units::kaku4;

using bench::CurrentPlatform;

void BM_Kaku4FullProtractor(benchmark::State& state) {
  CurrentPlatform screen;
  const kaku4::ProtractorTables tables = kaku4::protractorTables();
  for (auto _ : state) {
    kaku4::drawProtractor(tables, kaku4::Span::Full, kaku4::Form::Complete, 15);
    benchmark::DoNotOptimize(screen.platform.screen().version());
  }
}
BENCHMARK(BM_Kaku4FullProtractor)->Unit(benchmark::kMillisecond);

void BM_Kaku4KeyTurnStep(benchmark::State& state) {
  CurrentPlatform screen;
  const kaku4::ProtractorTables tables = kaku4::protractorTables();
  kaku4::drawProtractor(tables, kaku4::Span::Full, kaku4::Form::Complete, 15);
  const kaku4::TurnTries tries = {30, 45, std::nullopt};
  int angle = 0;
  for (auto _ : state) {
    const int next = angle == 360 ? 0 : angle + 5;
    kaku4::drawTurn(tables, kaku4::Side::Right, angle, next, tries);
    angle = next;
    benchmark::DoNotOptimize(screen.platform.screen().version());
  }
}
BENCHMARK(BM_Kaku4KeyTurnStep)->Unit(benchmark::kMicrosecond);

}  // namespace
