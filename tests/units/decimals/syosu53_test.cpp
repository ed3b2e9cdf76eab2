// SYOSU53 (decimals of grade 5): a pupil who reads the numbers and the questions off the screen
// passes every exercise, typing the answers in any form of their value; a wrong one fails every
// caption with " まちがい " and the hints of the mode that stands; the booking, Esc and the time
// limit; every answer judged by its exact value over every list record and many draws; the hints
// of the lists; the outlines of typed values; the lists as stored.
#include <set>

#include "runtime/rng.h"
#include "support/answer_pupil.h"
#include "units/decimals/Syosu53.h"
#include "units/decimals/decimals_pupil.h"
#include "units/kit/built_in_records.h"

namespace sora::test {
namespace {

using rt::ExactDecimal;
namespace s53 = units::syosu53;

// --- Numbers as a pupil works them out.

// The whole quotient of a by b: both made whole by the same power of ten.
ExactDecimal wholeQuotient(const ExactDecimal& a, const ExactDecimal& b) {
  const int places = std::max(a.places(), b.places());
  const ExactDecimal scale(1, -places);
  return ExactDecimal(*(a * scale).wholeValue() / *(b * scale).wholeValue());
}

// Rounded at the top digit, a half rounding up: 29450 to 30000, 9.86 to 10.
ExactDecimal roundedAtTop(const ExactDecimal& x) {
  int power = 0;  // of the top digit's place
  for (ExactDecimal top = x; top >= ExactDecimal(10); top = top * ExactDecimal(1, 1)) ++power;
  return x.roundedTo(-power);
}

ExactDecimal at(const std::vector<ExactDecimal>& numbers, size_t i) { return numbers.at(i); }

// Pixels of a colour on the upright x from y0 to y1.
int uprightPixelsOf(const platform::Canvas& s, int x, int y0, int y1, int color) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) n += s.point(x, y) == color ? 1 : 0;
  return n;
}

// The answer of a field of caption `caption`, read off the screen: the numbers of the question's
// line (captions 1 and 3: "5.375 x 10 =" in the field's row; caption 2: "a の 1/f は"; 4 to 7 the
// question in row 2; 8 the number of row 2 or the problem's two quantities).
std::string answerOn(int caption, const platform::Canvas& s, Field f) {
  switch (caption) {
    case 1: {
      const auto n = exactDecimalsIn(s.textAt(8, f.row, 14));
      return (at(n, 0) * at(n, 1)).text();
    }
    case 2: return exactDecimalsIn(s.textAt(3, 2, 11)).at(0).dividedBy(ExactDecimal(numberAt(s, 14, 3, 4)))->text();
    case 3: {
      const auto n = exactDecimalsIn(s.textAt(8, f.row, 14));
      return at(n, 0).dividedBy(at(n, 1))->text();
    }
    case 4: return roundedAtTop(exactDecimalsIn(s.textAt(4, 2, 10)).at(0)).text();
    case 5: {
      const auto n = exactDecimalsIn(s.textAt(8, 2, 14));
      return (at(n, 0) * at(n, 1)).text();
    }
    case 6: {
      const auto n = exactDecimalsIn(s.textAt(7, 2, 16));
      return at(n, 0).dividedBy(at(n, 1))->text();
    }
    case 7: {
      const auto n = exactDecimalsIn(s.textAt(7, 2, 15));
      const ExactDecimal q = wholeQuotient(at(n, 0), at(n, 1));
      return f.col == 22 ? q.text() : (at(n, 0) - q * at(n, 1)).text();
    }
    default: {
      const std::string question = s.textAt(3, 2, 30);
      if (question.find("四捨五入") != std::string::npos || question.find("概数") != std::string::npos)
        return exactDecimalsIn(s.textAt(3, 2, 5)).at(0).roundedTo(1).text();
      const auto n = exactDecimalsIn(s.textAt(7, 2, 20));
      if (question.find("何倍") != std::string::npos) return at(n, 0).dividedBy(at(n, 1))->text();
      return (at(n, 0) * at(n, 1)).text();
    }
  }
}

Reader readerOf(int caption) {
  return [caption](const platform::Canvas& s, Field f) -> std::optional<Typed> { return answerOn(caption, s, f); };
}

