// Records screens: the class table of a full class, read from its two files and drawn, as the
// teacher opens it; what reading a class block costs record by record against one range read; and
// the grade and school totals of a full school, every unit's file read and summed, six pages shown.
// The files lie on a temporary drive c:, as in the tests.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <benchmark/benchmark.h>

#include "platform/fake/fake_host.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/recordfile.h"
#include "record_screens/menu_screens.h"
#include "record_screens/menu_state.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"
#include "shell/unit_table.h"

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
    record_screens::menuState().MENU_UNIT_TITLE = "かけ算 ３年生";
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
    record_screens::resetMenuState();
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

// A whole school: every filled unit of the table with a record for each of the 6 grades x 20
// classes x 49 pupils (6000 records a file), grade 3, class 2 logged in and the menu open.
class SchoolOnDisk {
public:
  SchoolOnDisk() : platform_(host_) {
    previous_ = platform::Platform::setCurrent(&platform_);
    platform::files::DriveTable::instance().map('c', dir_.path().toStdString());
    shell::UNITTABLE0();
    records::Session& s = records::session();
    s.RECORDS_FOLDER = "c:\\QX";
    s.GRADE = "3";
    s.CLASS = "2";
    s.LAST_UNIT_NO = "41";
    s.CUR_UNIT_CODE = "JYOU31";
    s.SAVED_FONT_SIZE = 32;
    platform_.setDrawingSize(800, 600);
    platform_.setFontSize(16);
    std::filesystem::create_directories(platform::files::resolve("c:\\QX\\RFn"));
    platform::Bytes all;
    for (int r = 1; r <= 6000; ++r) {
      records::UnitRecord rec;
      rec.passes = static_cast<int16_t>(r % 33);
      rec.fails = static_cast<int16_t>(r % 7);
      rec.study = static_cast<int16_t>(r * 7 % 32768);
      const platform::Bytes b = records::encodeUnitRecord(rec);
      all.insert(all.end(), b.begin(), b.end());
    }
    for (int u = 1; u <= 120; ++u) {
      const std::string& code = s.UNIT_CODES[static_cast<size_t>(u)];
      if (code == "-") continue;
      ++units_;
      std::ofstream(platform::files::resolve("c:\\QX\\RFn\\" + code + ".RF"), std::ios::binary)
          .write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size()));
    }
  }
  ~SchoolOnDisk() {
    platform::Platform::setCurrent(previous_);
    records::resetSession();
    record_screens::resetMenuState();
    shared::resetVars();
  }
  platform::fake::FakeHost& host() { return host_; }
  int units() const { return units_; }

private:
  QTemporaryDir dir_;
  platform::fake::FakeHost host_;
  platform::Platform platform_;
  platform::Platform* previous_ = nullptr;
  int units_ = 0;
};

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
