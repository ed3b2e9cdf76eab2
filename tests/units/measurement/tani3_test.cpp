// TANI3, length and weight: a pupil who reads the tape's end under the distance line and the
// needle on the scale's dial passes every exercise and fails each caption; the judge of typed
// decimals, the sectors of typed weights, the outlines of typed distances.
#include <cmath>
#include <optional>
#include <string>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/measurement/Tani3.h"

namespace sora::test {
namespace {

using rt::ExactDecimal;
using units::tani3::answerSector;
using units::tani3::DialReading;

constexpr int kDialX = 420, kDialY = 230;  // the dial's centre
constexpr int kNeedleColor = 13;

// The question's value w in tenths (of a km or kg; tens of g on the 1 kg dial), as the pupil
// reads it: the tape's length under the line at 6 pixels a tenth of a km, or the needle's
// direction in hundredths of a turn from 12 o'clock, by its pixel farthest from the centre.
std::optional<int> tapeTenths(const platform::Canvas& s) {
  const int end = tapeEnd(s, 300, 3);
  if (end < 16) return std::nullopt;
  return int(std::lround((end - 16) / 6.0));
}

std::optional<int> needleHundredths(const platform::Canvas& s) {
  int best = 0;
  std::optional<int> w;
  for (int dy = -165; dy <= 165; ++dy)
    for (int dx = -165; dx <= 165; ++dx) {
      const int square = dx * dx + dy * dy;
      if (square > 165 * 165 || square <= best || s.point(kDialX + dx, kDialY + dy) != kNeedleColor) continue;
      best = square;
      const double turn = std::atan2(double(dx), double(-dy)) / (2 * M_PI);
      w = int(std::lround(turn * 100 + 100)) % 100;
    }
  return w;
}

// The right answer of the field: the caption says what the value is asked as, the field's row (or
// column, on the distance line) which of two steps it is.
std::string answerOf(int caption, int level, int w, Field f) {
  const std::string tenths = std::to_string(w / 10) + "." + std::to_string(w % 10);
  switch (caption) {
    case 1: return f.col < 20 ? std::to_string(w / 10) : std::to_string(w % 10 * 100);
    case 2:
    case 4:
    case 5: return std::to_string(w * 100);
    case 6: return tenths;
    case 7: return std::to_string(w * 10);
    default:
      if (caption == 8 && level >= 3) return tenths;
      return f.row == 4 ? std::to_string(w / 10) : std::to_string(w % 10 * 100);
  }
}

Reader readerOf(int exercise) {
  const int caption = captionOf(exercise), level = (exercise - 1) % 4 + 1;
  return [caption, level](const platform::Canvas& s, Field f) -> std::optional<Typed> {
    const std::optional<int> w = caption <= 2 ? tapeTenths(s) : needleHundredths(s);
    if (!w) return std::nullopt;
    return answerOf(caption, level, *w, f);
  };
}

class Tani3Test : public MeasurementTest {};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Tani3Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("TANI3", exercise);
    run();
  });
}

// Each try's outline under the tape or sector on the dial stands beside the ones before through the
// question's give-up, in both steps. (Caption 2's outlines of the nearest wrong tries all start at the
// tape's left end and cover each other.)
TEST_F(Tani3Test, TheOutlinesAndSectorsOfTheTriesStandThroughTheGiveUp) {
  const std::vector<TriesRecordCase> cases = {{exerciseOf(1, 2), 1}, {exerciseOf(3, 4), 2},
                                              {exerciseOf(4, 1), 1}, {exerciseOf(5, 2), 1}, {exerciseOf(6, 3), 1},
                                              {exerciseOf(7, 4), 1}, {exerciseOf(8, 1), 2}};
  expectTriesRecords(w, cases, [this](int exercise) {
    prepareRun("TANI3", exercise);
    run();
  });
}