// The same value in another form: with a zero after its last place, and without the "0" before the
// point of a number below 1 (0.35 as ".350", 192 as "192.0").
std::string otherForm(const std::string& text) {
  std::string other = text.find('.') == std::string::npos ? text + ".0" : text + "0";
  if (other.rfind("0.", 0) == 0) other.erase(0, 1);
  return other;
}

class Syosu53Test : public DecimalUnitTest {
protected:
  void runWithReader(int exercise, Twist twist = {}) {
    prepareRun("SYOSU53", exercise);
    forgetRowZero();
    hints.clear();
    seatReadingPupil(readerOf(captionOf(exercise)), std::move(twist));
    run();
    standUp();
  }
};

// Every step is given up with an empty answer text: " まちがい " in every caption, the try taken
// away, whatever hint mode the unit before left.
TEST_F(Syosu53Test, EveryCaptionGivesAStepUpWithMachigai) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; ++caption)
    cases.push_back({exerciseOf(caption, 1 + caption % 4), 1 + caption % 2, double(caption % 2), GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SYOSU53", exercise);
    run();
  });
}

TEST_F(Syosu53Test, APupilWhoReadsTheScreenPassesEveryExerciseInAnyFormOfTheAnswer) {
  bookAfresh = true;
  for (int exercise = 1; exercise <= 32; ++exercise) {
    SCOPED_TRACE(exercise);
    seed(exercise * 11);
    answered.clear();
    // Every other answer in its other form.
    runWithReader(exercise, [](int n, const Answered& a) -> std::optional<std::string> {
      if (n % 2 == 0) return otherForm(a.right);
      return std::nullopt;
    });
    const int caption = captionOf(exercise), level = (exercise - 1) % 4 + 1;
    EXPECT_EQ(int(answered.size()), s53::questionCount(exercise) * s53::stepCount(caption, level));
    EXPECT_EQ(soundsOf(kBuzzerMs), 0) << screenText(screen());
    EXPECT_EQ(v.NEXT_ACTION, "");
    expectPassBooked("SYOSU53", exercise);
  }
}

// Three wrong answers give the first question up with " まちがい " and end the run at the top of the
// next; the hints are those of the mode that stands, which the unit leaves as it found it.
TEST_F(Syosu53Test, AWrongPupilFailsEveryCaptionWithTheHintsOfTheModeThatStands) {
  bookAfresh = true;
  for (int caption = 1; caption <= 8; ++caption) {
    for (const double mode : {0.0, 1.0}) {
      SCOPED_TRACE(caption);
      SCOPED_TRACE(mode);
      seed(caption * 3 + int(mode));
      v.HINT_MODE = mode;
      answered.clear();
      std::vector<std::string> expected;
      runWithReader(exerciseOf(caption, 4), [&](int, const Answered& a) -> std::optional<std::string> {
        const std::string wrong = wrongAnswer(a.right);
        expected.push_back(rt::decimalOf(wrong) > rt::decimalOf(a.right) ? "大きい" : "小さい");
        return wrong;
      });
      ASSERT_EQ(answered.size(), 3u) << screenText(screen());
      EXPECT_EQ(v.RESULT, "不");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(headerQuestion(screen()), 1);
      const std::vector<std::string> giveUps = giveUpsShown();
      ASSERT_EQ(giveUps.size(), 1u);
      EXPECT_NE(giveUps[0].find("まちがい"), std::string::npos) << giveUps[0];
      if (mode == 0) EXPECT_EQ(hints, expected);
      if (mode == 1) EXPECT_TRUE(sawInRowZero("もういちど"));
      EXPECT_EQ(v.HINT_MODE, mode);
      expectFailBooked("SYOSU53");
    }
  }
}

// The right answer with a "*" after it (kept as "1.2x") is no number: a miss told "もういちど", as
// neither "大きい" nor "小さい" is true of it.
TEST_F(Syosu53Test, ATextThatIsNoNumberIsToldNoSize) {
  seed(29);
  v.HINT_MODE = 0;
  runWithReader(29, [](int n, const Answered& a) -> std::optional<std::string> {
    if (n == 1) return a.right + "*";
    return std::nullopt;
  });
  ASSERT_GE(answered.size(), 2u);
  EXPECT_EQ(answered[1].at, answered[0].at) << "the same field asked again";
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_TRUE(hints.empty()) << hints.front();
}

