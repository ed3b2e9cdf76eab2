// BY6: multiples and divisors. The questions, checks and markings apart from the screen, and pupils
// who read the numbers off the screen, type wrong or strange numbers, break off or run out of time.
#include <numeric>
#include <string>
#include <vector>

#include "ratio_pupil.h"
#include "support/answer_pupil.h"
#include "units/ratio/By6.h"

namespace sora::test {
namespace {

namespace b = units::by6;

// --- Questions and checks.

TEST(By6Questions, QuestionCountsByExercise) {
  const int expected[8][4] = {{10, 10, 10, 10}, {5, 6, 7, 8}, {5, 6, 7, 8}, {6, 7, 8, 9},
                              {5, 6, 7, 8},     {4, 5, 6, 7}, {5, 6, 7, 8}, {6, 6, 7, 7}};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(b::questionCount(n), expected[(n - 1) / 4][(n - 1) % 4]) << n;
}

// Every order gives numbers in their ranges, and the numbers a check needs are right.
TEST(By6Questions, EveryOrderGivesNumbersInTheirRanges) {
  for (int oa = 1; oa <= 9; ++oa)
    for (int ob = 1; ob <= 9; ++ob) {
      const b::Pair p = b::pairOf(oa, ob);
      EXPECT_TRUE(p.a >= 2 && p.a <= 9 && p.b >= 2 && p.b <= 9 && p.a != p.b) << oa << ob;
      EXPECT_EQ(b::leastCommonMultiple(p), std::lcm(p.a, p.b)) << p.a << " " << p.b;
      const b::Tape t = b::tapeOf(oa, ob);
      EXPECT_TRUE(t.x != t.y && t.N >= 6 && t.N <= 72 && t.width() <= 224) << t.N;
      const b::Tapes d = b::tapesOf(oa, ob);
      EXPECT_TRUE(d.x >= 2 && d.x <= 8 && d.y >= 2 && d.y <= 9 && d.x != d.y && d.g >= 2 && d.g <= 9);
      EXPECT_EQ(b::greatestCommonDivisor(d), std::gcd(d.A(), d.B())) << d.A() << " " << d.B();
    }
  for (int m = 1; m <= 9; ++m) EXPECT_EQ(b::multipliedNumber(m), m % 8 + 2);
  EXPECT_EQ(b::chainStart(1), 35);
  EXPECT_EQ(b::chainStart(9), 315);
}

TEST(By6Questions, NineMultiplesOfSeven) {
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(b::multipleIndex(7, 7 * k), k);
  EXPECT_EQ(b::multipleIndex(7, 21.3), 3);  // taken as 21
  EXPECT_EQ(b::multipleIndex(7, 20.5), 3);  // halves away from zero
  for (double wrong : {70.0, 0.0, 0.4, -7.0, 64.0, 22.0}) EXPECT_EQ(b::multipleIndex(7, wrong), std::nullopt) << wrong;
}

TEST(By6Questions, CommonMultiplesAndTheLeastOne) {
  const b::Pair p{6, 4};
  for (int right = 12; right <= 96; right += 12) EXPECT_TRUE(b::isCommonMultiple(p, right)) << right;
  for (double wrong : {0.0, 0.4, 18.0, 8.0}) EXPECT_FALSE(b::isCommonMultiple(p, wrong)) << wrong;
  EXPECT_TRUE(b::isCommonMultiple(p, -12));  // the sign is not looked at
  EXPECT_EQ(b::leastCommonMultiple(p), 12);
  EXPECT_EQ(b::leastCommonMultiple({8, 4}), 8);
  EXPECT_EQ(b::leastCommonMultiple({9, 6}), 18);
}

TEST(By6Questions, EvenOrOddAndTheNumbersAround) {
  EXPECT_EQ(b::evenOddNumber(4, 3), 20);
  EXPECT_EQ(b::evenOddNumber(9, 4), 63);
  EXPECT_EQ(b::evenOddAnswer(20), 2);
  EXPECT_EQ(b::evenOddAnswer(63), 1);
  const std::vector<b::Listed> around = b::listingAround(20);
  ASSERT_EQ(around.size(), 16u);
  for (size_t i = 0; i < around.size(); ++i) {
    const b::Listed& u = around[i];
    EXPECT_EQ(u.value, 11 + int(i));
    EXPECT_EQ(u.row, u.value % 2 ? 5 : 7);
    EXPECT_EQ(u.col, int(i / 2) * 3 + 13);
    EXPECT_EQ(u.color, u.value == 20 ? 14 : u.value % 2 ? 4 : 5);
  }
  EXPECT_EQ(b::listingAround(7).front().value, 1);
}

// N = 24 on a tape of 5 pixels a unit.
TEST(By6Questions, DivisorsCutTheTape) {
  const b::Tape t = b::tapeOf(6, 1);
  ASSERT_EQ(t.N, 24);
  EXPECT_EQ(t.scale, 5);
  for (int right : {2, 3, 4, 6, 8, 12}) EXPECT_TRUE(b::isDivisor(t, right)) << right;
  for (double wrong : {1.0, 24.0, 5.0, 0.0, 0.4, -3.0, 48.0}) EXPECT_FALSE(b::isDivisor(t, wrong)) << wrong;
  EXPECT_EQ(b::tapeCuts(t, 3), (std::vector<int>{100, 115, 130, 145, 160, 175, 190, 205, 220}));
  // A typed 0 (or one taken as 0) and a negative number cut nothing, and never fail.
  for (double none : {0.0, 0.4, -0.4, -3.0}) EXPECT_TRUE(b::tapeCuts(t, none).empty()) << none;
  const b::Tape longest = b::tapeOf(6, 6);
  EXPECT_EQ(longest.N, 72);
  EXPECT_EQ(longest.width(), 216);
}

// A = 18 and B = 36 (x = 3, y = 6, g = 6); A = 8 and B = 16.
TEST(By6Questions, CommonDivisorsAndTheGreatestOne) {
  const b::Tapes t = b::tapesOf(4, 1);
  ASSERT_EQ(t.A(), 18);
  ASSERT_EQ(t.B(), 36);
  for (int right : {2, 3, 6, 9, 18}) EXPECT_TRUE(b::isCommonDivisor(t, right)) << right;
  for (double wrong : {1.0, 4.0, 12.0, 36.0, 0.0, -6.0}) EXPECT_FALSE(b::isCommonDivisor(t, wrong)) << wrong;
  EXPECT_EQ(b::greatestCommonDivisor(t), 18);
  EXPECT_EQ(b::greatestCommonDivisor(b::tapesOf(2, 7)), 8);
  EXPECT_EQ(b::cutsAlong(t, 18, 9), (std::vector<int>{28, 100, 172}));
  EXPECT_TRUE(b::cutsAlong(t, 36, 0).empty());
}

// The longest tapes, A = 72 and B = 81 (x = 8, y = 9, g = 9), would run to x 676 at 8 pixels a
// unit: both are drawn shorter, the longer ending at the window's edge, cut at the same places.
TEST(By6Questions, TheLongestTapesEndWithinTheWindow) {
  const b::Tapes t = b::tapesOf(55, 6);
  ASSERT_EQ(t.A(), 72);
  ASSERT_EQ(t.B(), 81);
  const std::vector<int> cutsOfB = b::cutsAlong(t, 81, 9), cutsOfA = b::cutsAlong(t, 72, 9);
  ASSERT_EQ(cutsOfB.size(), 10u);
  EXPECT_EQ(cutsOfB.back(), 639);
  EXPECT_EQ(std::vector<int>(cutsOfB.begin(), cutsOfB.begin() + 9), cutsOfA);
}

// From 105: 5, 42, 6, 14, 2, 21 give 21, 42, 7, 14, 7, 21.
TEST(By6Questions, TheChainOfDivisorsAndMultiples) {
  int m = b::chainStart(3);
  ASSERT_EQ(m, 105);
  const int typed[] = {5, 42, 6, 14, 2, 21}, next[] = {21, 42, 7, 14, 7, 21};
  for (int q = 1; q <= 6; ++q) {
    EXPECT_EQ(b::chainStep(m, q, typed[q - 1]), next[q - 1]) << "question " << q;
    m = next[q - 1];
  }
  // Wrong: 0, 1, m itself, no divisor or multiple, and any number below 1.
  for (double wrong : {0.0, 1.0, 105.0, 4.0, -5.0, -105.0, 0.4})
    EXPECT_EQ(b::chainStep(105, 1, wrong), std::nullopt) << wrong;
  for (double wrong : {0.0, 1.0, 21.0, 50.0, -42.0}) EXPECT_EQ(b::chainStep(21, 2, wrong), std::nullopt) << wrong;
}

TEST(By6Questions, MarkingsTakeTheColourOfTheMissesBefore) {
  EXPECT_EQ(b::markingOf(0).color, 11);
  EXPECT_EQ(b::markingOf(0).drop, 12);
  EXPECT_EQ(b::markingOf(1).color, 13);
  EXPECT_EQ(b::markingOf(1).drop, 0);
  EXPECT_EQ(b::markingOf(2).color, 5);
  EXPECT_EQ(b::markingOf(2).drop, 24);
}

// --- Runs.

int smallestFactor(int n) {
  for (int d = 2; d < n; ++d)
    if (n % d == 0) return d;
  return n;
}

// What a pupil who reads row 2 types: a multiple, the least common multiple, a divisor, the greatest
// common divisor, odd or even, the next link of the chain.
std::string rightAnswer(int caption, const platform::Canvas& s, int multiple) {
  const std::vector<int> n = numbersIn(s.rowText(2));
  switch (caption) {
    case 1: return std::to_string(n[0] * multiple);
    case 2:
    case 3: return std::to_string(std::lcm(n[0], n[1]));
    case 4: return std::to_string(smallestFactor(n[0]));
    case 5:
    case 6: return std::to_string(std::gcd(n[0], n[1]));
    case 7: return n[0] % 2 ? "1" : "2";
    default:
      return s.rowText(2).find("約数") != std::string::npos ? std::to_string(smallestFactor(n[0]))
                                                             : std::to_string(2 * n[0]);
  }
}

class By6 : public RatioUnit {
protected:
  // A pupil who types `tries` in turn ("" the right answer), then the right answers: what the
  // screen asks.
  void pupilTyping(int caption, std::vector<std::string> tries = {}) {
    pupil.answer = [this, caption, tries](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      fields.push_back(f);
      messages.push_back(text(18, 0, 22));
      if (fields.size() <= tries.size() && !tries[fields.size() - 1].empty()) return tries[fields.size() - 1];
      return rightAnswer(caption, s, ++multiple);
    };
    seat(pupil);
  }
  // Called once, at the first pause after the n-th try is typed (the marking's pause).
  void afterTry(size_t n, std::function<void()> look) {
    pupil.onWait = [this, n, look, done = false]() mutable {
      if (done || fields.size() != n) return;
      done = true;
      look();
    };
  }
  int buzzers() const { return soundsOf(kBuzzerMs); }
  int chimes() const { return soundsOf(kChimeMs); }
  // The apex of the large triangle under the number line at v.
  int largeTriangleAt(int v) { return pixel(58 + 5 * v, 390); }

