// JYOU31: the tables of 2 to 9 with the pupil's per-fact marks, worked by a pupil at the screen and
// booked through the shell, the marks stored in the diagnosis record.
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records_wait/pupil_records.h"
#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/multiplication/Jyou31.h"
#include "units/multiplication/table_readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

namespace jyou31 = units::jyou31;

const std::string kBlankMarks(96, '0');

// The readings as the pupils see them, with "が" where the product is below 10: table by table,
// multipliers 1 to 9.
const std::array<std::array<const char*, 9>, 8> kShownForms = {{
    {"にいちが", "ににんが", "にさんが", "にしが", "にご", "にろく", "にしち", "にはち", "にく"},
    {"さんいちが", "さんにが", "さざんが", "さんし", "さんご", "さぶろく", "さんしち", "さんぱ", "さんく"},
    {"しいちが", "しにが", "しさん", "しし", "しご", "しろく", "ししち", "しは", "しく"},
    {"ごいちが", "ごに", "ごさん", "ごし", "ごご", "ごろく", "ごしち", "ごは", "ごっく"},
    {"ろくいちが", "ろくに", "ろくさん", "ろくし", "ろくご", "ろくろく", "ろくしち", "ろくは", "ろっく"},
    {"しちいちが", "しちに", "しちさん", "しちし", "しちご", "しちろく", "しちしち", "しちは", "しちく"},
    {"はちいちが", "はちに", "はちさん", "はちし", "はちご", "はちろく", "はちしち", "はっぱ", "はっく"},
    {"くいちが", "くに", "くさん", "くし", "くご", "くろく", "くしち", "くは", "くく"},
}};

TEST(Jyou31Facts, EveryShownReadingIsTheChantedOne) {
  for (int t = 2; t <= 9; ++t)
    for (int m = 1; m <= 9; ++m)
      EXPECT_EQ(jyou31::shownForm(t, m), kShownForms[size_t(t - 2)][size_t(m - 1)]) << t << " x " << m;
  EXPECT_EQ(jyou31::spokenForm(2, 3), "にさん");  // "が" is added only where it is shown
}

TEST(Jyou31Facts, MarksCountUpToNineAndGrowShortMarksWithZeros) {
  std::string marks = kBlankMarks;
  jyou31::raiseMark(marks, 4, 9);
  jyou31::raiseMark(marks, 9, 9);
  jyou31::raiseMark(marks, 9, 9);
  EXPECT_EQ(marks[28], '1');
  EXPECT_EQ(marks[78], '2');
  EXPECT_EQ(marks.size(), 96u);

  std::string full = kBlankMarks;
  full[10] = '9';
  jyou31::raiseMark(full, 3, 1);
  EXPECT_EQ(full[10], '9');

  std::string damaged = kBlankMarks;
  damaged[0] = '?';
  jyou31::raiseMark(damaged, 2, 1);
  EXPECT_EQ(damaged[0], '1');

  std::string empty;
  jyou31::raiseMark(empty, 2, 3);
  EXPECT_EQ(empty, std::string(2, '0') + "1" + std::string(93, '0'));
  std::string longer(100, '0');
  jyou31::raiseMark(longer, 9, 9);
  EXPECT_EQ(longer.size(), 100u);
  EXPECT_EQ(longer[78], '1');
}

class Jyou31 : public UnitTest {
protected:
  // The unit chosen and pupil `pupil` accepted, his diagnosis record loaded as the shell loads it.
  void prepare(int exercise, int pupil = 12, int timeLimit = 3000) {
    units::JYOU31T();
    prepareRun("JYOU31", exercise, pupil, timeLimit);
    if (pupil != 77) records_wait::DIAGLOAD0();
  }