// Level 3 of caption 1 asks three products, in rows 1, 2 and 3; a miss on the second and two on the
// third give the question up.
TEST_F(Syosu53Test, TheMissesOfAllStepsOfAQuestionCountTogether) {
  seed(8);
  runWithReader(3, [](int n, const Answered& a) -> std::optional<std::string> {
    if (n == 2 || n >= 4) return wrongAnswer(a.right);
    return std::nullopt;
  });
  ASSERT_EQ(answered.size(), 5u);
  EXPECT_EQ(answered[0].at, (Field{24, 1}));
  EXPECT_EQ(answered[1].at, (Field{24, 2}));
  EXPECT_EQ(answered[2].at, (Field{24, 2}));
  EXPECT_EQ(answered[3].at, (Field{24, 3}));
  EXPECT_EQ(answered[4].at, (Field{24, 3}));
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("まちがい"));
}

// Caption 7: a wrong quotient and two wrong remainders end the question.
TEST_F(Syosu53Test, AWrongQuotientAndTwoWrongRemaindersEndTheQuestion) {
  seed(2);
  runWithReader(25, [](int n, const Answered& a) -> std::optional<std::string> {
    if (n == 1 || n >= 3) return wrongAnswer(a.right);
    return std::nullopt;
  });
  ASSERT_EQ(answered.size(), 4u);
  EXPECT_EQ(answered[2].at, (Field{30, 2}));
  EXPECT_EQ(answered[3].at, (Field{30, 2}));
  EXPECT_EQ(text(25, 2, 4), "余り");
  EXPECT_EQ(v.RESULT, "不");
}

// --- The pictures and the outlines of typed values.

// Runs of an exercise until a question shows a record of its list: answered first with a wrong
// `typed`, whose outline `look` then sees beside the picture; every other answer right.
class Syosu53Pictures : public Syosu53Test {
protected:
  void atQuestion(int exercise, const std::string& shown, const std::string& typed,
                  std::function<void(const platform::Canvas&)> look) {
    bool seen = false;
    for (int start = 0; start < 40 && !seen; ++start) {
      seed(300 + start);
      prepareRun("SYOSU53", exercise);
      const Reader right = readerOf(captionOf(exercise));
      bool typedThere = false;
      seatReadingPupil(
          [&](const platform::Canvas& s, Field f) -> std::optional<Typed> {
            if (typedThere && !seen) {
              seen = true;
              look(s);
            }
            typedThere = false;
            if (!seen && s.rowText(2).find(shown) != std::string::npos && !v.MISS_COUNT) {
              typedThere = true;
              return typed;
            }
            return right(s, f);
          });
      run();
      standUp();
    }
    EXPECT_TRUE(seen) << shown;
  }
};

// Caption 8 level 3, "10cmは4cmの何倍?": 2.5 times the second bar (20 pixels) is the first (50).
TEST_F(Syosu53Pictures, TheTypedMultipleIsOutlinedOnTheSecondBar) {
  atQuestion(31, "10cmは4cmの何倍?", "3", [](const platform::Canvas& s) {
    EXPECT_EQ(runRight(s, 61, 270, 3) + 1, 20);  // the second bar, 0.4 of a unit
    EXPECT_EQ(runRight(s, 61, 211, 5) + 1, 50);  // the first, 10 scaled to 1.0
    // The wrong try 3 outlined 60 pixels wide: its right edge dotted at x = 120.
    EXPECT_GT(uprightPixelsOf(s, 120, 209, 244, 11), 5);
  });
}

// Caption 5, 1.4 x 0.07: no whole row of 1.4's bar, one box 70 x 0.07 = 4.9 pixels wide at y 230.
TEST_F(Syosu53Pictures, AProductBelowOneRowIsOneShortBox) {
  atQuestion(20, "1.4 x 0.07", "1", [](const platform::Canvas& s) {
    EXPECT_EQ(s.point(62, 236), 5);
    EXPECT_EQ(s.point(65, 236), 7);
    EXPECT_EQ(s.point(66, 236), 0);
    EXPECT_EQ(s.point(62, 250), 0);
    // 1 is about ten times the answer: its dotted outline reaches 60 + 4.9 / 0.098 = 110.
    EXPECT_GT(uprightPixelsOf(s, 110, 230, 242, 11), 3);
  });
}

