// How every kind of answer says what a pupil types for its right answer and for wrong ones: the
// answer's own texts, the text its give-up shows, its right number, the values a key input reaches,
// the numbers a rule takes, and several entries typed one after the other.
#include <algorithm>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "shared/vars.h"
#include "units/kit/answer_loop.h"
#include "units/kit/decimal_answer.h"
#include "units/kit/slider.h"

namespace sora::test {
namespace {

using units::kit::Answer;
using Texts = std::vector<std::string>;

TEST(TypedTries, TheRightTryIsWhatTheAnswerSaysElseItsNumber) {
  struct Case {
    const char* name;
    Answer answer;
    std::string right;
  };
  Answer number = units::kit::answerOf(12);
  number.read = units::kit::numberField(10, 3, 4);
  Answer expression = number;
  expression.play.typedRight = "2x6";
  Answer judged = number;
  judged.shown = " x2 ";
  judged.judging.judge = [](const std::string& t) { return t == "x2" ? units::kit::Verdict::Right : units::kit::Verdict::Wrong; };
  Answer tooWide = judged;
  tooWide.shown = "12345";  // more than the field takes: its number stands
  const Case cases[] = {
      {"a number", number, "12"},
      {"a text of its own", expression, "2x6"},
      {"a judged answer: what its give-up shows", judged, "x2"},
      {"a give-up text the field cannot take", tooWide, "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(units::kit::rightTry(c.answer), c.right) << c.name;
}

TEST(TypedTries, WrongTriesAreNamedOrTheNumbersBesideTheRightOne) {
  Answer number = units::kit::answerOf(3);
  number.read = units::kit::numberField(10, 3, 4);
  const Texts beside = units::kit::wrongTries(number);
  ASSERT_GE(beside.size(), 4u);
  // One unit of the last place either side first, then further above.
  EXPECT_EQ(Texts(beside.begin(), beside.begin() + 4), (Texts{"4", "2", "5", "6"}));
  EXPECT_EQ(std::count(beside.begin(), beside.end(), "3"), 0);

  // Of a decimal, in its own last place: the nearest misses an exact rule refuses.
  Answer tenths = units::kit::answerOf(2.2);
  tenths.read = units::kit::numberField(10, 3, 4);
  const Texts nearTenths = units::kit::wrongTries(tenths);
  ASSERT_GE(nearTenths.size(), 2u);
  EXPECT_EQ(Texts(nearTenths.begin(), nearTenths.begin() + 2), (Texts{"2.3", "2.1"}));

  // Judged within a tolerance of places: the values just outside it, as finely as typed, first.
  Answer within = units::kit::answerOf(2.2);
  within.read = units::kit::numberField(10, 3, 6);
  units::kit::judgeWithin(within, units::kit::kTenths, rt::ExactDecimal(22, 1));
  const Texts outside = units::kit::wrongTries(within);
  ASSERT_FALSE(outside.empty());
  EXPECT_EQ(Texts(outside.begin(), outside.begin() + std::min(outside.size(), within.play.nearMisses.size())), within.play.nearMisses);
  for (const std::string& miss : within.play.nearMisses) {
    shared::vars().ANSWER = miss;
    EXPECT_EQ(within.judging.judge(miss), units::kit::Verdict::Wrong) << miss;
  }

  Answer named = number;
  named.play.typedWrong = {"-4", "x3"};
  EXPECT_EQ(units::kit::wrongTries(named), (Texts{"-4", "x3"}));
}

// A key input hands in only the values its keys reach (here 0 to 5): it names them, nearest
// first, and its keys reach each; the wrong tries end with those beside no right number.
TEST(TypedTries, AKeyInputNamesTheOtherValuesItReaches) {
  int position = 2;
  const units::kit::Slider slider = {kUp[0], kDown[0], 5, true};
  Answer a = units::kit::answerOf(3);
  a.read = units::kit::sliderInput(slider, position, [](int, int) {});
  const Texts reached = a.read.others("3");
  EXPECT_EQ(reached, (Texts{"2", "4", "1", "5", "0"}));
  for (const std::string& value : reached) EXPECT_FALSE(a.read.keys(value).empty()) << value;
  EXPECT_TRUE(a.read.keys("6").empty());
  const Texts wrong = units::kit::wrongTries(a);
  EXPECT_EQ(Texts(wrong.begin(), wrong.begin() + 3), (Texts{"4", "2", "5"}));
  EXPECT_EQ(wrong.back(), "0");
  EXPECT_EQ(std::count(wrong.begin(), wrong.end(), "3"), 0);
}

// Any number a rule takes is right (a multiple not given yet); the wrong tries are the nearest it
// refuses, never one it asks again (a multiple given before).
TEST(TypedTries, ARuleNamesItsLeastNumberAndTheNearestItRefuses) {
  const auto evenNotGiven = [](int n) { return n % 2 == 0 && n != 2; };
  const auto odd = [](int n) { return n % 2 != 0; };
  Answer a = units::kit::answerOf(0);
  units::kit::nameTriesByRule(a, evenNotGiven, 1, 40, odd);
  EXPECT_EQ(a.play.typedRight, "4");
  EXPECT_EQ(a.play.typedWrong, (Texts{"5", "3", "7", "1"}));

  // Where the rule alone refuses, every number it does not take is wrong (2 with them).
  Answer byTheRule = units::kit::answerOf(0);
  units::kit::nameTriesByRule(byTheRule, evenNotGiven, 1, 40);
  EXPECT_EQ(byTheRule.play.typedWrong, (Texts{"5", "3", "2", "7"}));

  Answer none = units::kit::answerOf(0);
  units::kit::nameTriesByRule(none, evenNotGiven, 41, 41);
  EXPECT_TRUE(none.play.typedRight.empty());
}

TEST(TypedTries, SeveralEntriesAreTypedOneAfterTheOther) {
  const units::kit::Keys entries = units::kit::entriesKeys(units::kit::lineKeys(2));
  EXPECT_EQ(entries("3 5 12"), "3\r5\r12\r");
  EXPECT_EQ(entries("3 123"), "");  // one entry wider than its field
}

}  // namespace
}  // namespace sora::test
