// わり算の筆算: long division by a one-digit divisor, asked one number at a time in the order the
// written form is worked (たてる, かける, ひく, おろす), while a picture of the dividend is shared out
// among one frame per unit of the divisor. Captions 3 and 6 split the dividend by place value first
// and ask the partial divisions on text lines.
#include "units/division/Jyo43.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/Jyo43_pictures.h"
#include "units/division/long_division.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/timed_run.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo43 {

namespace {

// Every digit of each dividend of list A is a multiple of its divisor; each dividend of list B less
// ten times its divisor is a multiple of the divisor.
constexpr Division kListA[] = {{484, 4}, {448, 4}, {844, 4}, {884, 4}, {488, 4}, {848, 4}, {639, 3}, {369, 3},
                               {936, 3}, {693, 3}, {396, 3}, {963, 3}, {246, 2}, {264, 2}, {462, 2}, {426, 2},
                               {624, 2}, {642, 2}, {468, 2}, {486, 2}, {648, 2}, {684, 2}, {846, 2}, {864, 2}};
// The last two rows have quotients 21 and 24, so the rest after ten for each, shared out, would be
// 11 or 14, too wide for the one-digit field that stepsOf gives this answer. rowsDrawn stops
// before them, at the tenth row; rows among the first ten need quotients from 11 to 19.
constexpr Division kListB[] = {{36, 3}, {42, 3}, {48, 3}, {48, 4}, {56, 4}, {64, 4},
                               {24, 2}, {32, 2}, {28, 2}, {36, 2}, {42, 2}, {48, 2}};

// For a random number from 0 up to but not including 1 this gives 0..n-1. An n of 0 gives 0, and a
// negative n gives a result below 0 or 0 itself.
int draw(double random, int n) { return int(rt::intFloor(random * n)); }

// The remainder a caption with remainders takes from the question order: 1..d-1.
int remainderOf(int caption, int d, int order) {
  const bool exact = caption == 4 || caption == 7;
  // order % (d - 1) runs over 0..d-2, so the remainder is at least 1 and below the divisor: d = 4
  // with order 5 gives 1 + 5 % 3 = 3. The divisor must be 2 or more, or this divides by zero.
  return exact ? 0 : 1 + order % (d - 1);
}

}  // namespace

// The family picks the question's source, its steps, its picture and its closing demonstration, so
// a caption moved to another family changes in all four. Captions 7 and 8 come through the
// default.
Family familyOf(int caption) {
  switch (caption) {
    case 1: case 2: return Family::OneDigit;
    case 3: return Family::Split;
    case 4: case 5: return Family::TwoDigit;
    case 6: return Family::ByPlace;
    default: return Family::ThreeDigit;
  }
}

Division writtenQuestion(int caption, double divisorRandom, double quotientRandom, int order) {
  switch (familyOf(caption)) {
    case Family::OneDigit: {
      // k is the least quotient that takes the product past 10: d = 4 gives k = 3, and Q is drawn
      // from 3..9. The dividend thus has two digits and the quotient one.
      const int d = draw(divisorRandom, 8) + 2, k = 10 / d + 1;
      const int Q = draw(quotientRandom, 10 - k) + k;
      return {d * Q + remainderOf(caption, d, order), d};
    }
    case Family::TwoDigit: {
      // The remainder is fixed before the quotient because the quotient's upper limit depends on
      // it: d = 9 with r = 5 allows at most 94 / 9 = 10, which makes the dividend 95.
      const int d = draw(divisorRandom, 8) + 2, r = remainderOf(caption, d, order);
      // With d = 9 the range of quotients is empty and the draw falls below it: the quotient is
      // held where the dividend keeps two digits.
      const int Q = std::min(draw(quotientRandom, 100 / d - 12) + 11, (99 - r) / d);
      return {d * Q + r, d};
    }
    default: {
      const int d = draw(divisorRandom, 7) + 2;
      // Q runs from 102 to 999 / d - 2, which leaves room for a remainder below 1000: d = 8 gives
      // 102..122, and 8 * 122 + 7 = 983.
      const int Q = draw(quotientRandom, 999 / d - 103) + 102;
      return {d * Q + remainderOf(caption, d, order), d};
    }
  }
}

