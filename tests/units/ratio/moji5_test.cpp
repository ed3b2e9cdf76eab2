// MOJI5 (letters in expressions): the equations and tables apart from the screen, and pupils who read
// the equation or the table off the screen and type the operation and the value of x, or y.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "runtime/text.h"
#include "support/answer_pupil.h"
#include "units/kit/pixels.h"
#include "units/ratio/Moji5.h"

namespace sora::test {
namespace {

namespace m = units::moji5;

// --- Equations and tables.

TEST(Moji5Questions, QuestionCountsByExercise) {
  const int expected[8][4] = {{3, 4, 5, 6}, {2, 3, 4, 5}, {3, 4, 5, 6}, {1, 2, 2, 3},
                              {6, 7, 8, 9}, {6, 7, 8, 9}, {6, 7, 8, 9}, {6, 7, 8, 9}};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(m::questionCount(n), expected[(n - 1) / 4][(n - 1) % 4]) << n;
}

TEST(Moji5Questions, EveryOrderGivesAnEquationOfOneDigitNumbers) {
  for (int oA = 1; oA <= 9; ++oA)
    for (int oB = 1; oB <= 9; ++oB)
      for (int oC = 1; oC <= 9; ++oC) {
        const m::Equation plus = m::equationOf(1, oA, oB, oC), minus = m::equationOf(2, oA, oB, oC);
        const m::Equation times = m::equationOf(3, oA, oB, oC), both = m::equationOf(4, oA, oB, oC);
        EXPECT_TRUE(plus.a >= 1 && plus.a <= 7 && plus.x == oC && plus.s == plus.x + plus.a);
        EXPECT_TRUE(minus.a >= 1 && minus.a <= 7 && minus.s == oC && minus.x - minus.a == minus.s);
        EXPECT_TRUE(times.a >= 2 && times.a <= 7 && times.s == times.a * times.x);
        EXPECT_TRUE(both.a >= 2 && both.a <= 7 && both.x >= 3 && both.x <= 8);
        EXPECT_TRUE(both.b >= 1 && both.b < both.x) << "the b bar is shorter than an x bar";
        EXPECT_EQ(both.s, both.a * both.x + both.b);
      }
  // The worked example: oA = 2, oC = 5 give x + 3 = 8.
  const m::Equation example = m::equationOf(1, 2, 1, 5);
  EXPECT_EQ(example.a, 3);
  EXPECT_EQ(example.x, 5);
  EXPECT_EQ(example.s, 8);
}

TEST(Moji5Questions, OperationsAreASignAndADigit) {
  EXPECT_EQ(m::signAndDigit("-", 3), "-3");
  EXPECT_EQ(m::signAndDigit("÷", 7), "÷7");
  EXPECT_EQ(m::lastDigit("-3"), 3);
  EXPECT_EQ(m::lastDigit("÷3"), 3);  // "÷" is one character, never a byte of one
  EXPECT_EQ(m::lastDigit("3÷"), 0);
  EXPECT_EQ(m::lastDigit("-"), 0);
  EXPECT_EQ(m::lastDigit(""), 0);
  EXPECT_EQ(m::lastDigit("x9"), 9);
}

// The chestnuts follow the tape, 48 pixels apart; with x = 9 and a = 7 the row moves two cells left
// so that the seventh stays in the window.
TEST(Moji5Questions, TheChestnutsStayInTheWindow) {
  const m::Equation example{3, 0, 5, 8};
  EXPECT_EQ(m::chestnutX(example, 1), 224);
  EXPECT_EQ(m::chestnutX(example, 3), 320);
  const m::Equation longest{7, 0, 9, 16};
  EXPECT_EQ(m::chestnutX(longest, 1), 320);
  EXPECT_EQ(m::chestnutX(longest, 7), 608);
  EXPECT_GT(m::chestnutX(longest, 1), 30 + 32 * 9) << "right of the tape";
  for (int x = 1; x <= 9; ++x)
    for (int a = 1; a <= 7; ++a) EXPECT_LE(m::chestnutX({a, 0, x, x + a}, a), 608) << x << " " << a;
}

TEST(Moji5Questions, TablesKeepTheirParameterForTheRun) {
  const m::Table total = m::tableOf(5, 1, 4, 1);  // t = 10
  EXPECT_EQ(total.t, 10);
  for (int q = 1; q <= 9; ++q) EXPECT_EQ(total.shownAt(q) + total.rightAt(q), 100);
  const m::Table ages = m::tableOf(6, 2, 3, 7);  // d = 4, y0 = 8
  EXPECT_EQ(ages.shownAt(1), 9);
  EXPECT_EQ(ages.rightAt(1), 5);
  const m::Table polygon = m::tableOf(8, 4, 5, 1);  // k = 8
  EXPECT_EQ(polygon.k, 8);
  EXPECT_EQ(polygon.rightAt(9), 72);
  // The block's height by the level keeps the highest stack of the run at 56 cm or less.
  for (int level = 1; level <= 4; ++level)
    for (int oA = 1; oA <= 9; ++oA) {
      const m::Table blocks = m::tableOf(7, level, oA, 1);
      EXPECT_GE(blocks.a, 2);
      EXPECT_LE(blocks.a, 10 - level);
      EXPECT_LE(blocks.rightAt(m::questionCount(24 + level)), 56) << level << " " << oA;
    }
}

// --- Runs.

// What a pupil types at a field of MOJI5. Captions 1 to 4: row 1 holds the equation (a and s, or a,
// b and s in caption 4) and the field says the step: the sign and digit that move a number across,
// then x. Captions 5 to 8: the table's column of the field, x printed there and y from the relation
// in row 1.
std::optional<Typed> moji5Answer(const platform::Canvas& s, Field f) {
  const std::string head = s.textAt(0, 1, 8);
  if (s.textAt(0, 1, 2) == "◎" || s.textAt(4, 1, 3) == " x ") {
    const std::vector<int> n = numbersIn(s.textAt(0, 1, 40));
    const int a = n.at(0), end = n.back();
    if (s.textAt(4, 1, 3) == " x ") {
      const int b = n.at(1);
      if (f == Field{18, 2}) return "-" + std::to_string(b);
      if (f == Field{18, 3}) return "/" + std::to_string(a);
      return std::to_string((end - b) / a);
    }
    const bool first = f == Field{16, 2};
    const std::string sign = s.textAt(6, 1, 2);
    if (sign == "＋") return first ? "-" + std::to_string(a) : std::to_string(end - a);
    if (sign == "－") return first ? "+" + std::to_string(a) : std::to_string(end + a);
    return first ? "/" + std::to_string(a) : std::to_string(end / a);
  }
  const int q = (f.col - 7) / 3;
  if (head.find("かごを") != std::string::npos)
    return std::to_string(numbersIn(s.textAt(32, 1, 4)).at(0) - numberAt(s, 5 + 3 * ((f.col - 6) / 3), 11, 3));
  if (head.find("兄を") != std::string::npos)
    return std::to_string(numberAt(s, 6 + 3 * q, 2, 3) - numbersIn(s.textAt(32, 1, 4)).at(0));
  const int per = head.find("数は") != std::string::npos ? numbersIn(s.textAt(10, 1, 10)).at(0)
                                                         : numbersIn(s.textAt(12, 1, 9)).at(0);
  return std::to_string(per * numberAt(s, 6 + 3 * q, 11, 3));
}

class Moji5 : public RatioUnit {
protected:
  int buzzers() const { return soundsOf(kBuzzerMs); }
  // Cells of a row whose text is `mark`.
  int marksInRow(int row, const std::string& mark) {
    int n = 0;
    for (int col = 0; col < 40; ++col) n += screen().cellAt(col, row).ch == mark ? 1 : 0;
    return n;
  }
};

class Moji5Captions : public Moji5, public ::testing::WithParamInterface<int> {};

TEST_P(Moji5Captions, APupilWhoReadsTheScreenPassesAndThePassIsBooked) {
  const int caption = GetParam(), exercise = exerciseOf(caption, (caption + 2) % 4 + 1);
  seed(500 + caption);
  prepareRun("MOJI5", exercise);
  seatReadingPupil(moji5Answer);
  run();
  standUp();
  w.keepScreen("ratio-moji5_caption" + std::to_string(caption));
  const int Q = m::questionCount(exercise), steps = caption <= 3 ? 2 : caption == 4 ? 3 : 1;
  EXPECT_EQ(int(answered.size()), steps * Q);
  EXPECT_EQ(buzzers(), 0);
  expectPassBooked("MOJI5", exercise);
}

INSTANTIATE_TEST_SUITE_P(Captions, Moji5Captions, ::testing::Range(1, 9),
                         [](const auto& info) { return "caption" + std::to_string(info.param); });

// In the tables, three wrong numbers give the first question up with "答は" and y.
// The equations of captions 1 to 4 give a step up with " まちがい ", never its answer, its try taken
// away; the tables and graphs of captions 5 to 8 show "答は" and the value, under the hint mode 0
// that the run sets, whatever the unit before left.
TEST_F(Moji5, TheEquationsGiveAStepUpWithMachigaiTheTablesWithTheAnswer) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 4; ++caption)
    for (const int step : {1, 2}) cases.push_back({exerciseOf(caption, step), step, 0, GiveUpShows::Mistake});
  cases.push_back({exerciseOf(4, 4), 3, 0, GiveUpShows::Mistake});
  for (int caption = 5; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 2), 1 + caption % 2, 1, GiveUpShows::Answer});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("MOJI5", exercise);
    run();
  });
}

