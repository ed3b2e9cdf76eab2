// The hidden clearing of a pupil's record of a grid unit, from his own exercise prompt.
#include <gtest/gtest.h>

#include <cmath>

#include "password_set.h"
#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "record_screens/hotclear.h"
#include "records/password.h"
#include "records_wait/pupil_records.h"
#include "shell/booking.h"
#include "support/held_record.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

using records::session;

class HiddenClearing : public RecordsTest {
protected:
  HiddenClearing() {
    session().CUR_UNIT_CODE = "M_KA1";
    setPassword("c:\\QX", "qx");
  }
  std::filesystem::path timingFile() const { return rfn() / "M_KA1.RF3"; }
  void startPupil(int pupil) {
    shared::vars().PUPIL_NO = static_cast<int16_t>(pupil);
    records_wait::RFLOAD0();
    records_wait::TIMINGLOAD0();
  }
  // A passed grid run of `slot` that took `seconds` with all 40 cells right, booked as the shell
  // books it.
  void passGrid(int slot, double seconds) {
    auto& v = shared::vars();
    v.EXERCISE_NO = static_cast<int16_t>(slot);
    v.START_TIME = static_cast<float>(std::floor(w.host.clock()));
    const shell::RunStart start = shell::noteRunStart();
    w.host.advance(seconds);
    v.RIGHT_COUNT = 40;
    const shell::FinishedRun run(start, static_cast<float>(seconds));
    run.RFPASS0();
    run.TIMINGSAVE0();
  }
  // Pupil 12 with slots 1 and 2 passed, 3 passes, 2 failed runs, pace 10, best 45, 500 s.
  void preparePupil() {
    Bytes unit(500, 0);
    const Bytes rec = hex({0xC0, 0x00, 0x00, 0x00, 0x01, 0xF4, 0x0B, 0xBA, 0x27, 0x3D});
    std::copy(rec.begin(), rec.end(), unit.begin() + 110);
    writeBytes(unitFile("M_KA1"), unit);
    Bytes times(50 * 32, 0);
    times[11 * 32] = 80;
    times[11 * 32 + 1] = 90;
    writeBytes(timingFile(), times);
    startPupil(12);
  }
  std::string run(const std::string& keys) {
    w.host.type(keys);
    record_screens::HOTCLEAR0();
    return shared::vars().ANSWER;
  }
};

TEST_F(HiddenClearing, WrongKeysReturnWithThatKeyAndClearNothing) {
  preparePupil();
  const Bytes unit = readBytes(unitFile("M_KA1"));
  const Bytes times = readBytes(timingFile());
  struct Case {
    std::string keys;
    std::string answer;
  } cases[] = {{"0", "0"}, {"a", "a"}, {"+0", "0"}, {"+-0", "0"}, {"+-qz", "z"},
               {"+-x", "x"}, {"+-qx0", "0"}, {"+-Q", "Q"}};
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.keys), c.answer) << c.keys;
    EXPECT_TRUE(w.host.scriptEmpty()) << c.keys;
  }
  EXPECT_EQ(readBytes(unitFile("M_KA1")), unit);
  EXPECT_EQ(readBytes(timingFile()), times);
  EXPECT_EQ(session().EXERCISE_STATUS.substr(0, 2), "11");
}

TEST_F(HiddenClearing, TheScreenAsksForThePasswordAndThenForFive) {
  preparePupil();
  EXPECT_EQ(run("+-qz"), "z");
  EXPECT_EQ(w.screen().textAt(9, 1, 14), "「 記録消去 」");
  EXPECT_EQ(w.screen().textAt(7, 3, 14), "パスワードは？");
  EXPECT_EQ(w.screen().textAt(9, 7, 10), "(中止：０)");
  EXPECT_EQ(run("+-qx0"), "0");
  EXPECT_EQ(w.screen().textAt(7, 3, 14), "記録を消します");
  EXPECT_EQ(w.screen().textAt(9, 7, 20), "(実行：５，中止：０)");
}

TEST_F(HiddenClearing, FiveClearsFlagsBestAndTimesAndKeepsTheCounters) {
  preparePupil();
  EXPECT_EQ(run("+-qx5"), "5");
  EXPECT_EQ(recordOf(readBytes(unitFile("M_KA1")), 12, 10),
            hex({0, 0, 0, 0, 0x01, 0xF4, 0x0B, 0xBA, 0x27, 0x10}));
  EXPECT_EQ(recordOf(readBytes(timingFile()), 12, 32), Bytes(32, 0));
  EXPECT_EQ(session().EXERCISE_STATUS, std::string(32, '0'));
  EXPECT_EQ(shared::vars().BEST_RECORD, 0);
  EXPECT_EQ(session().FLAGS_LOW, 0);
  EXPECT_EQ(session().LAST_SAVED_NO, 12);
  EXPECT_EQ(session().GRID_TIMES[1], 80);

  // The grid run that follows starts again at slot 1.
  passGrid(1, 100);
  EXPECT_EQ(recordOf(readBytes(unitFile("M_KA1")), 12, 10),
            hex({0x80, 0, 0, 0, 0x02, 0x58, 0x0F, 0xA2, 0x13, 0x88}));
  EXPECT_EQ(recordOf(readBytes(timingFile()), 12, 32)[0], 100);
}

