// A grid cell's redraw in the counting unit with the 100-block chart: the header line, the question
// and the whole chart, as each cell of a timed grid draws them before the pupil may answer.
#include <benchmark/benchmark.h>

#include "platform/fake/fake_host.h"
#include "platform/platform.h"
#include "units/grid/grid_units.h"

namespace {

using namespace sora;

void BM_CountingCellRedraw(benchmark::State& state) {
  platform::fake::FakeHost host;
  platform::Platform pf(host);
  platform::Platform* before = platform::Platform::setCurrent(&pf);
  int cell = 1;
  for (auto _ : state) {
    const int answer = 100 - 2 * cell;
    units::grid::drawCountingCell(units::grid::M_TOBI5_GRID, units::grid::CellPlace{cell}, answer);
    cell = cell % 40 + 1;
    benchmark::DoNotOptimize(pf.screen().version());
  }
  platform::Platform::setCurrent(before);
}
BENCHMARK(BM_CountingCellRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
