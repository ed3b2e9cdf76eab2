// Every exercise of every unit, worked by a pupil who reads each question off the screen (counting
// the objects of the pictures) and answers it right at once: each run passes, no answer is shown, and
// the run asks exactly its questions.
#include "support/printing.h"
#include "support/unit_harness.h"
#include "units/addsub/Gen12.h"
#include "units/addsub/Ka12.h"
#include "units/addsub/Kagen1.h"
#include "units/addsub/readers.h"
#include "units/addsub/within_ten.h"
#include "units/registry.h"

namespace sora::test {
namespace {

struct Unit {
  const char* code;
  void (*title)();
  void (*run)();
  readers::Read read;
  int (*questions)(int exercise);
  int (*steps)(int exercise);  // answer fields of a question at most
};
// Printed in test names and messages.
inline void PrintTo(const Unit& c, std::ostream* os) { *os << c.code; }

int oneStep(int) { return 1; }
int ka12Steps(int n) { return std::max(1, units::ka12::stepCount(n)); }
int gen12Steps(int n) { return std::max(1, units::gen12::stepCount(n)); }

const Unit kUnits[] = {
    {"KA11", units::KA11T, units::KA11M, readers::ka11, units::addsub::tenQuestionCount, oneStep},
    {"GEN11", units::GEN11T, units::GEN11M, readers::gen11, units::addsub::tenQuestionCount,
     oneStep},
    {"KAGEN1", units::KAGEN1T, units::KAGEN1M, readers::kagen1, units::kagen1::questionCount,
     oneStep},
    {"KA12", units::KA12T, units::KA12M, readers::ka12, units::ka12::questionCount, ka12Steps},
    {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, units::gen12::questionCount,
     gen12Steps},
};

class EveryExercise : public UnitTest, public ::testing::WithParamInterface<Unit> {};

TEST_P(EveryExercise, APupilWhoReadsTheScreenAndAnswersRightPassesEachOne) {
  const Unit& unit = GetParam();
  for (int exercise = 1; exercise <= 32; ++exercise) {
    unit.title();
    prepareRun(unit.code, exercise, 77);
    Pupil pupil;
    std::string unread;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const readers::Answer a = unit.read(s, f);
      if (!a && unread.empty()) unread = s.rowText(f.row) + " @" + std::to_string(f.col);
      return readers::typedFor(a);
    };
    seat(pupil);
    run();
    EXPECT_EQ(v.RESULT, "合") << unit.code << " exercise " << exercise << " " << unread;
    EXPECT_EQ(v.NEXT_ACTION, "") << unit.code << " exercise " << exercise;
    const int Q = unit.questions(exercise);
    EXPECT_GE(pupil.fieldsSeen, Q) << unit.code << " exercise " << exercise;
    EXPECT_LE(pupil.fieldsSeen, Q * unit.steps(exercise)) << unit.code << " exercise " << exercise;
    EXPECT_TRUE(pupil.messages.empty()) << unit.code << " exercise " << exercise << ": "
                                        << pupil.messages.front();
    if (HasFailure()) {
      w.keepScreen(std::string("addsub-every-") + unit.code + "-" + std::to_string(exercise));
      return;
    }
  }
}

// A pupil who misses each field once (twice a question at most) and then answers it: the hint of
// the miss is gone when the right answer's chime sounds, and no later field of the question, nor the
// next question, starts with it.
TEST_P(EveryExercise, AHintIsGoneWhenTheRightAnswerChimesAndAtTheNextField) {
  const Unit& unit = GetParam();
  for (int exercise : {5, 9}) {
    SCOPED_TRACE(testing::Message() << unit.code << " exercise " << exercise);
    unit.title();
    prepareRun(unit.code, exercise, 77);
    v.HINT_MODE = 0;
    watchChimes();
    std::vector<int> litAtNewFields;
    bool missNext = true;
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const int right = unit.read(s, f).value_or(99);
      if (!missNext || v.MISS_COUNT >= 2) {
        missNext = true;
        return std::to_string(right);
      }
      litAtNewFields.push_back(litPixels(s, 480, 0, 639, 32));
      missNext = false;
      return std::to_string(right + 1);
    };
    seat(pupil);
    run();
    watching = nullptr;
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(litAtNewFields, std::vector<int>(litAtNewFields.size(), 0));
    const std::vector<int> atChimes = messageAtChimes();
    EXPECT_EQ(atChimes, std::vector<int>(atChimes.size(), 0));
    EXPECT_GE(int(atChimes.size()), unit.questions(exercise));
    if (HasFailure()) {
      w.keepScreen(std::string("addsub-hint-") + unit.code + "-" + std::to_string(exercise));
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, EveryExercise, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace sora::test
