// たしざん (2): sums of two one-digit numbers that pass ten. The warm-ups ask a number's partner in
// ten and sums up to ten; then each way of carrying is worked in three steps (making ten from the
// first addend, from the second, taking five out of each), mixed, on the race track, and in the timed
// run. Every quantity is a row of marks, and every typed answer is drawn as marks before it is
// judged, so the pupil sees by how much it is off.
#include "units/addsub/Ka12.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/addsub/mark_rows.h"
#include "units/addsub/timed_pairs.h"
#include "units/addsub/written_common.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;
using namespace addsub;

namespace ka12 {

namespace {

// Captions 1 and 2: the modulus and the offset of the first number, by exercise.
constexpr auto modulus = kit::countTable<" 5 6 7 8 5 6 7 8">;
constexpr auto offset = kit::countTable<" 4 3 2 1 4 3 2 1">;
// The pairs of the fives' way: digits 2p + 1 and 2p + 2 for p = 0..6.
constexpr std::string_view kFivesPairs = "56576566677576";

constexpr int kTimedQuestions = 99;

}  // namespace

int partnerQuestion(int exercise, int orderA) {
  const int m = modulus(exercise), k = offset(exercise);
  return int(rt::imod(orderA, m - 1)) + 1 + k;
}

int smallFirstAddend(int exercise, int orderA) {
  return int(rt::imod(orderA, modulus(exercise))) + offset(exercise);
}

int smallSecondAddend(int a, double r) { return 1 + int(rt::intFloor(r * (10 - a))); }

Sum carryingSum(Way way, int orderA, int orderB) {
  const int big = int(rt::imod(orderA, 3)) + 7, small = int(rt::imod(orderB, 3)) + 4;
  switch (way) {
    case Way::TenFromFirst: return {big, small};
    case Way::TenFromSecond: return {small, big};
    default: {
      const size_t p = size_t(rt::imod(orderA, 7));
      return {kFivesPairs[2 * p] - '0', kFivesPairs[2 * p + 1] - '0'};
    }
  }
}

int stepAnswer(Way way, const Sum& sum, int stepCounter) {
  if (stepCounter <= 1) return sum.total();
  if (stepSkipped(way, sum, stepCounter)) return 0;
  switch (way) {
    case Way::TenFromFirst: return stepCounter == 3 ? 10 - sum.a : sum.total() - 10;
    case Way::TenFromSecond: return stepCounter == 3 ? 10 - sum.b : sum.total() - 10;
    default: return stepCounter == 3 ? sum.a - 5 : sum.b - 5;
  }
}

bool stepSkipped(Way way, const Sum& sum, int stepCounter) {
  if (way != Way::FiveOutOfEach) return false;
  return (stepCounter == 3 && sum.a == 5) || (stepCounter == 2 && sum.b == 5);
}

int orderIndex(int q) { return int(rt::imod(q, 9)) + 1; }

namespace {

const kit::TrackLook kTrack = {.startTop = 0, .left = 40, .length = 500, .top = 370, .size = 34,
                          .sourceSize = 34, .clearsStrip = true,
                          .pole = platform::rectByCorners(560, 364, 562, 404),
                          .flag = platform::rectByCorners(562, 364, 574, 376)};

// How a typed answer is drawn before it is judged.
enum class Echo { None, PartnerDots, SumDots, TenFill, BeyondTen, SumRun, FromRightFill,
                  LeftOfTen, SumFromRight, FirstFive, SecondFive };

auto& screen() { return pf().screen(); }
void color(int c) { screen().color(c); }
int misses() { return int(shared::vars().MISS_COUNT); }
int symbolColor() { return int(shared::vars().SYMBOL_COLOR); }

class Run : public MarksDrill<Echo> {
  Way way = Way::TenFromFirst;
  Sum sum;
  int shown = 0;  // caption 1: the number whose partner is asked
  bool skip = false;