  Pupil pupil;
  std::vector<Field> fields;
  std::vector<std::string> messages;  // row 0 from column 18 when each field opened
  int multiple = 0;
};

class By6Captions : public By6, public ::testing::WithParamInterface<int> {};

TEST_P(By6Captions, APupilWhoReadsTheNumbersPassesAndThePassIsBooked) {
  const int caption = GetParam(), exercise = 4 * caption - 3 + (caption + 1) % 4;
  seed(200 + caption);
  prepareRun("BY6", exercise);
  pupilTyping(caption);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  const int Q = b::questionCount(exercise);
  EXPECT_EQ(int(fields.size()), caption == 1 ? 9 : Q);
  EXPECT_EQ(chimes(), caption == 1 ? 9 : Q);
  EXPECT_EQ(buzzers(), 0);
  w.keepScreen("ratio-by6_caption" + std::to_string(caption));
  expectPassBooked("BY6", exercise);
}

INSTANTIATE_TEST_SUITE_P(Captions, By6Captions, ::testing::Range(1, 9),
                         [](const auto& info) { return "caption" + std::to_string(info.param); });

// Each question of the multiples adds the multiple found before to the product table and the number
// line, beside those found earlier, and a miss leaves nothing of its own there; the divisors build
// no picture.
TEST_F(By6, EachMultipleFoundStandsInTheTableAndOnTheLine) {
  expectBuiltPictures(w, {{exerciseOf(1, 1), 1}, {exerciseOf(1, 3), 2}, {exerciseOf(4, 2), 1, false}}, [this](int exercise) {
    prepareRun("BY6", exercise);
    run();
  });
}

TEST_F(By6, NineMultiplesOfSevenInAnyOrderPassTheRun) {
  prepareRun("BY6", 1);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 5; }));
  const std::vector<std::string> typed = {"70", "0",  "14", "14", "7.", ".4", "21",
                                          "28", "35", "42", "49", "56", "63"};
  std::vector<int> boxes;
  pupil.answer = [&](const platform::Canvas&, Field f) -> std::optional<std::string> {
    EXPECT_EQ(f, (Field{3, 6}));
    fields.push_back(f);
    messages.push_back(text(18, 0, 22));
    boxes.push_back(pixel(638, 1));
    return fields.size() <= typed.size() ? std::optional<std::string>(typed[fields.size() - 1]) : std::nullopt;
  };
  seat(pupil);
  run();
  EXPECT_EQ(text(0, 2, 6), "  7 の");
  EXPECT_EQ(fields.size(), typed.size());
  EXPECT_EQ(messages[1].substr(12), "もう一度  ");
  EXPECT_EQ(messages[4], "もう こたえました     ");
  EXPECT_EQ(boxes[1], 0);  // the own mark paints no box
  EXPECT_EQ(buzzers(), 3);
  EXPECT_EQ(chimes(), 10);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(1, 0, 7), "[1]1/10");
  // The multiples stand in row 7 of the table in colour 2, each marked on the line.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(numberAt(screen(), 8 + 3 * k, 7, 2), 7 * k);
    EXPECT_EQ(screen().cellAt(9 + 3 * k, 7).color, 2);
    EXPECT_EQ(largeTriangleAt(7 * k), 5) << 7 * k;
  }
  EXPECT_EQ(text(0, 8, 8), "(64以下)");
  w.keepScreen("ratio-by6_multiples_of_7");
}

