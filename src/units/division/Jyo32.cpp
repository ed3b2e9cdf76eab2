// わり算のひっ算: division with a remainder, across and in the written form, with an array of circles
// (captions 1 and 2); a two- or three-digit quotient worked out by place, hundreds, tens and ones
// dealt as tiles into one box per share (captions 3 to 6); mental division and "how many times"
// (captions 7 and 8).
#include "units/division/Jyo32.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/long_division.h"
#include "units/division/written_form.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo32 {

namespace {

using division::mod;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

}  // namespace

WithRemainder withRemainder(int P, int R, int A) {
  const int d = mod(R, 8) + 2;
  return {d, mod(P, 8) + 2, mod(A, d - 1) + 1};
}

ByPlace byPlace(int caption, int B, double r) {
  const bool threeDigits = caption >= 5;
  int k = int(rt::intFloor(r * (threeDigits ? 889 : 89))) + (threeDigits ? 111 : 11);
  if (k % 10 == 0) ++k;
  return {mod(B, 8) + 2, k};
}

std::vector<int> partAnswers(int caption, const ByPlace& q) {
  const int h = q.hundreds(), t = q.tens(), o = q.ones();
  if (caption == 3) return {10 * t, o, q.k};
  if (caption == 5) return {100 * h, 10 * t, o, q.k};
  // The written division by place: each digit of the quotient and what is left to divide after it.
  std::vector<int> answers;
  for (const division::Place& p : division::placesOf(q.dividend(), q.d)) {
    answers.push_back(p.digit);
    answers.push_back(p.broughtDown < 0 ? p.difference : p.next);
  }
  return answers;
}

Mental mental(int P, int R, int A) { return {mod(R, 8) + 2, mod(P, 8) + 2, A}; }

namespace {

auto& screen() { return pf().screen(); }

using kit::px;

// --- The array of circles of captions 1 and 2: column i and row j (from 1), rows counted upward.

void drawCircle(int i, int j, bool filled) {
  const int cx = 278 + 36 * i, cy = 436 - 36 * j;
  filled ? screen().disc(cx, cy, 14, 15, 5) : screen().circle(cx, cy, 14, 15);
}

void drawCircleRows(int columns, int rows, bool filled) {
  for (int j = 1; j <= rows; ++j)
    for (int i = 1; i <= columns; ++i) drawCircle(i, j, filled);
}

// --- The tiles of captions 3 to 6: one dotted box per share, each holding the share's tiles.

enum class Tile { Hundreds, Tens, Ones };

void drawTileBoxes(int d) {
  for (int b = 0; b < d; ++b)
    screen().boxBy(330, px(36 + b * 390.0 / d), 290, px(370.0 / d), 14, kNoFill, LineStyle::Dotted);
}

// `count` tiles of a place added to every box, 26 pixels apart and overlapping.
void addTiles(int d, Tile tile, int count) {
  const double pitch = 390.0 / d;
  const int u = (300 / d) / d;
  for (int b = 0; b < d; ++b)
    for (int i = 1; i <= count; ++i) {
      if (tile == Tile::Ones) {
        const int x = 350 + 26 * i, y = px(56 + b * pitch + 2 * u);
        screen().boxBy(x, y, 27, 27, 0, kSameAsEdge);
        screen().boxBy(x + 2, y + 2, 23, 23, 9, kSameAsEdge);
        screen().line(x + 7, y + 14, x + 21, y + 14, 1);
        continue;
      }
      const bool hundreds = tile == Tile::Hundreds;
      const int x = (hundreds ? 310 : 330) + 26 * i;
      const int y = px((hundreds ? 39 : 42 + u) + b * pitch);
      screen().boxBy(x, y, 37, 37, 0, kSameAsEdge);
      screen().boxBy(x + 2, y + 2, 33, 33, hundreds ? 13 : 11, kSameAsEdge);
      screen().graphicText(x + 4, y + 2, hundreds ? "百" : "十", 1);
    }
}

// Where an answer is typed, and how.
enum class Input { Line, WideLine, LowestFirst };
struct Field {
  Input input = Input::Line;
  int column = 0, row = 0, width = 2;
};

// The written form's next answer: one full-width digit at (column, row), or two from two columns
// further left.
Field wideField(int column, int row, int expected) {
  return expected >= 10 ? Field{Input::WideLine, column - 2, row, 2} : Field{Input::WideLine, column, row, 1};
}

class Run : public kit::Drill {
  WithRemainder remainder;
  ByPlace place;
  std::vector<int> answers;
  Field field;
  int expected = 0;

