// JYO31: division of grade 3, worked by a pupil at the screen, and its timed run of 99 facts.
#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "records/layout.h"
#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/division/Jyo31.h"

namespace sora::test {
namespace {

using units::jyo31::Table;

// Two tables of nine, mixed by a seed.
std::pair<Table, Table> tables(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> p(9), r(9);
  std::iota(p.begin(), p.end(), 1);
  std::iota(r.begin(), r.end(), 1);
  std::shuffle(p.begin(), p.end(), rng);
  std::shuffle(r.begin(), r.end(), rng);
  Table P{}, R{};
  for (size_t i = 1; i <= 9; ++i) {
    P[i] = p[i - 1];
    R[i] = r[i - 1];
  }
  return {P, R};
}

TEST(Jyo31Questions, TheCountersOfAQuestionStandOnDistinctCellsOfTheField) {
  for (unsigned seed = 0; seed < 200; ++seed) {
    const auto [P, R] = tables(seed);
    for (int q = 1; q <= 9; ++q) {
      std::set<std::pair<int, int>> cells;
      for (int i = 1; i <= 81; ++i) {
        const units::jyo31::Cell c = units::jyo31::counterCell(P, R, q, i);
        ASSERT_TRUE(c.column >= 1 && c.column <= 9 && c.row >= 1 && c.row <= 9);
        cells.insert({c.column, c.row});
      }
      EXPECT_EQ(cells.size(), 81u) << "seed " << seed << " question " << q;
    }
  }
}

TEST(Jyo31Questions, TheEightyOneGridQuestionsAskEveryFactOnce) {
  for (unsigned seed = 0; seed < 200; ++seed) {
    const auto [P, R] = tables(seed);
    std::set<std::pair<int, int>> facts;
    for (int c = 1; c <= 81; ++c) {
      const units::jyo31::Fact f = units::jyo31::gridFact(P, R, c);
      ASSERT_TRUE(f.divisor >= 1 && f.divisor <= 9 && f.quotient >= 1 && f.quotient <= 9);
      facts.insert({f.divisor, f.quotient});
    }
    EXPECT_EQ(facts.size(), 81u) << "seed " << seed;
  }
}

TEST(Jyo31Questions, OperandsStayInTheirRanges) {
  for (unsigned seed = 0; seed < 100; ++seed) {
    const auto [P, R] = tables(seed);
    for (int q = 1; q <= 9; ++q) {
      const auto one = units::jyo31::sharingOf(1, P, R, q), two = units::jyo31::sharingOf(2, P, R, q);
      EXPECT_TRUE(one.s >= 2 && one.s <= 9 && one.p >= 2 && one.p <= 8);
      EXPECT_TRUE(two.s >= 2 && two.s <= 9 && two.p >= 2 && two.p <= 9);
      const auto rel = units::jyo31::relationOf(P, R, q);
      EXPECT_TRUE(rel.g >= 2 && rel.g <= 9 && rel.a >= 2 && rel.a <= 9);
    }
  }
  // Exercise 5 with R(q) = 8 and P(q) = 1: 6 counters, 2 to a share, 3 shares.
  Table P{}, R{};
  P[1] = 1;
  R[1] = 8;
  const auto s = units::jyo31::sharingOf(2, P, R, 1);
  EXPECT_EQ(s.s, 2);
  EXPECT_EQ(s.p, 3);
  EXPECT_EQ(s.total(), 6);
}

// The answer a pupil reads off the screen: a fact of the grid left of its field, or the two numbers
// of the question in row 2 (the larger divided by the smaller in every caption).
std::optional<int> answerOnScreen(const platform::Canvas& s, Field f) {
  const bool grid = f.col >= 7 && s.textAt(f.col - 1, f.row, 1) == "=";
  const std::vector<int> n = numbersIn(grid ? s.textAt(f.col - 6, f.row, 6) : s.rowText(2));
  if (n.size() < 2) return std::nullopt;
  const int big = std::max(n[0], n[1]), small = std::min(n[0], n[1]);
  return big / small;
}

class Jyo31 : public UnitTest {
protected:
  void readingPupil(int wrongBy = 0) {
    pupil.answer = [this, wrongBy](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      fields.push_back(f);
      const std::optional<int> a = answerOnScreen(s, f);
      return std::to_string(a.value_or(0) + wrongBy);
    };
    seat(pupil);
  }
  records::UnitRecord booked() { return records::decodeUnitRecord(record("JYO31")); }
  Pupil pupil;
  std::vector<Field> fields;
};

class Jyo31Captions : public Jyo31, public ::testing::WithParamInterface<int> {};

// Level 1 of every caption: each question answered right at the first try.
TEST_P(Jyo31Captions, APupilWhoReadsTheQuestionsPassesAndThePassIsBooked) {
  const int exercise = GetParam();
  seed(exercise);
  prepareRun("JYO31", exercise);
  readingPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(int(fields.size()), units::jyo31::questionCount(exercise));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  expectPassBooked("JYO31", exercise);
}

INSTANTIATE_TEST_SUITE_P(Levels, Jyo31Captions, ::testing::Values(1, 5, 9, 13, 17, 21, 25, 29),
                         [](const auto& info) { return "exercise" + std::to_string(info.param); });

// Sharing: the counters of the field are dealt a click each into the shares, and the division they
// made is written under the question.
// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Jyo31, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(2), [this](int exercise) {
    prepareRun("JYO31", exercise);
    run();
  });
}

