// SU4 (large numbers, grade 4): a pupil who reads every question off the screen, the checks by
// value and by text, the exact hint on sixteen places, caption 7's one allowed miss, the ladder of
// cubes that stays, and the booking of what a run leaves.
#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/kit/erase.h"
#include "units/numbers/large_number_readers.h"

namespace sora::test {
namespace {

using units::numbers::kSu4Design;

class Su4Test : public LargeNumbersUnit {
protected:
  Su4Test() : LargeNumbersUnit("SU4", kSu4Design) {}
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Su4Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("SU4", exercise);
    run();
  });
}

TEST_F(Su4Test, APupilWhoReadsTheScreenPassesEveryExercise) { passEveryExercise(7); }

TEST_F(Su4Test, APassIsBookedWithItsRecord) {
  seed(2);
  answerEvery(14);
  expectPassBooked("SU4", 14);
}

// Three wrong tries give the question up with "答は" and its answer text; the run ends there.
TEST_F(Su4Test, ThreeWrongTriesShowTheAnswerAndBookAFailedRun) {
  for (int exercise : {3, 16, 32}) failAtTheFirstQuestion(exercise);
}

TEST_F(Su4Test, TheHintOfAMissIsGoneWhenTheRightAnswerChimes) { expectTheHintGoneAtEveryChime(); }

TEST_F(Su4Test, CaptionSevenGivenUpShowsTheRightSignOrNoneBetweenTheAmounts) {
  expectTheRightSignOrNoneAtTheGiveUp();
}

// Captions 1, 2, 5 and 6 judge the value: a leading zero or a point is right (07, 7. for 7; 02300
// for 2300); the others judge the digits as they stand, so a leading zero is wrong, told
// "もういちど" since the values are equal (mended: it was told "小さい").
TEST_F(Su4Test, ValueCaptionsTakeALeadingZeroOrAPointTextCaptionsDoNot) {
  struct Case {
    int exercise;
    const char* prefix;
    const char* suffix;
    bool right;
  };
  const Case cases[] = {{1, "0", "", true},  {2, "", ".", true},  {6, "0", "", true},
                        {17, "0", "", true}, {9, "0", "", false}, {13, "0", "", false},
                        {29, "0", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(6);
    forgetRowZero();
    answerEvery(c.exercise, [&](const std::string& right) { return c.prefix + right + c.suffix; },
                20 + c.exercise);
    EXPECT_EQ(v.RESULT, c.right ? "合" : "不");
    EXPECT_EQ(sawInRowZero("もういちど"), !c.right);
    EXPECT_FALSE(sawInRowZero("小さい"));
    EXPECT_FALSE(sawInRowZero("大きい"));
  }
}

// Caption 2 takes a group whose first place is 0 with or without that 0 (154 and 0154).
TEST_F(Su4Test, CaptionTwoTakesAGroupWithOrWithoutItsLeadingZero) {
  int leadingZeros = 0;
  for (bool typedWithZero : {false, true}) {
    for (int s = 1; s <= 12; ++s) {
      seed(s);
      prepareRun("SU4", 8);
      const LargeReader reader(kSu4Design, 8);
      answerBy([&](Field f) {
        const std::string right = reader.answer(screen(), f);
        const std::string group = digitsAt(screen(), 1, 4, 32).substr(size_t(2 * (f.row - 7)), 4);
        if (group[0] != '0') return right;
        if (!typedWithZero) ++leadingZeros;
        return typedWithZero ? group : right;
      });
      run();
      standUp();
      EXPECT_EQ(v.RESULT, "合") << "seed " << s;
    }
  }
  EXPECT_GT(leadingZeros, 0);
}

// The hint compares sixteen places exactly: one more in the ones place is larger.
TEST_F(Su4Test, TheHintOnSixteenPlacesComparesEveryPlace) {
  int sixteen = 0;
  for (int s = 1; s <= 10 && sixteen == 0; ++s) {
    seed(s);
    forgetRowZero();
    prepareRun("SU4", 12);
    const LargeReader reader(kSu4Design, 12);
    answerBy([&](Field f) {
      const std::string right = reader.answer(screen(), f);
      if (right.size() < 16 || sixteen > 0) return right;
      ++sixteen;
      return wrongAnswer(right);
    });
    run();
    standUp();
    if (sixteen > 0) {
      EXPECT_TRUE(sawInRowZero("大きい"));
      EXPECT_EQ(v.RESULT, "合");
    }
  }
  EXPECT_EQ(sixteen, 1);
}

// Caption 7: the sign typed stands between the amounts; a wrong one gets "もういちど", and the
// second gives the question up; a 4 draws no sign, and given up the right sign stands there.
TEST_F(Su4Test, CaptionSevenAllowsOneMiss) {
  seed(8);
  forgetRowZero();
  prepareRun("SU4", 25);
  const LargeReader reader(kSu4Design, 25);
  int tries = 0;
  std::string right;
  answerBy([&](Field f) {
    ++tries;
    if (tries == 1) {
      right = reader.answer(screen(), f);
      return right == "1" ? std::string("2") : std::string("1");
    }
    EXPECT_EQ(text(16, 2, 2), right == "1" ? "＞" : "＜");
    EXPECT_EQ(text(30, 0, 10), "もういちど");
    return std::string("4");
  });
  run();
  standUp();
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(text(16, 2, 2), right == "1" ? "＜" : right == "2" ? "＞" : "＝") << "given up, the right sign";
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("答は" + right));
}