// The tables of x and y add a column a question to the table and the graph that the first question
// framed, and a miss leaves nothing of its own there; the equations build no picture.
TEST_F(Moji5, TheTableAndTheGraphGrowAColumnAQuestion) {
  expectBuiltPictures(w, {{exerciseOf(5, 1), 1}, {exerciseOf(6, 2), 2}, {exerciseOf(7, 3), 1}, {exerciseOf(1, 1), 1, false}},
                      [this](int exercise) {
                        prepareRun("MOJI5", exercise);
                        run();
                      });
}

// The marks of a step's wrong tries (a tape, a column of the graph) go once it is right: the next
// step or question is asked on the screen a pupil right at once sees.
TEST_F(Moji5, TheRightAnswerLeavesNoMarkOfAWrongTry) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {15}, {18}, {23}, {27}, {31}},
                        [this](int exercise) {
                          w.host.setClock(9 * 3600);
                          prepareRun("MOJI5", exercise, 77);
                          seed(7);
                          run();
                        });
}

TEST_F(Moji5, WrongTableValuesGiveTheQuestionUpWithItsAnswer) {
  bookAfresh = true;
  for (const int exercise : {17, 30}) {
    seed(exercise);
    failRun("MOJI5", exercise, moji5Answer);
    forgetRowZero();
    answered.clear();
  }
}

