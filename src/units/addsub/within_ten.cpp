/*
 * Drives the question loop shared by sums and differences up to ten, leaving pictures and wording
 * to the derived unit. Each step turns two order entries into a total and a part, lets the unit
 * draw them, and returns an answer with its input field. A numeric try comes back through
 * drawTyped, which illustrates it and then counts it out. Timed questions take their operands from
 * a mixed pair list instead.
 */
#include "units/addsub/within_ten.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

// The smallest total of levels 1 to 4 of the picture stories: character 2L.
constexpr std::string_view kLevelBases = " 2,3,5,7";

// Questions read the 66 mixed pairs from place 1 on, so 65 is the last place there is; the pair at
// place 0 is not asked.
constexpr int kTenTimedQuestions = 65;

shared::SharedVars& v() { return shared::vars(); }

}  // namespace

int smallestTotal(int E, int L) {
  // L must be 1 to 4: level 3 reads character 5, which is '5'.
  if (E > 4) return kLevelBases[size_t(2 * L - 1)] - '0';
  return E == 4 ? 5 : 7;
}

// For E = 4, orderB = 7 and orderC = 9 the total is 3 + 5 = 8 and the part 9 mod 7 + 1 = 3. The
// total is at least 2, so the modulus is never zero and both the part and the rest are at least 1.
TenOperands tenOperands(int E, int L, int orderB, int orderC) {
  const int total = int(rt::imod(orderB, 4)) + smallestTotal(E, L);
  return {total, int(rt::imod(orderC, total - 1)) + 1};
}

TenOperands tenOperandsAt(int E, int L, int i, const Order& B, const Order& C) {
  return tenOperands(E, L, B[size_t(i)], C[size_t(i)]);
}

// --- The run

void TenDrill::setUp() {
  const int questions = tenQuestionCount(exercise().number);
  setQuestionCount(timedRun() ? kTenTimedQuestions : questions);
  if (!timedRun() && E() <= 2) setRace(trackLook());
  setHintMode(0);
  pf().screen().cls();
  shared::RND0(10);
}

void TenDrill::frame(int left, int bottom) const {
  pf().screen().box(left, 48, kFrameRight, bottom, 3, platform::kNoFill, platform::LineStyle::Dotted);
  header();
}

kit::Step TenDrill::step() {
  if (timedRun()) return kit::Step::ask(timedQuestion());
  // The new orders must be drawn before the operands are read from them.
  if (E() <= 4 && q() == 11) shared::RND0(ordersAtEleven());
  ops_ = tenOperandsAt(E(), L(), orderIndex(q()), v().ORDER_B, v().ORDER_C);
  kit::Answer answer = kit::answerOf(answerOf(ops_));
  if (E() > 4) {
    drawStory();
    answer.read = kit::numberField(30, 3, 2);
  } else {
    drawPlain();
    if (onTrack() && q() == 1) track.setUp();
    answer.read = kit::numberField(24, 3, 2);
  }
  illustrated_ = false;
  answer.pictures.markTyped = [this](double typed) { drawTyped(typed); };
  return kit::Step::ask(answer);
}

kit::Answer TenDrill::timedQuestion() {
  // asked() is still 0 only before the first question is placed, so the pairs are mixed once a
  // run. Placing then raises it to 1, the first place read.
  if (timed.asked() == 0) timedPairs_ = MixedPairs(pairsSummingToTen(), 1);
  const kit::TimedGrid::Place place = timed.placeNextQuestion(timedGridArea());
  kit::Answer answer = kit::answerOf(
      drawTimedQuestion(timedPairs_.question(timed.asked()), place.column, place.row));
  answer.read = kit::pushedField(place.column + 8, place.row, 2);
  return answer;
}

void TenDrill::drawTyped(double typed) {
  const bool first = !illustrated_;
  illustrated_ = true;
  if (first && E() <= 4) drawObjects();
  illustrate(typed, first);
  countTyped(typed);
}

void TenDrill::questionRight() {
  kit::Drill::questionRight();
  if (!timedRun() && !onTrack()) pf().wait(20);
}

// Outside the timed run a question pauses at most once: the two pause tests exclude each other. A
// unit that does not pause on the track still pauses when the goal is reached.
void TenDrill::afterQuestion(kit::Outcome) {
  if (!timedRun() && pausesOnTrack()) pauseAfterQuestion();
  if (onTrack() && !track.atGoal()) return;
  if (!timedRun() && !pausesOnTrack()) pauseAfterQuestion();
  if (goesOn()) return;
  if (!timedRun()) pf().wait(30);
}

// --- Shared drawing

int drawTriangles(double typed, int most) {
  auto& s = pf().screen();
  int d = 1;
  for (; d <= most && d <= typed; ++d) {
    s.locate(2 + 3 * d, 8);
    s.print("▲");
  }
  // The loop stops one past the last mark: typed 3 returns 3, 12 with most 10 returns 10, and 0
  // returns 0.
  return d - 1;
}

void drawSentence(int a, const char* sign, int b) {
  auto& s = pf().screen();
  s.locate(9, 3);
  s.printNumber(float(a));
  s.print(sign);
  s.printNumber(float(b));
  s.print(" ＝");
}

void drawNumberRow() {
  auto& s = pf().screen();
  s.locate(5, 9);
  s.print("１ ２ ３ ４ ５ ６ ７ ８ ９ 10");
}

void drawBall(int x, int y, int border, int fill) { pf().screen().disc(x, y, 16, border, fill); }

}  // namespace sora::units::addsub