// Caption 4, 817000: scaled to 8.17 for a bar of 408.5 pixels.
TEST_F(Syosu53Pictures, ALargeNumberIsScaledBelowTenForItsBar) {
  atQuestion(14, "817000", "900000", [](const platform::Canvas& s) {
    EXPECT_EQ(s.point(469, 230), 7);  // the bar's right edge at 60 + 408.5, rounded away
    EXPECT_EQ(s.point(470, 230), 0);
  });
}

// Caption 7: the ticks of a huge typed quotient end at the window's edge, and the run goes on.
TEST_F(Syosu53Pictures, TheTicksOfAHugeQuotientEndAtTheWindowsEdge) {
  atQuestion(28, "÷", "99999999", [](const platform::Canvas& s) {
    int ticks = 0;
    for (int x = 60; x < 640; ++x) ticks += s.point(x, 312) == 11 ? 1 : 0;
    EXPECT_GT(ticks, 2);
  });
  EXPECT_EQ(v.RESULT, "合");
}

// --- The judge and the lists.

// An answer is its exact value: with or without the "0" before the point, with zeros after its last
// place; a neighbour is wrong, and the hint compares it the right way.
void expectJudged(const ExactDecimal& right, const std::string& where) {
  SCOPED_TRACE(where + " " + right.text());
  const std::string text = right.text();
  EXPECT_TRUE(s53::isRight(text, right));
  EXPECT_TRUE(s53::isRight(otherForm(text), right));
  EXPECT_TRUE(s53::isRight(text + (right.whole() ? ".00" : "00"), right));
  EXPECT_TRUE(s53::isRight(" " + text, right));
  const ExactDecimal step(1, right.places() + 1);
  for (const ExactDecimal& near : {right + step, right - step}) {
    EXPECT_FALSE(s53::isRight(near.text(), right));
    const double typed = *rt::typedValue(near.text());
    EXPECT_EQ(typed > right.toDouble(), near > right) << near.text();
  }
  EXPECT_FALSE(s53::isRight(text + "x", right));
  EXPECT_FALSE(s53::isRight("", right));
}

TEST(Syosu53Judge, EveryListAnswerIsJudgedByItsExactValue) {
  for (int level = 1; level <= 4; ++level) {
    for (const auto& r : s53::roundingRecords(level)) expectJudged(r.answer, "rounding");
    for (const auto& r : s53::productRecords(level)) expectJudged(r.a * r.b, "product");
    for (const auto& r : s53::quotientRecords(level)) expectJudged(*r.a.dividedBy(r.b), "quotient");
    for (const auto& r : s53::remainderRecords(level)) {
      expectJudged(r.quotient, "quotient");
      expectJudged(r.remainder, "remainder");
    }
    if (level <= 2)
      for (const auto& r : s53::tenthsRecords(level)) expectJudged(r.answer, "tenths");
    else
      for (const auto& p : s53::timesProblems(level)) expectJudged(p.answer, "times");
  }
  // The cases that single precision marked wrong.
  EXPECT_TRUE(s53::isRight("17.280", ExactDecimal(54) * ExactDecimal(32, 2)));
  EXPECT_TRUE(s53::isRight("168.960", ExactDecimal(528) * ExactDecimal(32, 2)));
  EXPECT_TRUE(s53::isRight("15.0", *ExactDecimal(9).dividedBy(ExactDecimal(6, 1))));
  EXPECT_TRUE(s53::isRight("4.30", *ExactDecimal(645, 2).dividedBy(ExactDecimal(15, 1))));
  EXPECT_TRUE(s53::isRight(".098", ExactDecimal(14, 1) * ExactDecimal(7, 2)));
}

s53::Orders shuffled(rt::Rng& rng) {
  s53::Orders o{};
  for (int i = 1; i <= 9; ++i) o[size_t(i)] = int16_t(i);
  for (int i = 9; i > 1; --i) std::swap(o[size_t(i)], o[size_t(1 + int(rng.rnd() * float(i)))]);
  return o;
}