  int caption() const { return exercise().caption; }
  int part() const { return steps() - stepsLeft(); }  // from 0
  int answerColor() const { return int(shared::vars().SYMBOL_COLOR); }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome) override { kit::eraseMessageArea(); }

  kit::Step ask(Field f, int right);
  bool remainderPart();
  void reasoningPart();
  void writtenPart();
  void mentalQuestion();
  void newQuestionScreen() const;
  void drawPlaceQuestion();
  void drawTypedBox(double v) const;
};

int stepsOf(int caption) {
  switch (caption) {
    case 1:
    case 2: return 3;
    case 3: return 4;
    case 4:
    case 5: return 5;
    case 6: return 7;
    default: return 1;
  }
}

void Run::setUp() {
  keepHintModeThatStands();
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepsOf(caption()));
  shared::RND0(9);
  kit::eraseBox(0, 0, 659, 479);
}

// A part asks its answer; after the last part a question finishes.
kit::Step Run::step() {
  kit::eraseCells(20, 0, 20);
  bool finished = false;
  switch (caption()) {
    case 1:
    case 2: finished = remainderPart(); break;
    case 3:
    case 4:
    case 5:
    case 6:
      // After the last answer of its parts the question stands a moment, then it is done.
      if (part() > 0 && size_t(part()) == answers.size()) {
        shared::TIMER0(5);
        return kit::Step::endQuestion();
      }
      caption() % 2 == 1 ? reasoningPart() : writtenPart();
      expected = answers[size_t(part())];
      break;
    default: mentalQuestion(); break;
  }
  if (finished) return kit::Step::endQuestion();
  return ask(field, expected);
}

kit::Step Run::ask(Field f, int right) {
  kit::Answer a = kit::answerOf(right);
  switch (f.input) {
    case Input::Line: a.read = kit::numberField(f.column, f.row, f.width); break;
    case Input::WideLine: a.read = kit::fullWidthField(f.column, f.row, f.width); break;
    case Input::LowestFirst:
      a.read = kit::fieldReader({kit::Entry::LowestFirst, f.column, f.row, f.width});
      break;
  }
  a.marks.onRight = shared::OK0;
  if (caption() <= 2) {
    a.pictures.markTyped = [this](double v) { drawTypedBox(v); };
    // A wrong try's box, framing rows or circles that are not the answer, goes once the part is
    // right: the circles are filled and the remainder asked over the array.
    kit::rightTryPictureAlone(a, {18, 1, 39, 13});
  }
  return kit::Step::ask(a);
}

void Run::newQuestionScreen() const {
  kit::eraseBox(0, 0, 639, 479);
  header();
}

// Captions 3 to 6: a quotient drawn at random (the generator reseeded from the clock), the answers
// of its parts, and a cleared screen.
void Run::drawPlaceQuestion() {
  pf().randomizeFromClock();
  place = byPlace(caption(), shared::vars().ORDER_B[size_t(number() + 1)], pf().rnd());
  answers = partAnswers(caption(), place);
  newQuestionScreen();
}

// --- Captions 1 and 2: the quotient, the remainder, and the circles they stand for.