  void setUp() override;
  kit::Step step() override;
  void questionRight() override;
  void afterQuestion(kit::Outcome outcome) override;
  void drawCarForStep();
  void setUpStep();
  void beginQuestionScreen() const;
  void setUpPartner();
  void setUpSmallSum();
  void chooseWay();
  void setUpTenFromFirst();
  void setUpTenFromSecond();
  void setUpFives();
  void setUpTimed();
  void drawEcho(int typed) const override;
  void drawTrackLine() const override { screen().line(8, 360, 630, 360, 3, platform::LineStyle::Dotted); }
  void drawPartnerDots(int typed) const;
  void drawSumDots(int typed) const;
};

void Run::setUp() {
  keepHintModeThatStands();
  setUpMarks(questionCount(n()), stepCount(n()), kTimedQuestions, kTrack);
}

// A step that the way skips counts as right.
kit::Step Run::step() {
  skip = false;
  if (onTrack()) drawCarForStep();
  setUpStep();
  if (skip) return kit::Step::skip();
  return kit::Step::ask(markedAnswer());
}

// The car has moved with every step already.
void Run::questionRight() {
  if (timedRun())
    timed.countRight();
  else if (onTrack())
    track.countRight();
}

void Run::afterQuestion(kit::Outcome) {
  if (onTrack() && !track.atGoal()) return;
  if (!timedRun()) kit::eraseMessageArea();
  if (!goesOn()) pf().wait(40);
}

// The finish pole at the first question, the line under the track at every question, and the car,
// which moves a part of a question's share with every step.
void Run::drawCarForStep() {
  if (firstStep()) {
    if (q() == 1) track.setUp();
    screen().line(4, 411, 604, 411, 8);
  }
  track.drawCarWithinQuestion(steps() - stepsLeft(), steps());
}

void Run::setUpStep() {
  if (timedRun()) {
    setUpTimed();
    return;
  }
  if (caption() == 1) return setUpPartner();
  if (caption() == 2) return setUpSmallSum();
  if (firstStep()) chooseWay();
  switch (way) {
    case Way::TenFromFirst: setUpTenFromFirst(); break;
    case Way::TenFromSecond: setUpTenFromSecond(); break;
    case Way::FiveOutOfEach: setUpFives(); break;
  }
}

// The first step of a question starts on a cleared screen (above the track on the race).
void Run::beginQuestionScreen() const {
  if (onTrack()) {
    screen().box(0, 0, 639, 360, 0, platform::kSameAsEdge);
    drawTrackLine();
  } else {
    screen().cls();
  }
  header();
  shared::WAKU0(0);
}

void Run::setUpPartner() {
  const auto& v = shared::vars();
  shown = partnerQuestion(n(), v.ORDER_A[size_t(q())]);
  beginQuestionScreen();
  color(6);
  putText(10, 2, "１０は ");
  for (int i = 1; i <= 10; ++i) {
    putNumber(5 + 2 * i, 5, i);
    putText(6 + 2 * i, 6, "▽");
  }
  pf().wait(30);
  color(7);
  putNumber(16, 2, shown);
  screen().print("と");
  for (int i = 1; i <= shown; ++i) putText(6 + 2 * i, 7, "■");
  expect(10 - shown, 25, 2, Echo::PartnerDots);
}

void Run::setUpSmallSum() {
  const auto& v = shared::vars();
  sum.a = smallFirstAddend(n(), v.ORDER_A[size_t(q())]);
  sum.b = smallSecondAddend(sum.a, pf().rnd(-(sum.a + q()) * 10000.0));
  beginQuestionScreen();
  color(6);
  putNumber(10, 2, sum.a);
  for (int i = 1; i <= sum.a; ++i) {
    putNumber(5 + 2 * i, 6, i);
    putText(6 + 2 * i, 7, "★");
  }
  color(2);
  putText(7 + 2 * sum.a, 5, "+");
  putText(14, 2, " + ");
  screen().printNumber(float(sum.b));
  for (int i = sum.a + 1; i <= sum.total(); ++i) {
    putNumber(5 + 2 * i, 6, i - sum.a);
    putText(6 + 2 * i, 7, "★");
  }
  color(6);
  putText(21, 2, " = ");
  expect(sum.total(), 26, 2, Echo::SumDots);
}

void Run::chooseWay() {
  const auto& v = shared::vars();
  int choice = caption();
  if (caption() == 6) choice = int(rt::imod(v.ORDER_C[size_t(q())], 3)) + 3;
  if (onTrack()) choice = int(rt::imod(v.ORDER_C[size_t(orderIndex(q()))], 3)) + 3;
  way = Way(choice - 2);
  const int x = orderIndex(q());
  if (x == 1) shared::RND0(9);
  sum = carryingSum(way, v.ORDER_A[size_t(x)], v.ORDER_B[size_t(x)]);
}

// The two addends as a row of stars in row 7, the second after the first.
void drawAddends(const Sum& sum) {
  color(6);
  putNumber(10, 2, sum.a);
  for (int i = 1; i <= sum.a; ++i) putText(6 + 2 * i, 7, "★");
  color(2);
  putText(14, 2, " + ");
  screen().printNumber(float(sum.b));
  for (int i = sum.a + 1; i <= sum.total(); ++i) putText(6 + 2 * i, 7, "★");
}

// Five blocks in row 9 from `col`, over whatever marks stood there.
void putFive(int col) {
  kit::eraseCells(col, 9, 10);
  putText(col, 9, "■■■■■");
}

// The last step of every way: the sum.
void drawSumStep() {
  color(7);
  putText(28, 2, "← こたえは");
  putText(20, 2, " = ");
}

void Run::setUpTenFromFirst() {
  if (stepsLeft() == 3) {
    beginQuestionScreen();
    drawAddends(sum);
    color(6);
    for (int i = 1; i <= 10; ++i) putNumber(5 + 2 * i, 6, i);
    putNumber(0, 4, sum.a);
    screen().print("と   てﾞ10,");
    expect(10 - sum.a, 6, 4, Echo::TenFill);
  } else if (stepsLeft() == 2) {
    color(2);
    putNumber(14, 4, 10 - sum.a);
    screen().print("かりて");
    screen().printNumber(float(sum.b));
    screen().print("は   になる");
    expect(sum.total() - 10, 29, 4, Echo::BeyondTen);
  } else {
    drawSumStep();
    expect(sum.total(), 25, 2, Echo::SumRun);
  }
}

void Run::setUpTenFromSecond() {
  const int s = sum.total();
  if (stepsLeft() == 3) {
    beginQuestionScreen();
    drawAddends(sum);
    color(2);
    for (int j = 1; j <= 10; ++j) putTwoColumns(8 + 2 * (s - j), 6, j);
    putNumber(24, 4, sum.b);
    screen().print("と   てﾞ10");
    expect(10 - sum.b, 30, 4, Echo::FromRightFill);
  } else if (stepsLeft() == 2) {
    color(6);
    putNumber(0, 4, 10 - sum.b);
    screen().print("かりて");
    screen().printNumber(float(sum.a));
    screen().print("は   になる,");
    expect(s - 10, 15, 4, Echo::LeftOfTen);
  } else {
    drawSumStep();
    expect(s, 25, 2, Echo::SumFromRight);
  }
}

void Run::setUpFives() {
  if (stepsLeft() == 3) {
    beginQuestionScreen();
    drawAddends(sum);
    color(6);
    putText(9, 6, "1 2 3 4 5");
    skip = stepSkipped(way, sum, 3);
    if (skip) return;
    putNumber(0, 4, sum.a);
    screen().print("は 5 と   ,");
    expect(sum.a - 5, 11, 4, Echo::FirstFive);
  } else if (stepsLeft() == 2) {
    skip = stepSkipped(way, sum, 2);
    if (skip) return;
    color(2);
    putNumber(18, 4, sum.b);
    screen().print("は 5 と");
    putText(9 + 2 * sum.a, 6, "1 2 3 4 5");
    expect(sum.b - 5, 30, 4, Echo::SecondFive);
  } else {
    // The fives drawn as outlines by the earlier steps become solid blocks.
    color(6);
    putFive(8);
    putText(8, 10, "1 2 3 4 5");
    color(2);
    putFive(8 + 2 * sum.a);
    putText(8 + 2 * sum.a, 10, "6 7 8 9 10");
    drawSumStep();
    expect(sum.total(), 25, 2, Echo::SumRun);
  }
}

// Every pair of numbers 0..10 once, in a mixed order; ten to a block, four blocks to a screen.
void Run::setUpTimed() {
  if (timed.asked() == 0) timedPairs = MixedPairs(pairsUpToTen(), 0);
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 34, 638, 478));
  const TimedPair pair = timedPairs.question(timed.asked());
  screen().locate(place.column, place.row);
  screen().printUsing("##  ##=", {double(pair.first), double(pair.second)});
  drawPlusSign(16 * place.column + 48, 33 * place.row + 17);
  expect(pair.first + pair.second, place.column + 7, place.row, Echo::None);
}