// Rows count from 1, so a place of the question order needs 1 added first.
Division listRow(int caption, int row) { return caption == 6 ? kListA[row - 1] : kListB[row - 1]; }
int rowsDrawn(int caption) { return caption == 6 ? 20 : 10; }


// The entries go by falling counter, which step() matches against the steps left. Answers and
// positions are worked out here once, from the same division the pictures use.
std::vector<WorkStep> stepsOf(int caption, const Division& q) {
  const int D = q.dividend, d = q.divisor;
  using enum Drawing;
  switch (familyOf(caption)) {
    case Family::OneDigit: {
      // The quotient drawn for these captions makes Q * d at least 12, so the product has two
      // digits and its field can stand at column 4.
      const int Q = q.quotient();
      return {{4, "たてる", 4, Question, Q, 6, 2, 1},
              {3, "かける", 5, Click, Q * d, 4, 4, 2},
              {2, "ひ　く", 4, Deal, q.remainder(), 6, 5, 2, false, true}};
    }
    case Family::TwoDigit: {
      const auto p = division::placesOf(D, d);
      // A full-width digit takes two columns. A product of 12 starts at column 4 and one of 8 at
      // column 6, so the ones stay under each other. When the second quotient digit is 0, the
      // entry that would ask this product ends the question instead.
      const int p2 = p[1].product;
      return {{7, "たてる", 4, Question, p[0].digit, 4, 2, 1},
              {6, "かける", 7, Nothing, p[0].product, 4, 4, 2},
              {5, "ひ　く", 4, FrameTensTwo, p[0].difference, 4, 5, 1},
              {4, "おろす", 7, MoveTensTwo, p[0].broughtDown, 6, 5, 1},
              {3, "たてる", 4, SharesAt400, p[1].digit, 6, 2, 1},
              {2, "かける", 7, Nothing, p2, p2 < 10 ? 6 : 4, 6, 2, p[1].digit == 0},
              {1, "ひ　く", 4, FrameOnesTwo, p[1].difference, 6, 7, 1, false, true}};
    }
    case Family::ThreeDigit: {
      const auto p = division::placesOf(D, d);
      // A 0 in the middle of the quotient, as in 824 ÷ 4 = 206, still has its product asked, since
      // a digit remains to be brought down. A 0 at the end closes the question.
      const int p2 = p[1].product, p3 = p[2].product;
      return {{12, "たてる", 4, Question, p[0].digit, 4, 2, 1},
              {11, "かける", 7, Nothing, p[0].product, 4, 4, 2},
              {10, "ひ　く", 4, FrameHundreds, p[0].difference, 4, 5, 1},
              {9, "おろす", 7, MoveHundreds, p[0].broughtDown, 6, 5, 1},
              {8, "たてる", 4, MiddleFrames, p[1].digit, 6, 2, 1},
              {7, "かける", 7, Nothing, p2, p2 < 10 ? 6 : 4, 6, 2},
              {6, "ひ　く", 4, FrameTens, p[1].difference, 6, 7, 1},
              {5, "おろす", 7, MoveTens, p[1].broughtDown, 8, 7, 1},
              {4, "たてる", 4, LowFrames, p[2].digit, 8, 2, 1},
              {3, "かける", 7, Nothing, p3, p3 < 10 ? 8 : 6, 8, 2, p[2].digit == 0},
              {2, "ひ　く", 4, LineRow8, p[2].difference, 8, 9, 1, false, true}};
    }
    case Family::Split: {
      // For 42 ÷ 3 the answers are 12 (the rest after 30), 10, 12 / 3 = 4 and 14.
      const int R = D - 10 * d;
      return {{4, "", 7, SplitTitle, R, 11, 3, 2},
              {3, "", 7, SplitRest, 10, 11, 5, 2},
              {2, "", 7, SplitTens, R / d, 12, 6, 1},
              {1, "", 7, SplitOnes, D / d, 11, 7, 2, false, true}};
    }
    case Family::ByPlace: {
      // For 639 ÷ 3 these are 2, 1 and 3, and the answers run 2, 200, 1, 10, 3, 213. Taking each
      // place by itself works because the digits of list A are multiples of the divisor.
      const int q1 = (D / 100) / d, a = ((D % 100) / d) / 10, c = (D % 10) / d;
      return {{8, "", 7, PlaceHundreds, q1, 14, 3, 1},
              {7, "", 7, PlaceHundredsShares, 100 * q1, 11, 2, 4},
              {6, "", 7, PlaceTens, a, 14, 4, 1},
              {5, "", 7, PlaceTensShares, 10 * a, 12, 3, 3},
              {4, "", 7, PlaceOnes, c, 13, 4, 1},
              {3, "", 7, PlaceOnesShares, D / d, 11, 5, 4, false, true}};
    }
  }
  return {};
}

