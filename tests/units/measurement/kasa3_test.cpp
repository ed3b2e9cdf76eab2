// KASA3, volumes of water: a pupil who counts the cups and the water in the measures and works
// the written sums passes every exercise and fails each caption; the pouring frame by frame with
// its clicks; the sums and differences; the run's own orders for questions past their size.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "units/measurement/Kasa3.h"
#include "units/measurement/water_sums.h"
#include "water_pupil.h"

namespace sora::test {
namespace {

using units::water::cupOf;
using units::water::measureX;

// What each caption of KASA3 asks; caption 2 turns litres into decilitres at levels 1 and 2 and
// back at 3 and 4.
Asks asksOf(int caption, int level) {
  switch (caption) {
    case 1: return Asks::Cups;
    case 2: return level <= 2 ? Asks::IntoDecilitres : Asks::IntoLitres;
    case 3: return Asks::IntoDecilitres;
    case 4: return Asks::IntoMixed;
    case 5: return Asks::Millilitres;
    case 6: return Asks::WhichIsMore;
    case 7: return Asks::Sum;
    default: return Asks::Difference;
  }
}

Reader readerOf(int exercise) { return waterReader(exercise, asksOf); }

class Kasa3Test : public MeasurementTest {
protected:
  // The water on the screen as click k sounds (the last picture shown before it): decilitres in each
  // measure at height 70, the full cups of the grid, and whether the cup of decilitre k is full.
  struct Frame {
    int measures[5] = {};
    int cups = 0;
    bool lastCupFull = false;
  };
  std::map<int, Frame> framesOfClicks(const std::function<void()>& animation) {
    std::map<int, Frame> frames;
    const int before = int(w.host.sounds.size());
    watching = [&](const platform::Canvas& s) {
      const int clicks = int(w.host.sounds.size()) - before + 1;
      Frame f;
      for (int slot = 0; slot < 5; ++slot) {
        int rows = 0;
        for (int y = 71; y <= 190; ++y) rows += s.point(measureX(slot) + 50, y) == kWater ? 1 : 0;
        f.measures[slot] = (rows + 6) / 12;
      }
      for (int k = 0; k < 50; ++k) f.cups += cupFull(s, cupOf(k)) ? 1 : 0;
      f.lastCupFull = cupFull(s, cupOf(clicks - 1));
      frames[clicks] = f;
    };
    animation();
    watching = nullptr;
    return frames;
  }
  int clicksOf(int fromMs, int toMs) const {
    int n = 0;
    for (const auto& sound : w.host.sounds) n += sound.fromMs == fromMs && sound.toMs == toMs ? 1 : 0;
    return n;
  }
};

TEST_F(Kasa3Test, APupilWhoCountsTheWaterPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 5);
    answered.clear();
    passRun("KASA3", exercise, readerOf(exercise));
    const int steps = std::max(1, units::water::stepCount(units::kasa3::kDesign, exercise));
    const int asked = steps == 3 ? 2 : steps;  // the third step of a sum shows its result
    EXPECT_EQ(int(answered.size()), units::water::questionCount(units::kasa3::kDesign, exercise) * asked)
        << "exercise " << exercise;
  }
}

TEST_F(Kasa3Test, ThreeMissesGiveTheFirstQuestionUpInEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    answered.clear();
    failRun("KASA3", exerciseOf(caption, 2), readerOf(exerciseOf(caption, 2)));
  }
}

