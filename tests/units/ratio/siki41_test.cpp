// SIKI41 (using expressions): the tables, boxes and the judging to tenths apart from the screen, and
// pupils who read the table or the expression off the screen and type the number asked, draw wrong
// numbers into the figure, break off or run out of time.
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "support/answer_pupil.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/ratio/Siki41.h"

namespace sora::test {
namespace {

namespace s = units::siki41;

// --- Numbers and checks.

TEST(Siki41Questions, QuestionCountsByExercise) {
  const int expected[8][4] = {{4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4},
                              {4, 4, 5, 5}, {3, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(s::questionCount(n), expected[(n - 1) / 4][(n - 1) % 4]) << n;
}

// INT(10 t + 0.1) = INT(10 r + 0.1), on the typed text read exactly.
TEST(Siki41Questions, TypedNumbersAreJudgedToTheTenth) {
  for (const char* right : {"58", "58.0", "058", "58.", "57.99", "58.08", " 58 "}) EXPECT_TRUE(s::rightToTenths(right, 58)) << right;
  for (const char* wrong : {"57.9", "58.09", "59", "", "-", "58x", "-58", "5.8"}) EXPECT_FALSE(s::rightToTenths(wrong, 58)) << wrong;
  EXPECT_TRUE(s::rightToTenths("990", 990));
  EXPECT_FALSE(s::rightToTenths("989.9", 990));
}

TEST(Siki41Questions, MarksTakeTheColourOfTheMissesBefore) {
  const int weights[] = {15, 9, 5}, priceOfOne[] = {7, 15, 5}, others[] = {15, 13, 5};
  for (int m = 0; m <= 2; ++m) {
    EXPECT_EQ(s::markColor(1, 1, m), weights[m]);
    EXPECT_EQ(s::markColor(2, 4, m), weights[m]);
    EXPECT_EQ(s::markColor(4, 3, m), priceOfOne[m]);
    EXPECT_EQ(s::markColor(4, 2, m), others[m]);
    for (int caption : {3, 5, 6, 7, 8}) EXPECT_EQ(s::markColor(caption, 1, m), others[m]);
  }
}

// One count grows a row a question, the first included.
TEST(Siki41Questions, TablesGrowByOneStepARow) {
  // ORDER_A(1) = 7, ORDER_C(1) = 5: the thing 150 g, the container 200 to 350 g.
  const s::Table weights = s::tableOf(1, 1, 7, 5);
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(weights.at(q).thing, 3);
    EXPECT_EQ(weights.at(q).container, 3 + q);
    EXPECT_EQ(weights.rightAt(q), 300 + 50 * q);
  }
  // ORDER_A(1) = 4, ORDER_C(1) = 7: 40 yen for 9 to 12 items; at level 3, 8 items for 50 to 80 yen.
  const s::Table totals = s::tableOf(3, 1, 4, 7), prices = s::tableOf(3, 3, 4, 7);
  const int answers[] = {360, 400, 440, 480};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(totals.at(q).price, 4);
    EXPECT_EQ(totals.at(q).items, 8 + q);
    EXPECT_EQ(totals.rightAt(q), answers[q - 1]);
    EXPECT_EQ(prices.at(q).items, 8);
    EXPECT_EQ(10 * prices.at(q).price, 40 + 10 * q);
  }
  // Caption 2, level 1: the container is asked and grows; level 3: the thing.
  const s::Table container = s::tableOf(2, 1, 7, 5), thing = s::tableOf(2, 3, 7, 5);
  EXPECT_EQ(container.at(1).container, 4);
  EXPECT_EQ(container.at(2).container, 5);
  EXPECT_EQ(container.at(2).thing, 3);
  EXPECT_EQ(container.rightAt(2), 250);
  EXPECT_EQ(thing.at(2).thing, 5);
  EXPECT_EQ(thing.rightAt(2), 250);
  // Caption 4, levels 3 and 4: the count without the MOD, 9 in every row, or up to 13.
  const s::Table level3 = s::tableOf(4, 3, 2, 9), level4 = s::tableOf(4, 4, 2, 9);
  EXPECT_EQ(level3.at(4).items, 9);
  EXPECT_EQ(level3.rightAt(4), 60);
  EXPECT_EQ(level4.at(4).items, 13);
  // Caption 4, levels 1 and 2: totals past 999 (90 yen, 12 items).
  const s::Table bought = s::tableOf(4, 1, 9, 7);
  EXPECT_EQ(10 * bought.at(4).price * bought.at(4).items, 1080);
  EXPECT_EQ(bought.rightAt(4), 12);
  // The typed total's width at the price of one: 20 a right item.
  EXPECT_EQ(s::totalWidth(360, 4), 180);
  EXPECT_EQ(s::totalWidth(0, 4), 0);
  EXPECT_EQ(s::totalWidth(9999, 4), 4999);
}

// Known 37 and asked 58: the typed bar runs from x = 131 to 305, where the whole's bar ends.
TEST(Siki41Questions, TheTypedWeightIsDrawnToScale) {
  const double at37 = 27.5 / 90, at58 = 48.5 / 90;
  const s::AdditionBox box = s::additionBox(5, 1, 1, at37, at58);
  EXPECT_EQ(box.form, 1);
  EXPECT_EQ(box.known(), 37);
  EXPECT_EQ(box.asked(), 58);
  EXPECT_EQ(box.typedFrom(), 131);
  EXPECT_EQ(box.typedTo(58), 305);
  EXPECT_EQ(box.typedTo(57.9), 305);  // 304.7
  // At level 2 the numbers are tens, drawn at 0.3 pixels a unit: the same bar.
  const s::AdditionBox tens = s::additionBox(5, 2, 1, at37, at58);
  EXPECT_EQ(tens.known(), 370);
  EXPECT_EQ(tens.typedTo(580), 305);
  // Level 3 asks the thing, whose bar starts at x = 20; caption 6 asks by the order.
  EXPECT_EQ(s::additionBox(5, 3, 1, at37, at58).typedFrom(), 20);
  EXPECT_EQ(s::additionBox(6, 1, 4, at37, at58).form, 1);
  EXPECT_EQ(s::additionBox(6, 1, 5, at37, at58).form, 2);
  EXPECT_EQ(s::additionBox(5, 1, 1, 0, 0.9999).asked(), 99);
}

TEST(Siki41Questions, PricesNumbersAndTheirMarks) {
  for (int oA = 1; oA <= 9; ++oA) {
    const s::MultiplicationBox box = s::multiplicationBox(7, 4, oA, 1, 0.5);
    EXPECT_FALSE(box.countAsked);
    EXPECT_EQ(box.price() % 10, 0);
    EXPECT_GE(box.price(), 20);
    EXPECT_LE(box.price(), 90);
  }
  const s::MultiplicationBox sixty = s::multiplicationBox(7, 4, 4, 1, 0.5);
  ASSERT_EQ(sixty.price(), 60);
  EXPECT_EQ(s::priceBarHeight(sixty, 40), 80);  // inside the 120-pixel total
  EXPECT_EQ(s::priceBarHeight(s::multiplicationBox(7, 3, 4, 1, 0.5), 6), 120);
  EXPECT_EQ(s::multiplicationBox(7, 1, 4, 1, 0).c, 2);
  EXPECT_EQ(s::multiplicationBox(7, 1, 4, 1, 0.9999).c, 19);
  EXPECT_TRUE(s::multiplicationBox(8, 3, 4, 2, 0.5).countAsked);
  EXPECT_FALSE(s::multiplicationBox(8, 1, 4, 3, 0.5).countAsked);
  // A typed 250 draws 201 marks (held at 200); a negative number none; 2.5 three.
  EXPECT_EQ(s::countMarks(250, 20, 30, 200).size(), 201u);
  EXPECT_EQ(s::countMarks(250, 20, 30, 200).back(), 20 + 30 * 200);
  EXPECT_TRUE(s::countMarks(-3, 20, 30, 200).empty());
  EXPECT_EQ(s::countMarks(2.5, 400, 20, 20), (std::vector<int>{400, 420, 440}));
  EXPECT_EQ(s::countMarks(35, 400, 20, 20).size(), 21u);
}

// --- Runs.

// What a pupil types at a field of SIKI41: the two numbers shown left of a table's field, or the two
// numbers of row 5 beside the box, and what they make. The headers in row 2 say which table it is;
// a "＋" in row 2 an addition, else a multiplication.
std::optional<Typed> siki41Answer(const platform::Canvas& s, Field f) {
  const std::string header = s.textAt(1, 2, 6);
  if (s.textAt(0, 2, 1) != "[") {
    const std::vector<int> n = numbersIn(s.textAt(0, f.row, f.col));
    if (header == " もの ") return std::to_string(n.at(0) + n.at(1));
    if (header == " 全体 ") return std::to_string(n.at(0) - n.at(1));
    if (header == "１この") return std::to_string(n.at(0) * n.at(1));
    return std::to_string(n.at(0) / n.at(1));
  }
  const std::vector<int> n = numbersIn(s.rowText(5));
  if (s.rowText(2).find("＋") != std::string::npos) return std::to_string(n.at(1) - n.at(0));
  return std::to_string(n.at(1) / n.at(0));
}

class Siki41 : public RatioUnit {
protected:
  int buzzers() const { return soundsOf(kBuzzerMs); }
  int chimes() const { return soundsOf(kChimeMs); }
  // The seed whose orders and draws give question q of captions 5 and 6 the two draws that `fit`.
  double seedWhereQuestion(int q, const std::function<bool(double, double)>& fit) {
    for (int seed = 1; seed < 2'000'000; ++seed) {
      w.pf().rng().reseed(seed);
      w.pf().randomizeFromClock();
      shared::fillOrders(9, rt::drawText(w.pf().rnd()));
      for (int i = 1; i < q; ++i) w.pf().rnd(), w.pf().rnd();
      const double r1 = w.pf().rnd(), r2 = w.pf().rnd();
      if (fit(r1, r2)) return seed;
    }
    ADD_FAILURE() << "no seed gives the draws";
    return 0;
  }
};

class Siki41Captions : public Siki41, public ::testing::WithParamInterface<int> {};

TEST_P(Siki41Captions, APupilWhoReadsTheQuestionPassesAndThePassIsBooked) {
  const int caption = GetParam(), level = (caption + 1) % 4 + 1, exercise = exerciseOf(caption, level);
  v.HINT_MODE = 1;  // left by an earlier unit: SIKI41 hints with its own words and leaves it
  seed(400 + caption);
  prepareRun("SIKI41", exercise);
  seatReadingPupil(siki41Answer);
  run();
  standUp();
  w.keepScreen("ratio-siki41_caption" + std::to_string(caption));
  EXPECT_EQ(int(answered.size()), s::questionCount(exercise));
  EXPECT_EQ(buzzers(), 0);
  EXPECT_EQ(v.HINT_MODE, 1);
  expectPassBooked("SIKI41", exercise);
}

INSTANTIATE_TEST_SUITE_P(Captions, Siki41Captions, ::testing::Range(1, 9),
                         [](const auto& info) { return "caption" + std::to_string(info.param); });

// In the tables the marks of a row's wrong tries go once it is right: the next row is asked on the
// screen a pupil right at once sees.
TEST_F(Siki41, TheRightAnswerLeavesNoMarkOfAWrongTryInTheTable) {
  expectRightTriesAlone(w, {{1}, {6}, {11}, {16}}, [this](int exercise) {
    w.host.setClock(9 * 3600);
    prepareRun("SIKI41", exercise, 77);
    seed(7);
    run();
  });
}

TEST_F(Siki41, TheWeightTableGrowsRowByRow) {
  prepareRun("SIKI41", 1);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 7 && o.ORDER_C[1] == 5; }));
  pupilTrying(siki41Answer);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(1, 2, 21), " もの  入れもの  全体");
  EXPECT_EQ(text(25, 2, 13), "全体の重さは?");
  for (int q = 1; q <= 4; ++q) {
    const int r = 2 * q + 2;
    EXPECT_EQ(text(2, r, 4), "150g");
    EXPECT_EQ(numberAt(screen(), 11, r, 3), 150 + 50 * q);
    EXPECT_EQ(numberAt(screen(), 18, r, 3), 300 + 50 * q);
    EXPECT_EQ(text(21, r, 1), "g");
    EXPECT_EQ(pixel(400 + 24, 33 * r + 10), 7) << "the thing's bar";
    EXPECT_EQ(pixel(400 + 48 + 16 * (3 + q) - 2, 33 * r + 10), 13) << "the container's bar";
    const int right = units::kit::px(401 + 0.32 * (300 + 50 * q));
    EXPECT_EQ(right, 400 + 16 * (3 + 3 + q) + 1) << "the outline closes round both bars";
    EXPECT_GE(uprightPixels(right, 33 * r, 33 * r + 22, 15), 8) << "outline " << q;
  }
  EXPECT_EQ(pixel(8, 200), 14);
  EXPECT_EQ(pixel(264, 200), 14);
  w.keepScreen("ratio-siki41_weights");
}

