// A computer room's first morning on a records folder that the accounts of the school share, each a
// user of its own with Debian's umask (022), in the room's group as the README asks (the folder the
// teacher's, the group's to write, setgid and sticky). Three pupils' processes book into one unit at
// once (its records and the tables' diagnosis) and open the class screen, which writes the class log;
// then the teacher's account reads the class table, corrects a record, clears the unit and reads a
// pupil's diagnosis sheet. Whichever account made a file first, every other one reads and writes it:
// nothing is refused, nothing ends the program, and every run is in the records.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "password_set.h"
#include "platform/files/reads.h"
#include "record_screens/classview.h"
#include "record_screens/diagsheet.h"
#include "records/layout.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"
#include "runtime/text.h"
#include "screens_fixture.h"
#include "shell/booking.h"
#include "support/accounts.h"
#include "support/machines.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using records::session;

// Words of the screens that tell of a file or folder not read, not written or not moved.
const char* const kRefusals[] = {"アカウントでは", "読み取り専用", "よめませんでした", "記録できませんでした",
                                 "書いていません", "書けませんでした", "移していません", "作れません"};

class SharedByAccounts : public ScreensTest {
protected:
  SharedByAccounts() {
    w.pf().setDrawingSize(640, 480);
    w.pf().setFontSize(32);
    session().SAVED_FONT_SIZE = 0;
    // The administrator's records folder: the teacher's, the room group's to write; setgid, so that
    // what is made in it is the group's; sticky, so that no pupil removes or replaces another's file.
    openTheWay(qx());
    EXPECT_EQ(::chown(qx().c_str(), kTeacher.uid, kRoomGroup), 0);
    EXPECT_EQ(::chmod(qx().c_str(), 03775), 0);
  }

  // Runs `screen` with one of `keys` at each of its waits for a key; fails, with what the screen said,
  // where it said that a file was not read or written, or where the keys were not all taken. A screen
  // may wait while another account's process keeps a record: those waits run on the virtual clock,
  // far faster than the other process, so only `together`'s alarm bounds them here.
  void play(const std::function<void()>& screen, std::vector<std::string> keys) {
    w.host.setDryLimit(1e7);
    w.host.setRunLimits(50'000, 1e7);
    std::string said;
    w.host.onPresent = [&](const platform::Canvas& c) {
      for (int r = 0; r < c.rows() && said.empty(); ++r)
        for (const char* words : kRefusals)
          if (c.rowText(r).find(words) != std::string::npos) said = c.rowText(r) + " / " + c.rowText(r + 1);
    };
    size_t typed = 0;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (typed < keys.size()) host.type(keys[typed++]);
    });
    try {
      screen();
    } catch (const std::exception& e) {
      std::string rows;
      for (int r = 0; r < w.screen().rows(); ++r) rows += "\n" + w.screen().rowText(r);
      throw std::runtime_error(std::string(e.what()) + ", the screen:" + rows);
    }
    w.host.setResponder({});
    w.host.onPresent = {};
    if (!said.empty()) throw std::runtime_error("the screen said: " + said);
    if (typed < keys.size()) throw std::runtime_error("the screen ended before key " + std::to_string(typed + 1));
  }

  // A pupil of 3年2組 gives himself his name (as "88" does), passes exercise 1 of JYOU31 with a wrong
  // answer on 2 x 3, as the drill books it (his record, his marks), then opens the class screen
  // ("99"), which adds its line to the log.
  void pupilsMorning(int pupil) {
    shared::vars().PUPIL_NO = int16_t(pupil);
    session().NEW_NAME = "なまえ" + std::to_string(pupil);
    play([] {
      records_wait::whenRecordsFree(
          [] {
            records_wait::RFLOAD0();
            records_wait::NAMESTORE0();
            records_wait::DIAGLOAD0();
          },
          records_wait::kRecordsNotRead);
    }, {});
    shell::RunStart start = shell::noteRunStart();
    start.exercise = 1;
    shared::vars().TABLE_MARKS[2] = '1';
    const shell::FinishedRun run(start, 30);
    play([&] {
      run.RFPASS0();
      run.DIAGSAVE0();
    }, {});
    if (records::decodeUnitRecord(recordOf(readBytes(unitFile("JYOU31")), slot(3, 2, pupil), 10)).passes != 1)
      throw std::runtime_error("the pass is not in the records");
    play([] { record_screens::CLASSVIEW0(); }, {"0\r"});
  }
};