// a = 3, x = 5: "3" and "+3" are wrong, bigger than -3; "-3" marks three chestnuts; 5 draws five "↑".
TEST_F(Moji5, TheWorkedExampleMarksChestnutsAndTheTape) {
  prepareRun("MOJI5", 1);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 2 && o.ORDER_C[1] == 5; }));
  pupilTrying(moji5Answer, {"3", "+3", "-3", "", kEscKey});
  onField = [this](int n) {
    if (n == 1) {
      EXPECT_EQ(text(6, 1, 9), "＋ 3 =  8");
      EXPECT_EQ(text(11, 2, 4), "=  8");
      EXPECT_EQ(text(0, 1, 2), "◎");
      EXPECT_EQ(pixel(30, 192), 1);
      EXPECT_EQ(pixel(190, 240), 1);  // the tape, 160 pixels
      EXPECT_EQ(pixel(191, 216), 0);
      for (int x : {224, 272, 320}) EXPECT_TRUE(zuIconAt(screen(), 1, x, 200)) << x;
      EXPECT_FALSE(zuIconAt(screen(), 1, 368, 200));
    }
    if (n == 4) {
      EXPECT_EQ(marksInRow(8, "￣"), 3);  // the last try's marks over the first ones
      for (int col : {14, 17, 20}) EXPECT_EQ(text(col, 8, 2), "￣") << col;
      EXPECT_EQ(screen().cellAt(14, 8).color, 3);  // typed after two misses: colour 3
      EXPECT_EQ(text(24, 3, 13), "← (答えは ?)");
      EXPECT_EQ(screen().cellAt(24, 2).color, 7);
    }
  };
  // The pause after the question: five arrows under the tape.
  bool looked = false;
  watching = [&](const platform::Canvas&) {
    if (looked || answered.size() != 4 || marksInRow(8, "↑") == 0) return;
    looked = true;
    EXPECT_EQ(marksInRow(8, "↑"), 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(text(2 * i, 8, 2), "↑") << i;
    EXPECT_EQ(screen().cellAt(2, 8).color, 2);  // SYMBOL_COLOR 3 less one
    w.keepScreen("ratio-moji5_worked_example");
  };
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(messages[1].rfind("大きい", 0), 0u);
  EXPECT_EQ(messages[2].rfind("大きい", 0), 0u);
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(answered[3].at, (Field{14, 3}));
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// x = 9, a = 7: the seventh chestnut and its mark stay in the window.
TEST_F(Moji5, TheLongestRowOfChestnutsMovesLeft) {
  prepareRun("MOJI5", 1);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] % 7 == 6 && o.ORDER_C[1] == 9; }));
  pupilTrying(moji5Answer, {"", kEscKey});
  run();
  EXPECT_TRUE(zuIconAt(screen(), 1, 608, 200));
  EXPECT_EQ(text(38, 8, 2), "￣");
  w.keepScreen("ratio-moji5_longest_row");
}