// ORDER_A(1) = 4, ORDER_C(1) = 7: 40 yen, 9 to 12 items; at level 3, 8 items at 50 to 80 yen.
TEST_F(Siki41, ThePriceTableShowsItsRows) {
  for (const int level : {1, 3}) {
    prepareRun("SIKI41", exerciseOf(3, level));
    seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 4 && o.ORDER_C[1] == 7; }));
    pupilTrying(siki41Answer);
    run();
    standUp();
    for (int q = 1; q <= 4; ++q) {
      const int r = 2 * q + 2;
      EXPECT_EQ(numberAt(screen(), 1, r, 3), level == 1 ? 40 : 40 + 10 * q);
      EXPECT_EQ(numberAt(screen(), 9, r, 3), level == 1 ? 8 + q : 8);
      EXPECT_EQ(numberAt(screen(), 17, r, 4), level == 1 ? 40 * (8 + q) : 8 * (40 + 10 * q));
    }
    EXPECT_EQ(v.RESULT, "合");
    w.keepScreen("ratio-siki41_prices_level" + std::to_string(level));
  }
}

// At every field of the tables (captions 1 to 4, every level) the table's right line, x 376 (372
// where caption 4 asks the price of one), stands whole from y 48 to 378: no field's box cuts it.
TEST_F(Siki41, NoFieldCutsTheTablesRightLine) {
  for (int exercise = 1; exercise <= 16; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(600 + exercise);
    prepareRun("SIKI41", exercise);
    const int right = exercise >= 15 ? 372 : 376;
    std::vector<int> cut;
    seatReadingPupil(siki41Answer, [&](int field, const Answered&) -> std::optional<std::string> {
      for (int y = 48; y <= 378; ++y)
        if (pixel(right, y) != 14) {
          cut.push_back(field);
          break;
        }
      return std::nullopt;
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_TRUE(cut.empty()) << "cut at field " << cut.front();
  }
}

// Caption 4, levels 1 and 2: the totals stand in four places, ending with "円" under the end of
// their header (a total of 1080 yen, from 90 yen and 12 items, would fit too).
TEST_F(Siki41, TotalsStandInFourPlaces) {
  prepareRun("SIKI41", 13);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 9 && o.ORDER_C[1] == 6; }));
  pupilTrying(siki41Answer, {"", "", "", "35"});
  run();
  standUp();
  EXPECT_EQ(text(1, 2, 6), "だい金");
  EXPECT_EQ(text(1, 4, 6), " 720円");
  EXPECT_EQ(text(1, 10, 6), " 990円");
  EXPECT_EQ(messages[4].rfind("大きい", 0), 0u);  // 35 of 11
  // 35 draws 21 marks, held at 20, in colour 15; the right 11 after one miss 12 marks in colour 13.
  EXPECT_EQ(pixel(400 + 20 * 11, 33 * 10 + 38), 13);
  EXPECT_EQ(pixel(400 + 20 * 12, 33 * 10 + 38), 15);
  EXPECT_EQ(pixel(400 + 20 * 20, 33 * 10 + 38), -1) << "past the window";
  EXPECT_EQ(v.RESULT, "合");
  w.keepScreen("ratio-siki41_bought");
}