// The ladder of cubes from one to a trillion is drawn at question 1 and stays: the later questions
// clear only the screen above it.
TEST_F(Su4Test, TheCubeLadderStaysForTheWholeRun) {
  seed(9);
  prepareRun("SU4", 2);
  const LargeReader reader(kSu4Design, 2);
  int fields = 0;
  answerBy([&](Field f) {
    ++fields;
    EXPECT_EQ(pixel(475, 385), 2) << "the trillion cube's front face at question " << fields;
    EXPECT_EQ(text(30, 11, 2), "兆");
    return reader.answer(screen(), f);
  });
  run();
  standUp();
  EXPECT_EQ(fields, 6);
  EXPECT_EQ(v.RESULT, "合");
}

// Caption 2 clears only the upper left of the screen: the number of the question before, which
// reaches past it, is erased before the next is written.
TEST_F(Su4Test, CaptionTwoErasesTheNumberOfTheQuestionBefore) {
  seed(10);
  prepareRun("SU4", 6);
  const LargeReader reader(kSu4Design, 6);
  int fields = 0;
  answerBy([&](Field f) {
    if (++fields == 1) units::kit::printAt(26, 4, 7, "■");
    if (fields == 4) EXPECT_EQ(colorsIn(screen(), 26, 4, 2).size(), 1u);
    return reader.answer(screen(), f);
  });
  run();
  standUp();
  EXPECT_EQ(fields, 6);
}

// A question answered right is followed by 0.3 second that no key shortens; in SU3 the next
// question follows the chime at once.
TEST_F(Su4Test, APauseFollowsARightAnswerOnlyInSu4) {
  const auto secondsBetweenQuestions = [this](const std::string& code,
                                              const units::numbers::LargeDesign& d) {
    seed(11);
    prepareRun(code, 17);
    const LargeReader reader(d, 17);
    std::vector<double> at;
    answerBy([&](Field f) {
      at.push_back(w.pf().timer());
      return reader.answer(screen(), f);
    });
    run();
    standUp();
    return at.at(1) - at.at(0);
  };
  const double su4 = secondsBetweenQuestions("SU4", kSu4Design);
  const double su3 = secondsBetweenQuestions("SU3", units::numbers::kSu3Design);
  EXPECT_NEAR(su4 - su3, 0.3, 0.02);
}

}  // namespace
}  // namespace sora::test