TEST_F(HiddenClearing, TheKeysComeFromThePasswordSetting) {
  preparePupil();
  setPassword("c:\\QX", "k9");
  EXPECT_EQ(run("+-q"), "q");
  EXPECT_EQ(run("+-k95"), "5");
  EXPECT_EQ(session().EXERCISE_STATUS, std::string(32, '0'));
}

// A pupil's account can delete the password file: that opens nothing. The screen says how a teacher
// sets the keys, and the next key goes back.
TEST_F(HiddenClearing, WithoutThePasswordFileNoKeyOpensAndTheScreenSaysHowToSetOne) {
  preparePupil();
  const Bytes unit = readBytes(unitFile("M_KA1"));
  std::filesystem::remove(qx() / "password.txt");
  EXPECT_EQ(run("+-q"), "q");
  EXPECT_TRUE(w.host.scriptEmpty());
  EXPECT_EQ(w.screen().textAt(1, 9, 28), "パスワードが まだ ありません");
  EXPECT_EQ(w.screen().textAt(1, 10, 27), "先生が soramito-password で");
  EXPECT_EQ(readBytes(unitFile("M_KA1")), unit);
  EXPECT_EQ(session().EXERCISE_STATUS.substr(0, 2), "11");
}

// A damaged password file opens nothing either, and the screen says how to set the keys again.
TEST_F(HiddenClearing, ADamagedPasswordFileOpensNothingAndTheScreenSaysHowToSetTheKeys) {
  preparePupil();
  const Bytes unit = readBytes(unitFile("M_KA1"));
  std::filesystem::resize_file(qx() / "password.txt", uintmax_t(100) << 20);
  EXPECT_EQ(run("+-q"), "q");
  EXPECT_TRUE(w.host.scriptEmpty());
  EXPECT_EQ(w.screen().textAt(1, 9, 27), "パスワードが こわれています");
  EXPECT_EQ(w.screen().textAt(1, 10, 27), "先生が soramito-password で");
  EXPECT_EQ(readBytes(unitFile("M_KA1")), unit);
}

// The password is read once for the prompt, and both keys are checked against what was read.
TEST_F(HiddenClearing, ThePromptReadsThePasswordFileOnceForBothKeys) {
  preparePupil();
  const platform::files::CallCounts before = platform::files::fileSystemCalls();
  EXPECT_EQ(run("+-qx0"), "0");
  EXPECT_EQ((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Open), 1u);
}

TEST_F(HiddenClearing, EveryoneModeShowsTheSameScreensAndWritesNothing) {
  shared::vars().PUPIL_NO = 77;
  session().EXERCISE_STATUS = "1" + std::string(31, '0');
  EXPECT_EQ(run("+-qx5"), "5");
  EXPECT_FALSE(std::filesystem::exists(rfn()));
  EXPECT_EQ(session().EXERCISE_STATUS, std::string(32, '0'));
}

// The clearing meets the pupil's times (written first) or his unit record held by another machine.
// Given up, it says what it cleared, the prompt comes again and nothing in memory is cleared; freed
// after a file server's lease, it clears both.
struct HeldCase {
  const char* name;
  const char* heldFile;
  int length;
  bool givesUp;
  const char* givenUp;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldWhileClearing : public HiddenClearing, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldWhileClearing, SaysWhatItClearedOrClearsAllOnceFree) {
  const HeldCase& k = GetParam();
  preparePupil();
  const Bytes unit = readBytes(unitFile("M_KA1"));
  const Bytes times = readBytes(timingFile());
  const platform::files::LockRetryForTests shortRetry(2);
  HeldRecord other;
  other.hold(std::string("c:\\QX\\RFn\\") + k.heldFile, 12, k.length);
  Meeting m{{"+-qx5"}};
  if (!k.givesUp) m.freeAfter = 90;
  bool cleared = false;
  const Met met = meet(w, other, [&] { cleared = record_screens::HOTCLEAR0(); }, m);
  other.free();

  EXPECT_EQ(met.waitingRows, (std::vector<std::string>{"  記録が あくのを まっています", "  (やめる ときは Esc キー)"}));
  EXPECT_EQ(cleared, !k.givesUp);
  const bool timesCleared = !k.givesUp || std::string(k.heldFile) == "M_KA1.RF";
  EXPECT_EQ(readBytes(timingFile()) == times, !timesCleared);
  EXPECT_EQ(recordOf(readBytes(timingFile()), 12, 32) == Bytes(32, 0), timesCleared);
  EXPECT_EQ(readBytes(unitFile("M_KA1")) == unit, k.givesUp);
  EXPECT_EQ(session().EXERCISE_STATUS.substr(0, 2), k.givesUp ? "11" : "00");
  if (k.givesUp) EXPECT_EQ(met.givenUpRow, std::string("  ") + k.givenUp);
}

INSTANTIATE_TEST_SUITE_P(
    Records, HeldWhileClearing,
    ::testing::Values(HeldCase{"TimesHeld", "M_KA1.RF3", 32, true, "記録は 何も 消していません"},
                      HeldCase{"UnitRecordHeld", "M_KA1.RF", 10, true, "タイムだけ 消しました"},
                      HeldCase{"FreedAfterALease", "M_KA1.RF", 10, false, ""}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sora::test