namespace {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::pf;

auto& screen() { return pf().screen(); }

void printUsing(int col, int row, int color, std::string_view mask, const std::vector<rt::FormatValue>& values) {
  kit::printUsingAt(col, row, color, mask, values);
}

std::string wide(int n) { return rt::toFullWidth(std::to_string(n)); }

// The bar over the dividend and the curve at its left, bulging into the blank column 3.
void drawBracket(int barEnd) {
  screen().line(56, 100, barEnd, 100, 15);
  std::vector<QPoint> curve{{56, 100}};
  // The x parts add up to 0 and the y parts to 31, so the curve swings out to x = 62 and returns
  // to x = 56 at y = 131.
  for (const QPoint step : {QPoint(3, 3), QPoint(2, 4), QPoint(1, 5), QPoint(0, 7), QPoint(-1, 5), QPoint(-2, 4),
                            QPoint(-3, 3)})
    curve.push_back(curve.back() + step);
  screen().polyline(curve, 15);
}

// The arrow of caption 6 from the question line down to row 2, 3 or 4 and into column 2.
void drawArrow(int h) {
  std::vector<QPoint> arrow{{20, 66}};
  for (const QPoint step : {QPoint(0, h), QPoint(16, 0), QPoint(-10, -10), QPoint(10, 10), QPoint(-10, 10)})
    arrow.push_back(arrow.back() + step);
  // The pen width belongs to the shared screen, so it is set back to 1 after the arrow; later
  // frames and lines would otherwise be drawn thick.
  screen().setPenWidth(2);
  screen().polyline(arrow, 3);
  screen().setPenWidth(1);
}

void pauseAndClick() {
  pf().wait(30);
  shared::PI0();
}

// Works the questions: newQuestion renews q, work and places together, step() draws one entry of
// work and asks its answer, and afterQuestion plays the ending. The drawings read places and x0,
// so they depend on the question's first step having run.
class Run : public kit::Drill {
  Division q;
  std::vector<WorkStep> work;
  std::vector<division::Place> places;
  std::vector<int> order;
  int x0 = 40;  // the dividend picture's left edge
  // Set when the last answer is asked and read by afterQuestion; a question that ends early on a
  // quotient digit of 0 leaves it false.
  bool demonstrate = false;

  int caption() const { return exercise().caption; }
  Family family() const { return familyOf(caption()); }
  // Place 0 is the quotient's leading digit. The index is not checked: the two-digit drawings use
  // places 0 and 1, the three-digit ones 0 to 2.
  int p(int place) const { return places[size_t(place)].product; }
  int digit(int place) const { return places[size_t(place)].digit; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepStart(exercise().number));
    setHintMode(0);
    // Each question takes one place of this order, so the question count must not exceed
    // rowsDrawn. In the written captions the place does not choose a row; it sets the remainder.
    order = kit::mixedPlaces(rowsDrawn(caption()), 0);
    kit::eraseBox(0, 0, 639, 479);
  }

  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void newQuestion();
  void drawQuestion();
  void drawStep(Drawing drawing);
  void showTensTaken();
  void markTypedHeight(double typed);
  void finalDemonstration();
};