// Pouring 13 decilitres out of a full measure and one of 3 dL: the cups of row 0 fill while the
// first measure empties a decilitre at a time, then the second shows 2, 1 and 0 dL as the cups of
// row 1 fill; a click each, the click closed after.
TEST_F(Kasa3Test, PouringOutThirteenDecilitresFrameByFrame) {
  screen().cls();
  const units::water::Measures measures(units::water::kCupsWithBlocks);
  measures.wholeLitres(1, units::water::kMeasureY);
  measures.partialMeasure(1, 3, units::water::kMeasureY);
  measures.emptyCupGrid(units::water::kCupGridTop, false);
  const std::map<int, Frame> frames = framesOfClicks([&] { measures.pourOut(13, false); });
  EXPECT_EQ(clicksOf(0, 20), 13);
  EXPECT_EQ(w.pf().mci("open c:\\QX\\box\\pi.wav alias wave0"), 0) << "the click was closed";
  for (int k = 1; k <= 13; ++k) {
    ASSERT_TRUE(frames.count(k)) << "no picture as click " << k << " sounds";
    const Frame& f = frames.at(k);
    EXPECT_EQ(f.measures[0], k < 10 ? 10 - k : 0) << "click " << k;
    EXPECT_EQ(f.measures[1], k <= 10 ? 3 : 13 - k) << "click " << k;
    EXPECT_EQ(f.cups, k) << "click " << k;
    EXPECT_TRUE(f.lastCupFull) << "click " << k;
  }
  EXPECT_TRUE(cupFull(screen(), cupOf(12)));
  EXPECT_FALSE(cupFull(screen(), cupOf(13)));
}

// Pouring 50 decilitres in: five measures fill a decilitre at a time while the rows of cups empty
// from the left, row by row.
TEST_F(Kasa3Test, PouringInFiftyDecilitresFrameByFrame) {
  screen().cls();
  const units::water::Measures measures(units::water::kWideCups);
  measures.fiveEmptyMeasures();
  measures.fullCups(50, false);
  const std::map<int, Frame> frames = framesOfClicks([&] { measures.pourIn(50, false); });
  EXPECT_EQ(clicksOf(0, 20), 50);
  for (int k = 1; k <= 50; ++k) {
    ASSERT_TRUE(frames.count(k)) << "no picture as click " << k << " sounds";
    const Frame& f = frames.at(k);
    int inMeasures = 0;
    for (int m : f.measures) inMeasures += m;
    EXPECT_EQ(inMeasures, k) << "click " << k;
    EXPECT_EQ(f.measures[(k - 1) / 10], (k - 1) % 10 + 1) << "click " << k;
    EXPECT_EQ(f.cups, 50 - k) << "click " << k;
    EXPECT_FALSE(f.lastCupFull) << "click " << k;
  }
  EXPECT_EQ(waterShown(screen()), 50);
}

// --- The sums and differences.

TEST(Kasa3Sums, CarriesBorrowsAndTheAnswersOfBothSteps) {
  using units::water::Sum;
  struct Case {
    Sum sum;
    int decilitres, litres, carry;
  };
  const Case cases[] = {
      {{true, 2, 5, 0, 8}, 3, 3, 1},   // 2 L 5 dL + 8 dL: 3, carry, a + b + 1
      {{true, 3, 0, 2, 4}, 4, 5, 0},   // 3 L + 2 L 4 dL: e, never a carry
      {{true, 2, 6, 1, 0}, 6, 3, 0},   // 2 L 6 dL + 1 L: c
      {{false, 4, 0, 1, 7}, 3, 2, 1},  // 4 L − 1 L 7 dL: 10 − e, 3 − b
      {{false, 4, 0, 2, 1}, 9, 1, 1},  // 4 L − 2 L 1 dL: 10 − e, 3 − b
      {{false, 2, 3, 1, 5}, 8, 0, 1},  // 2 L 3 dL − 1 L 5 dL: 0 litres
      {{false, 3, 7, 1, 2}, 5, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sum.decilitres(), c.decilitres);
    EXPECT_EQ(c.sum.litres(), c.litres);
    EXPECT_EQ(c.sum.carry(), c.carry);
  }
}

TEST(Kasa3Sums, EachLevelLeavesItsPartOut) {
  for (int i = 0; i < 200; ++i) {
    const double r = i / 200.0;
    const auto draw = [r] { return r; };
    for (int level = 1; level <= 4; ++level) {
      const units::water::Sum plus = units::water::sumOf(true, level, i % 9 + 1, draw);
      const units::water::Sum minus = units::water::sumOf(false, level, i % 9 + 1, draw);
      EXPECT_EQ(plus.b == 0, level == 1);
      EXPECT_EQ(plus.c == 0, level == 2);
      EXPECT_EQ(plus.e == 0, level == 3);
      EXPECT_TRUE(plus.a == 2 || plus.a == 3);
      if (level == 2) EXPECT_EQ(minus.a, 4);
      EXPECT_GE(minus.litres(), 0);
      EXPECT_GE(10 * minus.a + minus.c, 10 * minus.b + minus.e) << "never below nothing";
    }
  }
}