// --- The echoes of a typed answer

void Run::drawEcho(int typed) const {
  if (echo == Echo::FirstFive) {
    color(6);
    putText(8, 9, "◇◇◇◇◇");
  } else if (echo == Echo::SecondFive) {
    color(2);
    putText(8 + 2 * sum.a, 9, "◇◇◇◇◇");
  }
  if (typed < 1) return;
  const int s = sum.total();
  switch (echo) {
    case Echo::None: break;
    case Echo::PartnerDots: drawPartnerDots(typed); break;
    case Echo::SumDots: drawSumDots(typed); break;
    case Echo::TenFill:
      color(1 + misses());
      for (int i = 1; i <= sum.a + typed; ++i) putMark(6 + 2 * i, 9, "◇");
      putTwoColumns(6 + 2 * (sum.a + typed), 10, sum.a + typed);
      break;
    case Echo::BeyondTen:
      color(symbolColor());
      for (int i = 11; i <= 10 + typed; ++i) putMark(6 + 2 * i, 9, "↑");
      pf().wait(10);
      break;
    case Echo::SumRun:
      color(7 - 2 * misses());
      putMarkRun(8, 8, "●", typed);
      break;
    case Echo::FromRightFill:
      color(7 - misses());
      for (int i = 1; i <= sum.b + typed; ++i) putMark(8 + 2 * (s - i), 9, "◇");
      putTwoColumns(8 + 2 * (s - sum.b - typed), 10, sum.b + typed);
      break;
    case Echo::LeftOfTen:
      color(7 - 2 * misses());
      for (int i = 1; i <= typed && 8 + 2 * (s - 10 - i) >= 0; ++i)
        putMark(8 + 2 * (s - 10 - i), 9, "↑");
      pf().wait(10);
      break;
    case Echo::SumFromRight:
      color(7 - misses());
      for (int i = 1; i <= typed; ++i) putMark(8 + 2 * (s - i), 8, "●");
      break;
    case Echo::FirstFive:
      color(symbolColor());
      for (int i = 1; i <= typed; ++i) putMark(16 + 2 * i, 9, "↑");
      break;
    case Echo::SecondFive:
      color(symbolColor());
      for (int i = 1; i <= typed; ++i) putMark(6 + 2 * (sum.a + 5 + i), 9, "↑");
      break;
  }
}