  // A pupil who answers right, but wrong first `wrongTries(q)` times at question q.
  void pupilWithMisses(std::function<int(int q)> wrongTries) {
    pupil.answer = [this, wrongTries](const platform::Canvas& s, Field f) -> tables::Typed {
      const tables::Typed right = tables::jyou31(s, f);
      const int q = timedRunShown(s) ? 0 : f.row - 1;
      if (q != lastQuestion) tries = 0;
      lastQuestion = q;
      if (!right) return std::string("99");
      if (tries++ < wrongTries(q)) return std::to_string(std::stoi(*right) + 1);
      return right;
    };
    seat(pupil);
  }

  // The pupil's 100 bytes of JYOU31.RF2 (pupil 12 of class 1, grade 1: record 12).
  Bytes diagRecord() {
    std::ifstream in(w.driveC() / "QX" / "RFn" / "JYOU31.RF2", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    if (file.size() < 1200) return {};
    return Bytes(file.begin() + 1100, file.begin() + 1200);
  }
  static Bytes diag(const std::string& marks, int passes) {
    Bytes b(marks.begin(), marks.end());
    b.insert(b.end(), {uint8_t(passes >> 8), uint8_t(passes), 0, 0});
    return b;
  }

  Pupil pupil;
  int tries = 0;
  int lastQuestion = -1;
};

// Level 1 of caption 1: 2 x 1 to 2 x 9 line under line, all nine kept on the screen.
// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Jyou31, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(3), [this](int exercise) {
    prepareRun("JYOU31", exercise);
    run();
  });
}

// The lines of the facts stay to the end of the exercise: a fact given up shows its product on its
// line, also where the message says only " まちがい " (after a unit that left the hint mode 1).
TEST_F(Jyou31, AFactGivenUpKeepsItsProductOnItsLineWhateverTheHintMode) {
  std::vector<RightInPlaceCase> cases;
  for (const int exercise : {1, 4, 14, 27})
    for (const double hintMode : {0.0, 1.0}) cases.push_back({exercise, 1 + exercise % 3, hintMode});
  expectRightsInPlace(w, cases, [this](int exercise) {
    prepareRun("JYOU31", exercise);
    run();
  });
}

TEST_F(Jyou31, APupilWhoKnowsTheTableOfTwoPassesAndHisRecordsSayHowHeDid) {
  prepare(1);
  pupilWithMisses([](int) { return 0; });
  std::vector<std::string> atLastField;
  pupil.onField = [&](int n) {
    if (n == 9) atLastField = rowsOf(screen());
  };
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(pupil.fieldsSeen, 9);
  ASSERT_EQ(atLastField.size(), 14u);
  EXPECT_EQ(atLastField[2].substr(11), "(1)  2  ×  1  ＝  2");
  EXPECT_EQ(atLastField[10].substr(11), "(9)  2  ×  9  ＝  _");
  EXPECT_EQ(screen().rowText(1), "");  // no fact missed: the end screen stays empty
  EXPECT_EQ(soundsOf(kChimeMs), 9);
  expectPassBooked("JYOU31", 1);
  EXPECT_EQ(diagRecord(), diag(kBlankMarks, 1));
}

// Level 2 of caption 3 asks 4 x 9 first: three misses give it up, its mark goes up by three and it
// stands once on the end screen; the other questions are still asked.
TEST_F(Jyou31, AFactGivenUpCountsThreeMissesAndTheRunIsBookedAsFailed) {
  prepare(10);
  pupilWithMisses([](int q) { return q == 1 ? 3 : 0; });
  std::string reading;
  pupil.onField = [&](int n) {
    if (n == 4) reading = text(1, 2, 10);
  };
  run();
  EXPECT_EQ(pupil.fieldsSeen, 3 + 8);
  ASSERT_EQ(pupil.messages.size(), 1u);
  EXPECT_EQ(pupil.messages[0].substr(30), "答は 36");
  EXPECT_EQ(reading, "しく      ");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.TABLE_MARKS.substr(28, 1), "3");
  // The end screen: the fact with its reading, then the call to practise.
  EXPECT_EQ(screen().rowText(1), "    しく          4 × 9 =36");
  EXPECT_EQ(screen().rowText(2), "");
  EXPECT_EQ(text(15, 0, 10), "練習しよう");
  EXPECT_EQ(text(15, 11, 10), "(0:おわり)");
  expectFailBooked("JYOU31");
  std::string marks = kBlankMarks;
  marks[28] = '3';
  EXPECT_EQ(diagRecord(), diag(marks, 0));
}

