// たしざんとひきざん: sums and differences of tens and two-digit numbers without carrying or
// borrowing, each shown as a written sum, as ten-bars and squares and on a number line on which the
// pupil's answers are drawn as bars; mixed on the race track and in the timed run.
#include "units/addsub/Kagen1.h"

#include <array>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/addsub/timed_pairs.h"
#include "units/addsub/written_common.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

using platform::pf;
using namespace addsub;

namespace kagen1 {

namespace {

// The kind of exercises 1 to 24, two exercises a kind; 0 for the mixed picks.
constexpr std::array<int, 24> kKindOfExercise = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                                 7, 7, 0, 0, 8, 8, 9, 9, 10, 10, 0, 0};
// The mixed picks of the practice captions and the timed run: each addition kind twice, each
// subtraction kind four times.
constexpr std::array<int, 26> kMixedKinds = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7,
                                             7, 8, 8, 9, 9, 10, 10, 8, 8, 9, 9, 10, 10};

constexpr int kTimedQuestions = 99;

}  // namespace

int fixedKind(int exercise) {
  return exercise >= 1 && exercise <= 24 ? kKindOfExercise[size_t(exercise - 1)] : 0;
}

int mixedKind(int exercise, double r) {
  if (exercise <= 16) return int(rt::intFloor(r * 7)) + 1;
  if (exercise <= 24) return int(rt::intFloor(r * 3)) + 8;
  return kMixedKinds[size_t(rt::intFloor(r * 26))];
}

int orderIndex(int q) { return int(rt::imod(q, 9)) + 1; }

namespace {

// A number with tens and ones: S from 20 to 99 and k tens (1 .. its tens - 1) taken out of it.
struct TensOut {
  int S, k;
};
TensOut tensOut(int B, double R) {
  const int S = int(rt::intFloor(R * 80)) + 20;
  return {S, int(rt::imod(B, rt::idiv(S, 10) - 1)) + 1};
}

}  // namespace

Question makeQuestion(int kind, int A, int B, int C, double R) {
  switch (kind) {
    case 1:
    case 8: {
      const int s = int(rt::imod(A, 7)) + 2;
      const int f = int(rt::imod(B, s - 1)) + 1;
      return kind == 1 ? Question{kind, 10 * f, 10 * (s - f)} : Question{kind, 10 * s, 10 * f};
    }
    case 2: return {kind, 10 * (int(rt::imod(B, 8)) + 2), C};
    case 3: return {kind, B, 10 * (int(rt::imod(C, 8)) + 2)};
    case 4: {
      const TensOut t = tensOut(B, R);
      return {kind, t.S - 10 * t.k, 10 * t.k};
    }
    case 5: {
      const TensOut t = tensOut(B, R);
      return {kind, 10 * t.k, t.S - 10 * t.k};
    }
    case 6:
    case 7: {
      const int u = int(rt::imod(A, 8)) + 2;
      const int z = 10 * B + u;
      const int e = int(rt::imod(B, u - 1)) + 1;
      return kind == 6 ? Question{kind, z - e, e} : Question{kind, e, z - e};
    }
    case 9: {
      const TensOut t = tensOut(B, R);
      return {kind, t.S, 10 * t.k};
    }
    default: {
      const int x = int(rt::imod(A, 8)) + 1;
      const int w = int(rt::imod(B, 10 - x));
      return {kind, w + x + 10 * C, x};
    }
  }
}

namespace {

const kit::TrackLook kTrack = {.startTop = 340, .startSize = 68, .left = 40, .length = 480, .top = 340,
                          .size = 66, .sourceSize = 33, .clearsStrip = false,
                          .pole = platform::rectByCorners(560, 350, 562, 400),
                          .flag = platform::rectByCorners(562, 352, 574, 364)};

constexpr int kBarTop = 160;        // top of the ten-bars and ones columns
constexpr int kNumberLineX = 10;    // x of 0 on the number line
constexpr int kPixelsPerUnit = 6;

auto& screen() { return pf().screen(); }

void fill(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kSameAsEdge);
}

// A square of a ten-bar or of the ones column with its lower-left corner at (x, bottom).
void fullSquare(int x, int bottom) { fill(x, bottom - 20, x + 12, bottom, 13); }
void takenSquare(int x, int bottom) {
  screen().box(x, bottom - 22, x + 12, bottom, 12, platform::kNoFill, platform::LineStyle::Dotted);
}