bool Run::remainderPart() {
  const WithRemainder& w = remainder;
  switch (part()) {
    case 0: {
      const auto& v = shared::vars();
      const int q = number();
      remainder = withRemainder(v.ORDER_B[size_t(q)], v.ORDER_C[size_t(q)], v.ORDER_A[size_t(q)]);
      newQuestionScreen();
      shared::WAKU0(13);
      if (caption() == 1)
        kit::printUsingAt(4, 2, 6, "## ÷ # ＝", {double(w.dividend()), double(w.d)});
      else
        kit::printUsingAt(7, 2, 6, "## ÷ # ", {double(w.dividend()), double(w.d)});
      drawCircleRows(w.d, 9, false);
      expected = w.k;
      if (caption() == 1) {
        field = {Input::Line, 15, 2, 2};
        return false;
      }
      kit::printAt(2, 6, 6, kit::fullWidthText(w.d));
      kit::drawBracket(108, 214, division::kBracketRadius, 15, 140);
      division::writeWideNumber(10, 6, w.dividend(), 2, 6);
      field = {Input::WideLine, 12, 4, 2};
      return false;
    }
    case 1:
      expected = w.r;
      if (caption() == 1) {
        drawCircleRows(w.d, w.k, true);
        kit::printAt(4, 4, 6, "あまりは");
        kit::eraseBox(286, 382 - 36 * w.k, 639, 38);
        field = {Input::Line, 14, 4, 2};
        return false;
      }
      division::writeWideNumber(10, 7, w.d * w.k, 2, 6);
      screen().line(153, 282, 233, 282, 15);
      kit::printAt(5, 11, 6, "(あまりは)");
      kit::eraseBox(280, 382 - 36 * w.k, 639, 38);
      drawCircleRows(w.d, w.k, true);
      field = {Input::WideLine, 12, 9, 1};
      return false;
    default:
      for (int i = 1; i <= w.r; ++i) drawCircle(i, w.k + 1, true);
      shared::TIMER0(7);
      return true;
  }
}

// The typed quotient framed over the rows it stands for; in the written form the typed remainder over
// the first circles of the row left over. Only a try that is a number is framed: "2*", told
// "もういちど", frames no 2.
void Run::drawTypedBox(double v) const {
  const int color = kit::tryColor();
  const WithRemainder& w = remainder;
  // A quotient too large for the nine rows is cut at the header row, never drawn into it.
  if (part() == 0)
    kit::outlineWithin(kit::kBelowHeader, 296, 420, 296 + 36 * w.d, 420 - px(36 * v + 4), color, LineStyle::Dotted);
  else if (caption() == 2)
    kit::typedBox(296, 418 - 36 * w.k, 36 * v, -36, color, LineStyle::Default);
}

// --- Captions 3 and 5: the quotient by place, added up.

void Run::reasoningPart() {
  // Caption 3 has no hundreds: its parts start at the tens.
  const int phase = caption() == 5 ? part() : part() + 1;
  const ByPlace& p = place;
  switch (phase) {
    case 0:
    case 1:
      if (part() == 0) {
        drawPlaceQuestion();
        kit::printUsingAt(2, 2, 7, "#### ÷ #", {double(p.dividend()), double(p.d)});
        screen().boxBy(17, 49, 187, 66, 14, kNoFill);
        screen().line(20, 115, 20, 214, 14);
        if (caption() == 5) {
          screen().line(20, 214, 60, 150, 14);
          kit::printUsingAt(4, 4, 6, "##00 ÷ # =", {double(p.d * p.hundreds()), double(p.d)});
          field = {Input::Line, 16, 4, 3};
        } else {
          kit::printAt(14, 6, 6, "=");
          field = {Input::Line, 17, 6, 2};
        }
        screen().line(20, 214, 60, 214, 14);
        screen().line(20, 214, 60, 278, 14);
        kit::printUsingAt(4, 6, 6, " ##0 ÷ #", {double(p.d * p.tens()), double(p.d)});
        kit::printUsingAt(4, 8, 6, "  ## ÷ #", {double(p.d * p.ones()), double(p.d)});
        drawTileBoxes(p.d);
      } else {
        addTiles(p.d, Tile::Hundreds, p.hundreds());
        kit::printAt(14, 6, answerColor(), "=");
        field = {Input::Line, 17, 6, 2};
      }
      break;
    case 2:
      addTiles(p.d, Tile::Tens, p.tens());
      kit::printAt(14, 8, answerColor(), "=");
      field = {Input::Line, 18, 8, 1};
      break;
    case 3:
      addTiles(p.d, Tile::Ones, p.ones());
      screen().line(80, 313, 322, 313, 14);
      kit::printAt(4, 10, answerColor(), "合わせて");
      field = {Input::LowestFirst, 18, 10, caption() == 5 ? 3 : 2};
      break;
    default: break;
  }
}