void Run::newQuestion() {
  const int row = order[size_t(number() - 1)] + 1;
  if (family() == Family::Split || family() == Family::ByPlace) {
    q = listRow(caption(), row);
  } else {
    pf().randomizeFromClock();
    // The divisor's number is taken before the question number is mixed in and the quotient's
    // after it, so this call cannot move into the argument list below.
    const double divisorRandom = pf().rnd();
    pf().rng().mix(uint32_t(number()));
    q = writtenQuestion(caption(), divisorRandom, pf().rnd(), row);
  }
  work = stepsOf(caption(), q);
  places = division::placesOf(q.dividend, q.divisor);
  kit::eraseBox(0, 0, 639, 479);
  header();
}

kit::Step Run::step() {
  kit::eraseCells(30, 0, 10);
  // This has to come before the search, which reads the work list that newQuestion fills.
  if (firstStep()) newQuestion();
  const WorkStep* ws = nullptr;
  for (const WorkStep& s : work)
    if (s.counter == stepsLeft()) ws = &s;
  // A count without an entry passes without drawing or asking.
  if (!ws) return kit::Step::skip();
  // Captions 3 and 6 have empty labels, because their title stands on row 1 where the label would
  // go.
  if (*ws->label) {
    if (!firstStep()) kit::eraseCells(3, 1, 6);
    kit::printAt(3, 1, ws->labelColor, ws->label);
  }
  drawStep(ws->drawing);
  screen().color(7);
  // In 91 ÷ 3 = 30 remainder 1 the question ends here once the 0 is answered: neither the product
  // 0 nor the remainder is asked, and no demonstration follows.
  if (ws->endsQuestion) {
    demonstrate = false;
    return kit::Step::endQuestion();
  }
  if (ws->last) {
    // The counts left below the last entry are dropped: captions 1 and 2 end at counter 2, so one
    // step is skipped, and caption 6 ends at 3, so two are.
    skipSteps(stepsLeft() - 1);
    demonstrate = true;
  }
  kit::Answer a = kit::answerOf(ws->expected);
  const bool written = !(family() == Family::Split || family() == Family::ByPlace);
  a.read = written ? kit::fullWidthField(ws->col, ws->row, ws->width) : kit::numberField(ws->col, ws->row, ws->width);
  a.marks.onRight = shared::OK0;
  // Both pictures are attached for all written captions; showTensTaken returns unless the caption
  // is 4, markTypedHeight unless it is 1.
  if (ws->drawing == Drawing::Question) {
    a.pictures.showTyped = [this](double) { showTensTaken(); };
    a.pictures.markTyped = [this](double typed) { markTypedHeight(typed); };
    // The height a wrong quotient would fill the columns to goes once the quotient is right: the
    // blocks are dealt to the right one.
    if (caption() == 1) kit::rightTryPictureAlone(a, {22, 1, 39, 6});
  }
  return kit::Step::ask(a);
}

// The demonstration needs a right outcome as well as the flag, so a question given up closes
// without it. The flag is cleared either way, to keep it from reaching the next question.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right && demonstrate) {
    finalDemonstration();
    pf().wait(10);
  }
  demonstrate = false;
  kit::eraseMessageArea();
}

// The form with the divisor and the dividend, the picture of the dividend and the frames.
void Run::drawQuestion() {
  const int D = q.dividend, d = q.divisor;
  const bool three = family() == Family::ThreeDigit;
  kit::printAt(1, 3, 6, wide(d) + " " + wide(D));
  // The dividend starts at column 4, x = 64, and each digit is 32 pixels wide, so the bar ends at
  // 128 over two digits and at 160 over three.
  drawBracket(three ? 160 : 128);
  switch (family()) {
    case Family::ThreeDigit:
      // The left edge is kept in x0 because the frames and moves of later steps are measured from
      // it. 597 ÷ 2 has 596 shared out and starts at 140; 714 ÷ 7 has 714 and starts at 80.
      x0 = d * q.quotient() < 600 ? 140 : 80;
      strokePicture(x0, D);
      pauseAndClick();
      tallShareFrames(d);
      pauseAndClick();
      break;
    case Family::TwoDigit:
      x0 = 40;
      blockPicture(x0, D);
      pauseAndClick();
      sharesAtBase(d, 200);
      pauseAndClick();
      break;
    default:
      x0 = 40;
      blockPicture(x0, D);
      columnFrames(d);
      break;
  }
}