// At levels 3 and 4 the table is covered; the accepted multiples show over the cover. Its top edge
// stands whole under the message row, which every try and hint clears.
TEST_F(By6, TheCoverHidesTheTableButNotTheMultiplesFound) {
  prepareRun("BY6", 3);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 5; }));
  pupilTyping(1);
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(pixel(150, 40), 2);
  int top = 33;
  while (top < 40 && pixel(150, top) != 2) ++top;
  for (int x = 136; x <= 638; ++x) ASSERT_EQ(pixel(x, top), 2) << "the cover's top edge at x " << x;
  EXPECT_EQ(numberAt(screen(), 8 + 3 * 4, 7, 2), 28);
  EXPECT_EQ(pixel(16 * 20, 33 * 7), 0);  // the cell's corner: cleared under the number
  EXPECT_EQ(text(14, 6, 2), "  ");        // 2 x 7 of the table is not shown
  w.keepScreen("ratio-by6_multiples_covered");
}

// Three wrong answers in a row end caption 1 at once; two and then a right one start the count again.
TEST_F(By6, ThreeMissesInARowEndTheMultiples) {
  seed(5);
  prepareRun("BY6", 2);
  // The third try is a right multiple: the misses after it count from nothing again.
  pupilTyping(1, {"0", "1", "", "0", "1", ".4"});
  run();
  EXPECT_EQ(fields.size(), 6u);
  EXPECT_EQ(buzzers(), 5);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(30, 0, 10), " まちがい ");
  expectFailBooked("BY6");
}