void tenBar(int x, bool taken) {
  screen().box(x, kBarTop, x + 42, kBarTop + 174, 1, 0);
  for (int c = 0; c <= 1; ++c)
    for (int r = 1; r <= 5; ++r) {
      const int sx = x + 6 + 18 * c, bottom = kBarTop + 32 * r;
      taken ? takenSquare(sx, bottom) : fullSquare(sx, bottom);
    }
}

// Where the square of one d (1..9) of a ones column stands: up the left half, then the right.
platform::Point onesSquare(int base, int d) {
  return d <= 5 ? platform::Point(base + 60, 352 - 32 * d) : platform::Point(base + 78, 352 - 32 * (d - 5));
}

// The ten-bars and the ones column of a number, from `offset` on.
void drawNumberPicture(int value, int offset) {
  const int tens = value / 10;
  int base = offset - 40;
  for (int d = 1; d <= tens; ++d) {
    base = 52 * d + offset - 36;
    tenBar(base, false);
  }
  const int ones = value % 10;
  if (ones == 0) return;
  screen().box(base + 54, kBarTop, base + 96, kBarTop + 174, 1);
  for (int d = 1; d <= ones; ++d) {
    const platform::Point at = onesSquare(base, d);
    fullSquare(at.x(), at.y());
  }
}

// The number line, and the first number of the question as a box over its start.
void drawNumberLine(int first) {
  for (int d = 0; d <= 50; ++d) screen().boxBy(10 + 12 * d, 374, 1, 4, 14, platform::kSameAsEdge);
  for (int d = 0; d <= 10; ++d) screen().boxBy(10 + 60 * d, 372, 2, 6, 12, platform::kSameAsEdge);
  screen().boxBy(kNumberLineX, 388, kPixelsPerUnit * first, 32, 14);
}

class Run : public kit::Drill {
  Question question;
  kit::Field field;

  int E() const { return exercise().index; }
  int L() const { return exercise().level; }
  int q() const { return number(); }
  int n() const { return exercise().number; }
  bool onTrack() const { return racing(); }

