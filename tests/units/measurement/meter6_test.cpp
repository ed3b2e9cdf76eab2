// METER6, the metric system: a pupil who reads the given amount off the chart and knows how the
// chart's units relate passes every exercise; the answer judged by its text; a question given up
// ends the whole run; the long answers shown whole; the chart's signs over their columns; the
// pictures that stay while a question is answered.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "support/answer_pupil.h"
#include "units/kit/size_hint.h"
#include "units/measurement/Meter6.h"

namespace sora::test {
namespace {

// The powers of ten of the chart's four units, left to right, against the smallest whole one
// (the third column of the first area chart has no unit).
const int kPowers[8][4] = {
    {3, 0, -2, -3}, {3, 0, -2, -3}, {2, 0, 0, -4}, {6, 4, 2, 0},
    {3, 0, -1, -3}, {3, 0, -1, -3}, {6, 3, 0, -3}, {6, 3, 0, -3},
};

// The chart column under a text cell: boxes of 152 pixels from x = 20 in the first four captions,
// of 142 from 20 (volume) or 36 (weight) in the others.
int chartColumn(int caption, int col) {
  const int x = 16 * col;
  if (caption <= 4) return (x - 20) / 152;
  return (x - (caption <= 6 ? 20 : 36)) / 142;
}

// N x 10^power written out: "3000", or "0.003".
std::string amountText(int n, int power) {
  if (power >= 0) return std::to_string(n) + std::string(size_t(power), '0');
  return "0." + std::string(size_t(-power - 1), '0') + std::to_string(n);
}

// The pupil reads the given amount at each question's first field, where it is the only number of
// the answer row, and where it stands; then answers each field from the column it stands in.
Reader readerOf(int exercise) {
  struct Given {
    int question = 0;
    int n = 0;
    int column = 0;
  };
  auto given = std::make_shared<Given>();
  const int caption = captionOf(exercise);
  return [caption, given](const platform::Canvas& s, Field f) -> std::optional<Typed> {
    if (const int q = headerQuestion(s); q != given->question) {
      const std::string row = s.rowText(f.row);
      const size_t digit = row.find_first_of("123456789");
      if (digit == std::string::npos) return std::nullopt;
      *given = {q, row[digit] - '0', int(digit)};
    }
    const int from = kPowers[caption - 1][chartColumn(caption, given->column)];
    const int to = kPowers[caption - 1][chartColumn(caption, f.col)];
    return amountText(given->n, from - to);
  };
}

class Meter6Test : public MeasurementTest {};

TEST_F(Meter6Test, APupilWhoKnowsTheUnitsPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 11);
    answered.clear();
    passRun("METER6", exercise, readerOf(exercise));
    const units::meter6::Level& level = units::meter6::levelOf(captionOf(exercise), (exercise - 1) % 4 + 1);
    EXPECT_EQ(int(answered.size()), units::meter6::questionCount(exercise) * level.stepCount)
        << "exercise " << exercise;
  }
}

// Three misses give the question up with its answer and end the run: booked as failed, with no end
// screen, in every caption.
TEST_F(Meter6Test, AQuestionGivenUpEndsTheRunInEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    answered.clear();
    forgetRowZero();
    const int exercise = exerciseOf(caption, 1);
    prepareRun("METER6", exercise);
    seatReadingPupil(readerOf(exercise), [](int, const Answered& a) { return wrongAnswer(a.right); });
    run();
    ASSERT_EQ(answered.size(), 3u) << "caption " << caption;
    EXPECT_TRUE(answerShown(answered.back().right)) << screen().rowText(0);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, kEscKey);
    standUp();
    expectFailBooked("METER6");
  }
}

// One miss in step 1 and two in step 2: the run ends with step 2's answer; the first hint in 6, the
// second in 2.
TEST_F(Meter6Test, TheMissesOfAQuestionsStepsCountTogether) {
  prepareRun("METER6", 1);
  seatReadingPupil(readerOf(1), [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1 || field == 3 || field == 4) return wrongAnswer(a.right);
    return std::nullopt;
  });
  run();
  ASSERT_EQ(answered.size(), 4u);
  EXPECT_EQ(answered[3].right, "1000");
  EXPECT_TRUE(answerShown("1000")) << screen().rowText(0);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// The long answers stand whole after "答は": 0.000005 kg of 5 mg, 5000000 g of 5 t.
TEST_F(Meter6Test, LongAnswersAreShownWhole) {
  struct Case {
    int exercise;
    int step;  // of question 2, given up
    std::string shown;
  };
  for (const Case& c : {Case{32, 2, "答は0.000005"}, Case{25, 2, "答は5000000"}}) {
    bool shown = false;
    for (int s = 1; s < 200 && !shown; ++s) {
      seed(s);
      answered.clear();
      forgetRowZero();
      prepareRun("METER6", c.exercise);
      int fieldsOfQuestion2 = 0;
      seatReadingPupil(readerOf(c.exercise), [&](int, const Answered& a) -> std::optional<std::string> {
        if (headerQuestion(screen()) == 1) return std::nullopt;
        if (a.right.find('5') == std::string::npos) return std::string(kEscKey);
        ++fieldsOfQuestion2;
        return fieldsOfQuestion2 >= c.step ? std::optional<std::string>(wrongAnswer(a.right)) : std::nullopt;
      });
      run();
      standUp();
      for (const std::string& row : rowZeroShown())
        if (row.find(c.shown) != std::string::npos) shown = true;
    }
    EXPECT_TRUE(shown) << c.shown;
  }
}

