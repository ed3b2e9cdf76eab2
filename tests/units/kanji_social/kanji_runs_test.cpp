// The kanji units worked by a pupil who reads the questions off the screen and the dialog's text
// line: every exercise passes with its question count, and a pass of each kind is booked; a wrong
// pupil is told "もう一度" and then shown the answer.
#include <set>

#include "support/answer_pupil.h"
#include "units/kanji_social/kanji_pupil.h"

namespace sora::test::kanji {
namespace {

// Questions per run of exercises 1..32.
constexpr int kKanji1Counts[32] = {3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10,
                                   4, 6, 8, 10, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6};
constexpr int kKanji2Counts[32] = {3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10,
                                   3, 4, 5, 6, 3, 4, 4, 5, 3, 4, 4, 5, 3, 4, 4, 5};
// KANJI3 and KANJI4 ask as KANJI1 does.
constexpr const int* kKanji3Counts = kKanji1Counts;
constexpr const int* kKanji4Counts = kKanji1Counts;
constexpr int kKanji5Counts[32] = {10, 10, 9, 10, 9, 10, 10, 9, 9, 10, 10, 9, 10, 9, 9, 10,
                                   4, 6, 8, 10, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6};
// KANJI6 reads ten records of a block, past the count records of exercises 17 to 19.
constexpr int kKanji6Counts[32] = {10, 10, 10, 10, 10, 10, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10,
                                   10, 10, 10, 10, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6};

// Blocks that hold one question text twice (虫 in KANJI1's 24, 評 in KANJI5's 21), so that a run
// may ask it twice.
bool holdsATextTwice(const KanjiUnit& unit, int exercise) {
  const std::string code = unit.code;
  return (code == "KANJI1" && exercise == 24) || (code == "KANJI5" && exercise == 21);
}

class KanjiRun : public UnitTest {
protected:
  // A run of `exercise` by `pupil` (12, who has a record, unless told), the kanji pupil answering.
  void runWith(const KanjiUnit& unit, int exercise, KanjiPupil& kp, int pupilNo = 12,
               double thinking = 0) {
    unit.title();
    prepareRun(unit.code, exercise, pupilNo);
    kp.block = blockOf(unit, exercise);
    pupil.answer = [&kp](const platform::Canvas& s, Field f) { return kp.atField(s, f); };
    pupil.thinking = thinking;
    seat(pupil);
    w.host.setDialogResponder([&kp, thinking, this](const platform::fake::FakeHost::DialogCall& c) {
      dialogs.push_back(c);
      if (thinking > 0) w.host.advance(thinking);
      return kp.atDialog(c);
    });
    run();
  }
  Pupil pupil;
  std::vector<platform::fake::FakeHost::DialogCall> dialogs;
};

struct UnitCounts {
  KanjiUnit unit;
  const int* counts;
};
void PrintTo(const UnitCounts& u, std::ostream* os) { *os << u.unit.code; }

class KanjiEveryExercise : public KanjiRun, public ::testing::WithParamInterface<UnitCounts> {};

TEST_P(KanjiEveryExercise, APupilWhoReadsTheScreenPassesEachWithItsQuestionCount) {
  const KanjiUnit& unit = GetParam().unit;
  for (int n = 1; n <= 32; ++n) {
    seed(100 + n);
    KanjiPupil kp;
    forgetRowZero();
    dialogs.clear();
    runWith(unit, n, kp, 77);
    const std::string where = std::string(unit.code) + " exercise " + std::to_string(n);
    EXPECT_EQ(v.RESULT, "合") << where;
    EXPECT_EQ(v.NEXT_ACTION, "") << where;
    EXPECT_TRUE(kp.unread.empty()) << where << ": " << kp.unread.front();
    EXPECT_EQ(int(kp.asked.size()), GetParam().counts[n - 1]) << where;
    EXPECT_EQ(shownInRowZero("答 "), "") << where;
    EXPECT_EQ(shownInRowZero("もう一度"), "") << where;
    // Every question asks a record of its own.
    std::set<std::string> distinct(kp.asked.begin(), kp.asked.end());
    if (!holdsATextTwice(unit, n)) EXPECT_EQ(distinct.size(), kp.asked.size()) << where;
    if (kindOf(unit, n) == Kind::Typed) {
      ASSERT_EQ(dialogs.size(), kp.asked.size()) << where;
      for (const auto& d : dialogs) {
        EXPECT_EQ(d.title, unit.member().dialogTitle) << where;
        EXPECT_EQ(d.defaultText, "") << where;
        EXPECT_TRUE(d.kana) << where;
      }
    } else {
      EXPECT_TRUE(dialogs.empty()) << where;
    }
    if (HasFailure()) {
      w.keepScreen(std::string("kanji-every-") + unit.code + "-" + std::to_string(n));
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, KanjiEveryExercise,
                         ::testing::Values(UnitCounts{kKanji1, kKanji1Counts},
                                           UnitCounts{kKanji2, kKanji2Counts},
                                           UnitCounts{kKanji3, kKanji3Counts},
                                           UnitCounts{kKanji4, kKanji4Counts},
                                           UnitCounts{kKanji5, kKanji5Counts},
                                           UnitCounts{kKanji6, kKanji6Counts}),
                         [](const auto& info) { return std::string(info.param.unit.code); });

// A pass of each kind of question, booked for the pupil: the bit of its exercise, one pass, the time.
struct PassCase {
  const char* name;
  KanjiUnit unit;
  int exercise;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class KanjiPass : public KanjiRun, public ::testing::WithParamInterface<PassCase> {};

TEST_P(KanjiPass, IsBookedForThePupil) {
  const PassCase& c = GetParam();
  seed(7);
  KanjiPupil kp;
  runWith(c.unit, c.exercise, kp);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_TRUE(kp.unread.empty());
  const int seconds = book();
  EXPECT_EQ(record(c.unit.code), passRecord(c.exercise, seconds));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KanjiPass,
                         ::testing::Values(PassCase{"Kanji2KanjiOfAReading", kKanji2, 29},
                                           PassCase{"Kanji3Reading", kKanji3, 3},
                                           PassCase{"Kanji3Writing", kKanji3, 14},
                                           PassCase{"Kanji3StrokeCount", kKanji3, 23},
                                           PassCase{"Kanji3Typed", kKanji3, 30},
                                           PassCase{"Kanji4Choice", kKanji4, 5},
                                           PassCase{"Kanji4Radical", kKanji4, 18},
                                           PassCase{"Kanji4StrokeCount", kKanji4, 21},
                                           PassCase{"Kanji4Typed", kKanji4, 27},
                                           PassCase{"Kanji5Choice", kKanji5, 12},
                                           PassCase{"Kanji5Radical", kKanji5, 17},
                                           PassCase{"Kanji5StrokeCount", kKanji5, 24},
                                           PassCase{"Kanji5Typed", kKanji5, 25},
                                           PassCase{"Kanji6Choice", kKanji6, 8},
                                           PassCase{"Kanji6Radical", kKanji6, 19},
                                           PassCase{"Kanji6StrokeCount", kKanji6, 22},
                                           PassCase{"Kanji6Typed", kKanji6, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong pupil: two tries at a choice, three at the others; "もう一度" in colour 6 after the first
// miss, "答 " and the answer in colour 2 after the last, the run not passed and booked as failed.
struct WrongCase {
  const char* name;
  KanjiUnit unit;
  int exercise;
  int tries;
};
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class KanjiWrongPupil : public KanjiRun, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(KanjiWrongPupil, IsToldToTryAgainThenShownTheAnswerAndTheRunFails) {
  const WrongCase& c = GetParam();
  seed(3);
  KanjiPupil kp;
  kp.wrong = true;
  std::vector<int> colours;  // of the message area after each try
  int tries = 0;
  pupil.onField = [&](int) { ++tries; };
  runWith(c.unit, c.exercise, kp);
  if (kindOf(c.unit, c.exercise) == Kind::Typed) tries = int(dialogs.size());
  EXPECT_EQ(tries, c.tries);
  EXPECT_EQ(soundsOf(kBuzzerMs), c.tries);
  EXPECT_EQ(soundsOf(kChimeMs), 0);
  EXPECT_EQ(kp.asked.size(), 1u);
  EXPECT_NE(shownInRowZero("もう一度"), "");
  const Record* r = find(kp.block, kp.asked.front());
  ASSERT_NE(r, nullptr);
  std::string answer = r->field[1];
  if (kindOf(c.unit, c.exercise) == Kind::Choice) answer = std::to_string(kp.rightNumbers.front());
  const std::string shown = shownInRowZero("答 ");
  EXPECT_NE(shown.find("答 " + std::string(kindOf(c.unit, c.exercise) == Kind::Typed ? "" : " ") +
                       answer),
            std::string::npos)
      << shown;
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  expectFailBooked(c.unit.code);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KanjiWrongPupil,
                         ::testing::Values(WrongCase{"Kanji1Choice", kKanji1, 5, 2},
                                           WrongCase{"Kanji1StrokeCount", kKanji1, 22, 3},
                                           WrongCase{"Kanji1Reading", kKanji1, 26, 3},
                                           WrongCase{"Kanji2KanjiOfAReading", kKanji2, 30, 3},
                                           WrongCase{"Kanji3Writing", kKanji3, 10, 2},
                                           WrongCase{"Kanji4Radical", kKanji4, 20, 2},
                                           WrongCase{"Kanji5StrokeCount", kKanji5, 22, 3},
                                           WrongCase{"Kanji6Typed", kKanji6, 26, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A question given up in every caption of each of the six units shows "答 " and its right answer:
// the number of the right choice, the stroke count, the reading typed in the dialog. The units set
// no hint mode and show the answer with their own marks, also after a unit that left the mode 1.
TEST_F(KanjiRun, EveryCaptionOfEveryUnitGivesUpShowingTheAnswer) {
  for (const KanjiUnit& unit : {kKanji1, kKanji2, kKanji3, kKanji4, kKanji5, kKanji6}) {
    SCOPED_TRACE(unit.code);
    // The question he met, read off the screen as its first try began (a choice's question and its
    // three answers, the kanji of a stroke count) or off the dialog's text line, found in the block.
    const auto ruleAnswer = [this, &unit](const GiveUpCase& c, const AnswerSeen& a) -> std::string {
      const Block block = blockOf(unit, c.exercise);
      const auto textAt = [&a](int col, int row, int n) {
        std::string t;
        for (int x = col; x < std::min(col + n, 40); ++x) t += a.firstTryBegunCells[size_t(row * 40 + x)];
        return rt::trim(t);
      };
      const Kind kind = kindOf(unit, c.exercise);
      const std::string question = kind == Kind::Choice        ? textAt(10, 4, 30)
                                   : kind == Kind::StrokeCount ? textAt(14, 4 + a.number, 4)
                                   : w.host.dialogs.empty()    ? std::string()
                                                               : w.host.dialogs.back().prompt;
      const Record* r = find(block, question);
      if (!r) return "(no question " + question + " in the block)";
      if (kind != Kind::Choice) return r->field[1];
      for (int k = 1; k <= 3; ++k)
        if (textAt(10, 4 + 2 * k, 24) == r->field[1]) return std::to_string(k);
      return "(no choice " + r->field[1] + ")";
    };
    expectGiveUps(
        w, giveUpsOfEveryCaption(GiveUpShows::QuizAnswer, 1),
        [this, &unit](int exercise) {
          unit.title();
          prepareRun(unit.code, exercise);
          run();
        },
        ruleAnswer);
  }
}

// The row after the arrow shows each try as typed; after the last one it shows the right reading, in
// the colour of "答", as "答" does: the wrong reading no longer stands there as if it were right.
TEST_F(KanjiRun, AReadingGivenUpShowsTheRightOneAfterTheArrow) {
  for (const auto& [unit, exercise] : {std::pair{kKanji1, 26}, std::pair{kKanji2, 30}}) {
    SCOPED_TRACE(std::string(unit.code) + " exercise " + std::to_string(exercise));
    seed(3);
    KanjiPupil kp;
    kp.wrong = true;
    std::optional<std::string> afterArrow;
    int colour = -1;
    bool alone = false;
    watching = [&](const platform::Canvas& s) {
      if (afterArrow || s.rowText(0).find("答 ") == std::string::npos) return;
      afterArrow = rt::trim(s.textAt(12, 5, 28));
      colour = s.cellAt(12, 5).color;
      alone = cellsShowOnlyTheirText(s, 12, 5, 28);
      w.keepScreen(std::string("kanji-reading-given-up-") + unit.code);
    };
    runWith(unit, exercise, kp);
    watching = nullptr;
    standUp();
    ASSERT_EQ(kp.asked.size(), 1u);
    const Record* r = find(kp.block, kp.asked.front());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(afterArrow, r->field[1]);
    EXPECT_EQ(colour, 2);
    EXPECT_TRUE(alone) << "nothing of the wrong reading under the right one";
  }
}

}  // namespace
}  // namespace sora::test::kanji