// A run of seven sums asks more questions than its orders of four hold: every question's first
// amount is 2 or 3 litres all the same, whatever another unit left in the orders.
TEST_F(Kasa3Test, QuestionsPastTheOrdersSizeTakeTheRunsOwnOrderAgain) {
  for (auto& element : v.ORDER_A) element = 7;
  prepareRun("KASA3", 28);
  std::vector<int> firstAmounts;
  seatReadingPupil(readerOf(28), [&](int, const Answered&) -> std::optional<std::string> {
    if (digitsAt(screen(), 37, 4, 2).empty()) firstAmounts.push_back(numbersIn(screen().rowText(2)).at(0));
    return std::nullopt;
  });
  run();
  ASSERT_EQ(firstAmounts.size(), 7u);
  for (int a : firstAmounts) EXPECT_TRUE(a == 2 || a == 3) << a;
}

TEST(Kasa3Questions, DrawnAmountsAreNeverWholeNorTheOneBefore) {
  int i = 0;
  const auto draw = [&i] { return (i++ % 97) / 97.0; };
  int previous = 0;
  for (int n = 0; n < 300; ++n) {
    const int v = units::water::drawnAmount(38, {previous}, false, draw);
    EXPECT_NE(v % 10, 0);
    EXPECT_NE(v, previous);
    EXPECT_GE(v, 11);
    EXPECT_LE(v, 48);
    previous = v;
  }
}

// A wrong number of millilitres goes with its "m" and litre sign: the next try starts on blank
// cells, with nothing of the last try's sign left beside the field.
TEST_F(Kasa3Test, AWrongTryOfMillilitresTakesItsSignAlong) {
  prepareRun("KASA3", 17);
  std::vector<int> inkBesideTheField;
  seatReadingPupil(readerOf(17), [&](int field, const Answered&) -> std::optional<std::string> {
    inkBesideTheField.push_back(inkIn(24 * 16, 33, 7 * 16, 33, [](int c) { return c != 0; }));
    if (field == 1) return "1";
    return std::nullopt;
  });
  run();
  ASSERT_GE(inkBesideTheField.size(), 2u);
  EXPECT_EQ(inkBesideTheField[1], inkBesideTheField[0]) << "the second try starts as the first";
}

// Given up, the answer stands in the field with its "m" and litre sign in the give-up's colour, as
// "答は" does: nothing beside the field keeps the colour of the last try.
TEST_F(Kasa3Test, AGivenUpAnswerTakesItsSignInTheGiveUpsColour) {
  for (const int exercise : {17, 1}) {  // millilitres; decilitres
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise);
    answered.clear();
    forgetRowZero();
    int otherInk = -1;
    watching = [&](const platform::Canvas& s) {
      if (otherInk >= 0 || s.rowText(0).find("答は") == std::string::npos) return;
      const std::optional<Field> at = answered.empty() ? std::nullopt : std::optional<Field>(answered.back().at);
      if (!at) return;
      otherInk = 0;
      const QImage shown = s.image();
      for (int y = 33 * at->row; y < 33 * (at->row + 1); ++y)
        for (int x = 16 * at->col; x < 16 * (at->col + 7); ++x) {
          const QRgb is = shown.pixel(x, y);
          const platform::Cell& cell = s.cellAt(x / 16, y / 33);
          const bool givenUp = is == s.rgb(units::kit::kGivenUpColor) || (!cell.ch.empty() && cell.color == units::kit::kGivenUpColor);
          otherInk += is != s.rgb(0) && !givenUp ? 1 : 0;
        }
    };
    failRun("KASA3", exercise, readerOf(exercise));
    watching = nullptr;
    EXPECT_EQ(otherInk, 0);
  }
}

