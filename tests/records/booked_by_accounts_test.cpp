// What a pupil's booking makes in the records folder of a room (the folder the teacher's, the room
// group's to write, setgid and sticky, as the README sets it) is made for every account of the room:
// the unit's record file where none is (the unit's first booking, or the first after a clearing moved
// the file into its backup), the times tables' marks beside it and a grid unit's times, and RFn where
// the booking makes it. Each pupil is an account of his own with Debian's umask (022): the next
// pupil's booking writes what the first one's made.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/temp_drive.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/common.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "support/accounts.h"
#include "support/machines.h"

namespace sora::test {
namespace {

constexpr const char* kFolder = "c:\\QX";

records::Login classOne() { return records::login(kFolder, "1", "1"); }

records::RunBooking passOf(int pupil) {
  records::RunBooking run;
  run.row = records::BookingRow::Passed;
  run.pupil = pupil;
  run.exercise = 1;
  run.seconds = 30;
  return run;
}

class BookedByAccounts : public TempDrive {
protected:
  void SetUp() override {
    TempDrive::SetUp();
    qx_ = c() / "QX";
    fs::create_directories(qx_);
    openTheWay(qx_);
    ASSERT_EQ(::chown(qx_.c_str(), kTeacher.uid, kRoomGroup), 0);
    ASSERT_EQ(::chmod(qx_.c_str(), 03775), 0);
  }
  // Whether the room's group owns it and may write it.
  static std::string sharing(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return "not there";
    if (st.st_gid != kRoomGroup) return "another group's";
    return (st.st_mode & 0020) ? "the room's" : "not the group's to write";
  }
  fs::path qx_;
};

TEST_F(BookedByAccounts, WhatOnePupilsBookingMadeTheNextPupilsBookingWrites) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to run the accounts' processes";
  struct Booked {
    const char* what;
    const char* file;  // under RFn
    std::function<void(int pupil)> book;
    bool cleared;  // a clearing moves it into the backup
  };
  const Booked booked[] = {
      {"a unit's records", "KA11.RF", [](int pupil) { records::bookRun(classOne(), "KA11", passOf(pupil)); }, true},
      {"the times tables' marks", "JYOU31.RF2",
       [](int pupil) { records::addDiagnosis(classOne(), pupil, std::string(96, '0'), "1" + std::string(95, '0'), 1); },
       true},
      {"a grid unit's times", "M_TOBI2.RF3", [](int pupil) { records::storeTime(classOne(), "M_TOBI2", pupil, 1, 31.5); },
       false},
  };
  for (const Booked& b : booked) {
    SCOPED_TRACE(b.what);
    for (const auto& e : fs::directory_iterator(qx_)) fs::remove_all(e.path());
    for (const bool afterAClearing : {false, true}) {
      if (afterAClearing && !b.cleared) continue;
      SCOPED_TRACE(afterAClearing ? "the first booking after a clearing" : "the first booking");
      if (afterAClearing) {
        const std::string code = std::string(b.file).substr(0, std::string(b.file).find('.'));
        ASSERT_EQ(together({as(kTeacher,
                               [code] {
                                 records::ensureBackupFolder(kFolder);
                                 records::backUpTogether(records::unitBackups(kFolder, code), [](const records::Backup&) {});
                               })}),
                  std::vector<std::string>{"done"});
        ASSERT_FALSE(fs::exists(qx_ / "RFn" / b.file)) << "not cleared";
      }
      EXPECT_EQ(together({as(kPupilA, [&b] { b.book(3); })}), std::vector<std::string>{"done"});
      EXPECT_EQ(sharing(qx_ / "RFn"), "the room's");
      EXPECT_EQ(sharing(qx_ / "RFn" / b.file), "the room's");
      EXPECT_EQ(together({as(kPupilB, [&b] { b.book(4); })}), std::vector<std::string>{"done"})
          << "the next pupil's booking";
    }
  }
}

}  // namespace
}  // namespace sora::test
