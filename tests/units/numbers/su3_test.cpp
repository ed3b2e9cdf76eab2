// SU3 (large numbers, grade 3): a pupil who reads every question off the screen, answers judged as
// the digits stand ("01" is not 1), caption 7's "ちがいます" and its one allowed miss, and the
// booking of what a run leaves.
#include <string>

#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/numbers/large_number_readers.h"

namespace sora::test {
namespace {

using units::numbers::kSu3Design;

class Su3Test : public LargeNumbersUnit {
protected:
  Su3Test() : LargeNumbersUnit("SU3", kSu3Design) {}
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Su3Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("SU3", exercise);
    run();
  });
}

TEST_F(Su3Test, APupilWhoReadsTheScreenPassesEveryExercise) { passEveryExercise(11); }

TEST_F(Su3Test, APassIsBookedWithItsRecord) {
  seed(2);
  answerEvery(30);
  expectPassBooked("SU3", 30);
}

TEST_F(Su3Test, ThreeWrongTriesShowTheAnswerAndBookAFailedRun) {
  for (int exercise : {1, 11, 19}) failAtTheFirstQuestion(exercise);
}

TEST_F(Su3Test, TheHintOfAMissIsGoneWhenTheRightAnswerChimes) { expectTheHintGoneAtEveryChime(); }

TEST_F(Su3Test, CaptionSevenGivenUpShowsTheRightSignOrNoneBetweenTheAmounts) {
  expectTheRightSignOrNoneAtTheGiveUp();
}

// Every caption judges the digits as they stand: the right number with a leading zero is wrong. Its
// value is the same (01 for 1, 02300 for 2300), so it is told "もういちど", neither larger nor
// smaller (mended: it was told "小さい").
TEST_F(Su3Test, ALeadingZeroIsWrongInEveryCaption) {
  for (int exercise : {1, 5, 9, 13, 17, 21, 31}) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(6);
    forgetRowZero();
    EXPECT_EQ(answerEvery(exercise, [](const std::string& right) { return "0" + right; }, 30),
              3);
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_TRUE(sawInRowZero("もういちど"));
    EXPECT_FALSE(sawInRowZero("小さい"));
    EXPECT_FALSE(sawInRowZero("大きい"));
  }
}

// Caption 2's ones group is asked without its leading zeros: for the digits 0, 5, 6, 7 only 567.
TEST_F(Su3Test, CaptionTwoWantsTheOnesGroupWithoutLeadingZeros) {
  int leadingZeros = 0;
  for (int s = 1; s <= 30 && leadingZeros == 0; ++s) {
    seed(s);
    forgetRowZero();
    prepareRun("SU3", 8);
    const LargeReader reader(kSu3Design, 8);
    bool typedZero = false;
    answerBy([&](Field f) {
      const std::string right = reader.answer(screen(), f);
      const std::string group = digitsAt(screen(), 1, 4, 16).substr(4, 4);
      if (f.row != 9 || group[0] != '0' || typedZero) return right;
      typedZero = true;
      ++leadingZeros;
      EXPECT_EQ(right, withoutLeadingZeros(group));
      return group;
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(sawInRowZero("もういちど"), typedZero);
    EXPECT_FALSE(sawInRowZero("小さい"));
  }
  EXPECT_EQ(leadingZeros, 1);
}

// Caption 7: a wrong sign gets "ちがいます"; the second gives the question up.
TEST_F(Su3Test, CaptionSevenAllowsOneMissAndSaysChigaimasu) {
  seed(8);
  forgetRowZero();
  prepareRun("SU3", 26);
  const LargeReader reader(kSu3Design, 26);
  int tries = 0;
  std::string right;
  answerBy([&](Field f) {
    if (++tries == 1) right = reader.answer(screen(), f);
    if (tries == 2) EXPECT_EQ(text(30, 0, 10), "ちがいます");
    return right == "3" ? std::string("1") : std::string("3");
  });
  run();
  standUp();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("答は" + right));
}

// After a unit that left HINT_MODE 1, a question given up shows " まちがい " instead of the answer.
TEST_F(Su3Test, TheHintModeTheLastUnitLeftDecidesTheGiveUpText) {
  seed(9);
  forgetRowZero();
  v.HINT_MODE = 1;
  answerEvery(13, wrongAnswer);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_FALSE(sawInRowZero("答は"));
  EXPECT_TRUE(sawInRowZero("まちがい"));
  EXPECT_EQ(v.HINT_MODE, 1);
}

}  // namespace
}  // namespace sora::test