// A typed value is right when it lies in the answer's tenth once a hundredth is added to both: at the
// three-place fields of the kilograms a tenth off the answer is wrong, and so is 0.9 above a whole
// number of kilograms.
TEST_F(Tani3Test, ATypedValueIsRightOnlyInTheAnswersTenth) {
  const std::vector<NearTry> whole = {{"0.9", false}, {"-0.1", false}};
  const std::vector<NearTry> tenths = {{"0.1", false}, {"-0.1", false}};
  expectJudgedByPlaces(w, {{exerciseOf(1, 1), 1, whole}, {exerciseOf(3, 3), 1, whole}, {exerciseOf(6, 2), 1, tenths},
                           {exerciseOf(8, 4), 1, tenths}},
                       [this](int exercise) {
    prepareRun("TANI3", exercise);
    run();
  });
}

TEST_F(Tani3Test, APupilWhoReadsTheTapeAndTheNeedlePassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 7);
    answered.clear();
    passRun("TANI3", exercise, readerOf(exercise));
    const int steps = exercise <= 4 || (exercise >= 9 && exercise <= 12) || exercise >= 29 && exercise <= 30 ? 2 : 1;
    EXPECT_EQ(int(answered.size()), units::tani3::questionCount(exercise) * steps) << "exercise " << exercise;
  }
}

TEST_F(Tani3Test, ThreeMissesGiveTheFirstQuestionUpInEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    answered.clear();
    failRun("TANI3", exerciseOf(caption, 1), readerOf(exerciseOf(caption, 1)));
  }
}

// A miss in the second step counts with those of the first: the give-up shows the grams.
TEST_F(Tani3Test, TheMissesOfBothStepsCountTogether) {
  prepareRun("TANI3", 9);
  seatReadingPupil(readerOf(9), [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1 || field >= 3) return wrongAnswer(a.right);
    return std::nullopt;
  });
  run();
  ASSERT_EQ(answered.size(), 4u);
  EXPECT_EQ(answered[2].at, (Field{3, 6}));
  EXPECT_TRUE(answerShown(answered.back().right)) << screen().rowText(0);
  EXPECT_EQ(v.RESULT, "不");
}

// --- The judge: both numbers raised by a hundredth and cut to tenths, computed exactly.