  bool withNumberLine() const { return E() > 2; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  void finishTimedRun(bool byTime) override { timed.finish(kit::TimedEnd::SaveOnNewBest, byTime); }
  void chooseQuestion();
  void drawQuestion();
  void clearQuestionArea() const;
  void drawWrittenQuestion(const char* form) const;
  void drawAddition() const;
  void drawSubtraction() const;
  void drawTimedQuestion();
  void drawAnswerBar(double typed) const;
};

void Run::setUp() {
  setQuestionCount(timedRun() ? kTimedQuestions : questionCount(n()));
  if (!timedRun() && E() <= 2) setRace(kTrack);
  setHintMode(0);
  shared::RND0(9);
  screen().cls();
}

kit::Step Run::step() {
  chooseQuestion();
  drawQuestion();
  kit::Answer answer = field.answer();
  answer.pictures.markTyped = [this](double typed) {
    if (withNumberLine()) drawAnswerBar(typed);
  };
  answer.marks.onRight = timedRun() ? shared::PI0 : shared::PIPO0;
  return kit::Step::ask(answer);
}

void Run::chooseQuestion() {
  auto& v = shared::vars();
  const int i = orderIndex(q());
  if (i == 1) shared::RND0(9);
  int kind = fixedKind(n());
  if (kind == 0) {
    pf().randomizeFromClock();
    kind = mixedKind(n(), pf().rnd());
  }
  if (kind == 5) pf().randomizeFromClock();
  const double R = pf().rnd();
  question = makeQuestion(kind, v.ORDER_A[size_t(i)], v.ORDER_B[size_t(i)], v.ORDER_C[size_t(i)], R);
  field.right = question.answer();
}

void Run::drawQuestion() {
  if (timedRun()) {
    drawTimedQuestion();
    return;
  }
  if (onTrack()) {
    if (q() == 1) track.setUp();
    question.subtraction() ? drawSubtraction() : drawAddition();
  } else if (E() >= 5) {
    drawAddition();
  } else {
    drawSubtraction();
  }
  field.column = 20;
  field.row = 2;
}

void Run::clearQuestionArea() const {
  if (!onTrack()) {
    fill(0, 0, 639, 479, 0);
    return;
  }
  fill(0, 0, 639, 340, 0);
  screen().line(8, 339, 630, 339, 3, platform::LineStyle::Dotted);
}

// The written question in row 2 of a cleared screen, under the picture of its first number.
void Run::drawWrittenQuestion(const char* form) const {
  clearQuestionArea();
  header();
  shared::WAKU0(30);
  screen().locate(6, 2);
  screen().printUsing(form, {double(question.first), double(question.second)});
  drawNumberPicture(question.first, 0);
}

// The written sum, its picture, and on the number line the two addends as boxes end to end.
void Run::drawAddition() const {
  const int a = question.first, b = question.second;
  drawWrittenQuestion("## ＋ ##  ＝");
  shared::PI0();
  pf().wait(20);
  const int w = 52 * (a / 10) + (a % 10 != 0 ? 56 : 0);
  screen().polyline({{20 + w, 260}, {32 + w, 260}, {26 + w, 260}, {26 + w, 254}, {26 + w, 266}},
                    14);
  drawNumberPicture(b, w + 32);
  if (!withNumberLine()) return;
  drawNumberLine(a);
  screen().boxBy(kNumberLineX + kPixelsPerUnit * a, 420, kPixelsPerUnit * b, -32, 14);
}

// The written difference, the minuend's picture from which the subtrahend is taken away one bar or
// one square at a time, and on the number line the minuend with the subtrahend dotted over it.
void Run::drawSubtraction() const {
  const int m = question.first, s = question.second;
  drawWrittenQuestion("## － ##  ＝");
  pf().wait(10);
  for (int d = 1; d <= s / 10; ++d) {
    tenBar(52 * d - 36, true);
    shared::PI0();
  }
  const int base = 52 * (m / 10) - 36;
  for (int d = m % 10; d >= m % 10 - s % 10 + 1 && s % 10 != 0; --d) {
    const platform::Point at = onesSquare(base, d);
    fill(at.x(), at.y() - 22, at.x() + 12, at.y(), 0);
    screen().box(at.x(), at.y() - 20, at.x() + 12, at.y(), 12, platform::kNoFill,
                 platform::LineStyle::Dotted);
    shared::PI0();
  }
  if (!withNumberLine()) return;
  drawNumberLine(m);
  screen().boxBy(kNumberLineX, 388, kPixelsPerUnit * s, 32, 14, platform::kNoFill,
                 platform::LineStyle::Dotted);
}

void Run::drawTimedQuestion() {
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 34, 639, 479));
  screen().locate(place.column, place.row);
  screen().printUsing("## ##=", {double(question.first), double(question.second)});
  const int x = 16 * place.column + 36, y = 33 * place.row + 17;
  question.subtraction() ? drawMinusSign(x, y, 12, 0) : drawPlusSign(x, y);
  field.column = place.column + 6;
  field.row = place.row;
}

// The typed answer as a bar under the number line, after the subtrahend in a subtraction; each try
// a row lower, in the colour of the try. Every try that is a number is drawn, so that each answer
// given stays in sight: 0 as a tick where the bar would begin, a negative one running back from
// there; "2*", told "もういちど", draws no bar that would say 2.
void Run::drawAnswerBar(double typed) const {
  const auto& v = shared::vars();
  const int x = kNumberLineX + (question.subtraction() ? kPixelsPerUnit * question.second : 0);
  const int color = 2 * int(v.SYMBOL_COLOR) + 1;
  screen().boxBy(x, 390 + 10 * int(v.MISS_COUNT), int(rt::roundCount(kPixelsPerUnit * typed)), 8,
                 color, platform::kSameAsEdge);
}

void Run::afterQuestion(kit::Outcome) {
  if (timedRun()) return;
  pf().wait(30);
  kit::eraseMessageArea();
}

}  // namespace
}  // namespace kagen1

const UnitInfo KAGEN1_INFO = {
    .code = "KAGEN1",
    .slot = 10,
    .title = " たしざんとひきざん",
    .captions = {"[1] 20+30, 20+5  -------", "[2] 4+30 ,18+20  -------",
                 "[3] 40+35, 23+6  -------", "[4] 5+42,たしざん ------",
                 "[5] 50-40, 25-20  ------", "[6] 38-5,ひきざん ------",
                 "[7] れんしゅう(1) ------", "[8] れんしゅう(2) ------"},
    .mode = "33",
    .helpTopic = "たしざんとひきざん"};

void KAGEN1T() { describe(KAGEN1_INFO); }

void KAGEN1M() { kagen1::Run().run(); }

}  // namespace sora::units
