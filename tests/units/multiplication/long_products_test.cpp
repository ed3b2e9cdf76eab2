// JYOU34 and JYOU4, the long products, worked by a pupil who reads the screen: what both units keep,
// a row for each. What one alone shows stays in its own test file.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/multiplication/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

// A run of one exercise of a unit, from its seed; the reader is the exercise's caption's.
struct UnitExercise {
  const char* code;
  int exercise;
  int seed;
};

std::string nameOf(const UnitExercise& r) { return std::string(r.code) + "_exercise" + std::to_string(r.exercise); }
void PrintTo(const UnitExercise& r, std::ostream* os) { *os << nameOf(r); }

WrittenReader readerFor(const UnitExercise& r) { return readerOf(r.code, captionOf(r.exercise)); }

class LongProductPass : public WrittenUnit, public ::testing::WithParamInterface<UnitExercise> {};

TEST_P(LongProductPass, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const UnitExercise& r = GetParam();
  seed(r.seed);
  passExercise(r.code, r.exercise, readerFor(r));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(soundsOf(kChimeMs), int(answered.size()));
}

// A level of every caption of each.
INSTANTIATE_TEST_SUITE_P(EveryCaption, LongProductPass,
                         ::testing::Values(UnitExercise{"JYOU34", 2, 342}, UnitExercise{"JYOU34", 6, 346}, UnitExercise{"JYOU34", 12, 352},
                                           UnitExercise{"JYOU34", 14, 354}, UnitExercise{"JYOU34", 18, 358}, UnitExercise{"JYOU34", 22, 362},
                                           UnitExercise{"JYOU34", 27, 367}, UnitExercise{"JYOU34", 31, 371}, UnitExercise{"JYOU4", 1, 41},
                                           UnitExercise{"JYOU4", 5, 45}, UnitExercise{"JYOU4", 9, 49}, UnitExercise{"JYOU4", 13, 53},
                                           UnitExercise{"JYOU4", 17, 57}, UnitExercise{"JYOU4", 21, 61}, UnitExercise{"JYOU4", 25, 65},
                                           UnitExercise{"JYOU4", 29, 69}),
                         [](const auto& info) { return nameOf(info.param); });

class LongProductFail : public WrittenUnit, public ::testing::WithParamInterface<UnitExercise> {};

TEST_P(LongProductFail, APupilWhoMissesThreeTimesFailsAndTheFailedRunIsBooked) {
  const UnitExercise& r = GetParam();
  seed(r.seed);
  failExercise(r.code, r.exercise, readerFor(r));
}

INSTANTIATE_TEST_SUITE_P(Units, LongProductFail, ::testing::Values(UnitExercise{"JYOU34", 14, 341}, UnitExercise{"JYOU4", 9, 41}),
                         [](const auto& info) { return nameOf(info.param); });

// Esc typed where the total of a question's products is asked.
struct EscInTheTotal {
  UnitExercise run;
  Cursor total;
};
void PrintTo(const EscInTheTotal& c, std::ostream* os) { PrintTo(c.run, os); }

class LongProductEsc : public WrittenUnit, public ::testing::WithParamInterface<EscInTheTotal> {};

TEST_P(LongProductEsc, EscInTheTotalBreaksTheRunOffAndAFailedRunIsBooked) {
  const EscInTheTotal& c = GetParam();
  seed(c.run.seed);
  prepareRun(c.run.code, c.run.exercise);
  seatPupil(readerFor(c.run), [&](int, const Answered& a) -> std::optional<std::string> {
    if (a.at == c.total) return kEscKey;
    return std::nullopt;
  });
  run();
  ASSERT_FALSE(answered.empty());
  EXPECT_EQ(answered.back().at, c.total);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record(c.run.code), failRecord(seconds));
}

// Caption 6 of each, the products added as the last step.
INSTANTIATE_TEST_SUITE_P(Units, LongProductEsc,
                         ::testing::Values(EscInTheTotal{{"JYOU34", 21, 346}, {8, 9}},
                                           EscInTheTotal{{"JYOU4", 21, 42}, {10, 10}}),
                         [](const auto& info) { return nameOf(info.param.run); });

// Three wrong tries at the first answer, each above or below the right number by one (above where
// nothing can be typed below it), and the colours of the first two marks.
struct OwnMark {
  UnitExercise run;
  std::array<int, 3> by;
  std::array<int, 2> colours;
};
void PrintTo(const OwnMark& c, std::ostream* os) { PrintTo(c.run, os); }

class LongProductMark : public WrittenUnit, public ::testing::WithParamInterface<OwnMark> {};

// The unit marks a wrong number itself: "大きい" or "小さい" whatever HINT_MODE holds; only the give-up
// follows HINT_MODE.
TEST_P(LongProductMark, ItsOwnMarkTellsBiggerOrSmallerWhateverTheHintMode) {
  const OwnMark& c = GetParam();
  const auto typedAt = [&c](int field, const std::string& right) {
    const int64_t r = std::stoll(right);
    return r + c.by[size_t(field - 1)] < 0 ? r + 1 : r + c.by[size_t(field - 1)];
  };
  for (const float mode : {0.f, 1.f}) {
    SCOPED_TRACE(mode);
    hints.clear();
    hintColors.clear();
    forgetRowZero();
    answered.clear();
    const int buzzers = soundsOf(kBuzzerMs);
    seed(c.run.seed);
    prepareRun(c.run.code, c.run.exercise);
    v.HINT_MODE = mode;
    seatPupil(readerFor(c.run), [&](int field, const Answered& a) -> std::optional<std::string> {
      return std::to_string(typedAt(field, a.right));
    });
    run();
    ASSERT_EQ(answered.size(), 3u);
    ASSERT_GE(hints.size(), 2u);
    for (int k = 1; k <= 2; ++k) {
      const bool above = typedAt(k, answered[size_t(k - 1)].right) > std::stoll(answered[size_t(k - 1)].right);
      EXPECT_EQ(hints[size_t(k - 1)], above ? "大きい" : "小さい") << "try " << k;
      EXPECT_EQ(hintColors[size_t(k - 1)], c.colours[size_t(k - 1)]) << "try " << k;
    }
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 3);
    ASSERT_FALSE(giveUpsShown().empty());
    EXPECT_NE(giveUpsShown().back().find(mode == 1 ? " まちがい" : "答は " + answered[2].right),
              std::string::npos);
  }
}

// JYOU34's practice products are red from the first miss on; JYOU4's small products yellow at the
// question's first miss, red after it.
INSTANTIATE_TEST_SUITE_P(Units, LongProductMark,
                         ::testing::Values(OwnMark{{"JYOU34", 31, 344}, {1, -1, 1}, {2, 2}},
                                           OwnMark{{"JYOU4", 13, 44}, {1, -1, -1}, {6, 2}}),
                         [](const auto& info) { return nameOf(info.param.run); });

// In each caption a give-up shows "答は" and the answer under the mode 0 of the program's start, and
// " まちがい " with the try taken away after a unit that left 1, at the first, second or third answer
// of the run.
class LongProducts : public UnitTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LongProducts, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(3), [this](int exercise) {
    prepareRun(GetParam(), exercise);
    run();
  });
}

INSTANTIATE_TEST_SUITE_P(Units, LongProducts, ::testing::Values("JYOU34", "JYOU4"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sora::test