TEST(Tani3Judge, TypedDecimalsLieInTheRightTenthAfterAHundredth) {
  struct Case {
    const char* typed;
    ExactDecimal right;
    bool isRight;
  };
  const Case cases[] = {
      {"4", ExactDecimal(4), true},         {"4.05", ExactDecimal(4), true},
      {"3.99", ExactDecimal(4), true},      {"3.98", ExactDecimal(4), false},
      {"4.09", ExactDecimal(4), false},     {"4.3", ExactDecimal(43, 1), true},
      {"4.30", ExactDecimal(43, 1), true},  {"4.31", ExactDecimal(43, 1), true},
      {"4.29", ExactDecimal(43, 1), true},  {"4.4", ExactDecimal(43, 1), false},
      {"4.28", ExactDecimal(43, 1), false}, {"400", ExactDecimal(400), true},
      {"401", ExactDecimal(400), false},    {"0", ExactDecimal(0), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(units::tani3::judgedRight(*rt::typedDecimal(c.typed), c.right), c.isRight) << c.typed;
}

TEST(Tani3Questions, DrawnValuesAreNeverWholeAndStayInTheirRanges) {
  for (int i = 0; i < 1000; ++i) {
    const double r = i / 1000.0;
    const int line = units::tani3::drawnValue(1, r), dial = units::tani3::drawnValue(3, r);
    EXPECT_NE(line % 10, 0);
    EXPECT_NE(dial % 10, 0);
    EXPECT_GE(line, 11);
    EXPECT_LE(line, 79);
    EXPECT_GE(dial, 11);
    EXPECT_LE(dial, 99);
  }
  EXPECT_EQ(units::tani3::rightAnswer(1, 1, 34), ExactDecimal(3));
  EXPECT_EQ(units::tani3::rightAnswer(1, 2, 34), ExactDecimal(400));
  EXPECT_EQ(units::tani3::rightAnswer(21, 1, 43), ExactDecimal(43, 1));
  EXPECT_EQ(units::tani3::rightAnswer(25, 1, 43), ExactDecimal(430));
}

// --- The sectors of typed weights, as turns clockwise from 3 o'clock (12 o'clock is 0.75).

TEST(Tani3Sectors, ATypedWeightIsDrawnFromTwelveOClockToWhereItPoints) {
  const auto whole = answerSector(DialReading::GramsOfOneKilogram, 1000, 0);
  ASSERT_TRUE(whole);
  EXPECT_FLOAT_EQ(whole->start, whole->end) << "equal ends: the whole disc";
  const auto quarter = answerSector(DialReading::GramsOfOneKilogram, 1250, 0);
  ASSERT_TRUE(quarter);
  EXPECT_FLOAT_EQ(quarter->start, 0.75f);
  EXPECT_FLOAT_EQ(quarter->end, 1.0f) << "12 to 3 o'clock";
  EXPECT_FALSE(answerSector(DialReading::GramsOfOneKilogram, 1300, 0));
  EXPECT_FALSE(answerSector(DialReading::GramsOfOneKilogram, 4, 0));

  const auto kilograms = answerSector(DialReading::Kilograms, 2, 0);
  ASSERT_TRUE(kilograms);
  const auto grams = answerSector(DialReading::GramsAfterKilograms, 500, kilograms->end);
  ASSERT_TRUE(grams) << "500 g after 2 kg reach 3 o'clock";
  EXPECT_FLOAT_EQ(grams->start, kilograms->end);
  EXPECT_FLOAT_EQ(grams->end, 1.0f);
  EXPECT_FALSE(answerSector(DialReading::GramsAfterKilograms, 600, kilograms->end));
  EXPECT_FALSE(answerSector(DialReading::Kilograms, 9.5f, 0));
}

// On the screen: 1250 g on the 1 kg dial edges the quarter from 12 to 3 o'clock in colour 9 and
// nothing of the rest of the disc.
TEST_F(Tani3Test, TheQuarterOfTwelveHundredAndFiftyGramsStandsOnTheDial) {
  prepareRun("TANI3", 25);
  bool drawn = false;
  seatReadingPupil(readerOf(25), [&](int field, const Answered&) -> std::optional<std::string> {
    if (field == 1) return "1250";
    if (field == 2 && !drawn) {
      drawn = true;
      const auto edged = [this](double degreesFromTwelve) {
        const double a = degreesFromTwelve * M_PI / 180;
        const int x = int(std::lround(kDialX + 80 * std::sin(a))), y = int(std::lround(kDialY - 80 * std::cos(a)));
        return inkIn(x - 1, y - 1, 3, 3, 9) > 0;
      };
      EXPECT_TRUE(edged(45));
      EXPECT_FALSE(edged(135));
      EXPECT_FALSE(edged(225));
      EXPECT_FALSE(edged(315));
    }
    return std::nullopt;
  });
  run();
  EXPECT_TRUE(drawn);
}

// Caption 1 with w = 34: a tape reaching 204 pixels right of 0; 25 km outlined as 20 km (1200 pixels, past the
// window) and told "大きい"; then 3 and 400.
TEST_F(Tani3Test, ATypedDistanceIsOutlinedUnderTheTape) {
  std::optional<int> tape;
  int outlineEnd = -1;
  for (int s = 1; s < 400 && !tape; ++s) {
    seed(s);
    answered.clear();
    prepareRun("TANI3", 1);
    seatReadingPupil(readerOf(1), [&](int field, const Answered&) -> std::optional<std::string> {
      if (field == 1 && tapeTenths(screen()) == 34) {
        tape = tapeEnd(screen(), 300, 3) - 16;
        return "25";
      }
      if (field == 2 && tape) {
        outlineEnd = tapeEnd(screen(), 280, 15);
        EXPECT_EQ(text(30, 0, 6), "大きい");
      }
      if (!tape) return std::string(kEscKey);
      return std::nullopt;
    });
    run();
    standUp();
  }
  ASSERT_TRUE(tape) << "no question of 3.4 km drawn";
  EXPECT_EQ(*tape, 204);
  EXPECT_GE(outlineEnd, 630) << "the outline runs past the window";
  EXPECT_EQ(answered.at(1).right, "3");
  EXPECT_EQ(answered.at(2).right, "400");
}

}  // namespace
}  // namespace sora::test