// 6 and 4: each try is marked with a small triangle in the colour of the misses before it.
TEST_F(By6, CommonMultiplesAreMarkedOnTheLine) {
  prepareRun("BY6", 5);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[1] == 4 && o.ORDER_A[1] % 7 == 2; }));
  pupilTyping(2, {"18", ".4", "24"});
  afterTry(3, [this] {
    EXPECT_EQ(pixel(150, 390), 11);  // 18, no miss before
    EXPECT_EQ(pixel(62, 390), 13);   // .4 at 62, one miss before
    EXPECT_EQ(pixel(180, 390), 5);   // 24, two misses before: right
  });
  run();
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.HINT_MODE, 1);
}

TEST_F(By6, TheFirstTriesShowTheRowsOfMultiples) {
  prepareRun("BY6", 5);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[1] == 4 && o.ORDER_A[1] % 7 == 2; }));
  pupil.answer = [this](const platform::Canvas&, Field) -> std::optional<std::string> {
    EXPECT_EQ(text(4, 2, 20), " 6 と 4 の公倍数は ?");
    EXPECT_EQ(screen().rowText(4), " 6 の倍数→ 6 12 18 24 30 36 42 48 ･･･");
    EXPECT_EQ(screen().rowText(5), " 4 の倍数→ 4  8 12 16 20 24 28 32 ･･･");
    // The lines of 6 every 30 pixels up to the first past 530, those of 4 every 20.
    EXPECT_EQ(pixel(540, 260), 9);
    EXPECT_EQ(pixel(570, 260), 0);
    EXPECT_EQ(pixel(540, 320), 11);
    w.keepScreen("ratio-by6_common_multiples");
    return kEscKey;
  };
  seat(pupil);
  run();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
}