// The frames a wrong quotient draws go once it is right: the next question is asked on the screen a
// pupil right at once sees.
TEST_F(Jyo31, TheRightAnswerLeavesNoFrameOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}, {21}, {24}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("JYO31", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Jyo31, TheDemonstrationDealsEveryCounterWithAClickAndWritesTheDivision) {
  for (int exercise : {1, 5}) {
    seed(30 + exercise);
    prepareRun("JYO31", exercise);
    std::vector<int> totals;
    int t = 0, other = 0;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      EXPECT_EQ(f, (Field{34, 2}));
      const std::vector<int> n = numbersIn(s.rowText(2));
      t = n[0];
      other = n[1];
      totals.push_back(t);
      if (totals.size() == 1) w.keepScreen("division-jyo31_scatter_" + std::to_string(exercise));
      return std::to_string(t / other);
    };
    seat(pupil);
    const size_t clicksBefore = w.host.sounds.size();
    run();
    EXPECT_EQ(v.RESULT, "合");
    int dealt = 0;
    for (size_t i = clicksBefore; i < w.host.sounds.size(); ++i)
      dealt += w.host.sounds[i].fromMs == 2 && w.host.sounds[i].toMs == 8 ? 1 : 0;
    EXPECT_EQ(dealt, std::accumulate(totals.begin(), totals.end(), 0));
    // "t ÷ p ＝ s" (caption 1) or "t ÷ s ＝ p" (caption 2): the shown number, then the answer.
    const std::string line = rt::formatUsing("## ÷ # ＝ #", {double(t), double(other), double(t / other)});
    EXPECT_EQ(text(5, 7, rt::width(line)), line);
    EXPECT_EQ(screen().cellAt(6, 7).color, exercise == 1 ? 7 : 6);
    w.keepScreen("division-jyo31_dealt_" + std::to_string(exercise));
  }
}

// Three wrong answers: each draws its frame over the circles (colour 11, 13, then 7) before the
// hint, the answer is given, and the failed run is booked.
TEST_F(Jyo31, ThreeWrongAnswersDrawTheirFramesGiveTheAnswerAndFailTheRun) {
  seed(41);
  prepareRun("JYO31", 9);  // caption 3: □ x g = t, g columns of circles
  int tries = 0, g = 0, right = 0;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    EXPECT_EQ(f, (Field{4, 2}));
    const std::vector<int> n = numbersIn(s.rowText(2));
    g = n[0];
    right = n[1] / n[0];
    if (tries > 0) {
      // The frame of the last try stands over the array: its top edge at y 410 - (2 + 36 v).
      const int typed = right + tries;
      const int top = 410 - (2 + 36 * typed);
      EXPECT_EQ(pixel(296 + 18 * g, top), tries == 1 ? 11 : 13) << "try " << tries;
    }
    ++tries;
    return std::to_string(right + tries);
  };
  seat(pupil);
  run();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  ASSERT_EQ(pupil.messages.size(), 1u);
  EXPECT_NE(pupil.messages[0].find("答は " + std::to_string(right)), std::string::npos);
  const int seconds = book();
  EXPECT_EQ(booked(), records::decodeUnitRecord(failRecord(seconds)));
}

// A try counts by the number it begins with: "4*" (shown "4x") where 4 is right is right.
TEST_F(Jyo31, ATryCountsByTheNumberItBeginsWith) {
  seed(7);
  prepareRun("JYO31", 1);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    return std::to_string(answerOnScreen(s, f).value_or(0)) + "*";
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_F(Jyo31, EscEndsTheRunAndAFailedRunIsBooked) {
  seed(42);
  prepareRun("JYO31", 25);
  pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> { return kEscKey; };
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("JYO31"), failRecord(seconds));
}

// Captions 7 and 8 show the seconds left; when the clock reaches the limit between the time check at
// the top of a question and the drawing of its fact, the run ends there as the time limit ends it:
// "時間です", not passed, "END9", the fact unasked, and never the timed run's "RF0S".
TEST_F(Jyo31, TheLimitReachedWhileAFactIsDrawnEndsTheRunAsTheTimeLimitDoes) {
  // When the first field opens and when the second one does, in virtual seconds.
  double firstOpen = 0, secondOpen = 0;
  {
    seed(44);
    prepareRun("JYO31", 29);
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      (pupil.fieldsSeen == 1 ? firstOpen : secondOpen) = w.host.clock();
      return pupil.fieldsSeen < 2 ? std::to_string(answerOnScreen(s, f).value_or(0)) : kEscKey;
    };
    seat(pupil);
    run();
  }
  bool hit = false;
  for (int ms = 0; ms <= 40 && !hit; ++ms) {
    seed(44);
    prepareRun("JYO31", 29, 12, 10);
    Pupil again;
    again.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      // Put the end of the limit `ms` before the moment the second field would open.
      const double limitAt = v.START_TIME + 10;
      w.host.setClock(limitAt - (secondOpen - firstOpen) + ms / 1000.0);
      return std::to_string(answerOnScreen(s, f).value_or(0));
    };
    seat(again);
    run();
    EXPECT_NE(v.NEXT_ACTION, "RF0S") << ms;
    if (again.fieldsSeen == 1 && text(1, 3, 5).find("÷") != std::string::npos) {
      hit = true;
      EXPECT_EQ(v.NEXT_ACTION, "END9");
      EXPECT_EQ(v.RESULT, "不");
      EXPECT_EQ(text(30, 0, 8), "時間です");
    }
  }
  EXPECT_TRUE(hit) << "the limit fell between the time check and the fact";
}