// The partner's dots continue the row of squares; on the second try of levels 1 to 3 they are
// numbered.
void Run::drawPartnerDots(int typed) const {
  typed = std::min(typed, 16);
  color(symbolColor());
  for (int i = shown + 1; i <= shown + typed; ++i) {
    putMark(6 + 2 * i, 7, "●");
    if (misses() == 1 && L() <= 3 && 6 + 2 * i < 40) putTwoColumns(6 + 2 * i, 8, i - shown);
  }
}

void Run::drawSumDots(int typed) const {
  typed = std::min(typed, 16);
  color(3 + misses());
  for (int i = 1; i <= typed; ++i) putMark(6 + 2 * i, 8, "●");
  if (typed != 16 && L() <= 3) putTwoColumns(6 + 2 * typed, 9, typed);
}

}  // namespace
}  // namespace ka12

const UnitInfo KA12_INFO = {
    .code = "KA12",
    .slot = 7,
    .title = "    たしざん (2)",
    .captions = {"[1] 10になるかず -------", "[2] ３  ＋  ２  ＝ -----",
                 "[3] ９  ＋  ４  ＝ -----", "[4] ２  ＋  ９  ＝ -----",
                 "[5] ６  ＋  ６  ＝ -----", "[6] い ろ い ろ --------",
                 "[7] れんしゅう(1) ------", "[8] れんしゅう(2) ------"},
    .mode = "33",
    .helpTopic = "たしざん (2)"};

void KA12T() { describe(KA12_INFO); }

void KA12M() { ka12::Run().run(); }

}  // namespace sora::units
