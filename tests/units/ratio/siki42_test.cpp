// SIKI42 (expressions and the order of operations): the expressions and rows apart from the screen
// over every order, and pupils who work out the first part of the expression they see, fill the
// hidden numbers of the rows, type wrong parts, break off or run out of time.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/ratio/Siki42.h"

namespace sora::test {
namespace {

namespace s = units::siki42;

// --- Expressions and rows.

TEST(Siki42Questions, QuestionCountsByExercise) {
  const int expected[8][4] = {{2, 4, 6, 8}, {3, 4, 6, 8}, {4, 5, 6, 8}, {4, 5, 6, 8},
                              {3, 3, 4, 4}, {5, 5, 6, 6}, {3, 5, 4, 6}, {4, 6, 5, 7}};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(s::questionCount(n), expected[(n - 1) / 4][(n - 1) % 4]) << n;
}

// oA = 7, P = 6, oB = 3, oC = 2: (60+20)×(42-7).
TEST(Siki42Questions, TheWorkedExampleOfThreeOperations) {
  const s::OrderQuestion q = s::orderQuestion(6, {7, 3, 2, 6});
  EXPECT_EQ(q.expression, "(60+20)×(42-7)");
  ASSERT_EQ(q.parts.size(), 2u);
  EXPECT_TRUE(q.parts[0].accepts("60+20"));
  EXPECT_TRUE(q.parts[0].accepts("20+60"));
  EXPECT_TRUE(q.parts[1].accepts("42-7"));
  EXPECT_FALSE(q.parts[1].accepts("7-42"));
  EXPECT_FALSE(q.parts[1].accepts("60+20"));  // what was right before
  EXPECT_EQ(q.workedLines, (std::vector<std::string>{"80×(42-7)", "80×35"}));
}

void expectWholeAndShort(const s::Part& p, int caption, const s::Draw& d) {
  const std::string where = "caption " + std::to_string(caption) + " oA " + std::to_string(d.oA) + " oB " +
                            std::to_string(d.oB) + " oC " + std::to_string(d.oC) + " P " + std::to_string(d.P);
  EXPECT_GE(p.value, 0) << where << " " << p.right;
  EXPECT_EQ(p.value, double(long(p.value))) << where << " " << p.right;
  EXPECT_LE(rt::chars(p.right).size(), 8u) << where << " " << p.right;
  EXPECT_EQ(rt::chars(p.swapped).size(), p.swapped.empty() ? 0u : rt::chars(p.right).size());
}

// Over all 6,561 draws of every caption, each part asked is whole, not negative and fits the field;
// caption 2 takes records 1 to 6, caption 3 records 6 to 9.
TEST(Siki42Questions, EveryDrawAsksWholePartsThatFitTheField) {
  for (int caption = 1; caption <= 6; ++caption) {
    std::vector<bool> used(10, false);
    for (int oA = 1; oA <= 9; ++oA)
      for (int oB = 1; oB <= 9; ++oB)
        for (int oC = 1; oC <= 9; ++oC)
          for (int P = 1; P <= 9; ++P) {
            const s::Draw d{oA, oB, oC, P};
            const s::OrderQuestion q = s::orderQuestion(caption, d);
            used[size_t(q.record)] = true;
            ASSERT_EQ(q.parts.size(), caption >= 5 ? 2u : 1u);
            ASSERT_EQ(q.workedLines.size(), q.parts.size());
            for (const s::Part& p : q.parts) expectWholeAndShort(p, caption, d);
          }
    const std::vector<bool> expected = caption == 2   ? std::vector<bool>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0}
                                       : caption == 3 ? std::vector<bool>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}
                                                      : std::vector<bool>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(used, expected) << "caption " << caption;
  }
}

