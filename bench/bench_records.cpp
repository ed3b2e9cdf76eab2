// Records screens: the class table of a full class, read from its two files and drawn, as the
// teacher opens it; what reading a class block costs record by record against one range read; and
// the grade and school totals of a full school, every unit's file read and summed, six pages shown.
// The files lie on a temporary drive c:, as in the tests.
#include <benchmark/benchmark.h>

#include "records_on_disk.h"
#include "platform/recordfile.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "records/layout.h"

namespace {

using namespace sora;
using bench::ClassOnDisk;
using bench::SchoolOnDisk;

void BM_ClassTable(benchmark::State& state) {
  ClassOnDisk disk;
  for (auto _ : state) {
    disk.host().type("0");
    record_screens::CLASSTABLE0();
  }
}
BENCHMARK(BM_ClassTable)->Unit(benchmark::kMillisecond);

void BM_ClassBlockRecordByRecord(benchmark::State& state) {
  ClassOnDisk disk;
  for (auto _ : state) {
    platform::RecordFile units("c:\\QX\\Rfn\\JYOU31.RF", records::kUnitRecordLength);
    for (int n = 1; n <= records::kPupilsPerClass; ++n) benchmark::DoNotOptimize(units.read(ClassOnDisk::slot(n)));
  }
}
BENCHMARK(BM_ClassBlockRecordByRecord)->Unit(benchmark::kMicrosecond);

void BM_ClassBlockInOneRead(benchmark::State& state) {
  ClassOnDisk disk;
  for (auto _ : state) {
    platform::RecordFile units("c:\\QX\\Rfn\\JYOU31.RF", records::kUnitRecordLength);
    benchmark::DoNotOptimize(units.readRange(ClassOnDisk::slot(1), ClassOnDisk::slot(records::kPupilsPerClass)));
  }
}
BENCHMARK(BM_ClassBlockInOneRead)->Unit(benchmark::kMicrosecond);

// The six pages and the key after the end mark.
void allPages(platform::fake::FakeHost& host) { host.type("xxxxxxx"); }

void BM_SchoolTotals(benchmark::State& state) {
  SchoolOnDisk school;
  for (auto _ : state) {
    allPages(school.host());
    record_screens::SCHOOLTOTALS0();
  }
  state.counters["units"] = school.units();
}
BENCHMARK(BM_SchoolTotals)->Unit(benchmark::kMillisecond);

void BM_GradeTotals(benchmark::State& state) {
  SchoolOnDisk school;
  for (auto _ : state) {
    allPages(school.host());
    record_screens::GRADETOTALS0();
  }
}
BENCHMARK(BM_GradeTotals)->Unit(benchmark::kMillisecond);

}  // namespace