// Known 37 and asked 58 at the last question: 57.9 is smaller, its bar ends short of the whole's;
// 58.0 is right and ends where the whole's bar ends.
TEST_F(Siki41, TheTypedWeightEndsWhereTheWholeEnds) {
  prepareRun("SIKI41", 17);
  const auto known37asked58 = [](double r1, double r2) { return int(r1 * 90) == 27 && int(r2 * 90) == 48; };
  seed(seedWhereQuestion(4, known37asked58));
  pupilTrying(siki41Answer, {"", "", "", "57.9", "58.0"});
  onField = [this](int n) {
    if (n != 5) return;
    EXPECT_EQ(numbersIn(screen().rowText(5)), (std::vector<int>{37, 95}));
    EXPECT_EQ(pixel(305, 266), 9);  // the whole's bar ends at 305
    EXPECT_EQ(pixel(306, 266), 0);
    EXPECT_GE(uprightPixels(131, 320, 340, 15), 8);  // 57.9's dotted outline from 131 ...
    EXPECT_GE(uprightPixels(305, 320, 340, 15), 8);  // ... to 304.7, drawn at 305
  };
  run();
  EXPECT_GE(uprightPixels(305, 320, 340, 13), 8);  // 58.0 after one miss: colour 13
  w.keepScreen("ratio-siki41_box_37_58");
  EXPECT_EQ(messages[4], "小さい    ");
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(chimes(), 4);
  EXPECT_EQ(v.RESULT, "合");
}