TEST(Syosu53Judge, TheShiftsOfManyDrawsAreJudgedByTheirExactValue) {
  rt::Rng rng(530);
  const units::decimals::Random random = [&rng] { return double(rng.rnd()); };
  for (int n = 0; n < 500; ++n) {
    const s53::Orders A = shuffled(rng), C = shuffled(rng);
    const int q = n % 9 + 1;
    const ExactDecimal a = s53::multiplicandOf(C, q, random);
    EXPECT_GE(a, ExactDecimal(1));
    EXPECT_LT(a, ExactDecimal(10));
    EXPECT_LE(a.places(), C[size_t(q)] % 2 == 0 ? 2 : 3);
    for (const s53::Shift& s : s53::shiftsOf(1, 3, s53::placeFactor(4, A, q))) expectJudged(a * s.factor, "times");
    for (int caption : {2, 3}) {
      const s53::Divided d = s53::dividedOf(caption, C, q, random);
      EXPECT_GE(d.a, ExactDecimal(1));
      EXPECT_LE(d.a, ExactDecimal(d.m));
      EXPECT_LE(d.a.places(), caption == 2 ? 2 : 0);
      for (const s53::Shift& s : s53::shiftsOf(caption, 3, 1000))
        expectJudged(*d.a.dividedBy(ExactDecimal(s.factor)), "divided");
    }
  }
}

TEST(Syosu53Judge, TheStepsAndFactorsOfTheShifts) {
  s53::Orders A{};
  for (int i = 1; i <= 9; ++i) A[size_t(i)] = int16_t(i);
  EXPECT_EQ(s53::placeFactor(1, A, 1), 10);
  EXPECT_EQ(s53::placeFactor(3, A, 1), 1000);
  EXPECT_EQ(s53::placeFactor(4, A, 3), 10);
  EXPECT_EQ(s53::placeFactor(4, A, 4), 100);
  EXPECT_EQ(s53::placeFactor(4, A, 8), 1000);
  const std::vector<s53::Shift> three = s53::shiftsOf(1, 3, 1000);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[1].factor, 100);
  EXPECT_EQ(three[2].row, 3);
  EXPECT_EQ(s53::shiftsOf(2, 2, 100).back().width, 10);
  EXPECT_EQ(s53::stepCount(1, 3), 3);
  EXPECT_EQ(s53::stepCount(3, 4), 1);
  EXPECT_EQ(s53::stepCount(7, 1), 2);
  EXPECT_EQ(s53::questionCount(2), 2);
  EXPECT_EQ(s53::questionCount(16), 9);
}

// The hint divides a' by b' exactly: records 22 and 26 of the quotient list.
TEST(Syosu53Lists, TheHintQuotientsAreExact) {
  const std::vector<s53::Operands> fourth = s53::quotientRecords(4);  // records 21 to 30
  EXPECT_EQ(s53::hintQuotient(fourth[1]), "1.008");
  EXPECT_EQ(s53::hintQuotient(fourth[5]), "0.4");
  EXPECT_EQ(s53::hintQuotient(s53::quotientRecords(1)[6]), "12.4");  // 62 / 5 for 62 / 0.5
  for (int level = 1; level <= 4; ++level)
    for (const s53::Operands& r : s53::quotientRecords(level)) {
      ASSERT_TRUE(r.wholeA.dividedBy(r.wholeB)) << r.a.text();
      EXPECT_LE(r.wholeA.dividedBy(r.wholeB)->places(), 3);
      ASSERT_TRUE(r.a.dividedBy(r.b)) << r.a.text();
    }
}