// N = 24: 0 and .4 are wrong and cut nothing; 3 cuts the 120-pixel tape every 15 pixels.
TEST_F(By6, ADivisorCutsTheTapeAndAZeroCutsNothing) {
  prepareRun("BY6", 13);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return b::tapeOf(o.ORDER_A[1], o.ORDER_B[1]).N == 24; }));
  pupilTyping(4, {"0", ".4", "3", kEscKey});
  afterTry(3, [this] {
    for (int x = 100; x <= 220; x += 15) EXPECT_EQ(pixel(x, 280), 5) << x;  // the third try: colour 5
    EXPECT_EQ(pixel(108, 280), 3);
    EXPECT_EQ(pixel(235, 280), 0);
    EXPECT_EQ(text(6, 10, 10), " 3 が 8 こ");
    EXPECT_EQ(text(3, 2, 27), " 24 の約数は(1と24を除く) ?");
    w.keepScreen("ratio-by6_tape_24");
  });
  run();
  EXPECT_EQ(fields.size(), 4u);
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_TRUE(w.host.failures.empty());
}

// A = 18, B = 36: a wrong try ticks the gap, a right one also cuts both tapes; caption 6 takes only 18.
TEST_F(By6, CommonDivisorsTickTheGapAndCutTheTapes) {
  for (const int exercise : {17, 21}) {
    prepareRun("BY6", exercise);
    seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_A[1] == 4 && o.ORDER_B[1] % 7 == 1; }));
    const bool greatest = exercise == 21;
    const std::vector<std::string> tries = {"4", greatest ? "9" : "0", greatest ? "18" : "9", kEscKey};
    fields.clear();
    pupilTyping(5, tries);
    afterTry(3, [this, greatest, exercise] {
      EXPECT_EQ(text(3, 2, 10), " 18 と 36 ");
      EXPECT_EQ(pixel(60, 300), 11);  // 4, no miss: every 32 pixels, 12 lower
      EXPECT_EQ(pixel(92, 300), 11);
      if (greatest) EXPECT_EQ(pixel(100, 290), 13);  // 9, after one miss: every 72 pixels
      const int step = greatest ? 144 : 72;  // the right try, after two misses: colour 5, 24 lower
      EXPECT_EQ(pixel(28 + step, 310), 5);
      EXPECT_GE(uprightPixels(28 + step, 340, 400, 0), 25);  // tape B cut by a dotted line
      EXPECT_EQ(pixel(28 + step + 4, 370), 3);
      w.keepScreen("ratio-by6_common_divisors_" + std::to_string(exercise));
    });
    const int buzzersBefore = buzzers();
    run();
    EXPECT_EQ(fields.size(), 4u);
    EXPECT_EQ(buzzers() - buzzersBefore, 2);
    EXPECT_TRUE(w.host.failures.empty());
  }
}

