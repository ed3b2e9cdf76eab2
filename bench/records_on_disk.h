#pragma once
// Records folders on a temporary drive c: for the records benchmarks: one full class of one unit, and
// a whole school of every unit. The program state is the one the records menu leaves.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/fake/fake_host.h"
#include "platform/files/paths.h"
#include "platform/platform.h"
#include "platform/recordfile.h"
#include "record_screens/menu_state.h"
#include "records/booking.h"
#include "records/layout.h"
#include "records/unitrecord.h"
#include "records/session.h"
#include "shared/vars.h"
#include "shell/unit_table.h"

namespace sora::bench {

// The test back end, whose waits take their time on the machine's clock too when told: a machine of
// the room that waits for its records tries again a second later, as the program does, and never
// runs its script dry. Its clock then runs of itself from the virtual clock's start, as the real
// window's does, so that a wait whose files' work runs on a thread of its own draws its rows when
// the program would.
class RoomHost : public platform::fake::FakeHost {
public:
  void waitInRealTime() {
    realWaits_ = true;
    setDryLimit(1e9);
    realFrom_ = std::chrono::steady_clock::now();
    clockFrom_ = clock();
  }
  double clockSeconds() override {
    if (!realWaits_) return FakeHost::clockSeconds();
    return clockFrom_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - realFrom_).count();
  }
  bool clockIsReal() const override { return realWaits_; }
  void sleepMs(platform::EventSink& sink, int ms) override {
    if (realWaits_ && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    FakeHost::sleepMs(sink, ms);
  }
  // A wait for a key (the wait rows' second between two tries) takes as long as the virtual one.
  void awaitInput(platform::EventSink& sink, int ms) override {
    const double before = elapsed();
    FakeHost::awaitInput(sink, ms);
    if (realWaits_ && elapsed() > before) std::this_thread::sleep_for(std::chrono::duration<double>(elapsed() - before));
  }

private:
  bool realWaits_ = false;
  std::chrono::steady_clock::time_point realFrom_;
  double clockFrom_ = 0;
};

// A records folder holding grade 3, class 2 of one unit, every pupil with a name and some results,
// and the program state the menu leaves before its class table.
class ClassOnDisk {
public:
  // The program state of one machine with the class logged in and the unit chosen, on a drive c:
  // mapped elsewhere.
  class Session {
  public:
    Session() : platform_(host_) {
      previous_ = platform::Platform::setCurrent(&platform_);
      records::Session& s = records::session();
      s.RECORDS_FOLDER = "c:\\QX";
      s.GRADE = "3";
      s.CLASS = "2";
      s.CUR_UNIT_CODE = "JYOU31";
      s.SAVED_FONT_SIZE = 32;
      record_screens::menuState().MENU_UNIT_TITLE = "かけ算 ３年生";
      platform_.setDrawingSize(800, 600);
      platform_.setFontSize(16);
    }
    ~Session() {
      platform::Platform::setCurrent(previous_);
      records::resetSession();
      record_screens::resetMenuState();
      shared::resetVars();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    RoomHost& host() { return host_; }

  private:
    RoomHost host_;
    platform::Platform platform_;
    platform::Platform* previous_ = nullptr;
  };

  ClassOnDisk() {
    platform::files::DriveTable::instance().map('c', folder());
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
  static int64_t slot(int pupil) { return records::recordSlot(3, 1, pupil); }
  platform::fake::FakeHost& host() { return session_.host(); }
  std::string folder() const { return dir_.path().toStdString(); }

private:
  QTemporaryDir dir_;
  Session session_;
};

// Books one run of a pupil of the class as the shell does after the run; `marker` as the shell gives
// it in the "名前有" setting.
inline void bookOneRun(const records::RunBooking& run, std::optional<int> marker = std::nullopt) {
  const records::Session& s = records::session();
  records::bookRun(records::login(s.RECORDS_FOLDER, s.GRADE, s.CLASS), s.CUR_UNIT_CODE, run, marker);
}

// The same booking as the program made it before a booking opened its file for one update: the unit
// folder looked at, the file opened, measured and grown to the end of the block, the locked update,
// its lock let go, and the closing: the room benchmark's figures of before.
inline void bookOneRunAsBefore(const records::RunBooking& run, std::optional<int> marker = std::nullopt) {
  const records::Session& s = records::session();
  const records::Login at = records::login(s.RECORDS_FOLDER, s.GRADE, s.CLASS);
  if (run.pupil == records::kEveryone || run.row == records::BookingRow::Nothing) return;
  const records::RecordChange change = records::recordChange(run);
  const records::RecordFilePtr file = records::openUnitRecords(at, s.CUR_UNIT_CODE);
  std::optional<platform::RecordFile::Overwrite> first;
  if (marker) first = {{int64_t{records::kBlockRecords} * (at.classIndex + 1), records::markerRecord(*marker)}};
  file->update(
      records::pupilSlot(at, run.pupil),
      [&](platform::Bytes& bytes) {
        bytes = records::encodeUnitRecord(records::applyBooking(records::decodeUnitRecord(bytes), change));
      },
      {}, first);
}

// A whole school: every filled unit of the table with a record for each of the 6 grades x 20
// classes x 49 pupils (6000 records a file), grade 3, class 2 logged in and the menu open.
class SchoolOnDisk {
public:
  SchoolOnDisk() {
    platform::files::DriveTable::instance().map('c', dir_.path().toStdString());
    shell::UNITTABLE0();
    records::Session& s = records::session();
    s.LAST_UNIT_NO = "41";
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
  platform::fake::FakeHost& host() { return session_.host(); }
  int units() const { return units_; }

private:
  QTemporaryDir dir_;
  ClassOnDisk::Session session_;
  int units_ = 0;
};

}  // namespace sora::bench