// --- The timed run.

int countOf(const platform::Canvas& s) { return numberAt(s, 28, 1, 3); }

TEST_F(Jyo31, TheTimedRunLaysItsFactsInFourBlocksAndRaisesTheBestByTime) {
  seed(50);
  prepareRun("JYO31", 33);
  v.BEST_RECORD = 10;
  std::vector<Field> at;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    at.push_back(f);
    if (at.size() == 1) {
      EXPECT_EQ(text(1, 0, 9), "[33]1/99 ");
      EXPECT_EQ(text(4, 1, 24), "［あなたのきろくは 10 →");
    }
    if (at.size() == 12) EXPECT_EQ(screen().cellAt(29, 1).color, 3);  // 11 right: above the best
    if (at.size() == 40) w.keepScreen("division-jyo31_timed");
    return std::to_string(answerOnScreen(s, f).value_or(0));
  };
  pupil.thinking = 1;
  seat(pupil);
  run();
  ASSERT_GE(at.size(), 41u);
  EXPECT_EQ(at[0], (Field{7, 2}));
  EXPECT_EQ(at[10], (Field{17, 2}));
  EXPECT_EQ(at[39], (Field{37, 11}));
  EXPECT_EQ(at[40], (Field{7, 2}));
  // The field open when the minute ran out was still answered, and counts.
  const int right = int(at.size());
  EXPECT_EQ(text(25, 0, 12), "［時間です］");
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, right);
  EXPECT_EQ(countOf(screen()), right);
  EXPECT_EQ(soundsOf(kClickMs), right);
  EXPECT_EQ(soundsOf(kChimeMs), 0);
  const int seconds = book();
  const records::UnitRecord r = booked();
  EXPECT_EQ(r.best, right);
  EXPECT_EQ(r.fails, 0);
  EXPECT_EQ(r.passes, 0);
  EXPECT_EQ(r.study, seconds);
}

TEST_F(Jyo31, ATimedRunBelowTheBestKeepsTheBestAndPupil77KeepsNone) {
  struct Case {
    int pupil;
    const char* request;
  };
  for (const Case c : {Case{12, "RF0S"}, Case{77, ""}}) {
    seed(51);
    prepareRun("JYO31", 33, c.pupil);
    v.BEST_RECORD = 90;
    Pupil slow;
    slow.thinking = 5;
    slow.answer = [](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      return std::to_string(answerOnScreen(s, f).value_or(0));
    };
    seat(slow);
    run();
    EXPECT_EQ(v.BEST_RECORD, 90) << c.pupil;
    EXPECT_EQ(v.NEXT_ACTION, c.request) << c.pupil;
    EXPECT_EQ(v.RESULT, "合") << c.pupil;
    EXPECT_EQ(text(25, 0, 12), "［時間です］") << c.pupil;
  }
}

// All 99 facts before the minute: the count is kept as the best and saved as the end of time saves
// it; question 81 began a fresh page.
TEST_F(Jyo31, AllNinetyNineFactsInTimeKeepTheScore) {
  seed(52);
  prepareRun("JYO31", 33);
  pupil.thinking = 0.1;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    if (pupil.fieldsSeen == 81) {
      EXPECT_EQ(f, (Field{7, 2}));
      for (int row = 3; row <= 11; ++row) EXPECT_EQ(s.rowText(row), "") << row;
    }
    return std::to_string(answerOnScreen(s, f).value_or(0));
  };
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 99);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.BEST_RECORD, 99);
  EXPECT_EQ(text(25, 0, 12).find("時間です"), std::string::npos);
  book();
  EXPECT_EQ(booked().best, 99);
  EXPECT_EQ(booked().fails, 0);
}

// Three misses on one fact end the timed run as not passed, and a failed run is booked.
TEST_F(Jyo31, ThreeMissesEndTheTimedRunAsAFailedRun) {
  seed(53);
  prepareRun("JYO31", 33);
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    const int right = answerOnScreen(s, f).value_or(0);
    return std::to_string(pupil.fieldsSeen <= 2 ? right : right + 1);
  };
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 5);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int seconds = book();
  const records::UnitRecord r = booked();
  EXPECT_EQ(r.fails, 1);
  EXPECT_EQ(r.best, 0);
  EXPECT_EQ(r.study, seconds);
}

}  // namespace
}  // namespace sora::test