// 2 L 5 dL + 8 dL: the decilitre digit 3 under the line and the carry mark over the litres; 2 L
// 5 dL + 3 dL carries nothing.
TEST_F(Kasa3Test, TheCarryMarkStandsOverTheLitresWhereTheDecilitresCarry) {
  for (const int e : {8, 3}) {
    screen().cls();
    const units::water::Sum sum{true, 2, 5, 0, e};
    units::water::showDecilitres(sum, 11);
    EXPECT_EQ(pixel(292, 18) == 7, e == 8) << "5 dL + " << e << " dL";
    EXPECT_EQ(digitsAt(screen(), 37, 4, 2), std::to_string((5 + e) % 10));
  }
}

// The carry or borrow mark belongs to its question's second step: at the decilitres of every sum no
// mark stands, also after a question that carried (the mark it left told of a carry in every sum
// after it).
TEST_F(Kasa3Test, NoCarryMarkStandsFromAQuestionBefore) {
  const auto markShown = [this] { return inkIn(290, 13, 4, 10, [](int color) { return color != 0; }) > 0; };
  int afterAMark = 0;
  for (int exercise = 25; exercise <= 32; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise * 5);
    bool marked = false;
    const Reader read = readerOf(exercise);
    passRun("KASA3", exercise, [&](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      if (digitsAt(s, 37, 4, 2).empty()) {
        EXPECT_FALSE(markShown()) << "at the decilitres of " << s.textAt(4, 2, 20);
        afterAMark += marked ? 1 : 0;
        marked = false;
      } else {
        marked = markShown();
      }
      return read(s, f);
    });
  }
  EXPECT_GT(afterAMark, 3) << "questions after one that carried";
}

// The written form's column heads, ℓ over the litres and dℓ over the decilitres (colour 11), stand
// at both answers of a sum and of a difference: out of the message row, whose clearing before a
// chime or a hint took them for the litres.
TEST_F(Kasa3Test, TheColumnHeadsStandThroughTheSum) {
  for (const int exercise : {25, 29}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(exercise * 5);
    std::vector<int> heads;
    const Reader read = readerOf(exercise);
    passRun("KASA3", exercise, [&](const platform::Canvas& s, Field f) -> std::optional<Typed> {
      heads.push_back(inkIn(480, 0, 160, 165, [](int color) { return color == 11; }));
      return read(s, f);
    });
    ASSERT_GE(heads.size(), 2u);
    EXPECT_GT(heads[0], 0);
    for (const int ink : heads) EXPECT_EQ(ink, heads[0]);
  }
}

// A try that is no number is told "もういちど" with the buzzer at every field: "*" in the one cell
// of a sum's decilitres (which does not keep it; after a "2" it would find the cell full and wipe
// it, and Enter would wait on), "2*" at its litres ("2x"), "*" where cups are counted.
TEST_F(Kasa3Test, ATryThatIsNoNumberIsToldAgain) {
  struct Case {
    int exercise;
    int field;
    const char* typed;
  };
  for (const Case c : {Case{25, 1, "*"}, Case{25, 2, "2*"}, Case{29, 1, "*"}, Case{1, 1, "*"}}) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise) + ", " + c.typed + " at field " + std::to_string(c.field));
    seed(c.exercise);
    answered.clear();
    prepareRun("KASA3", c.exercise);
    const int buzzers = soundsOf(kBuzzerMs);
    std::string hint;
    seatReadingPupil(readerOf(c.exercise), [&](int field, const Answered&) -> std::optional<std::string> {
      if (field == c.field) return std::string(c.typed);
      if (field == c.field + 1) hint = rt::trim(text(30, 0, 10));
      return std::nullopt;
    });
    run();
    standUp();
    EXPECT_EQ(hint, "もういちど");
    EXPECT_EQ(soundsOf(kBuzzerMs) - buzzers, 1);
    EXPECT_EQ(v.RESULT, "合");
  }
}

// Each question sets the hint mode 0: a give-up shows "答は" and the right value of the step asked in
// every caption, whatever the unit before left.
TEST_F(Kasa3Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("KASA3", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