// Record 1 of caption 1 (a-b-c), records 6 (a÷b+c) and 3 (a+b×c) of caption 4: "-" and "÷" only
// in their own order, "+" and "×" either way.
TEST(Siki42Questions, OnlyPlusAndTimesTurnRound) {
  const s::OrderQuestion tens = s::orderQuestion(1, {1, 2, 3, 4});  // c = 50, b = 80, a = 180
  EXPECT_EQ(tens.expression, "180-80-50");
  EXPECT_TRUE(tens.parts[0].accepts("180-80"));
  EXPECT_FALSE(tens.parts[0].accepts("80-180"));
  EXPECT_FALSE(tens.parts[0].accepts("80-50"));
  EXPECT_EQ(tens.workedLines[0], "100-50");
  // c = 7, b = 21, a = 63, doubled to 126 (126 ÷ 21 < 7), then 126 + 21 × 7 (126 < 147).
  const s::OrderQuestion quotient = s::orderQuestion(4, {6, 2, 3, 1});
  EXPECT_EQ(quotient.expression, "273÷21+7");
  EXPECT_TRUE(quotient.parts[0].accepts("273÷21"));
  EXPECT_FALSE(quotient.parts[0].accepts("21÷273"));
  EXPECT_EQ(quotient.workedLines[0], "13+7");
  // c = 4, b = 8, a = 16, doubled to 32 (16 ÷ 8 < 4), which is not below 8 × 4.
  const s::OrderQuestion product = s::orderQuestion(4, {3, 1, 2, 1});
  EXPECT_EQ(product.expression, "32+8×4");
  EXPECT_TRUE(product.parts[0].accepts("8×4"));
  EXPECT_TRUE(product.parts[0].accepts("4×8"));
  EXPECT_EQ(product.workedLines[0], "32+32");
  // What the field cannot make never matches: a full stop, a comma, brackets.
  for (const char* typed : {"8×4.", "8,4", "(8×4)", "8x4"}) EXPECT_FALSE(product.parts[0].accepts(typed)) << typed;
}

// Record 8 with oB = 1: a equals b, so the first part a-b is 0 and the next line begins with 0.
TEST(Siki42Questions, ADifferenceOfZeroBeginsTheNextLine) {
  const s::OrderQuestion q = s::orderQuestion(5, {8, 1, 2, 3});
  EXPECT_EQ(q.expression, "(20-20)×(24+8)");
  EXPECT_EQ(q.parts[0].value, 0);
  EXPECT_EQ(q.workedLines[0], "0×(24+8)");
  EXPECT_EQ(q.workedLines[1], "0×32");
}

// 230-(110+100) leaves 230-210: 26 cells of expression and 16 of line do not fit in one row.
TEST(Siki42Questions, ALineTooLongForTheRowStartsTheNext) {
  const s::OrderQuestion q = s::orderQuestion(1, {7, 1, 1, 3});
  ASSERT_EQ(q.expression, "230-(110+100)");
  ASSERT_EQ(q.workedLines[0], "230-210");
  EXPECT_EQ(s::workedLineStart(26, 16), (s::LineStart{0, 6}));
  EXPECT_EQ(s::workedLineStart(24, 16), (s::LineStart{24, 5}));
  EXPECT_EQ(s::workedLineStart(18, 17), (s::LineStart{18, 5}));
}

TEST(Siki42Questions, RowsHideOneNumber) {
  // a = oB × oC = 12, s = oA, c = P × s.
  const s::BlankRow plus = s::relationRow(1, {4, 3, 4, 5});  // s = 4, c = 20: 12 + 20 = 32 …… 32 - 20 = 12
  EXPECT_EQ(plus.values, (std::vector<double>{12, 20, 32, 32, 20, 12}));
  EXPECT_EQ(plus.fieldColumn, 24);
  EXPECT_EQ(plus.right, 32);
  EXPECT_EQ(plus.width, 3);
  // Level 3: an odd oA hides the multiplier s itself, an even one the product a × s.
  const s::BlankRow odd = s::relationRow(3, {7, 3, 4, 1}), even = s::relationRow(3, {8, 3, 4, 1});
  EXPECT_EQ(odd.fieldColumn, 30);
  EXPECT_EQ(odd.right, 7);
  EXPECT_EQ(even.fieldColumn, 24);
  EXPECT_EQ(even.right, 96);
  EXPECT_EQ(s::relationRow(4, {5, 9, 9, 1}).right, 5);
  EXPECT_EQ(s::relationRow(2, {2, 9, 9, 1}).right, 81);
  // Caption 8: k = oA MOD 6 hides the digit in column 6 + 5k, a for k = 0 or 3, b for 1 or 4, c for
  // 2 or 5.
  for (int oA = 1; oA <= 9; ++oA) {
    const s::BlankRow row = s::groupingRow(3, {oA, 2, 5, 7});
    const int k = oA % 6;
    EXPECT_EQ(row.fieldColumn, 6 + 5 * k);
    const int hidden[] = {2, 5, 7};
    EXPECT_EQ(row.right, hidden[k % 3]) << oA;
    EXPECT_EQ(row.width, 1);
  }
}