// What caption 4 draws after each try at the first quotient digit, right or wrong: the tens that
// the quotient's first digit takes, a line from under the blocks toward the last of them, 24 pixels
// a ten across for 240 down. It ends where it meets the window's bottom edge.
void Run::showTensTaken() {
  if (caption() != 4) return;
  // For a digit of 2 the line aims at (88, 660); about a quarter of it lies inside the window,
  // down to x = 52 or so.
  kit::lineWithin(kit::Room{}, {40, 420, 40 + 24 * digit(0), 660}, 12);
}

// What caption 1 draws after a try at the first quotient digit that is a number: the height the
// typed number of blocks would reach in every column, in the colour of the misses so far. "2*", told
// "もういちど", draws no height of 2.
void Run::markTypedHeight(double typed) {
  if (caption() != 1) return;
  // One block is 16 pixels high on a base at 200, so a typed 3 gives y = 152.
  const int y = kit::px(200 - 16 * typed);
  screen().line(357, y, 357 + 24 * q.divisor, y, int(rt::roundCount(2 * shared::vars().SYMBOL_COLOR + 1)));
}

void Run::drawStep(Drawing drawing) {
  const int D = q.dividend, d = q.divisor;
  auto& s = screen();
  switch (drawing) {
    case Drawing::Question: drawQuestion(); break;
    case Drawing::Click: shared::PI0(); break;
    case Drawing::Nothing: break;
    case Drawing::FrameHundreds:
      s.box(x0 - 4, 423, x0 - 2 + 24 * p(0), 219, 11, kNoFill);
      // Text rows are 33 pixels high, so y = 164 lies at the foot of row 4, under the product. The
      // lines at 230 and 296 do the same for rows 6 and 8.
      s.line(56, 164, 128, 164, 15);
      break;
    case Drawing::MoveHundreds:
      hundredsMove(x0, p(0) - 1, digit(0), d);
      // A difference of 0 is not kept in front of the digit brought down. The four cells reach
      // over columns 4 to 7, so they must be cleared before that digit is typed at column 6.
      if (places[0].difference == 0) kit::eraseCells(4, 5, 4);
      break;
    case Drawing::MiddleFrames:
      // The corners repeat those of FrameHundreds, so that colour 0 covers that frame exactly;
      // change both together.
      s.box(x0 - 4, 423, x0 - 2 + 24 * p(0), 219, 0, kSameAsEdge);
      middleShareFrames(d);
      break;
    case Drawing::FrameTens: {
      // The product is rounded up to whole columns of ten: 12 gives (12 + 9) / 10 = 2. A middle
      // digit of 0 has the product 0 and would give no width, so one column is framed.
      const int t = digit(1) != 0 ? (p(1) + 9) / 10 : 1, x = x0 - 2 + 24 * p(0);
      s.box(x, 423, x + 24 * t, 219, 11, kNoFill);
      s.line(56, 230, 160, 230, 15);
      break;
    }
    case Drawing::MoveTens:
      tensMoveThree(x0, p(0), p(1), digit(1), d);
      if (places[1].difference == 0) kit::eraseCells(6, 7, 4);
      break;
    case Drawing::LowFrames: lowShareFrames(d); break;
    case Drawing::LineRow8: s.line(88, 296, 160, 296, 15); break;
    case Drawing::FrameTensTwo:
      // 36 and 38 are x0 - 4 and x0 - 2 for the x0 of 40 that two-digit questions use.
      s.box(36, 436, 38 + 24 * p(0), 272, 11, kNoFill);
      s.line(56, 164, 128, 164, 15);
      break;
    case Drawing::MoveTensTwo:
      tensMoveTwo(p(0), digit(0), d);
      if (places[0].difference == 0) kit::eraseCells(4, 5, 4);
      break;
    case Drawing::SharesAt400: sharesAtBase(d, 400); break;
    case Drawing::FrameOnesTwo: {
      // The product is not 0 here, since a second digit of 0 has already ended the question, so
      // the frame has at least one column.
      const int x = 38 + 24 * p(0);
      s.box(x, 436, x + 24 * ((p(1) + 9) / 10), 272, 11, kNoFill);
      s.line(56, 230, 128, 230, 15);
      break;
    }
    case Drawing::Deal:
      s.line(56, 164, 128, 164, 15);
      deal(D, q.quotient(), d);
      break;
    case Drawing::SplitTitle:
      printUsing(0, 1, 6, "[ ## ÷ # の計算 ]", {double(D), double(d)});
      printUsing(1, 2, 7, "##を分けると", {double(D)});
      blockPicture(40, D);
      pauseAndClick();
      pairFrames();
      pauseAndClick();
      printUsing(1, 3, 7, "## = #0 +", {double(D), double(d)});
      // Both ends are included: 42 ÷ 3 moves blocks 0 to 29 here and 30 to 41 in the next step.
      splitMove(0, 10 * d - 1, 0);
      break;
    case Drawing::SplitRest:
      splitMove(10 * d, D - 1, 1);
      shared::PI0();
      printUsing(1, 4, 7, "#で割ると", {double(d)});
      printUsing(1, 5, 7, "## ÷ # =", {double(10 * d), double(d)});
      // The emptied place of the picture is covered after the rest has moved out and before the
      // share frames are drawn.
      s.box(40, 272, 280, 432, 0, kSameAsEdge);
      sharesAtBase(d, 400);
      break;
    case Drawing::SplitTens:
      s.graphicText(442, 214, "↓", 15);
      tensShareMove(d);
      // In the colour of the last answer, as the misses of the question have made it.
      printUsing(1, 6, int(shared::vars().SYMBOL_COLOR), "## ÷ # =", {double(D - 10 * d), double(d)});
      break;
    case Drawing::SplitOnes: {
      const int R = D - 10 * d;
      restShareMove(R, R / d, d);
      kit::printAt(0, 7, 7, "合わせると");
      s.line(8, 230, 216, 230, 15);
      break;
    }
    case Drawing::PlaceHundreds:
      printUsing(0, 1, 6, "[ ### ÷ # ]", {double(D), double(d)});
      drawArrow(16);
      printUsing(3, 2, 7, "#00÷#", {double(D / 100), double(d)});
      printUsing(0, 3, 3, "1たば100 #÷#=", {double(D / 100), double(d)});
      strokePicture(40, D);
      pauseAndClick();
      tallShareFrames(d);
      pauseAndClick();
      break;
    case Drawing::PlaceHundredsShares: {
      const int q1 = (D / 100) / d;
      // The frames stand side by side, 24 pixels a hundred: for 639 ÷ 3 each is 48 wide, from 37
      // to 181 together. They come after the quotient digit has been answered, as they show it.
      for (int i = 0; i < d; ++i) s.box(37 + 24 * q1 * i, 426, 37 + 24 * q1 * (i + 1), 216, 11, kNoFill);
      shared::PI0();
      kit::printAt(9, 2, 7, "=");
      break;
    }
    case Drawing::PlaceTens:
      hundredsMove(40, D / 100 - 1, (D / 100) / d, d);
      // Row 3 still holds the helper line and its answer, so it is cleared before the arrow
      // crosses it and the tens line is printed there. Row 4 is treated the same way for the ones.
      kit::eraseCells(0, 3, 20);
      drawArrow(50);
      printUsing(4, 3, 7, "#0÷#", {double((D % 100) / 10), double(d)});
      printUsing(0, 4, 3, "1たば10 #÷#=", {double((D % 100) / 10), double(d)});
      break;
    case Drawing::PlaceTensShares: {
      const int a = ((D % 100) / d) / 10, xL = 40 + 24 * (D / 100), u = D % 100;
      // Two pixels stand for one, so a ten is 20 high, with the tens above the ones. For 639 ÷ 3
      // the frames start at 420 - 78 = 342 and end at 402, where the 9 ones begin.
      for (int i = 0; i < d; ++i) s.box(xL, 420 - 2 * u + 20 * a * i, xL + 20, 420 - 2 * u + 20 * a * (i + 1), 11, kNoFill);
      shared::PI0();
      middleShareFrames(d);
      kit::printAt(9, 3, 7, "=");
      break;
    }
    case Drawing::PlaceOnes:
      tensMovePlace(D, ((D % 100) / d) / 10, d);
      kit::eraseCells(0, 4, 20);
      drawArrow(83);
      printUsing(5, 4, 7, "#÷#=", {double(D % 10), double(d)});
      break;
    case Drawing::PlaceOnesShares: {
      const int c = (D % 10) / d, xL = 40 + 24 * (D / 100), e = D % 10;
      // For 639 ÷ 3 each frame holds 3 ones, 6 pixels, and the three run from 403 to 421.
      for (int i = 0; i < d; ++i) s.box(xL, 421 - 2 * e + 2 * c * i, xL + 20, 421 - 2 * e + 2 * c * (i + 1), 11, kNoFill);
      shared::PI0();
      kit::printAt(0, 5, 7, "合わせると");
      lowShareFrames(d);
      s.line(8, 164, 232, 164, 15);
      break;
    }
  }
}