// "大きい" then "小さい": the second hint stands alone, glyph for glyph, in colour 2.
TEST_F(Siki41, OneHintReplacesTheOtherCleanly) {
  prepareRun("SIKI41", 18);
  seed(17);
  pupilTrying(siki41Answer, {"9990", "1", kEscKey});
  QImage hint;
  onField = [this, &hint](int n) {
    if (n == 3) hint = screen().image().copy(480, 0, 96, 33);
  };
  run();
  ASSERT_FALSE(hint.isNull());
  EXPECT_EQ(messages[1].rfind("大きい", 0), 0u);
  EXPECT_EQ(messages[2].rfind("小さい", 0), 0u);
  EXPECT_EQ(screen().cellAt(30, 0).color, 2);
  units::kit::eraseCells(30, 0, 6);
  units::kit::printAt(30, 0, 2, "小さい");
  EXPECT_EQ(hint, screen().image().copy(480, 0, 96, 33));
  EXPECT_EQ(pixel(600, 10), 0) << "no right/wrong box";
}

// Caption 7, the number asked: 250 is larger and marks every item boundary in the window.
TEST_F(Siki41, ATypedCountMarksTheItems) {
  prepareRun("SIKI41", 25);
  seed(26);
  pupilTrying(siki41Answer, {"250", kEscKey});
  onField = [this](int n) {
    if (n != 2) return;
    EXPECT_EQ(messages[1].rfind("大きい", 0), 0u);
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(pixel(20 + 30 * i, 408), 15) << i;
  };
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// The rules of "=" are written in display mode 0 and the mode is 4 again after them.
TEST_F(Siki41, TheRulesAreDarkAndTheModeIsFourAfter) {
  seed(27);
  prepareRun("SIKI41", 21);
  pupilTrying(siki41Answer);
  run();
  standUp();
  EXPECT_EQ(screen().cellAt(0, 1).ch, "=");
  EXPECT_EQ(screen().cellAt(0, 1).mode, 0);
  EXPECT_EQ(screen().cellAt(39, 3).mode, 0);
  EXPECT_EQ(screen().displayMode(), 4);
  EXPECT_EQ(v.RESULT, "合");
}

// Three misses: the field is cleared and " まちがい " shows, never the answer, also with HINT_MODE 0
// left by another unit; the run ends and a failed run is booked.
TEST_F(Siki41, ThreeMissesGiveTheQuestionUp) {
  v.HINT_MODE = 0;
  seed(28);
  prepareRun("SIKI41", 9);
  pupilTrying(siki41Answer, {"1", "2", "3"});
  run();
  standUp();
  EXPECT_EQ(text(30, 0, 10), " まちがい ");
  EXPECT_FALSE(sawInRowZero("答は"));
  EXPECT_EQ(text(17, 4, 5), "     ");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.HINT_MODE, 0);
  expectFailBooked("SIKI41");
}

}  // namespace
}  // namespace sora::test
