// The correction editor on a class of grade 3, class 2 in JYOU31: every key with the cursors at
// their bounds, the 49 records after "5" byte by byte, a booking of another machine made while the
// editor is open kept by "5", and "0" writing nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "record_screens/diagsheet.h"
#include "record_screens/menu_screens.h"
#include "platform/files/calls.h"
#include "screens_fixture.h"

namespace sora::test {
namespace {

using records::session;
using records::UnitRecord;

class RecordEditor : public ScreensTest {
protected:
  RecordEditor() {
    p1 = unitRecord(3, 4, 300, "0111", 45, 10);
    p2 = unitRecord(1, 0, 60, "1", 7, 5);
    p49 = unitRecord(32, 765, 32767, std::string(32, '1'), 999, 25);
    setUnit("JYOU31", 3, 2, 1, p1);
    setUnit("JYOU31", 3, 2, 2, p2);
    setUnit("JYOU31", 3, 2, 49, p49);
    setUnit("JYOU31", 3, 2, 50, unitRecord(5, 0, 600));  // the spare record: never touched
    setUnit("JYOU31", 3, 1, 1, unitRecord(4, 0, 10, "1111", 12));  // another class's pupil 1
    setName(3, 2, 1, "たろう");
    setName(3, 2, 49, "じろう");
  }
  Bytes file() { return readBytes(unitFile("JYOU31")); }
  static Bytes encoded(const UnitRecord& r) { return records::encodeUnitRecord(r); }
  // The file with record `r` of grade 3, class 2 replaced.
  static void put(Bytes& file, int pupil, const Bytes& record) {
    std::copy(record.begin(), record.end(), file.begin() + (slot(3, 2, pupil) - 1) * 10);
  }
  UnitRecord p1, p2, p49;
};

std::vector<std::string> repeat(const std::string& k, int n) { return std::vector<std::string>(static_cast<size_t>(n), k); }
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(RecordEditor, EveryKeyThenFiveWritesOnlyWhatWasChanged) {
  const Bytes before = file();
  // Pupil 1: ↑ and ← at their bounds, "+" on exercise 1, "-" on exercise 2, "." for the best.
  // Pupil 2: "*", then → to exercise 32 and once more, "-" there. Pupil 49 (after one ↓ too many):
  // "/", a key of no meaning, then "5".
  const std::vector<std::string> keys = std::vector<std::string>{kUp, kLeft, "+", "-", ".", kDown, "*"} +
                                        repeat(kRight, 30) + std::vector<std::string>{"-"} + repeat(kDown, 48) +
                                        std::vector<std::string>{"/", "a", "5"};
  std::vector<std::string> lines;
  std::vector<int> carets;
  const size_t looks[] = {0, 5, 37, 38, 88};
  run(record_screens::RECEDIT0, keys, [&](int wait) {
    if (std::find(std::begin(looks), std::end(looks), static_cast<size_t>(wait)) != std::end(looks)) {
      lines.push_back(at(0, 15, 8) + "|" + at(0, 16, 43));
      carets.push_back(static_cast<int>(at(0, 17, 45).find('^')));
      if (wait == 0) w.keepScreen("record-editor");
    }
  });
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "( 1)↓↑|たろう  01110000000000000000000000000000 45");
  EXPECT_EQ(carets[0], 8) << "under exercise 1, column 8";
  EXPECT_EQ(lines[1], "( 1)↓↑|たろう  10110000000000000000000000000000  0") << "after +, - and .";
  EXPECT_EQ(carets[1], 10);
  EXPECT_EQ(lines[2], "( 2)↓↑|2番さん 11111111111111111111111111111111  7");
  EXPECT_EQ(carets[2], 39) << "under exercise 32, column 39";
  EXPECT_EQ(lines[3], "( 2)↓↑|2番さん 11111111111111111111111111111110  7");
  EXPECT_EQ(carets[3], 39) << "the caret stays on 32";
  EXPECT_EQ(lines[4], "(49)↓↑|じろう  00000000000000000000000000000000999");

