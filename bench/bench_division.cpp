// Drawing the division units' largest pictures: JYO41 caption 8 shares 1000 sheets, one small box
// each, with no pause of its own; the whole pile must stand at once (within 10 ms).
#include <benchmark/benchmark.h>

#include "platform/fake/fake_host.h"
#include "platform/platform.h"
#include "units/division/Jyo41.h"

namespace {

using namespace sora;

void BM_Jyo41ThousandSheets(benchmark::State& state) {
  platform::fake::FakeHost host;
  platform::Platform platform(host);
  platform::Platform* previous = platform::Platform::setCurrent(&platform);
  for (auto _ : state) {
    platform.screen().fill(0);
    units::jyo41::drawSheets(8, 1000);
    benchmark::DoNotOptimize(platform.screen().version());
  }
  platform::Platform::setCurrent(previous);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Jyo41ThousandSheets)->Unit(benchmark::kMillisecond);

}  // namespace