// v = 20 at level 3: the listing shows 11 to 26 after the first try, 20 in colour 14.
TEST_F(By6, EvenOrOddListsTheNumbersAroundAfterTheFirstTry) {
  prepareRun("BY6", 27);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[1] == 4; }));
  pupilTyping(7, {"1"});
  pupil.onField = [this](int n) {
    if (n != 2) return;
    EXPECT_EQ(numberAt(screen(), 13, 5, 2), 11);
    EXPECT_EQ(numberAt(screen(), 13, 7, 2), 12);
    EXPECT_EQ(numberAt(screen(), 25, 7, 2), 20);
    EXPECT_EQ(screen().cellAt(25, 7).color, 14);
    EXPECT_EQ(numberAt(screen(), 34, 7, 2), 26);
    EXPECT_EQ(screen().cellAt(35, 7).color, 5);
    EXPECT_EQ(text(30, 0, 10), "もういちど");
    EXPECT_EQ(text(4, 2, 4), " 20 ");
  };
  run();
  EXPECT_EQ(buzzers(), 1);
  EXPECT_EQ(v.RESULT, "合");
}

// From 105: 5, 42, 6, 14, 2, 21; a negative divisor and 21 itself as a multiple are wrong.
TEST_F(By6, TheChainGrowsInRowSevenAndOnTheLine) {
  prepareRun("BY6", 29);
  seed(seedWhere(w, [](const shared::SharedVars& o) { return o.ORDER_B[5] == 3; }));
  const std::vector<std::string> tries = {"-5", "5", "21", "42", "6", "14", "2", "21"};
  pupilTyping(8, tries);
  run();
  EXPECT_EQ(fields.size(), tries.size());
  EXPECT_EQ(buzzers(), 2);
  EXPECT_EQ(v.RESULT, "合");
  const int chain[] = {21, 42, 7, 14, 7, 21};
  for (int q = 1; q <= 6; ++q) {
    EXPECT_EQ(numberAt(screen(), (q - 1) * 4 + 1, 7, 3), chain[q - 1]) << q;
    EXPECT_EQ(screen().cellAt((q - 1) * 4 + 3, 7).color, q) << q;
  }
  // The triangles in colours 3, 5, 7, 9, 11, 13: a later one over an earlier one at the same number.
  EXPECT_EQ(largeTriangleAt(42), 5);
  EXPECT_EQ(largeTriangleAt(14), 9);
  EXPECT_EQ(largeTriangleAt(7), 11);
  EXPECT_EQ(largeTriangleAt(21), 13);
  EXPECT_EQ(text(4, 5, 18), "( 1 と 7 をのぞく)");  // the sixth question's
  w.keepScreen("ratio-by6_chain_105");
}

// A question given up ends the run at the top of the next one, before anything of it is drawn.
TEST_F(By6, AGivenUpQuestionEndsTheRunBeforeTheNext) {
  seed(9);
  prepareRun("BY6", 25);
  pupilTyping(7, {"3", "3", "3"});
  run();
  EXPECT_EQ(fields.size(), 3u);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(1, 0, 7), "[25]1/5");
  expectFailBooked("BY6");
}

// The limit is looked at before each step of a question too: the run ends before the third step of
// the first question, not at the next question.
TEST_F(By6, TheTimeLimitEndsTheRunBeforeTheNextStep) {
  seed(12);
  prepareRun("BY6", 20, 12, 10);
  pupilTyping(5);
  pupil.thinking = 6;
  run();
  EXPECT_EQ(fields.size(), 2u);
  expectTimeLimitEnded("BY6");
}

}  // namespace
}  // namespace sora::test