// Runs after the last answer is right, so it may show the result. The written two-digit and
// three-digit forms and caption 6 move their ones only now.
void Run::finalDemonstration() {
  const int D = q.dividend, d = q.divisor;
  switch (family()) {
    case Family::OneDigit:
      screen().box(40, 272, 280, 432, 0, kSameAsEdge);
      kit::printAt(1, 9, 7, "だから");
      printUsing(2, 10, 6, "##÷#=## あまり#", {double(D), double(d), double(q.quotient()), double(q.remainder())});
      shared::PI0();
      shared::TIMER0(20);
      break;
    case Family::TwoDigit:
      onesMoveTwo(p(0), D, digit(1), d);
      shared::TIMER0(30);
      break;
    case Family::ThreeDigit:
      onesMoveThree(x0, p(0), p(1), D, q.remainder(), digit(2), d);
      shared::TIMER0(20);
      break;
    case Family::Split:
      kit::printAt(1, 9, 7, "だから");
      printUsing(0, 10, 6, " ## ÷ # = ##", {double(D), double(d), double(D / d)});
      pf().wait(50);
      break;
    case Family::ByPlace:
      onesMovePlace(D, (D % 10) / d, d);
      // The old closing bracket stands where the longer title goes on, so its cells are erased
      // before the title is printed again with the quotient.
      kit::eraseCells(10, 1, 4);
      printUsing(0, 1, 6, "[ ### ÷ # = ### ]", {double(D), double(d), double(D / d)});
      shared::TIMER0(30);
      break;
  }
}

}  // namespace
}  // namespace jyo43

// The captions stand in the order by which familyOf, remainderOf and rowsDrawn number them from 1;
// reordering them means changing those too.
const UnitInfo JYO43_INFO = {
    .code = "JYO43",
    .slot = 66,
    .title = "   わり算の筆算",
    .captions = {"[1] 商が１けたのわり算--", "[2]     〃        　　--", "[3] 商が２けた(考え方)--",
                 "[4]     〃    (筆算)----", "[5]     〃    (筆算)----", "[6] 商が３けた(考え方)--",
                 "[7]     〃    (筆算)----", "[8]     〃    (筆算)----"},
    .mode = "",
    .helpTopic = "わり算の筆算"};

void JYO43T() { describe(JYO43_INFO); }

void JYO43M() {
  // A fresh Run for each call, so no question, order or flag carries over from an earlier
  // exercise.
  jyo43::Run().run();
}

}  // namespace sora::units