// --- Captions 4 and 6: the written division, its tiles dealt as the digits come.

void Run::writtenPart() {
  const bool sixth = caption() == 6;
  // Caption 4 has no hundreds: its parts start at the tens digit.
  const int phase = sixth ? part() : part() + 2;
  const ByPlace& p = place;
  const auto next = [this] { return answers[size_t(part())]; };
  switch (phase) {
    case 0:
    case 2:
      if (part() == 0) {
        drawPlaceQuestion();
        kit::printAt(0, 3, 6, kit::fullWidthText(p.d));
        division::writeWideNumber(6, 3, p.dividend(), 4, 6);
        kit::drawBracket(64, 109, division::kBracketRadius, 15, 160);
        drawTileBoxes(p.d);
        field = {Input::WideLine, sixth ? 8 : 10, 1, 1};
      } else {
        field = {Input::WideLine, 10, 1, 1};
      }
      break;
    case 1:
      addTiles(p.d, Tile::Hundreds, p.hundreds());
      division::writeWideNumber(6, 4, p.d * p.hundreds(), 2, 6);
      screen().line(100, 163, 192, 163, 14);
      field = wideField(10, 5, next());
      break;
    case 3:
      addTiles(p.d, Tile::Tens, p.tens());
      division::writeWideNumber(8, sixth ? 6 : 5, p.d * p.tens(), 2, 5);
      screen().line(128, sixth ? 230 : 214, 220, sixth ? 230 : 214, 14);
      field = wideField(12, 7, next());
      break;
    case 4: field = {Input::WideLine, 12, 1, 1}; break;
    case 5:
      addTiles(p.d, Tile::Ones, p.ones());
      division::writeWideNumber(10, sixth ? 8 : 9, p.d * p.ones(), 2, 4);
      screen().line(160, sixth ? 296 : 346, 224, sixth ? 296 : 346, 14);
      field = {Input::WideLine, 12, sixth ? 9 : 11, 1};
      break;
    default: break;
  }
}

// --- Captions 7 and 8: a list of questions kept on the screen for the whole run.

void Run::mentalQuestion() {
  const auto& v = shared::vars();
  const int q = number();
  const Mental m = mental(v.ORDER_B[size_t(q)], v.ORDER_C[size_t(q)], v.ORDER_A[size_t(q)]);
  if (q == 1) kit::eraseBox(0, 0, 639, 479);
  header();
  screen().box(24, 80, 580, 420, 3, kNoFill);
  kit::printAt(8, 1, 7, exercise().level <= 2 ? " あん算では? " : " なんばい? ");
  if (caption() == 7) {
    kit::printUsingAt(4, 2 + q, 6, "(#) ### ÷ # =", {double(q), double(m.dividend()), double(m.d)});
    field = {Input::Line, 19, 2 + q, 2};
  } else {
    kit::printUsingAt(4, 2 + q, 6, "(#) ###mは #mの　 　ばい", {double(q), double(m.dividend()), double(m.d)});
    field = {Input::Line, 21, 2 + q, 2};
  }
  expected = m.answer();
}

}  // namespace
}  // namespace jyo32

const UnitInfo JYO32_INFO = {
    .code = "JYO32",
    .slot = 49,
    .title = "   わり算のひっ算",
    .captions = {"[1] わり算(あまり)  ----", "[2] ひっ算(あまり)  ----", "[3] 考 え 方  (1) ------",
                 "[4] ひ っ 算  (1) ------", "[5] 考 え 方  (2) ------", "[6] ひ っ 算  (2) ------",
                 "[7] あ   ん   算  ------", "[8] 倍 の  計 算  ------"},
    .mode = "",
    .helpTopic = "わり算のひっ算"};

void JYO32T() { describe(JYO32_INFO); }

void JYO32M() { jyo32::Run().run(); }

}  // namespace sora::units