// Caption 3: "*" makes the letter x and is wrong with "もういちど"; "/" makes "÷". HINT_MODE is 1 from
// then on, and stays so after the run.
TEST_F(Moji5, DivisionIsTypedWithTheSlash) {
  v.HINT_MODE = 0;
  seed(31);
  prepareRun("MOJI5", 9);
  pupilTrying(moji5Answer, {"*3"});
  run();
  standUp();
  EXPECT_EQ(messages[1], "もういちど");
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.HINT_MODE, 1);
  EXPECT_EQ(text(4, 11, 32), "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )");
}

// Captions 1 and 2 begin with HINT_MODE 0, whatever an earlier unit left.
TEST_F(Moji5, TheRunStartsWithTheSizeHints) {
  v.HINT_MODE = 1;
  seed(32);
  prepareRun("MOJI5", 5);
  pupilTrying(moji5Answer, {"-1"});
  run();
  standUp();
  EXPECT_EQ(messages[1].rfind("小さい", 0), 0u);
  EXPECT_EQ(v.HINT_MODE, 0);
  EXPECT_EQ(v.RESULT, "合");
}

// A wrong try at each step of caption 4 gives the question up at the third: " まちがい ", never
// the answer. Given up at the step asked in "÷", HINT_MODE stays 1.
class Moji5GivingUp : public Moji5, public ::testing::WithParamInterface<int> {};

TEST_P(Moji5GivingUp, ThreeMissesAtAnyStepGiveTheQuestionUp) {
  const int step = GetParam();
  std::vector<std::string> tries(size_t(step), "");
  for (int i = 0; i < 3; ++i) tries.push_back("1");
  seed(40 + step);
  prepareRun("MOJI5", 13);
  pupilTrying(moji5Answer, tries);
  run();
  standUp();
  EXPECT_EQ(int(answered.size()), step + 3);
  EXPECT_EQ(buzzers(), 3);
  ASSERT_EQ(giveUpsShown().size(), 1u);
  EXPECT_NE(giveUpsShown()[0].find(" まちがい"), std::string::npos);
  EXPECT_FALSE(sawInRowZero("答は"));
  EXPECT_EQ(v.HINT_MODE, step == 1 ? 1 : 0);
  EXPECT_EQ(v.RESULT, "不");
  expectFailBooked("MOJI5");
}

INSTANTIATE_TEST_SUITE_P(Steps, Moji5GivingUp, ::testing::Range(0, 3),
                         [](const auto& info) { return "step" + std::to_string(info.param); });

