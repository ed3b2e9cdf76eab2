// Reading the text files a teacher may edit by hand: the settings lines and the name list items.
// The time per byte must stay flat as a line grows (compare the sizes), however long the line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"
#include "shell/settings.h"
#include "shell/state.h"

namespace {

// One settings file whose records folder line is `bytes` long, parsed and applied.
void BM_SettingsLongLine(benchmark::State& state) {
  const std::string value(size_t(state.range(0)), 'x');
  const std::vector<std::string> lines = {"[基本設定]", "01記録=c:\\" + value, "03年=1", "04組=1",
                                          "[動作設定]", "03単元No=" + value};
  for (auto _ : state) {
    sora::shell::resetShellState();
    sora::shell::INIPARSE0(lines);
    sora::shell::shellState().INI_PATH = "c:\\QX\\menu.ini";
    sora::shell::INIFOLDERS0();
    benchmark::DoNotOptimize(sora::records::session().RECORDS_FOLDER);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_SettingsLongLine)->Arg(1 << 16)->Arg(1 << 20)->Arg(1 << 22)->Unit(benchmark::kMillisecond);

// One name list item whose name is `bytes` long.
void BM_NameListLongItem(benchmark::State& state) {
  const std::string item = "10101=" + std::string(size_t(state.range(0)), 'x') + "+30";
  for (auto _ : state) benchmark::DoNotOptimize(sora::records::parseNameListItem(item));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_NameListLongItem)->Arg(1 << 16)->Arg(1 << 20)->Arg(1 << 22)->Unit(benchmark::kMillisecond);

}  // namespace