// --- Runs.

// The part of an expression a pupil computes first: inside the first innermost brackets, the first
// "×" or "÷" from the left, else the first "+" or "-".
std::string firstOperation(const std::string& expression) {
  const std::vector<std::string> c = rt::chars(rt::trim(rt::toHalfWidth(expression)));
  size_t from = 0, to = c.size();
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i] == "(") from = i + 1;
    if (c[i] == ")") {
      to = i;
      break;
    }
  }
  if (to == c.size()) from = 0;
  const auto isSign = [](const std::string& x) { return x == "+" || x == "-" || x == "×" || x == "÷"; };
  size_t at = to;
  for (size_t i = from; i < to && at == to; ++i)
    if (c[i] == "×" || c[i] == "÷") at = i;
  for (size_t i = from; i < to && at == to; ++i)
    if (c[i] == "+" || c[i] == "-") at = i;
  size_t l = at, r = at + 1;
  while (l > from && !isSign(c[l - 1]) && c[l - 1] != "(") --l;
  while (r < to && !isSign(c[r]) && c[r] != ")") ++r;
  std::string part;
  for (size_t i = l; i < r; ++i) part += c[i];
  return part;
}

TEST(Siki42Questions, ThePupilsRuleOfTheFirstOperation) {
  EXPECT_EQ(firstOperation("（６０＋２０）×（４２－７）"), "60+20");
  EXPECT_EQ(firstOperation("８０×（４２－７）"), "42-7");
  EXPECT_EQ(firstOperation("１２０＋２４÷４"), "24÷4");
  EXPECT_EQ(firstOperation("２００－８０＋７０"), "200-80");
}

// The keys of a typed part: "*" for "×" and "/" for "÷".
std::string keysOf(const std::string& part) {
  std::string keys;
  for (const std::string& ch : rt::chars(part)) keys += ch == "×" ? "*" : ch == "÷" ? "/" : ch;
  return keys;
}

// The part the keys type: "×" for "*" and "÷" for "/".
std::string partOfKeys(const std::string& keys) {
  std::string part;
  for (char c : keys) part += c == '*' ? std::string("×") : c == '/' ? std::string("÷") : std::string(1, c);
  return part;
}

// What a pupil types at a field of SIKI42. Captions 1 to 4 show the expression in row 5, 5 and 6 in
// row 4 and, once the first part is worked out, the line that is left in row 6. In the rows of
// caption 7 the hidden number is the first equation's result (the field ends in column 24) or its
// second number (30); in caption 8 the digit across the "=" from the hidden one.
std::optional<Typed> siki42Answer(const platform::Canvas& s, Field f) {
  if (f == Field{22, 2}) {
    if (!rt::trim(s.textAt(0, 5, 40)).empty()) return keysOf(firstOperation(s.textAt(0, 5, 40)));
    const std::string worked = s.textAt(6, 6, 34);
    return keysOf(firstOperation(rt::trim(worked).empty() ? s.textAt(6, 4, 34) : worked));
  }
  const std::vector<int> n = numbersIn(s.textAt(0, f.row, 40));
  if (f.col == 24) return std::to_string(n.at(2));
  if (f.col == 30) return std::to_string(n.at(1));
  const int k = (f.col - 6) / 5;
  return std::to_string(numberAt(s, 6 + 5 * ((k + 3) % 6), f.row, 1));
}