// The signs of the volume charts stand over their columns: each litre, decilitre and cubed sign
// begins where the text before it ends, at the x of its column. A sign after a blank stands apart
// (no ink in the four pixels before it); one right after a unit's letters goes on from them.
TEST_F(Meter6Test, TheVolumeChartsSignsStandOverTheirColumns) {
  struct Sign {
    int x;
    bool afterBlanks;
  };
  struct Case {
    int caption;
    std::vector<Sign> signs;
  };
  const Case cases[] = {
      {5, {{96, false}, {228, true}, {360, true}, {518, false}}},
      {6, {{96, false}, {224, true}, {372, true}, {530, false}}},
  };
  for (const Case& c : cases) {
    bool seen = false;
    prepareRun("METER6", exerciseOf(c.caption, 1));
    seatReadingPupil(readerOf(exerciseOf(c.caption, 1)), [&](int, const Answered&) -> std::optional<std::string> {
      if (seen) return std::string(kEscKey);
      seen = true;
      for (const Sign& sign : c.signs) {
        EXPECT_GT(inkIn(sign.x, 99, 8, 33, 15), 0) << "caption " << c.caption << " at x " << sign.x;
        if (sign.afterBlanks)
          EXPECT_EQ(inkIn(sign.x - 4, 99, 4, 33, 15), 0) << "caption " << c.caption << " at x " << sign.x;
      }
      EXPECT_EQ(inkIn(0, 99, 80, 33, 15), 0) << "nothing before the first unit";
      return std::string(kEscKey);
    });
    run();
    standUp();
    EXPECT_TRUE(seen);
  }
}

// Each step adds its picture below the chart, and none is taken away within the question: after
// the last step of caption 4 level 1 and of captions 7 and 8 level 2 all of them stand.
TEST_F(Meter6Test, TheQuestionsPicturesStayUntilItEnds) {
  for (const int exercise : {13, 26, 30}) {
    std::vector<int> ink;
    prepareRun("METER6", exercise);
    seatReadingPupil(readerOf(exercise), [&](int, const Answered&) -> std::optional<std::string> {
      if (headerQuestion(screen()) == 1) ink.push_back(inkIn(0, 231, 640, 249, [](int c) { return c != 0; }));
      return std::nullopt;
    });
    run();
    standUp();
    ASSERT_EQ(ink.size(), 3u) << "exercise " << exercise;
    EXPECT_GT(ink[0], 0);
    EXPECT_GT(ink[1], ink[0]) << "exercise " << exercise;
    EXPECT_GT(ink[2], ink[1]) << "exercise " << exercise;
  }
}

// --- The judge, by text.

TEST(Meter6Judge, AnAnswerIsRightOnlyAsItIsWritten) {
  using units::meter6::rightAsTyped;
  struct Case {
    const char* typed;
    const char* right;
    bool isRight;
    bool sameValue;  // a wrong try of the right value, asked again with "もういちど"
  };
  const Case cases[] = {
      {"0.003", ".003", true, false},    {".003", ".003", true, false},   {"00.003", ".003", true, false},
      {"0.0030", ".003", false, true},   {"0.03", ".003", false, false},  {"3000", "3000", true, false},
      {"3000.0", "3000", false, true},   {"+3000", "3000", false, true},  {"03000", "3000", false, true},
      {"0", "3000", false, false},       {"-2", "3000", false, false},    {"0", ".003", false, false},
      {"5000000", "5000000", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rightAsTyped(c.typed, c.right), c.isRight) << c.typed;
    const bool neitherSize =
        units::kit::sizeWord(rt::typedValue(c.typed), rt::val(c.right)) == units::kit::HintWord::Again;
    EXPECT_EQ(!c.isRight && neitherSize, c.sameValue) << c.typed;
  }
}

TEST(Meter6Questions, RightTextsAreBuiltFromDigits) {
  using units::meter6::rightText;
  using units::meter6::shownAnswer;
  EXPECT_EQ(rightText(3, 3), "3000");
  EXPECT_EQ(rightText(3, 6), "3000000");
  EXPECT_EQ(rightText(3, -3), ".003");
  EXPECT_EQ(rightText(5, -6), ".000005");
  EXPECT_EQ(shownAnswer(".000005"), "0.000005");
  EXPECT_EQ(shownAnswer("5000000"), "5000000");
}

// N is 1 first, then ORDER_A(q + 1) MOD 8 + 2: 3 may come twice, every other amount once.
TEST(Meter6Questions, TheAmountsOfARun) {
  EXPECT_EQ(units::meter6::givenAmount(1, 7), 1);
  std::vector<int> seen(10, 0);
  for (int order = 1; order <= 9; ++order) ++seen[size_t(units::meter6::givenAmount(2, order))];
  EXPECT_EQ(seen[3], 2);
  for (int n = 2; n <= 9; ++n)
    if (n != 3) EXPECT_EQ(seen[size_t(n)], 1) << n;
}

// "0.0050" for 0.005 is the right value written otherwise: asked again with "もういちど", neither
// "大きい" nor "小さい".
TEST_F(Meter6Test, TheRightValueWrittenOtherwiseIsAskedAgain) {
  prepareRun("METER6", 4 * 4);  // caption 4 level 4: m² into a, 0.0N
  seatReadingPupil(readerOf(16), [](int field, const Answered& a) -> std::optional<std::string> {
    if (field == 1) return a.right + "0";
    return std::nullopt;
  });
  run();
  EXPECT_TRUE(sawInRowZero("もういちど")) << screen().rowText(0);
  EXPECT_FALSE(sawInRowZero("大きい"));
  EXPECT_FALSE(sawInRowZero("小さい"));
}

// The unit sets the hint mode 0 for its whole run: a give-up shows "答は" and the answer in every
// caption, whatever the unit before left.
TEST_F(Meter6Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("METER6", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
