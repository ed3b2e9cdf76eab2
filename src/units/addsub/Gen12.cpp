// ひきざん (2): a one-digit number taken from a number from 11 to 17, with borrowing. The warm-ups
// split a number into ten and its ones and subtract from ten; then the ways of borrowing are worked
// step by step (subtract from the ten and add the ones, split the subtrahend, subtract in two parts),
// mixed, on the race track and in the timed run. Quantities are rows of marks, a number's split is a
// small inverted V under it, and every typed answer is drawn as marks before it is judged.
#include "units/addsub/Gen12.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/addsub/mark_rows.h"
#include "units/addsub/timed_pairs.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;
using namespace addsub;

namespace gen12 {

namespace {

// Caption 1: the modulus and the offset of the ones, by level (exercises 1 to 4).
constexpr auto modulus = kit::countTable<" 5 6 7 8">;
constexpr auto offset = kit::countTable<" 4 3 2 1">;

constexpr int kTimedQuestions = 65;

}  // namespace

int teenOnes(int exercise, int orderA) {
  return int(rt::imod(orderA, modulus(exercise))) + offset(exercise);
}

int fromTenDifference(int orderA) { return 1 + int(rt::imod(orderA, 9)); }

Difference borrowingDifference(Way way, int orderA, double r) {
  switch (way) {
    case Way::FromTenAddOnes:
      return {int(rt::imod(orderA, 4)) + 6, int(rt::intFloor(r * 4)) + 5};
    case Way::FromTen: {
      const int d = fromTenDifference(orderA);
      return {d, 10 - d};
    }
    default: return {int(rt::imod(orderA, 3)) + 7, int(rt::intFloor(r * 3)) + 4};
  }
}

int stepAnswer(Way way, const Difference& d, int stepCounter) {
  switch (way) {
    case Way::SplitSubtrahend: return 10 - d.a;
    case Way::FromTen: return d.a;
    case Way::FromTenAddOnes:
      return stepCounter == 3 ? d.minuend() - 10 : stepCounter == 2 ? 10 - d.b : d.a;
    default:
      return stepCounter == 3 ? d.minuend() - 10 : stepCounter == 2 ? 10 - d.a : d.a;
  }
}

Way mixedWay(int orderC) {
  static constexpr std::array<Way, 3> kWays = {Way::FromTenAddOnes, Way::TwoParts, Way::FromTen};
  return kWays[size_t(rt::imod(orderC, 3))];
}

Way raceWay(int orderC) { return rt::imod(orderC, 2) == 0 ? Way::FromTenAddOnes : Way::TwoParts; }

namespace {

const kit::TrackLook kTrack = {.startTop = 0, .left = 40, .length = 500, .top = 370, .size = 34,
                          .sourceSize = 34, .clearsStrip = true,
                          .pole = platform::rectByCorners(560, 364, 562, 404),
                          .flag = platform::rectByCorners(562, 366, 574, 378)};

// How a typed answer is drawn before it is judged.
enum class Echo { None, OnesDots, FromTenDots, DownBeyondTen, UpAfterSubtrahend, Rest,
                  SubtrahendRest, DownOnes, RestAfterOnes, TwoPartsRest };

auto& screen() { return pf().screen(); }
void color(int c) { screen().color(c); }
int symbolColor() { return int(shared::vars().SYMBOL_COLOR); }

// Five short rules left and right of the question, in colour 1, from height y.
void drawStripes(int y) {
  for (int i = 0; i <= 4; ++i) {
    screen().line(44, y + 6 * i, 124, y + 6 * i, 1);
    screen().line(240 + 3 * y, y + 6 * i, 440 + 2 * y, y + 6 * i, 1);
  }
}

// The mark under a number that splits it: from a foot up to the apex and down to the other foot.
void drawSplit(platform::Point foot, platform::Point apex, platform::Point otherFoot, int c) {
  screen().polyline({foot, apex, otherFoot}, c);
}

class Run : public MarksDrill<Echo> {
  Way way = Way::FromTenAddOnes;
  Difference diff;
  int ones = 0;  // caption 1: the ones of 10 + ones

