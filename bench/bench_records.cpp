// Records screens: the class table of a full class, read from its two files and drawn, as the
// teacher opens it; and what reading a class block costs record by record against one range read.
// The files lie on a temporary drive c:, as in the tests.
#include <QTemporaryDir>
#include <filesystem>
#include <benchmark/benchmark.h>

#include "platform/fake/fake_host.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/recordfile.h"
#include "records/layout.h"
#include "records/menu_screens.h"
#include "records/menu_state.h"
#include "records/session.h"
#include "shared/vars.h"

namespace {

using namespace sora;

// A records folder holding grade 3, class 2 of one unit, every pupil with a name and some results,
// and the program state the menu leaves before its class table.
class ClassOnDisk {
public:
  ClassOnDisk() : platform_(host_) {
    previous_ = platform::Platform::setCurrent(&platform_);
    platform::files::DriveTable::instance().map('c', dir_.path().toStdString());
    records::Session& s = records::session();
    s.RECORDS_FOLDER = "c:\\QX";
    s.GRADE = "3";
    s.CLASS = "2";
    s.CUR_UNIT_CODE = "JYOU31";
    s.SAVED_FONT_SIZE = 32;
    records::menuState().MENU_UNIT_TITLE = "かけ算 ３年生";
    platform_.setDrawingSize(800, 600);
    platform_.setFontSize(16);
    std::filesystem::create_directories(platform::files::resolve("c:\\QX\\Rfn"));
    platform::RecordFile units("c:\\QX\\Rfn\\JYOU31.RF", records::kUnitRecordLength);
    platform::RecordFile names("c:\\QX\\name.RF", records::kNameRecordLength);
    for (int n = 1; n <= records::kBlockRecords; ++n) {
      records::UnitRecord r;
      r.status[static_cast<size_t>(n % 32)] = '1';
      r.study = static_cast<int16_t>(60 * n);
      r.passes = static_cast<int16_t>(n % 33);
      r.fails = static_cast<int16_t>(n % 7);
      units.write(slot(n), records::encodeUnitRecord(r));
      names.write(slot(n), records::encodeNameRecord("なまえ" + std::to_string(n), 0));
    }
  }
  ~ClassOnDisk() {
    platform::Platform::setCurrent(previous_);
    records::resetSession();
    shared::resetVars();
  }
  static int64_t slot(int pupil) { return records::recordSlot(3, 1, pupil); }
  platform::fake::FakeHost& host() { return host_; }

private:
  QTemporaryDir dir_;
  platform::fake::FakeHost host_;
  platform::Platform platform_;
  platform::Platform* previous_ = nullptr;
};

void BM_ClassTable(benchmark::State& state) {
  ClassOnDisk disk;
  for (auto _ : state) {
    disk.host().type("0");
    records::CLASSTABLE0();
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

}  // namespace
