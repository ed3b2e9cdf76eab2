// KASA2, the second water-volume drill: no row of the unit table names it, so its tests call its
// two entries as a caller of its own would; a pupil who counts the water passes, three misses
// fail, Esc breaks off, and nothing is booked.
#include <filesystem>
#include <optional>
#include <string>

#include "support/answer_pupil.h"
#include "units/measurement/Kasa2.h"
#include "units/registry.h"
#include "water_pupil.h"

namespace sora::test {
namespace {

Asks asksOf(int caption, int /*level*/) {
  switch (caption) {
    case 1: return Asks::Cups;
    case 2: return Asks::IntoDecilitres;
    case 3: return Asks::IntoLitres;
    case 4: return Asks::IntoDecilitres;
    case 5: return Asks::IntoMixed;
    case 6: return Asks::WhichIsMore;
    case 7: return Asks::Sum;
    default: return Asks::Difference;
  }
}

Reader readerOf(int exercise) { return waterReader(exercise, asksOf); }

class Kasa2Test : public MeasurementTest {
protected:
  // Exercise n run through the unit's own entries, the shell's presets before it.
  void runKasa2(int exercise, Twist twist = {}) {
    units::KASA2T();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = 3000;
    v.NEXT_ACTION.clear();
    shell::startRun();
    answered.clear();
    seatReadingPupil(readerOf(exercise), std::move(twist));
    units::KASA2M();
    standUp();
  }
  bool nothingBooked() const { return !std::filesystem::exists(w.driveC() / "QX" / "RFn" / "KASA2.RF"); }
};

TEST_F(Kasa2Test, TheTitleEntryNamesTheUnit) {
  units::KASA2T();
  EXPECT_EQ(v.UNIT_CODE, "KASA2");
  EXPECT_EQ(v.CAPTION[2], "[2] ○ l →  ○dl ------");
}

TEST_F(Kasa2Test, APupilWhoCountsTheWaterPassesEveryExercise) {
  for (int exercise = 1; exercise <= 32; ++exercise) {
    seed(exercise * 3);
    runKasa2(exercise);
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    const int steps = units::water::stepCount(units::kasa2::kDesign, exercise);
    EXPECT_EQ(int(answered.size()), units::water::questionCount(units::kasa2::kDesign, exercise) * std::min(steps, 2))
        << "exercise " << exercise;
  }
  EXPECT_TRUE(nothingBooked());
}

TEST_F(Kasa2Test, ThreeMissesGiveTheFirstQuestionUpInEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    forgetRowZero();
    runKasa2(exerciseOf(caption, 3), [](int, const Answered& a) { return wrongAnswer(a.right); });
    ASSERT_EQ(answered.size(), 3u) << "caption " << caption;
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_TRUE(answerShown(answered.back().right)) << screen().rowText(0);
  }
  EXPECT_TRUE(nothingBooked());
}

// Its cups are 48 pixels wide: pouring 48 decilitres out of four full measures and one of 8 dL
// fills five rows of cups, the last holding eight.
TEST_F(Kasa2Test, PouringOutFortyEightDecilitresFillsFiveRows) {
  screen().cls();
  const units::water::Measures measures(units::water::kWideCups);
  measures.wholeLitres(4, units::water::kMeasureY);
  measures.partialMeasure(4, 8, units::water::kMeasureY);
  measures.emptyCupGrid(units::water::kCupGridTop, false);
  measures.pourOut(48, false);
  EXPECT_EQ(waterShown(screen()), 48);
  EXPECT_TRUE(cupFull(screen(), units::water::cupOf(47)));
  EXPECT_FALSE(cupFull(screen(), units::water::cupOf(48)));
  const QPoint cup = units::water::cupOf(0);
  EXPECT_EQ(screen().point(cup.x() + 47, cup.y() + 20), kWater) << "48 pixels of water";
  EXPECT_EQ(screen().point(cup.x() + 48, cup.y() + 20), 15) << "its right side";
}

// As KASA3: each question sets the hint mode 0, and a give-up shows "答は" and the right value of the
// step asked in every caption, whatever the unit before left.
TEST_F(Kasa2Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    units::KASA2T();
    v.EXERCISE_NO = static_cast<int16_t>(exercise);
    v.TIME_LIMIT = 3000;
    v.NEXT_ACTION.clear();
    shell::startRun();
    units::KASA2M();
  });
}

}  // namespace
}  // namespace sora::test