// Caption 4's marks: cups on the b bar, triangles at the bars, then the down arrows.
TEST_F(Moji5, TwoOperationsMarkTheBars) {
  prepareRun("MOJI5", 16);
  seed(seedWhere(w, [](const shared::SharedVars& o) {
    const m::Equation e = m::equationOf(4, o.ORDER_A[1], o.ORDER_B[1], o.ORDER_C[1]);
    return e.a == 3 && e.x == 6;
  }));
  const m::Equation e = m::equationOf(4, v.ORDER_A[1], v.ORDER_B[1], v.ORDER_C[1]);
  pupilTrying(moji5Answer, {"", "/2", "", "7", "", kEscKey});
  bool looked = false;
  watching = [&](const platform::Canvas&) {
    if (looked || answered.size() != 5 || pixel(70 + 36 * 6, 200) != 9) return;
    looked = true;
    const int m0 = 200 + 20 * 4;  // the b bar's cups
    for (int i = 1; i <= e.b; ++i) EXPECT_EQ(pixel(56 + 36 * i, m0 + 3), 9) << "cup " << i;
    EXPECT_EQ(pixel(56 + 36 * (e.b + 1), m0 + 3), 0);
    EXPECT_EQ(pixel(62, 220), 13);  // the first triangle: "/3" after one miss over "/2"
    EXPECT_EQ(pixel(62, 260), 13);  // the third, which "/2" did not draw
    EXPECT_EQ(pixel(70 + 36 * 7, 200), 15);  // "7" after one miss: a seventh arrow in 2 x 6 + 3
    EXPECT_EQ(pixel(70 + 36 * 6, 200), 9);   // "6" after two misses: 2 x 3 + 3
    EXPECT_EQ(text(13, 3, 4), "= 18");
    w.keepScreen("ratio-moji5_two_operations");
  };
  run();
  EXPECT_TRUE(looked);
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// Caption 5 with t = 10: every right answer makes a stack 240 pixels high; a wrong one is outlined
// while it is tried again, and goes as its column is answered.
TEST_F(Moji5, StacksOfTheSameTotalGrowColumnByColumn) {
  prepareRun("MOJI5", 20);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] % 5 == 4; }));
  pupilTrying(moji5Answer, {"95"});
  bool retried = false;
  onField = [&](int n) {
    if (n != 2) return;
    retried = true;
    EXPECT_EQ(pixel(148, 115), 5) << "the wrong 95 outlined above 90 as the pupil tries again";
    EXPECT_EQ(pixel(160, 112), 5);
  };
  run();
  standUp();
  EXPECT_TRUE(retried);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(32, 1, 4), "=100");
  for (int q = 1; q <= 9; ++q) {
    const int x = 100 + 48 * q;
    EXPECT_EQ(pixel(x + 12, 364 - 24 * q + 1), 3) << "the x bar " << q;
    EXPECT_EQ(pixel(x + 12, 124), q == 1 ? 13 : 5) << "the top of the stack " << q;
    EXPECT_EQ(numberAt(screen(), 5 + 3 * q, 11, 3), 10 * q);
    EXPECT_EQ(numberAt(screen(), 6 + 3 * q, 2, 2), 100 - 10 * q);
  }
  EXPECT_EQ(pixel(160, 123), 0);
  EXPECT_EQ(pixel(148, 115), 0) << "the wrong 95's outline above 90 went with the right answer";
  EXPECT_EQ(pixel(160, 112), 0);
  w.keepScreen("ratio-moji5_stacks");
}

// Caption 8, k = 8, level 4: the ninth bar is 72 units, 345 pixels, and rises above the grid.
TEST_F(Moji5, TheNinthPerimeterRisesAboveTheGrid) {
  prepareRun("MOJI5", 32);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] % 6 == 5; }));
  pupilTrying(moji5Answer);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(12, 1, 9), "正8角形の");
  const int x9 = 120 + 48 * 9;
  EXPECT_EQ(pixel(x9, 364 - 300), 13);
  EXPECT_EQ(pixel(x9, 40), 13) << "above the top line at y = 100";
  EXPECT_EQ(numberAt(screen(), 7 + 3 * 9, 2, 2), 72);
  w.keepScreen("ratio-moji5_perimeters");
}

// Caption 7, level 2, a = 8: seven stacks of blocks, divided a block a line; the seventh is 56 cm,
// 269 pixels, above the top line of the grid at y = 100, where its field's cells cut it.
TEST_F(Moji5, StacksOfBlocksGrowBlockByBlock) {
  prepareRun("MOJI5", 26);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] % 7 == 6; }));
  pupilTrying(moji5Answer);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(10, 1, 10), "一こが 8cm");
  for (int q = 1; q <= 7; ++q) {
    const int x = 104 + 48 * q + 12;
    EXPECT_EQ(numberAt(screen(), 7 + 3 * q, 2, 2), 8 * q);
    EXPECT_EQ(pixel(x, std::max(364 - units::kit::px(4.8 * 8 * q), 99) + 2), 9) << "the top block of stack " << q;
    if (q > 1) EXPECT_EQ(pixel(x, 364 - units::kit::px(4.8 * 8)), 0) << "the line over the first block " << q;
  }
  EXPECT_EQ(364 - units::kit::px(4.8 * 56), 95);
  w.keepScreen("ratio-moji5_blocks");
}

// Caption 6 over a whole run: the points of x and of the typed y.
TEST_F(Moji5, PointsFollowTheTable) {
  prepareRun("MOJI5", 21);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] % 5 == 2 && o.ORDER_C[1] % 5 == 1; }));
  pupilTrying(moji5Answer);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  // d = 3, y0 = 7: x = 8..13 and y = 5..10.
  for (int q = 1; q <= 6; ++q) {
    EXPECT_EQ(pixel(120 + 48 * q, 350 - 11 * (7 + q)), 7) << q;
    EXPECT_EQ(pixel(120 + 48 * q, 350 - 11 * (4 + q)), 11) << q;
    EXPECT_EQ(numberAt(screen(), 7 + 3 * q, 11, 2), 4 + q);
  }
  w.keepScreen("ratio-moji5_ages");
}

}  // namespace
}  // namespace sora::test