// Each list: its records, its blocks where the exercises start reading, its last record.
TEST(Syosu53Lists, EachListHoldsTheRecordsItsBlocksNeed) {
  struct List {
    units::kit::RecordBlocks blocks;
    int items;                    // per record
    std::vector<int> recordsPer;  // block
    std::string last;             // the last record's first item
  };
  const List lists[] = {
      {s53::kRoundingList, 2, {7, 6, 6, 10}, "9.86"},   {s53::kProductList, 4, {7, 7, 7, 10}, "7.8"},
      {s53::kQuotientList, 4, {8, 6, 6, 10}, "3.06"},   {s53::kRemainderList, 8, {3, 4, 2, 10}, "4.3"},
      {s53::kTenthsList, 2, {10, 10}, "23.64"},         {s53::kTimesProblems, 5, {5, 5}, "2kgの0.8倍は?"},
  };
  for (const List& list : lists) {
    ASSERT_EQ(list.blocks.size(), list.recordsPer.size());
    for (size_t b = 0; b < list.blocks.size(); ++b) {
      const int items = int(std::count(list.blocks[b].begin(), list.blocks[b].end(), ',')) +
                        int(std::count(list.blocks[b].begin(), list.blocks[b].end(), '\n')) + 1;
      EXPECT_EQ(items, list.items * list.recordsPer[b]) << list.last << " block " << b + 1;
    }
    units::kit::RecordReader read(list.blocks, int(list.blocks.size()));
    std::string first;
    for (int r = 0; r < list.recordsPer.back(); ++r) {
      first = read.text();
      for (int i = 1; i < list.items; ++i) read.text();
    }
    EXPECT_EQ(first, list.last);
    EXPECT_TRUE(read.atEnd());
  }
  EXPECT_EQ(s53::roundingRecords(2)[0].value, ExactDecimal(719));
  EXPECT_EQ(s53::productRecords(4)[9].a, ExactDecimal(78, 1));
  EXPECT_EQ(s53::remainderRecords(3)[2].operands.a, ExactDecimal(223, 1));  // reading runs on
  EXPECT_EQ(s53::timesProblems(4)[0].unit, "m");
}

// Every record's answer is what its question makes: the top digit rounded, a quotient with its
// remainder (and the hint's, of the numbers made whole alike), tenths rounded, the multiples.
TEST(Syosu53Lists, EveryAnswerIsWhatItsQuestionMakes) {
  for (int level = 1; level <= 4; ++level) {
    for (const auto& r : s53::roundingRecords(level)) EXPECT_EQ(r.answer, roundedAtTop(r.value)) << r.value.text();
    for (const auto& r : s53::remainderRecords(level)) {
      const s53::Operands& o = r.operands;
      SCOPED_TRACE(o.a.text() + " / " + o.b.text());
      EXPECT_EQ(r.quotient, wholeQuotient(o.a, o.b));
      EXPECT_EQ(r.quotient * o.b + r.remainder, o.a);
      EXPECT_EQ(r.hintQuotient, r.quotient);
      EXPECT_EQ(r.hintQuotient * o.wholeB + r.hintRemainder, o.wholeA);
      EXPECT_LT(r.hintRemainder, o.wholeB);
      EXPECT_EQ(o.wholeA * o.b, o.wholeB * o.a);  // both scaled alike
      EXPECT_EQ(r.hintRemainder * o.b, r.remainder * o.wholeB);
    }
  }
  for (int level : {1, 2})
    for (const auto& r : s53::tenthsRecords(level)) EXPECT_EQ(r.answer, r.value.roundedTo(1)) << r.value.text();
  for (int level : {3, 4})
    for (const auto& p : s53::timesProblems(level)) {
      const bool howMany = p.question.find("何倍") != std::string::npos;
      EXPECT_EQ(p.answer, howMany ? *p.a.dividedBy(p.b) : p.a * p.b) << p.question;
    }
}

TEST(Syosu53Lists, EachQuestionAsksTheRecordOfItsOrder) {
  s53::Orders A{}, B{};
  A[2] = 7;
  B[2] = 9;
  EXPECT_EQ(s53::recordAsked(4, 1, A, B, 2), 7);
  EXPECT_EQ(s53::recordAsked(5, 1, A, B, 2), 9);
  EXPECT_EQ(s53::recordAsked(8, 2, A, B, 2), 9);
  EXPECT_EQ(s53::recordAsked(8, 3, A, B, 2), 5);
  B[3] = 4;
  EXPECT_EQ(s53::recordAsked(8, 4, A, B, 3), 5);  // 4 and 9 both ask the fifth problem
  EXPECT_EQ(s53::questionText(ExactDecimal(32, 2)), " 0.32");
  int k = 0;
  EXPECT_EQ(s53::scaledBelowTen(ExactDecimal(817000), &k), ExactDecimal(817, 2));
  EXPECT_EQ(k, 5);
}

}  // namespace
}  // namespace sora::test
