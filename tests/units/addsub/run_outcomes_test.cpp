// Every unit from the pupil's side: a pupil who answers every question of an exercise right passes
// it and the shell books the pass; one who answers wrong sees the answer and fails; the timed run
// ends by time with "RF0S" and a new best; Esc breaks off.
#include "support/printing.h"
#include <filesystem>
#include <fstream>
#include <map>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using Reader = std::function<int(const platform::Canvas&, Field)>;

// The numbers of the question written left of the field, from column `from` on.
std::vector<int> numbersLeftOf(const platform::Canvas& s, Field f, int from) {
  return numbersIn(s.textAt(from, f.row, f.col - from));
}

// A plain question "a op b" written in the field's row.
Reader plainSum(int from = 0) {
  return [from](const platform::Canvas& s, Field f) {
    const auto n = numbersLeftOf(s, f, from);
    return n.size() == 2 ? n[0] + n[1] : -1;
  };
}
Reader plainDifference(int from = 0) {
  return [from](const platform::Canvas& s, Field f) {
    const auto n = numbersLeftOf(s, f, from);
    return n.size() == 2 ? n[0] - n[1] : -1;
  };
}
// A timed question of the grid, "## ##=" at `blockOffset` columns left of the field.
Reader timedSum(int blockOffset) {
  return [blockOffset](const platform::Canvas& s, Field f) {
    const auto n = numbersIn(s.textAt(f.col - blockOffset, f.row, 7));
    return n.size() == 2 ? n[0] + n[1] : -1;
  };
}
Reader timedDifference(int blockOffset) {
  return [blockOffset](const platform::Canvas& s, Field f) {
    const auto n = numbersIn(s.textAt(f.col - blockOffset, f.row, 7));
    return n.size() == 2 ? n[0] - n[1] : -1;
  };
}

// A timed question of KAGEN1: "## ##=" six columns left of the field, its sign drawn between the
// numbers: a plus has a vertical stroke.
int timedMixed(const platform::Canvas& s, Field f) {
  const auto n = numbersIn(s.textAt(f.col - 6, f.row, 6));
  if (n.size() != 2) return -1;
  const bool plus = s.point(16 * (f.col - 6) + 42, 33 * f.row + 13) == 15;
  return plus ? n[0] + n[1] : n[0] - n[1];
}

struct UnitCase {
  const char* code;
  void (*title)();
  void (*run)();
  int exercise;          // an exercise whose questions stand on the screen as text
  Reader read;
  Reader readTimed;
};
// Printed in test names and messages.
inline void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.code; }

std::vector<UnitCase> units() {
  return {
      {"KA11", units::KA11T, units::KA11M, 17, plainSum(), timedSum(8)},
      {"GEN11", units::GEN11T, units::GEN11M, 21, plainDifference(), timedDifference(8)},
      {"KAGEN1", units::KAGEN1T, units::KAGEN1M, 1, plainSum(), timedMixed},
      {"KA12", units::KA12T, units::KA12M, 5, plainSum(), timedSum(7)},
      {"GEN12", units::GEN12T, units::GEN12M, 5, plainDifference(), timedDifference(8)},
  };
}

// What a give-up shows in the units of the first grade, by the hint mode each keeps or sets: KA11,
// GEN11, GEN12 and KAGEN1 set the mode 0 at every question and show "答は" and the answer whatever
// the unit before left; KA12 never sets it, and shows the answer under the mode 0 of the program's
// start and " まちがい ", its try taken away, after a unit that left 1.
class GradeOneGiveUps : public UnitTest {};