class Siki42 : public RatioUnit {
protected:
  // The seed whose two draws at the start of the run give orders that `fit` (P from the first draw,
  // the orders from the second).
  double seedWhereDraws(const std::function<bool(const std::array<int, 10>& P, const shared::SharedVars&)>& fit) {
    for (int seed = 1; seed < 2'000'000; ++seed) {
      w.pf().rng().reseed(seed);
      w.pf().randomizeFromClock();
      shared::fillOrders(9, rt::drawText(w.pf().rnd()));
      std::array<int, 10> P{};
      for (size_t i = 1; i <= 9; ++i) P[i] = v.ORDER_A[i];
      w.pf().randomizeFromClock();
      shared::fillOrders(9, rt::drawText(w.pf().rnd()));
      if (fit(P, v)) return seed;
    }
    ADD_FAILURE() << "no seed gives the orders";
    return 0;
  }

  int buzzers() const { return soundsOf(kBuzzerMs); }
};

class Siki42Captions : public Siki42, public ::testing::WithParamInterface<int> {};

TEST_P(Siki42Captions, APupilWhoWorksOutEachPartPassesAndThePassIsBooked) {
  const int caption = GetParam(), exercise = exerciseOf(caption, caption % 4 + 1);
  seed(300 + caption);
  prepareRun("SIKI42", exercise);
  seatReadingPupil(siki42Answer);
  run();
  standUp();
  w.keepScreen("ratio-siki42_caption" + std::to_string(caption));
  const int Q = s::questionCount(exercise);
  EXPECT_EQ(int(answered.size()), caption == 5 || caption == 6 ? 2 * Q : Q);
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(v.HINT_MODE, caption >= 7 ? 0 : 1);
  expectPassBooked("SIKI42", exercise);
}

INSTANTIATE_TEST_SUITE_P(Captions, Siki42Captions, ::testing::Range(1, 9),
                         [](const auto& info) { return "caption" + std::to_string(info.param); });

// Three wrong parts or numbers give the first question up with "答は" and the right text or number.
TEST_F(Siki42, WrongPartsGiveTheQuestionUpWithItsAnswer) {
  bookAfresh = true;
  for (const int exercise : {1, 10, 30}) {
    seed(exercise);
    failRun("SIKI42", exercise, siki42Answer);
    EXPECT_EQ(v.HINT_MODE, 0);
    forgetRowZero();
    answered.clear();
  }
}