  int M() const { return diff.minuend(); }

  void setUp() override;
  kit::Step step() override;
  void questionRight() override;
  void afterQuestion(kit::Outcome outcome) override;
  void setUpStep();
  void beginQuestionScreen(bool withStripes, int stripesAt = 40) const;
  void chooseWay();
  void drawDifference(int markStart) const;
  void setUpTeen();
  void setUpFromTen(bool mixedIn);
  void setUpFromTenAddOnes();
  void setUpSplitSubtrahend();
  void setUpTwoParts();
  void setUpTimed();
  void drawEcho(int typed) const override;
  void drawTrackLine() const override {
    screen().box(8, 360, 620, 360, 3, platform::kNoFill, platform::LineStyle::Dotted);
  }
  void showDifferenceWhenRight(int typed) const;
};

void Run::setUp() {
  setHintMode(0);
  field.width = 1;
  setUpMarks(questionCount(n()), stepCount(n()), kTimedQuestions, kTrack);
}

kit::Step Run::step() {
  if (firstStep()) kit::eraseCells(20, 0, 20);
  if (timedRun()) {
    setUpTimed();
  } else {
    if (onTrack()) {
      if (q() == 1 && firstStep()) track.setUp();
      track.drawCarWithinQuestion(steps() - stepsLeft(), steps());
    }
    setUpStep();
  }
  kit::Answer answer = markedAnswer();
  answer.marks.onRight = timedRun() ? shared::PIPO0 : shared::OK0;
  return kit::Step::ask(answer);
}

// The car has moved with every step already.
void Run::questionRight() {
  if (timedRun()) {
    timed.countRight();
    return;
  }
  pf().wait(30);
  if (onTrack()) track.countRight();
}

// A question given up on the race track is asked again under its number.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome != kit::Outcome::Right && onTrack()) askSameNumberAgain();
  if (!timedRun()) {
    pf().wait(10);
    kit::eraseMessageArea();
  }
}

void Run::setUpStep() {
  if (caption() == 1) return setUpTeen();
  if (caption() == 2) return setUpFromTen(false);
  if (firstStep()) chooseWay();
  switch (way) {
    case Way::FromTenAddOnes: setUpFromTenAddOnes(); break;
    case Way::SplitSubtrahend: setUpSplitSubtrahend(); break;
    case Way::TwoParts: setUpTwoParts(); break;
    case Way::FromTen: setUpFromTen(true); break;
  }
}

// The first step of a question clears the area above the track and writes the header; the
// warm-ups draw the "=" rules, the ways of borrowing the stripes.
void Run::beginQuestionScreen(bool withStripes, int stripesAt) const {
  screen().box(0, 0, 639, 360, 0, platform::kSameAsEdge);
  if (onTrack()) drawTrackLine();
  header();
  if (withStripes)
    drawStripes(stripesAt);
  else
    shared::WAKU0(0);
}

// The kind of the question at its first step, and its numbers; an index that comes back to 1
// draws new orders.
void Run::chooseWay() {
  auto& v = shared::vars();
  const int y = int(rt::imod(q(), 9)) + 1;
  if (caption() == 6) {
    way = mixedWay(v.ORDER_C[size_t(y)]);
    if (way == Way::FromTen) skipSteps(stepsLeft() - 1);  // asked in one step
  } else if (onTrack()) {
    if (y == 1) shared::RND0(10);
    way = raceWay(v.ORDER_C[size_t(y)]);
  } else {
    way = Way(caption() - 2);
  }
  int x = q();
  if (way != Way::FromTen && way != Way::SplitSubtrahend && rt::imod(q(), 9) == 0) {
    shared::RND0(10);
    x = 1;
  }
  diff = borrowingDifference(way, v.ORDER_A[size_t(x)], pf().rnd());
}

// The minuend as stars in row 8 and the subtrahend under it in row 9, mark i at markStart + 2i.
void Run::drawDifference(int markStart) const {
  color(6);
  putNumber(10, 1, M());
  for (int i = 1; i <= M(); ++i) putMark(markStart + 2 * i, 8, "★");
  color(2);
  putText(14, 1, " - ");
  screen().printNumber(float(diff.b));
  for (int i = 1; i <= diff.b; ++i) putMark(markStart + 2 * i, 9, "★");
}

void Run::setUpTeen() {
  ones = teenOnes(n(), shared::vars().ORDER_A[size_t(q())]);
  beginQuestionScreen(false);
  color(6);
  putNumber(10, 2, 10 + ones);
  screen().print("は 10と ");
  color(1);
  for (int i = 1; i <= 10; ++i) {
    putNumber(2 * i - 1, 5, i);
    putText(2 * i, 6, "▽");
  }
  color(6);
  for (int i = 1; i <= 10 + ones; ++i) putMark(2 * i, 7, "★");
  expect(ones, 25, 2, Echo::OnesDots);
}

void Run::setUpFromTen(bool mixedIn) {
  diff = borrowingDifference(Way::FromTen, shared::vars().ORDER_A[size_t(q())], 0);
  beginQuestionScreen(mixedIn, 70);
  color(6);
  putNumber(10, 2, 10);
  for (int i = 1; i <= 10; ++i) {
    putNumber(5 + 2 * i, 5, i);
    putText(6 + 2 * i, 6, "★");
  }
  color(2);
  putText(14, 2, " - ");
  screen().printNumber(float(diff.b));
  for (int i = 1; i <= diff.b; ++i) putMark(6 + 2 * i, 8, "★");
  color(6);
  putText(21, 2, " =    ");
  expect(diff.a, 26, 2, Echo::FromTenDots);
}

void Run::setUpFromTenAddOnes() {
  if (stepsLeft() == 3) {
    beginQuestionScreen(true);
    drawDifference(1);
    drawSplit({176, 90}, {192, 74}, {208, 90}, 14);
    color(1);
    for (int i = 1; i <= 10; ++i) putNumber(2 * i, 7, i);
    putText(9, 3, "10と");
    field.width = 1;
    expect(M() - 10, 14, 3, Echo::DownBeyondTen);
  } else if (stepsLeft() == 2) {
    kit::eraseCells(26, 0, 12);
    color(6);
    putText(9, 4, "10 -");
    screen().printNumber(float(diff.b));
    screen().print("で");
    expect(10 - diff.b, 20, 4, Echo::UpAfterSubtrahend);
  } else {
    kit::eraseCells(26, 0, 12);
    color(2);
    putNumber(19, 5, 10 - diff.b);
    screen().print("と");
    screen().printNumber(float(M() - 10));
    screen().print("で");
    expect(diff.a, 32, 5, Echo::Rest);
  }
}

void Run::setUpSplitSubtrahend() {
  beginQuestionScreen(true);
  drawDifference(1);
  drawSplit({290, 90}, {306, 74}, {322, 90}, 14);
  color(1);
  putText(2 * M() - 17, 7, "10 9 8 7 6 5 4 3 2 1");
  putNumber(15, 3, M() - 10);
  screen().print("と");
  putMarkRun(3, 10, "◇", M() - 10);
  field.width = 1;
  expect(10 - diff.a, 21, 3, Echo::SubtrahendRest);
}

void Run::setUpTwoParts() {
  if (stepsLeft() == 3) {
    beginQuestionScreen(true);
    drawDifference(5);
    drawSplit({160, 90}, {188, 70}, {192, 90}, 1);
    color(6);
    putText(2 * M() - 13, 7, "10 9 8 7 6 5 4 3 2 1");
    putText(7, 3, "10と");
    field.width = 1;
    expect(M() - 10, 12, 3, Echo::DownOnes);
  } else if (stepsLeft() == 2) {
    kit::eraseCells(26, 0, 12);
    drawSplit({300, 90}, {304, 70}, {332, 90}, 2);
    color(2);
    putNumber(16, 3, M() - 10);
    screen().print("と");
    putMarkRun(7, 10, "◇", M() - 10);
    expect(diff.b - (M() - 10), 22, 3, Echo::RestAfterOnes);
  } else {
    kit::eraseCells(26, 0, 12);
    color(7);
    putText(10, 5, "10 -");
    screen().printNumber(float(10 - diff.a));
    screen().print("で");
    field.width = 2;
    expect(diff.a, 22, 5, Echo::TwoPartsRest);
  }
}

// Every difference whose subtrahend and answer are 0..10 once, in a mixed order, with the seconds
// left written in the message area.
void Run::setUpTimed() {
  if (timed.asked() == 0) timedPairs = MixedPairs(pairsUpToTen(), 0);
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 36, 639, 479));
  const TimedPair pair = timedPairs.question(timed.asked());
  screen().locate(place.column, place.row);
  screen().printUsing("##  ##=", {double(pair.first + pair.second), double(pair.second)});
  drawMinusSign(16 * place.column + 48, 33 * place.row + 16, 12, 1);
  const auto& v = shared::vars();
  putText(30, 0, "[");
  screen().printNumber(float(v.TIME_LIMIT) - (shared::wholeSeconds() - v.START_TIME));
  screen().print("]");
  field.width = 2;
  expect(pair.first, place.column + 8, place.row, Echo::None);
}