TEST_F(GradeOneGiveUps, EachUnitShowsWhatTheHintModeItKeepsOrSetsSays) {
  struct Case {
    const char* code;
    GiveUpCase giveUp;
  };
  std::vector<Case> cases;
  for (const char* code : {"KA11", "GEN11", "GEN12", "KAGEN1"})
    for (const int caption : {1, 4, 6})
      cases.push_back({code, {exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, 1, GiveUpShows::Answer}});
  for (const int caption : {1, 3, 5, 6})
    for (const double hintMode : {0.0, 1.0})
      cases.push_back({"KA12", {exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, hintMode,
                                hintMode == 0 ? GiveUpShows::Answer : GiveUpShows::Mistake}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    expectGiveUps(w, {c.giveUp}, [this, &c](int exercise) {
      prepareRun(c.code, exercise);
      run();
    });
  }
}

class RunOutcomes : public UnitTest, public ::testing::WithParamInterface<UnitCase> {
protected:
  Pupil rightPupil(const Reader& read) {
    Pupil p;
    p.answer = [read](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      return std::to_string(read(s, f));
    };
    return p;
  }
};

TEST_P(RunOutcomes, APupilWhoAnswersEveryQuestionRightPassesAndIsBooked) {
  const UnitCase& unit = GetParam();
  unit.title();
  prepareRun(unit.code, unit.exercise);
  Pupil pupil = rightPupil(unit.read);
  seat(pupil);
  run();

  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_GT(pupil.fieldsSeen, 3);
  EXPECT_TRUE(pupil.messages.empty());
  const float elapsed = shared::wholeSeconds() - v.START_TIME;
  book();
  // The exercise's pass flag (exercise 1 the top bit of the low word, 17 of the high word), one
  // pass, pace level 0, no best score.
  const auto bytes = record(unit.code, 12);
  const uint32_t flags = uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
  EXPECT_EQ(flags, 1u << (32 - unit.exercise));
  EXPECT_EQ((bytes[4] << 8) | bytes[5], int(elapsed));
  EXPECT_EQ((bytes[6] << 8) | bytes[7], 1000);
  EXPECT_EQ((bytes[8] << 8) | bytes[9], 0);
}

TEST_P(RunOutcomes, APupilWhoAnswersWrongSeesTheAnswerAndFails) {
  const UnitCase& unit = GetParam();
  unit.title();
  prepareRun(unit.code, unit.exercise);
  Pupil pupil;
  int right = -1;
  pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
    right = unit.read(s, f);
    return std::to_string(right + 1);
  };
  seat(pupil);
  run();

  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(pupil.fieldsSeen, 3) << "three tries, then the run ends";
  ASSERT_EQ(pupil.messages.size(), 1u);
  EXPECT_NE(pupil.messages[0].find("答は " + std::to_string(right)), std::string::npos)
      << pupil.messages[0];
}

TEST_P(RunOutcomes, TheTimedRunEndsByTimeWithANewBest) {
  const UnitCase& unit = GetParam();
  unit.title();
  EXPECT_EQ(v.UNIT_MODE, "33");
  prepareRun(unit.code, 33);
  v.BEST_RECORD = 5;
  Pupil pupil = rightPupil(unit.readTimed);
  pupil.thinking = 2.0;
  seat(pupil);
  run();

  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.TIME_LIMIT, 60);
  EXPECT_GE(v.BEST_RECORD, 20);
  EXPECT_EQ(v.BEST_RECORD, pupil.fieldsSeen) << "every question right, the one typed at the limit too";
  EXPECT_EQ(w.screen().textAt(26, 0, 12), "［時間です］");
  book();
  const auto bytes = record(unit.code, 12);
  EXPECT_EQ((bytes[8] << 8) | bytes[9], v.BEST_RECORD) << "pace level 0, the best count";
  EXPECT_EQ((bytes[6] << 8) | bytes[7], 0) << "neither a pass nor a failed run";
}

// The time's-up screen, "［時間です］" with the final count, stands a second and a half before the run
// hands over to the shell, whose end screen shows no count.
TEST_P(RunOutcomes, TheTimesUpScreenWithItsCountStandsBeforeTheEndScreen) {
  const UnitCase& unit = GetParam();
  unit.title();
  prepareRun(unit.code, 33);
  v.BEST_RECORD = 5;
  std::optional<double> shownAt;
  watching = [&](const platform::Canvas& s) {
    if (shownAt || s.textAt(26, 0, 12) != "［時間です］") return;
    shownAt = w.host.clock();
    w.keepScreen(std::string("times-up-") + unit.code);
  };
  Pupil pupil = rightPupil(unit.readTimed);
  pupil.thinking = 2.0;
  seat(pupil);
  run();
  ASSERT_TRUE(shownAt);
  EXPECT_GE(w.host.clock() - *shownAt, 1.5);
  EXPECT_EQ(numberAt(screen(), 28, 1, 3), pupil.fieldsSeen) << "the count beside it";
}

TEST_P(RunOutcomes, EscBreaksOff) {
  const UnitCase& unit = GetParam();
  for (int exercise : {unit.exercise, 1, 29, 33}) {
    unit.title();
    prepareRun(unit.code, exercise);
    Pupil pupil;
    pupil.answer = [](const platform::Canvas&, Field) -> std::optional<std::string> {
      return kEscKey;
    };
    seat(pupil);
    run();
    EXPECT_EQ(v.NEXT_ACTION, kEscKey) << "exercise " << exercise;
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(pupil.fieldsSeen, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, RunOutcomes, ::testing::ValuesIn(units()),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
