// What a write that fails leaves in every per-pupil file of the records folder: the unit records, the
// diagnosis file, the name file (a rename and the name list import) and the grid times. Where no lock
// is kept nothing is written, and a file that nothing was written into is not left behind empty; a
// disk that runs full while a file grows leaves it at the length it had, a whole number of records.
#include <gtest/gtest.h>
#include <cerrno>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/calls.h"
#include "records/booking.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "records/namefile.h"
#include "records/namelist.h"
#include "records/unitrecord.h"
#include "runtime/failure.h"
#include "support/disk_full.h"
#include "support/failure_number.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;

// A writer of one file, for pupil 3 of the class it is told (grade 1).
struct Writer {
  const char* name;
  const char* file;  // in the records folder
  int recordLength;
  std::function<void(int classNo)> write;
};
void PrintTo(const Writer& k, std::ostream* os) { *os << k.name; }

records::Login classOf(int classNo) { return records::login("c:\\QX", "1", std::to_string(classNo)); }

const Writer kWriters[] = {
    {"Booking", "RFn/KA11.RF", records::kUnitRecordLength,
     [](int classNo) {
       records::RunBooking run;
       run.row = records::BookingRow::Passed;
       run.pupil = 3;
       run.exercise = 2;
       run.seconds = 30;
       records::bookRun(classOf(classNo), "KA11", run);
     }},
    {"Diagnosis", "RFn/JYOU31.RF2", records::kDiagRecordLength,
     [](int classNo) {
       records::addDiagnosis(classOf(classNo), 3, std::string(96, '0'), "1" + std::string(95, '0'), 1);
     }},
    {"Rename", "name.RF", records::kNameRecordLength,
     [](int classNo) { records::storeName(classOf(classNo), 3, records::NameEntry{"たろう", 30}); }},
    {"NameListImport", "name.RF", records::kNameRecordLength,
     [](int classNo) {
       const std::string key = "10" + std::to_string(classNo) + "03";
       records::importNameList(classOf(1), records::NameListText{{key + "=たろう"}}, [](int64_t, const std::string&) {});
     }},
    {"GridTimes", "RFn/M_KA1.RF3", records::kTimingRecordLength,
     [](int classNo) { records::storeTime(classOf(classNo), "M_KA1", 3, 1, 100); }},
};

class FailedWrites : public RecordsTest, public ::testing::WithParamInterface<Writer> {
protected:
  FailedWrites() { fs::create_directories(rfn()); }
  fs::path file() const { return qx() / GetParam().file; }
};

// A records folder that keeps no locks: the first write there fails (28) and leaves no empty file,
// which every later opening would take for the file of the records.
TEST_P(FailedWrites, WhereNoLockIsKeptAFirstWriteLeavesNoFile) {
  for (const int refused : {ENOLCK, EOPNOTSUPP}) {
    SCOPED_TRACE(refused);
    const platform::files::LocksRefusedForTests noLocks(refused);
    EXPECT_EQ(failureNumber([] { GetParam().write(1); }), rt::err::kNotSupported);
    EXPECT_FALSE(fs::exists(file()));
  }
}

// The disk runs full half way through a record while the file grows to class 2's block: the failure
// is 67 and the file keeps the length it had (class 1's block), or is not there when it was not.
TEST_P(FailedWrites, AGrowthThatRunsOutOfRoomLeavesTheFileAsItWas) {
  const Writer& k = GetParam();
  for (const bool wasThere : {true, false}) {
    SCOPED_TRACE(wasThere ? "class 1's block there" : "no file");
    fs::remove(file());
    if (wasThere) k.write(1);
    const uintmax_t before = wasThere ? fs::file_size(file()) : 0;
    int number = 0;
    {
      const FileSizeLimit full(before + static_cast<uintmax_t>(k.recordLength) / 2);
      number = failureNumber([&] { k.write(2); });
    }
    EXPECT_EQ(number, rt::err::kDiskFull);
    if (wasThere)
      EXPECT_EQ(fs::file_size(file()), before);
    else
      EXPECT_FALSE(fs::exists(file()));
  }
}

INSTANTIATE_TEST_SUITE_P(Records, FailedWrites, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