TEST_F(SharedByAccounts, PupilsAndTheTeacherReadAndWriteWhatEachOtherMade) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to run the accounts' processes";
  session().CUR_UNIT_CODE = "JYOU31";
  session().CUR_UNIT_TITLE = "かけ算 ３年生";
  // The teacher sets the password first, as the README's steps go.
  EXPECT_EQ(together({as(kTeacher, [] { records::setRecordsPassword("c:\\QX", "qx"); })}),
            std::vector<std::string>{"done"});
  EXPECT_EQ(together({as(kPupilA, [this] { pupilsMorning(5); }), as(kPupilB, [this] { pupilsMorning(6); }),
                      as(kPupilC, [this] { pupilsMorning(7); })}),
            std::vector<std::string>(3, "done"));
  // The teacher: pupil 6's diagnosis sheet ("98" at the prompt); the class screen and "+-", the
  // password; the class table (1 1); the editor (3 1), pupil 5's second exercise set and written; the unit cleared (3 2 1, confirmed) and the
  // names (3 3 3: the name file that a pupil made, which the sticky folder lets the teacher, its
  // owner, move), each result read to its key; the menu left.
  const std::string right = platform::key::str(platform::key::kRight);
  EXPECT_EQ(together({as(kTeacher, [this] { play([] { record_screens::PERSONALREC0(); }, {"6\r", "0\r"}); })}),
            std::vector<std::string>{"done"});
  EXPECT_EQ(together({as(kTeacher,
                          [this, right] {
                            play([] { record_screens::CLASSVIEW0(); },
                                 {"+-\r", "q", "x", "1", "1", "x", "3", "1", kDown, kDown, kDown, kDown, right, "+", "5", "3", "2",
                                  "1", "5", "x", "3", "3", "3", "5", "x", "0"});
                          })}),
            std::vector<std::string>{"done"});

  // Every pass went into the unit's records, pupil 5's second exercise with it, and all of them into
  // the backup, every name into the names' backup; the class log holds the four visits of the class
  // screen.
  const Bytes cleared = readBytes(qx() / "RFnBack" / "JYOU31.RF");
  EXPECT_EQ(records::decodeUnitRecord(recordOf(cleared, slot(3, 2, 5), 10)).status.substr(0, 2), "11");
  for (int pupil : {6, 7}) EXPECT_EQ(records::decodeUnitRecord(recordOf(cleared, slot(3, 2, pupil), 10)).passes, 1);
  const Bytes marks = readBytes(qx() / "RFnBack" / "JYOU31.RF2");
  for (int pupil : {5, 6, 7}) EXPECT_EQ(recordOf(marks, slot(3, 2, pupil), 100).at(2), '1') << pupil;
  EXPECT_EQ(platform::files::readLines("c:\\QX\\REC\\3N2.txt").size(), 4u);
  const Bytes names = readBytes(qx() / "nameBack.RF");
  for (int pupil : {5, 6, 7})
    EXPECT_EQ(rt::trim(records::decodeNameRecord(recordOf(names, slot(3, 2, pupil), 20)).name), "なまえ" + std::to_string(pupil));
  // What the pupils made is the room group's to write, whoever made it.
  for (const fs::path& p : {qx() / "RFn", qx() / "REC", qx() / "REC" / "3N2.txt", qx() / "nameBack.RF"}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
    EXPECT_EQ(st.st_gid, kRoomGroup) << p;
    EXPECT_EQ(st.st_mode & 0020, 0020u) << p;
  }
}

// The password that the teacher's account set stays his: a pupil's account, a member of the room's
// group, may read the password file but neither write it nor replace it with one of his own keys (here
// the line the password tool makes for them), and at the records menu's password screen his keys open
// nothing while the teacher's open the menu.
TEST_F(SharedByAccounts, APupilsAccountNeverReplacesTheTeachersPassword) {
  if (!canActAsAccounts()) GTEST_FAIL() << "needs root, to run the accounts' processes";
  EXPECT_EQ(together({as(kTeacher, [] { records::setRecordsPassword("c:\\QX", "qx"); })}),
            std::vector<std::string>{"done"});
  const fs::path mine = qx().parent_path() / "mine";
  fs::create_directories(mine);
  EXPECT_EQ(::chown(mine.c_str(), kPupilA.uid, gid_t(kPupilA.uid)), 0);
  // Whether the records menu opened at the password screen for these two keys.
  const auto opens = [this](const std::string& first, const std::string& second) {
    bool opened = false;
    std::vector<std::string> keys = {"+-\r", first, second};
    size_t typed = 0;
    w.host.setDryLimit(1e7);
    w.host.onPresent = [&](const platform::Canvas& c) { opened = opened || c.viewSize().width() == 800; };
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (opened) host.type("0");
      else if (typed < keys.size()) host.type(keys[typed++]);
      else host.type("0\r");
    });
    record_screens::CLASSVIEW0();
    w.host.setResponder({});
    w.host.onPresent = {};
    return opened;
  };
  EXPECT_EQ(together({as(kPupilA,
                         [&] {
                           std::string wrong;
                           records::setRecordsPassword("c:\\mine", "pq");
                           if (outcomeOf([] { records::setRecordsPassword("c:\\QX", "pq"); }) == "done")
                             wrong += "the tool set the pupil's keys; ";
                           const std::string line = platform::files::readLines("c:\\mine\\password.txt").at(0) + "\r\n";
                           if (const int fd = ::open((qx() / "password.txt").c_str(), O_WRONLY | O_TRUNC); fd >= 0) {
                             (void)!::write(fd, line.data(), line.size());
                             ::close(fd);
                             wrong += "the password file written over; ";
                           }
                           if (opens("p", "q")) wrong += "the pupil's keys opened the menu; ";
                           if (!opens("q", "x")) wrong += "the teacher's keys opened nothing; ";
                           if (!wrong.empty()) throw std::runtime_error(wrong);
                         })}),
            std::vector<std::string>{"done"});
  struct stat st {};
  ASSERT_EQ(::stat((qx() / "password.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0022, 0u) << "the group or others may write it";
}

}  // namespace
}  // namespace sora::test