  Bytes expected = before;
  UnitRecord e1 = p1, e2 = p2, e49 = p49;
  e1.status.replace(0, 2, "10");
  e1.best = 0;
  e2.status = std::string(31, '1') + "0";
  e49.status = std::string(32, '0');
  put(expected, 1, encoded(e1));
  put(expected, 2, encoded(e2));
  put(expected, 49, encoded(e49));
  EXPECT_EQ(file(), expected) << "every other record, the spare and the other class as they were";
  EXPECT_EQ(session().LAST_SAVED_NO, 49);
  EXPECT_EQ(shared::vars().PUPIL_NO, 49);
  EXPECT_EQ(at(35, 8, 4), " 49 ");
  EXPECT_TRUE(writtenClean(35, 8, 4)) << "the count, each pupil on a cleared place";
  EXPECT_EQ(session().NAME_TABLE.of("3", "2", 2), "2番さん");
  EXPECT_EQ(session().NAME_TABLE.of("3", "2", 49), "じろう");
  EXPECT_EQ(w.screen().textColor(), 7);
}

TEST_F(RecordEditor, TheFrameLegendAndRulerStandOverTheMenu) {
  record_screens::drawHeader();
  record_screens::MENUARROWS0();
  session().LAST_FILE_PATH = "\\QX\\RFn\\ROME63.RF";  // another screen's last file
  run(record_screens::RECEDIT0, {"0"});
  EXPECT_EQ(row(0), " " + std::string(39, '*')) << "the header's arrows wiped";
  EXPECT_EQ(row(2), " " + std::string(39, '*'));
  EXPECT_EQ(row(12), "3年2組\\QX\\RFn\\JYOU31.RF") << "the file the editor reads and writes, and nothing after it";
  EXPECT_EQ(at(29, 4, 10), "/:全て ｢0｣");
  EXPECT_EQ(at(29, 9, 10), "5:記録 go!");
  EXPECT_EQ(at(29, 10, 10), "0:中    止") << "the key that leaves without writing";
  EXPECT_EQ(at(8, 15, 35), "/ 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 try");
  EXPECT_EQ(at(8, 18, 32), "→" + std::string(28, ' ') + "←");
}

TEST_F(RecordEditor, ZeroWritesNothing) {
  const Bytes before = file();
  run(record_screens::RECEDIT0, {"*", ".", kDown, "/", "0"});
  EXPECT_EQ(file(), before);
}

// While the teacher edits, pupil 1 passes exercise 5 on another machine and pupil 2 sets a new best:
// "5" keeps both and changes only what the teacher changed.
TEST_F(RecordEditor, ABookingMadeWhileTheEditorIsOpenSurvivesFive) {
  auto book = [](int pupil, records::BookingRow row, int exercise, int16_t best) {
    const pid_t child = fork();
    if (child == 0) {
      records::RunBooking run;
      run.row = row;
      run.pupil = pupil;
      run.exercise = exercise;
      run.seconds = 40;
      if (best) run.newBest = best;
      _exit(bookElsewhere(run) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  run(record_screens::RECEDIT0, {"+", "-", ".", kDown, "5"}, [&](int wait) {
    if (wait == 1) {
      book(1, records::BookingRow::Passed, 5, 0);
      book(2, records::BookingRow::TimedRunOver, 33, 88);
    }
  });
  UnitRecord e1 = records::applyBooking(p1, {5, false, 40, {}});
  e1.status.replace(0, 2, "10");
  e1.best = 0;
  UnitRecord e2 = records::applyBooking(p2, {0, false, 40, int16_t{88}});
  EXPECT_EQ(records::decodeUnitRecord(recordOf(file(), slot(3, 2, 1), 10)), e1);
  EXPECT_EQ(records::decodeUnitRecord(recordOf(file(), slot(3, 2, 2), 10)), e2);
  EXPECT_EQ(e1.status.substr(0, 5), "10111");
  EXPECT_EQ(e1.passes, 4);
  EXPECT_EQ(e2.best, 88);
}

// The program killed in the middle of the save, before each file-system call of it in turn: every
// record of the file is the one before the save or the one the teacher made, those before the stop
// already saved, and nothing else of the file changed.
TEST_F(RecordEditor, KilledInTheMiddleOfItsSaveEveryRecordIsTheOldOrTheNew) {
  const std::vector<std::string> keys = {"+", "-", kDown, "*", kDown, kDown, "/", "5"};
  const Bytes before = file();
  run(record_screens::RECEDIT0, keys);
  const Bytes after = file();
  ASSERT_NE(after, before);
  // The save's calls, counted from the "5" on: the run above read every key before it.
  writeBytes(unitFile("JYOU31"), before);
  uint64_t calls = 0;
  {
    platform::files::CallWatchForTests watch([&](platform::files::CallKind) { ++calls; });
    run(record_screens::RECEDIT0, keys);
  }
  ASSERT_EQ(file(), after);
  ASSERT_GT(calls, 3u);
  for (uint64_t stopAt = 1; stopAt <= calls; ++stopAt) {
    SCOPED_TRACE("killed before call " + std::to_string(stopAt));
    writeBytes(unitFile("JYOU31"), before);
    const pid_t child = fork();
    if (child == 0) {
      uint64_t made = 0;
      platform::files::CallWatchForTests watch([&](platform::files::CallKind) {
        if (++made == stopAt) _exit(0);
      });
      run(record_screens::RECEDIT0, keys);
      _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Bytes now = file();
    ASSERT_EQ(now.size(), before.size());
    bool stopped = false;  // a changed record still as it was: the save ended before it
    for (int pupil = 1; pupil <= 49; ++pupil) {
      const Bytes r = recordOf(now, slot(3, 2, pupil), 10);
      const Bytes was = recordOf(before, slot(3, 2, pupil), 10);
      const Bytes made = recordOf(after, slot(3, 2, pupil), 10);
      EXPECT_TRUE(r == was || r == made) << "pupil " << pupil;
      if (was == made) continue;
      if (stopped) EXPECT_EQ(r, was) << "pupil " << pupil << " saved after one that was not";
      stopped = stopped || r == was;
    }
    Bytes rest = now, restBefore = before;
    for (int pupil = 1; pupil <= 49; ++pupil) {
      put(rest, pupil, Bytes(10, 0));
      put(restBefore, pupil, Bytes(10, 0));
    }
    EXPECT_EQ(rest, restBefore) << "the spare, the marker and the other classes";
  }
}

// The names the editor shows are those of its class: the diagnosis sheet and the pupil totals show
// them again in that class, and never for the pupil of the same number of another grade or class.
TEST_F(RecordEditor, ItsNamesAreShownInItsOwnClassOnly) {
  run(record_screens::RECEDIT0, {"0"});
  const std::pair<const char*, const char*> logins[] = {{"3", "2"}, {"3", "1"}, {"2", "2"}};
  for (const auto& [grade, klass] : logins) {
    const bool editorsClass = std::string(grade) == "3" && std::string(klass) == "2";
    session().GRADE = grade;
    session().CLASS = klass;
    shared::vars().PUPIL_NO = 1;
    record_screens::DIAGSHEET0();
    EXPECT_NE(row(11).find(editorsClass ? "[たろう]" : "[]"), std::string::npos)
        << grade << klass << row(11);
    std::string totalsRow;
    run(record_screens::PUPILTOTALS0, {"1\r", "0"}, [&](int wait) {
      if (wait == 1) totalsRow = row(2);
    });
    EXPECT_EQ(totalsRow.find("たろう") != std::string::npos, editorsClass) << grade << klass << totalsRow;
  }
}

}  // namespace
}  // namespace sora::test