// Record 7, (a+b)×(c-d), on the screen: the expression at (6,4), the lines at (4,6) and (4,8), as
// in the worked example (60+20)×(42-7). The "-" part turned round is wrong.
TEST_F(Siki42, ThreeOperationsShowTheirLines) {
  prepareRun("SIKI42", 21);
  std::array<int, 10> drawnP{};
  seed(seedWhereDraws([&drawnP](const std::array<int, 10>& P, const shared::SharedVars& o) {
    drawnP = P;
    return o.ORDER_A[1] == 7;
  }));
  const s::OrderQuestion q = s::orderQuestion(6, {7, v.ORDER_B[1], v.ORDER_C[1], drawnP[1]});
  const s::Part first = q.parts[0], second = q.parts[1];
  const size_t minus = second.right.find('-');
  const std::string turned = second.right.substr(minus + 1) + "-" + second.right.substr(0, minus);
  pupilTrying(siki42Answer, {keysOf(first.swapped), turned, "", kEscKey});
  bool looked = false;
  watching = [&](const platform::Canvas& sc) {
    if (looked || answered.size() != 3 || sc.textAt(4, 8, 2) != "＝") return;
    looked = true;
    EXPECT_EQ(sc.textAt(4, 2, 18), "つぎの計算の式は? ");
    EXPECT_EQ(rt::trim(sc.textAt(6, 4, 34)), rt::toFullWidth(q.expression));
    EXPECT_EQ(rt::trim(sc.textAt(4, 6, 36)), "＝" + rt::toFullWidth(q.workedLines[0]));
    EXPECT_EQ(rt::trim(sc.textAt(4, 8, 36)), "＝" + rt::toFullWidth(q.workedLines[1]));
    EXPECT_EQ(q.workedLines[0], rt::numStr(float(first.value)) + "×(" + second.right + ")");
    EXPECT_EQ(sc.cellAt(4, 8).color, 3);
    EXPECT_EQ(sc.cellAt(4, 6).color, 7);
    w.keepScreen("ratio-siki42_worked_example");
  };
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(messages[2], "もういちど");
  EXPECT_EQ(buzzers(), 1);
  // Caption 6 types in the colour of the misses (5, then 6).
  EXPECT_EQ(typingColors[0], 5);
  EXPECT_EQ(typingColors[2], 6);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// A wrong part at every step of caption 5: the third miss of the question shows "答は" with the right
// text of the step it falls on and ends the run, HINT_MODE left at 0.
class Siki42GivingUp : public Siki42, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(Siki42GivingUp, ThreeMissesOverBothPartsGiveTheQuestionUp) {
  const std::vector<std::string> tries = GetParam();
  seed(17);
  prepareRun("SIKI42", 17);
  pupilTrying(siki42Answer, tries);
  run();
  standUp();
  EXPECT_EQ(answered.size(), tries.size());
  EXPECT_EQ(buzzers(), 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 0);
  EXPECT_TRUE(answerShown(partOfKeys(answered.back().right))) << answered.back().right;
  EXPECT_EQ(text(30, 0, 10), std::string(10, ' '));  // cleared after the pause
  EXPECT_EQ(headerQuestion(screen()), 1);
  expectFailBooked("SIKI42");
}

INSTANTIATE_TEST_SUITE_P(Steps, Siki42GivingUp,
                         ::testing::Values(std::vector<std::string>{"1+1", "2+2", "3+3"},
                                           std::vector<std::string>{"", "1+1", "2+2", "3+3"}),
                         [](const auto& info) { return info.param.size() == 3 ? "atTheFirstPart" : "atTheSecondPart"; });

// Caption 7, level 2, with c = 9 × 9 hidden (oA = 9 hides the second number): "081" is right, by
// value; a wrong number gets the size hint; the rows stay one under the other.
TEST_F(Siki42, AHiddenNumberIsJudgedByValue) {
  prepareRun("SIKI42", 26);
  seed(seedWhereDraws([](const std::array<int, 10>& P, const shared::SharedVars& o) {
    return o.ORDER_A[1] == 9 && P[1] == 9;
  }));
  pupilTrying(siki42Answer, {"90", "8", "081"});
  run();
  standUp();
  EXPECT_EQ(answered[0].at, (Field{30, 5}));
  EXPECT_EQ(messages[1].rfind("大きい", 0), 0u);
  EXPECT_EQ(messages[2].rfind("小さい", 0), 0u);
  EXPECT_EQ(numberAt(screen(), 29, 5, 2), 81);
  EXPECT_EQ(typingColors[0], 6);  // the unit's own colours: 6, 5, 3
  EXPECT_EQ(typingColors[1], 5);
  EXPECT_EQ(typingColors[2], 3);
  EXPECT_EQ(v.RESULT, "合");
  for (int q = 1; q <= 5; ++q) EXPECT_EQ(text(12, q + 4, 1), "=") << "row " << q + 4;
  EXPECT_EQ(text(4, 1, 34), std::string(34, '='));
  EXPECT_EQ(text(5, 2, 28), "当てはまる数をもとめましょう");
  w.keepScreen("ratio-siki42_relation_rows");
}

// A typed 0 is always smaller than the hidden digit; the given-up row shows "答は" and the number.
TEST_F(Siki42, AGivenUpRowShowsItsNumber) {
  seed(5);
  prepareRun("SIKI42", 29);
  pupilTrying(siki42Answer, {"0", "0", "0"});
  run();
  EXPECT_TRUE(answerShown(answered.back().right));
  EXPECT_EQ(messages[1].rfind("小さい", 0), 0u);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 0);
}

// Its hints are "もういちど" (the hint mode 1 at every step), but the give-up sets the mode 0 and shows
// "答は" and the right text of the step (the number in captions 7 and 8) in every caption.
TEST_F(Siki42, EveryCaptionGivesUpWithTheAnswerThoughItsHintsAreMouIchido) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("SIKI42", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