struct MarkCase {
  const char* name;
  int exercise;
  int pupil;
  std::function<int(int q)> wrongTries;
  std::string marksBefore;
  std::vector<std::pair<int, char>> marked;  // positions (from 1) and the mark after the run
  int endLines;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class Jyou31Marks : public Jyou31, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Jyou31Marks, EachWrongAnswerRaisesTheMarkOfItsFact) {
  const MarkCase& c = GetParam();
  prepare(c.exercise, c.pupil);
  v.TABLE_MARKS = c.marksBefore;
  pupilWithMisses(c.wrongTries);
  run();
  std::string expected = c.marksBefore;
  for (const auto& [position, mark] : c.marked) {
    if (expected.size() < 96) expected.resize(96, '0');
    expected[size_t(position - 1)] = mark;
  }
  EXPECT_EQ(v.TABLE_MARKS, expected);
  int lines = 0;
  for (int row = 1; row <= 10; ++row) lines += screen().rowText(row).empty() ? 0 : 1;
  EXPECT_EQ(lines, c.endLines);
}

const std::string kNines(96, '9');

INSTANTIATE_TEST_SUITE_P(
    Cases, Jyou31Marks,
    ::testing::Values(
        MarkCase{"FourTimesNineAtLevelTwoOfCaptionThree", 10, 12, [](int q) { return q == 1 ? 1 : 0; },
                 kBlankMarks, {{29, '1'}}, 1},
        MarkCase{"NineTimesNine", 29, 12, [](int q) { return q == 9 ? 2 : 0; }, kBlankMarks, {{79, '2'}}, 1},
        MarkCase{"ANineStaysNine", 29, 12, [](int q) { return q == 9 ? 1 : 0; }, kNines, {{79, '9'}}, 1},
        MarkCase{"EveryoneModeMarksNothing", 10, 77, [](int q) { return q <= 2 ? 3 : 0; }, kBlankMarks, {}, 0},
        MarkCase{"ShortMarksArePaddedWithZeros", 1, 12, [](int q) { return q == 3 ? 1 : 0; }, "01", {{3, '1'}},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 4: the marked fact is the one whose multiplier was hidden, 3 x ORDER_A(3).
TEST_F(Jyou31, AtLevelFourTheHiddenMultiplierIsMarked) {
  prepare(8);  // caption 2, level 4: the table of 3
  pupilWithMisses([](int q) { return q == 3 ? 1 : 0; });
  run();
  const int m = v.ORDER_A[3];
  std::string expected = kBlankMarks;
  expected[size_t(jyou31::markPosition(3, m) - 1)] = '1';
  EXPECT_EQ(v.TABLE_MARKS, expected);
  EXPECT_EQ(rt::trim(text(4, 1, 12)), jyou31::shownForm(3, m));
}

TEST_F(Jyou31, TheReadingIsShownAfterTheFirstMissOnlyAndNeverAtLevelFour) {
  for (int exercise : {3, 4}) {
    prepare(exercise);
    std::vector<std::string> seen;
    pupilWithMisses([](int q) { return q == 1 ? 2 : 0; });
    pupil.onField = [&](int n) {
      if (n <= 3) seen.push_back(text(1, 2, 10));
    };
    run();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "          ");
    const std::string form = exercise == 3 ? rt::pad(jyou31::shownForm(2, v.ORDER_A[1]), 10) : std::string(10, ' ');
    EXPECT_EQ(seen[1], form) << "exercise " << exercise;
    EXPECT_EQ(seen[2], form) << "exercise " << exercise;
    pupil.fieldsSeen = 0;
  }
}

// The answer is compared by value: "04" and "6." are 4 and 6.
TEST_F(Jyou31, TypedNumbersCountByTheirValue) {
  prepare(1);
  pupil.answer = [](const platform::Canvas& s, Field f) -> tables::Typed {
    const std::string right = tables::jyou31(s, f).value_or("0");
    if (right.size() > 1) return right;
    return f.row % 2 == 0 ? "0" + right : right + ".";
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// The time limit passes midway: "END9", yet every question is asked, "時間です" standing at each
// (from the eighth, asked 32 seconds in), and the missed facts are listed; the shell books a failed
// run and stores no marks.
TEST_F(Jyou31, PastTheTimeLimitEveryQuestionIsStillAskedButTheMarksAreNotStored) {
  prepare(1, 12, 30);
  pupilWithMisses([](int q) { return q == 5 ? 1 : 0; });
  pupil.thinking = 4;
  std::vector<std::string> said;
  pupil.onField = [&](int) { said.push_back(text(30, 0, 8)); };
  run();
  EXPECT_EQ(pupil.fieldsSeen, 10);
  ASSERT_EQ(said.size(), 10u);
  EXPECT_NE(said[7], "時間です");
  EXPECT_EQ(said[8], "時間です");
  EXPECT_EQ(said[9], "時間です");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(screen().rowText(1).substr(4, 6), "にご");
  expectFailBooked("JYOU31");
  EXPECT_EQ(diagRecord(), diag(kBlankMarks, 0));
}

// Everyone mode shows no end screen and stores no diagnosis: the file is not even made.
TEST_F(Jyou31, EveryoneModeStoresNoDiagnosis) {
  prepare(10, 77);
  pupilWithMisses([](int q) { return q == 2 ? 3 : 1; });
  run();
  EXPECT_EQ(v.RESULT, "不");
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(screen().rowText(row), "") << row;
  book();
  EXPECT_FALSE(std::filesystem::exists(w.driveC() / "QX" / "RFn" / "JYOU31.RF2"));
}

TEST_F(Jyou31, EscEndsTheRunAtOnceWithoutTheEndScreen) {
  prepare(2);
  pupil.answer = [](const platform::Canvas& s, Field f) -> tables::Typed {
    return f.row == 4 ? kEscKey : tables::jyou31(s, f);
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(text(11, 3, 3), "(2)");
}

// --- The timed run.

// A fact given up shows its answer on its line, where the tries were typed, in the colour of the
// give-up: the lines stay to the end of the exercise and never keep a wrong result as if it were so.
// Level 1 asks the product, level 4 the multiplier, the timed run the product in its grid.
TEST_F(Jyou31, AFactGivenUpShowsItsAnswerOnItsLineInTheGiveUpsColour) {
  for (int exercise : {1, 4, 33}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    prepare(exercise);
    int n = 0;
    Field givenUp;
    std::string right, shown;
    int color = -1, litAfter = -1;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> tables::Typed {
      if (++n <= 3) {
        givenUp = f;
        right = *tables::jyou31(s, f);
        return std::string(right == "18" ? "17" : "18");  // two digits where one may be right
      }
      w.keepScreen("jyou31-given-up-" + std::to_string(exercise));
      shown = rt::trim(s.textAt(givenUp.col, givenUp.row, 2));
      color = s.cellAt(givenUp.col, givenUp.row).color;
      const int x = 16 * (givenUp.col + 1), y = 33 * givenUp.row;
      litAfter = litPixels(s, x, y, x + 15, y + 31);
      return kEscKey;
    };
    seat(pupil);
    run();
    EXPECT_EQ(n, 4);
    EXPECT_EQ(shown, right);
    EXPECT_EQ(color, 2);
    if (right.size() == 1) EXPECT_EQ(litAfter, 0) << "nothing is left of the wrong second digit";
    standUp();
  }
}

class Jyou31Timed : public Jyou31 {
protected:
  void timedRun(int pupilNumber, double thinking, int best) {
    prepare(33, pupilNumber);
    v.BEST_RECORD = int16_t(best);
    pupil.thinking = thinking;
    pupilWithMisses([](int) { return 0; });
  }
};

TEST_F(Jyou31Timed, TheMinuteEndsTheRunWithTheCountANewBestAndTheRequestToSaveIt) {
  timedRun(12, 2, 20);
  run();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  // The question on the screen when the minute ended was still answered and counted.
  const int count = pupil.fieldsSeen;
  EXPECT_GE(count, 25);
  EXPECT_EQ(v.BEST_RECORD, count);
  EXPECT_EQ(text(25, 0, 12), "［時間です］");
  EXPECT_EQ(numberAt(screen(), 28, 1, 3), count);
  EXPECT_EQ(screen().cellAt(29, 1).color, 3);
  const int seconds = book();
  EXPECT_EQ(record("JYOU31"), timedRecord(seconds, count));
  EXPECT_EQ(diagRecord(), diag(kBlankMarks, 0));
}

TEST_F(Jyou31Timed, ACountBelowTheBestIsShownInWhiteAndTheBestStays) {
  timedRun(12, 3, 50);
  run();
  EXPECT_EQ(v.BEST_RECORD, 50);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(screen().cellAt(29, 1).color, 7);
}

TEST_F(Jyou31Timed, EveryoneModeKeepsNoBestAndLeavesTheTimeCheckRequest) {
  timedRun(77, 3, 5);
  run();
  EXPECT_EQ(v.BEST_RECORD, 5);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(text(25, 0, 12), "［時間です］");
}

// Questions 41 and 81 start a new screen at the first block; question 80 stands at (31,11).
TEST_F(Jyou31Timed, NewScreensBeginAtQuestionsFortyOneAndEightyOne) {
  timedRun(12, 0.3, 0);
  std::vector<Field> fields;
  std::vector<bool> clean;
  pupil.onField = [&](int n) {
    const std::optional<Field> f = findCursor(screen());
    fields.push_back(*f);
    if (n == 41 || n == 81) {
      bool empty = true;
      for (int row = 3; row <= 11; ++row) empty = empty && screen().rowText(row).empty();
      clean.push_back(empty);
    }
  };
  run();
  ASSERT_GE(fields.size(), 81u);
  EXPECT_EQ(fields[0], (Field{6, 2}));
  EXPECT_EQ(fields[39], (Field{36, 11}));
  EXPECT_EQ(fields[40], (Field{6, 2}));
  EXPECT_EQ(fields[79], (Field{36, 11}));
  EXPECT_EQ(fields[80], (Field{6, 2}));
  EXPECT_EQ(clean, (std::vector<bool>{true, true}));
}

// Every question answered before the minute: the count is kept without "［時間です］".
TEST_F(Jyou31Timed, AllNinetyNineInTimeKeepTheirCount) {
  timedRun(12, 0.2, 10);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 99);
  EXPECT_EQ(v.BEST_RECORD, 99);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(text(25, 0, 12), std::string(12, ' '));
}

// A question given up shows its answer and the run goes on: this unit's timed run ends by time only.
TEST_F(Jyou31Timed, AQuestionGivenUpDoesNotEndTheRun) {
  timedRun(12, 2, 0);
  int n = 0;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> tables::Typed {
    return ++n <= 3 ? tables::Typed("0") : tables::jyou31(s, f);
  };
  run();
  EXPECT_GT(pupil.fieldsSeen, 10);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, pupil.fieldsSeen - 3);  // all but the three tries of the first
  EXPECT_EQ(v.TABLE_MARKS, kBlankMarks);  // the timed run marks nothing
}

}  // namespace
}  // namespace sora::test