// --- The echoes of a typed answer

void Run::drawEcho(int typed) const {
  if (typed < 1) return;
  const int sc = symbolColor();
  switch (echo) {
    case Echo::None: break;
    case Echo::OnesDots:
      color(sc);
      for (int i = 11; i <= 10 + std::min(typed, 10); ++i) putMark(2 * i, 6, "●");
      break;
    case Echo::FromTenDots:
      color(3);
      for (int i = diff.b + 1; i <= diff.b + std::min(typed, 10); ++i) putMark(6 + 2 * i, 8, "●");
      break;
    case Echo::DownBeyondTen:
      color(sc);
      for (int i = 1; i <= (typed > 10 ? 12 : typed); ++i) putMark(21 + 2 * i, 7, "↓");
      break;
    case Echo::UpAfterSubtrahend:
      color(sc);
      for (int i = 1; i <= (typed > 10 ? 12 : typed); ++i) putMark(2 * diff.b + 2 * i + 1, 9, "↑");
      break;
    case Echo::Rest:
      color(sc);
      putMarkRun(2 * diff.b + 3, 9, "●", typed);
      showDifferenceWhenRight(typed);
      break;
    case Echo::SubtrahendRest:
      color(sc);
      putMarkRun(3 + 2 * (M() - 10), 10, "↑", typed);
      break;
    case Echo::DownOnes:
      kit::eraseCells(26, 0, 12);
      color(sc);
      for (int i = 1; i <= std::min(typed, 5); ++i) putMark(2 * (M() - i) - 13, 7, "↓");
      break;
    case Echo::RestAfterOnes:
      color(sc);
      putMarkRun(7 + 2 * (M() - 10), 10, "↑", typed);
      break;
    case Echo::TwoPartsRest:
      color(sc);
      putMarkRun(2 * diff.b + 7, 9, "●", std::min(typed, 11));
      showDifferenceWhenRight(typed);
      break;
  }
}

// The right difference is written after the question in row 1, over the stripes there.
void Run::showDifferenceWhenRight(int typed) const {
  if (typed != diff.a) return;
  screen().box(360, 40, 440, 80, 0, platform::kSameAsEdge);
  putText(20, 1, " = ");
  screen().printNumber(float(diff.a));
  kit::eraseCells(26, 0, echo == Echo::TwoPartsRest ? 14 : 12);
}

}  // namespace
}  // namespace gen12

const UnitInfo GEN12_INFO = {
    .code = "GEN12",
    .slot = 9,
    .title = "    ひきざん (2)",
    .captions = {"[1] 10  と  □   -------", "[2] 10 － ８ ＝  -------",
                 "[3] 13 － ８ ＝  -------", "[4] 8 は 3 と 5  -------",
                 "[5] 11 － ２ ＝  -------", "[6] い ろ い ろ  -------",
                 "[7] れんしゅう(1) ------", "[8] れんしゅう(2) ------"},
    .mode = "33",
    .helpTopic = "ひきざん (2)"};

void GEN12T() { describe(GEN12_INFO); }

void GEN12M() { gen12::Run().run(); }

}  // namespace sora::units
