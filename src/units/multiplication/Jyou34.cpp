// JYOU34 "２けたのかけ算(2)": a three-digit number times a two-digit number, for grade 3, by partial
// products (captions 1 to 3) and in the column form (captions 4 to 6), and a two-digit number times
// one digit in the head (captions 7 and 8). Bands picture the places of the product and tallies of
// tens blocks and ones sticks the mental questions; every typed number is framed over them by a box
// of its size. A wrong number is told "大きい" or "小さい" whatever hint mode stands.
#include "units/multiplication/Jyou34.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/multiplication/partial_products.h"
#include "units/multiplication/written_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace jyou34 {

using kit::Entry;
using written::ask;
using written::finish;
using written::finishRight;
using written::pass;

namespace {

// The reasoning's numbers end in this column.
constexpr int kWorkColumn = 16;

// A zero in the ones of a multiplicand becomes the level.
int32_t onesRule(int32_t a, int level) { return a % 10 == 0 ? a + level : a; }

}  // namespace

// The tests run upwards, so a caption below 1 would count as Reasoning and one above 7 as
// Practice.
Form formOf(int caption) {
  return caption <= 3 ? Form::Reasoning : caption <= 6 ? Form::Column : caption == 7 ? Form::Mental
                                                                                    : Form::Practice;
}

// Captions 1 to 3 draw a from 111 to 798, captions 4 to 6 from 111 to 898; b is 11 to 78. Zeros
// are then filled from the right: at level 2 a 300 becomes 302 and then 322. Given a level of 1 to
// 9, no digit of a stays 0, which the boxes need because they divide by them. b may still end in
// 0.
Question pickThreeByTwo(int caption, int level, double ra, double rb) {
  Question x{int32_t(ra * (caption <= 3 ? 688 : 788)) + 111, int32_t(rb * 68) + 11};
  x.a = onesRule(x.a, level);
  if (x.a10() == 0) x.a += 10 * level;
  return x;
}

// The multiplier is 2 to 9: an order of 7 gives 9, and 8 gives 2. The multiplicand is 11 to 78 and
// is drawn again while it equals the last one. The comparison comes after the ones rule, so it is
// made on the number the learner would see. A random source that kept giving the same value would
// hold the loop forever.
Question pickMental(int level, int q, const Orders& C, int32_t previous, const Random& random) {
  Question x;
  x.b = C[size_t(q + 1)] % 8 + 2;
  do {
    x.a = onesRule(int32_t(random() * 68) + 11, level);
  } while (x.a == previous);
  return x;
}

// Both numbers are drawn anew on a repeat, but only the multiplicand is compared, so the same
// multiplier may come twice running. A multiplicand ending in 0 is kept here, and the multiplier
// may be 1.
Question pickPractice(int32_t previous, const Random& random) {
  Question x;
  do {
    x.a = int32_t(random() * 88) + 11;
    x.b = int32_t(random() * 9) + 1;
  } while (x.a == previous);
  return x;
}

// Four questions share a row, with their fields at columns 6, 16, 26 and 36. Question 6 stands at
// column 16 of row 4.
int practiceColumn(int q) { return (q - 1) % 4 * 10 + 6; }
// The division has to come before the doubling: for questions 1 to 4 it gives 0 and so the same
// row 2, where (q - 1) / 2 would already change within the row.
int practiceRow(int q) { return (q - 1) / 4 * 2 + 2; }

// Only the practice uses q, for the place of its field. For 347 × 26 the reasoning asks 42, 240,
// 1800 and their sum 2082, then 140, 800, 6000 and their sum 6940, and last 9022. Steps 1 to 4
// belong to the ones of the multiplier and 5 to 8 to its tens; the drawing methods rely on that
// numbering.
written::Plan plan(int caption, int q, const Question& x) {
  written::Plan steps;
  const int32_t a = x.a, b = x.b;
  const int32_t a100 = x.a100(), a10 = x.a10(), a1 = x.a1(), b10 = x.b10(), b1 = x.b1();
  switch (formOf(caption)) {
    case Form::Reasoning: {
      const auto product = [](int row, int width) { return kit::EntryField{Entry::Pushed, kWorkColumn, row, width}; };
      const auto sum = [](int row) { return kit::EntryField{Entry::LowestFirst, kWorkColumn, row, 5}; };
      steps.push_back(ask(1, a1 * b1, product(4, 3), 2));
      steps.push_back(ask(2, 10 * a10 * b1, product(5, 4), 3));
      steps.push_back(ask(3, 100 * a100 * b1, product(6, 5), 4));
      // Caption 1 stops at the products, and the passed step keeps the later numbers in place.
      steps.push_back(caption == 1 ? pass(4) : ask(4, a * b1, sum(7), 5));
      steps.push_back(ask(5, 10 * a1 * b10, product(9, 4), 6));
      steps.push_back(ask(6, 100 * a10 * b10, product(10, 5), 7));
      steps.push_back(ask(7, 1000 * a100 * b10, product(11, 5), 8));
      steps.push_back(caption == 1 ? pass(8) : ask(8, 10 * a * b10, sum(12), 9));
      // Only caption 3 has the total typed; in captions 1 and 2 the last step just shows it.
      steps.push_back(caption == 3 ? ask(9, a * b, sum(2), 0) : finish(9));
      break;
    }
    case Form::Column:
      if (caption == 4) {
        const auto line = [](int col) { return kit::EntryField{Entry::Line, col, 10, 2}; };
        // Results of the tens steps with the carry from the ones in them; their own tens are
        // carried on to the hundreds. In 347 × 26 second is 24 + 4 = 28, so step 3 asks 18 + 2 =
        // 20; sixth is 8 + 1 = 9, so step 7 asks 6 + 0.
        const int32_t second = a10 * b1 + a1 * b1 / 10, sixth = a10 * b10 + a1 * b10 / 10;
        steps.push_back(ask(1, a1 * b1, line(8), 2));
        // A carry of 0 is handed on as 0 and not as kNone, so the working line has the same length
        // with and without one, and the field can stay at column 11.
        steps.push_back(ask(2, second, line(11), 3, a1 * b1 / 10));
        steps.push_back(ask(3, a100 * b1 + second / 10, line(11), 4, second / 10));
        steps.push_back(pass(4));
        steps.push_back(ask(5, a1 * b10, line(9), 6));
        steps.push_back(ask(6, sixth, line(11), 7, a1 * b10 / 10));
        steps.push_back(ask(7, a100 * b10 + sixth / 10, line(11), 8, sixth / 10));
        steps.push_back(pass(8));
        steps.push_back(finish(9));
        break;
      }
      {
        const auto key = [](int col, int row) { return kit::EntryField{Entry::FullKey, col, row}; };
        // The two rows, 2082 and 694 for 347 × 26. lower is the multiplicand without its hundreds,
        // here 47; its product divided by 100 is what reaches the hundreds.
        const int32_t first = a * b1, second = a * b10, lower = 10 * a10 + a1;
        // With b1 = 0 the first row is one typed 0, and the work goes on at step 5; steps 2 to 4
        // are not in the plan.
        steps.push_back(ask(1, first % 10, key(8, 6), b1 == 0 ? 5 : 2));
        if (b1 != 0) {
          steps.push_back(ask(2, first / 10 % 10, key(6, 6), 3, a1 * b1 / 10));
          // The digit typed is the hundreds of the finished row, the carry what the lower two
          // digits send there: 47 × 6 = 282 carries 2, and 18 + 2 = 20 leaves the 0 of 2082.
          steps.push_back(ask(3, first / 100 % 10, key(4, 6), 4, lower * b1 / 100));
          // A row below 1000 has no thousands digit, so the step is passed, as with the 694 of the
          // second row.
          steps.push_back(first / 1000 == 0 ? pass(4) : ask(4, first / 1000, key(2, 6), 5));
        }
        steps.push_back(ask(5, a1 * b10 % 10, key(6, 7), 6));
        steps.push_back(ask(6, second / 10 % 10, key(4, 7), 7, a1 * b10 / 10));
        steps.push_back(ask(7, second / 100 % 10, key(2, 7), 8, lower * b10 / 100));
        steps.push_back(second / 1000 == 0 ? pass(8) : ask(8, second / 1000, key(0, 7), 9));
        steps.push_back(caption == 6 ? ask(9, a * b, {Entry::FullLowestFirst, 8, 9, 5}, 0) : finish(9));
      }
      break;
    case Form::Mental:
      // The tens part, the ones part and then the whole: 47 × 6 asks 240, 42 and 282. The largest
      // answer is 78 × 9 = 702, so three cells are enough.
      steps.push_back(ask(1, 10 * a10 * b, {Entry::Line, 11, 5, 3}, 2));
      steps.push_back(ask(2, a1 * b, {Entry::Line, 12, 7, 2}, 3));
      steps.push_back(ask(3, a * b, {Entry::Line, 11, 3, 3}, 4));
      steps.push_back(finishRight(4));
      break;
    case Form::Practice:
      steps.push_back(ask(1, a * b, {Entry::Line, practiceColumn(q), practiceRow(q), 3}, 0));
      break;
  }
  return steps;
}

// Width in pixels of caption 4's box for a typed number, negative where it grows to the left. The
// carry is read from the same plan the learner works through, so the two cannot drift apart. In
// 347 × 26 a 20 typed in step 3 gives 3 × (20 - 2) / 3 = 18, six units of the multiplier.
double productBoxWidth(const Question& x, int s, double typed) {
  const written::PlannedStep step = [&] {
    // The question number 1 has no effect here, since caption 4 does not use it. A step that is
    // not in the plan falls through to a passed one.
    for (const auto& p : plan(4, 1, x))
      if (p.s == s) return p;
    return written::pass(s);
  }();
  // kNone is a mark and not an amount, so it has to become 0 before it is subtracted.
  const double carry = step.carry == written::kNone ? 0 : step.carry;
  const int digitOfA[8] = {0, x.a1(), x.a10(), x.a100(), 0, x.a1(), x.a10(), x.a100()};
  // This has to come before the division: steps 0 and 4 have 0 as their digit, and a step outside
  // 0 to 7 would read past the table.
  if (s < 1 || s > 7 || s == 4) return 0;
  // A unit of the multiplier's ones is 3 pixels wide to the right, a unit of its tens 30 to the
  // left. For 347 × 26, the 6 of step 7 gives -30 × 6 / 3 = -60, twenty units.
  return (s < 4 ? 3 : -30) * (typed - carry) / digitOfA[s];
}

namespace {

using platform::LineStyle;
using platform::pf;
using written::Path;
using written::PlannedStep;

// The reasoning: where its pieces stand (see partial_products.h).
const written::PartialProductsLook kReasoning = {
    .places = 3,
    .acrossRow = 2,
    .times = "x",
    .firstRow = 3,
    .currentColor = 5,
    .toFirstStage = {{32, 100}, {32, 114}, {56, 114}, {48, 106}, {56, 114}, {48, 122}},
    .toSecondStage = {{32, 100}, {32, 278}, {56, 278}, {48, 270}, {56, 278}, {48, 286}},
    .bracket = {{72, 120}, {56, 136}, {56, 146}, {68, 146}, {56, 146}, {56, 179},
                {68, 179}, {56, 179}, {56, 212}, {68, 212}},
    .connector = {{284, 272}, {308, 248}, {308, 98}, {284, 106}, {308, 98},
                  {308, 82},  {284, 82},  {292, 74}, {284, 82},  {292, 90}},
    .sumLineX = 76,
    .sumLineLength = 220,
    .sumColor = 5,
    .results = {{{.sumCol = 12, .sumMask = " ####", .resultMask = "= ####"},
                 {.sumCol = 11, .sumMask = "=#####", .resultMask = "=#####"}}},
    .totalCol = 12,
    .totalRow = 0,
    .totalMask = "#####",
    .totalLineX = 76,
    .totalLineLength = 220,
    .equalsColor = 7,
};

// The column form's arrows from a digit of the multiplier up to one of the multiplicand.
const Path kB1ToA1{{142, 132}, {142, 104}, {148, 110}, {142, 104}, {136, 110}};
// Foot, tip, barb, tip again, other barb: the tip is repeated so that one stroke draws the whole
// arrow.
const Path kB1ToA10{{132, 132}, {116, 104}, {116, 110}, {116, 104}, {122, 108}};
const Path kB1ToA100{{128, 132}, {92, 104}, {94, 112}, {96, 104}, {102, 106}};
const Path kB10ToA1{{116, 132}, {132, 104}, {132, 110}, {132, 104}, {126, 108}};
const Path kB10ToA10{{110, 132}, {110, 104}, {116, 110}, {110, 104}, {104, 110}};
const Path kB10ToA100{{102, 132}, {86, 104}, {86, 110}, {86, 104}, {92, 108}};

// The mental reasoning: a fork from the question to the tens and the ones line, and the connector
// that gathers them into the answer.
const Path kFork{{24, 132}, {24, 216}, {48, 192}, {24, 216}, {48, 240}};
// The first three points run from the ones line to the tens line through the corner at 264,216.
// The stroke then returns to that corner, goes up to the question's line and ends in an arrowhead
// at 244,116.
const Path kMentalConnector{{240, 240}, {264, 216}, {240, 192}, {264, 216}, {264, 116},
                            {244, 116}, {252, 124}, {244, 116}, {252, 108}};

// The bands' split: the reasoning at x 420 and scale 1, the column form at x 540 and scale 3.
constexpr int kReasoningX = 420, kColumnX = 540;

// A carry of the column form: its digit in the cell named, in colour 1.
void carryAt(int digitCol, int row, int32_t value) {
  auto& s = pf().screen();
  s.color(1);
  // The number is printed with one cell ahead of its digit, so the print starts a cell early and
  // the digit lands in digitCol.
  s.locate(digitCol - 1, row);
  s.printNumber(float(value));
}

// One class serves four forms: each hook switches on form(), and q_ ties them together.
// newQuestion sets q_ and returns its plan; show and markTyped then work from q_ and the step
// number. captions 5, 6 and 8 draw no box for a typed number.
class Run : public written::StepRun {
public:
  // Nine is the highest step number in plan. kTryCells may stand below its use, because a
  // constructor's initialisers see the whole class.
  Run()
      : StepRun({.firstStep = 1,
                 .steps = 9,
                 .ownMarking = true,
                 .firstMissColor = 2,
                 .pauseAfterRight = true,
                 .pauseTenths = 2,
                 .boxPenWidth = 2,
                 .tryPictures = kTryCells}) {}
  // The tries' boxes stand right of the written steps, cut there.
  static constexpr kit::TryPictureCells kTryCells{17, 1, 39, 13};
  static void tryBox(int x, int y, double width, double height, int color, LineStyle style = LineStyle::Solid) {
    kit::typedBox(x, y, width, height, color, style, kit::roomOf(kTryCells));
  }

private:
  Question q_;
  // Starts at 0, a number that is not drawn, so the first question is not refused as a repeat.
  int32_t previous_ = 0;
  // Set only for captions 1 to 6. The mental and practice captions leave it as it was and do not
  // read it.
  written::Bands bands_;
  written::WorkArrow arrow_;

  int caption() const { return exercise().caption; }
  Form form() const { return formOf(caption()); }

  void setUp() override {
    keepHintModeThatStands();
    setUpSteps(questionCount(exercise().number));
    kit::eraseBox(0, 0, 639, 479);
  }

  written::Plan newQuestion() override {
    const Random random = [] { return double(pf().rnd()); };
    switch (form()) {
      case Form::Reasoning:
      case Form::Column: {
        // Declared one after the other so that the first random number goes to the multiplicand;
        // as arguments of one call their order would be open.
        const double ra = random(), rb = random();
        q_ = pickThreeByTwo(caption(), exercise().level, ra, rb);
        // The scale has to match the one given to drawBands later: 3 for the column form, 1 for
        // the reasoning.
        bands_ = written::bandsOf(q_.a100(), q_.a10(), q_.a1(), form() == Form::Column ? 3 : 1);
        break;
      }
      case Form::Mental:
        q_ = pickMental(exercise().level, number(), shared::vars().ORDER_C, previous_, random);
        break;
      case Form::Practice: q_ = pickPractice(previous_, random); break;
    }
    // Has to follow the choice, which compares the new multiplicand with the old one.
    previous_ = q_.a;
    arrow_.forget();
    return jyou34::plan(caption(), number(), q_);
  }

  void startStep(int) override { kit::eraseCells(20, 0, 20); }

  // The reasoning and the column form set the colour before a step, since not all their printing
  // names one; the mental and practice forms choose it as they print.
  void show(int s) override {
    switch (form()) {
      case Form::Reasoning:
        pf().screen().color(4);
        showReasoning(s);
        break;
      case Form::Column:
        pf().screen().color(5);
        caption() == 4 ? showProducts(s) : showDigits(s);
        break;
      case Form::Mental: showMental(s); break;
      case Form::Practice: showPractice(); break;
    }
  }

  // The practice rows draw no box for a try, and their fields stand where the boxes of the other
  // captions do: a put-back there would bring back the first wrong try beside the right one.
  bool triesDrawPictures() const override { return form() != Form::Practice; }

  // The digits of captions 5 and 6 stand for no whole band, and a practice answer has no picture,
  // so neither gets a box.
  void markTyped(int s, double t) override {
    switch (form()) {
      case Form::Reasoning: reasoningBox(s, t); break;
      case Form::Column:
        if (caption() == 4) productBox(s, t);
        break;
      case Form::Mental: mentalBox(s, t); break;
      case Form::Practice: break;
    }
  }

  // --- Captions 1 to 3.

  void showReasoning(int s) {
    const written::PartialProducts w(kReasoning, q_.a, q_.b);
    if (s == 1) {
      newScreen();
      written::drawBands(bands_, kReasoningX, 1, q_.b10(), q_.b1());
    }
    if (s == w.totalStep()) return showReasoningTotal(w);
    w.show(s);
    if (s == 1) {
      pf().beep();
      pf().screen().color(1);
    }
    if (s == 8) written::pointAtTheSum(18);
  }

  // The total stays the unit's own: its waits and the caption that stops before the product are not
  // JYOU33's.
  void showReasoningTotal(const written::PartialProducts& w) {
    w.stageResult(1);
    written::sumPointerGoes(18);
    shared::TIMER0(5);
    w.totalRows();
    // In caption 3 the learner still has to type the total, so the product must not be printed.
    if (caption() == 3) return;
    w.product(7);
    shared::TIMER0(7);
  }

  // A typed number is divided by the part of a its band stands for, which leaves units of the
  // multiplier, one pixel each. For 347 × 26 the right answers of steps 1 to 4 give 6 pixels right
  // of the split, those of steps 5 to 8 give 20 to the left. A wrong number ends short of the
  // band's edge or beyond it.
  void reasoningBox(int s, double t) const {
    const int d = written::colorByMisses(15, 13, 5);
    // Taken as doubles so that no quotient is cut to a whole number.
    const double a = q_.a, a100 = q_.a100(), a10 = q_.a10(), a1 = q_.a1();
    const written::Bands& k = bands_;
    const double whole = 4 + 0.4 * a;
    switch (s) {
      case 1: tryBox(422, k.onesTop, t / a1, k.onesHigh, d); break;
      case 2: tryBox(422, k.tensTop, 0.1 * t / a10, k.tensHigh, d); break;
      case 3: tryBox(422, k.hundredsTop, 0.01 * t / a100, k.hundredsHigh, d); break;
      case 4: tryBox(422, 40, t / a, whole, 9); break;
      case 5: tryBox(420, k.onesTop, -t / a1, k.onesHigh, d); break;
      case 6: tryBox(420, k.tensTop, -0.1 * t / a10, k.tensHigh, d); break;
      case 7: tryBox(420, k.hundredsTop, -0.01 * t / a100, k.hundredsHigh, d); break;
      case 8: tryBox(420, 40, -t / a, whole, 9); break;
      case 9: {
        auto& screen = pf().screen();
        // The other boxes use a pen of 2; this frame is drawn with 1, first solid in colour 0 to
        // cover the lines below it, then dotted on top.
        screen.setPenWidth(1);
        // The box starts right of the ones and runs left over both parts: with 347 × 26 from 429
        // by -3 - 26 to 400, twenty pixels left of the split at 420.
        tryBox(423 + q_.b1(), 40, -3 - t / a, whole, 0);
        tryBox(423 + q_.b1(), 40, -3 - t / a, whole, 15, LineStyle::Dotted);
        break;
      }
      default: break;
    }
  }

  // --- Captions 4 to 6.

  void columnQuestion() {
    newScreen();
    auto& s = pf().screen();
    kit::printAt(2, 2, 5, kit::fullWidthText(q_.a));
    kit::printAt(2, 4, 5, "×" + kit::fullWidthText(q_.b));
    written::drawBands(bands_, kColumnX, 3, q_.b10(), q_.b1());
    s.line(20, 177, 20 + 160, 177, 14);
    pf().beep();
    s.color(1);
  }

  static void underTheRows() { pf().screen().line(4, 276, 4 + 180, 276, 14); }

  // The working line of caption 4 at (4,10): "3x4=" or "3x4+1=".
  static void workingLine(int cells, std::string_view mask, std::vector<rt::FormatValue> values, int color) {
    kit::eraseCells(4, 10, cells);
    kit::printUsingAt(4, 10, color, mask, std::move(values));
  }

  // The column form fills up one step late: a step writes the result of the one before, then sets
  // up its own working line. The later result covers the carry of the earlier one, so the rows
  // always end in their true digits.
  void showProducts(int s) {
    const int32_t a1 = q_.a1(), a10 = q_.a10(), a100 = q_.a100(), b10 = q_.b10(), b1 = q_.b1();
    const PlannedStep& step = planned(s);
    switch (s) {
      case 1:
        columnQuestion();
        kit::printUsingAt(4, 10, 1, "#x#=", {double(a1), double(b1)});
        arrow_.point(kB1ToA1);
        break;
      case 2:
        arrow_.point(kB1ToA10);
        kit::writeFullWidth(6, 6, a1 * b1, 4);
        workingLine(7, "#x#+#=", {double(a10), double(b1), double(step.carry)}, 1);
        break;
      case 3:
        arrow_.point(kB1ToA100);
        // In 347 × 26 the row shows 42; 28 written from column 4 covers the 4 and makes it 282.
        kit::writeFullWidth(4, 6, planned(2).right, 4);
        workingLine(7, "#x#+#=", {double(a100), double(b1), double(step.carry)}, 1);
        break;
      case 5:
        // Writes the finished first row whole, 2082, over the partial digits.
        kit::writeFullWidth(2, 6, q_.a * b1, 8);
        kit::eraseCells(8, 3, 2);
        arrow_.point(kB10ToA1);
        // Nine cells from column 4 reach column 12, the end of the field of step 3, so the number
        // typed there goes with the old line.
        workingLine(9, "#x#=      ", {double(a1), double(b10)}, 5);
        break;
      case 6:
        arrow_.point(kB10ToA10);
        kit::writeFullWidth(4, 7, a1 * b10, 4);
        workingLine(7, "#x#+#= ", {double(a10), double(b10), double(step.carry)}, 5);
        break;
      case 7:
        arrow_.point(kB10ToA100);
        // A one-digit result matters here too: in 347 × 26 the row shows 14, and the 9 of step 6
        // replaces its 1 to give 94.
        kit::writeFullWidth(2, 7, planned(6).right, 4);
        workingLine(7, "#x#+#=", {double(a100), double(b10), double(step.carry)}, 5);
        break;
      case 9:
        // The second row starts two columns further left than the first, since it counts tens.
        kit::writeFullWidth(0, 7, q_.a * b10, 8);
        underTheRows();
        kit::writeFullWidth(0, 9, q_.product(), 10);
        shared::TIMER0(5);
        break;
      default: break;
    }
  }

  // Caption 4's boxes over the bands: right of the split for the ones of the multiplier, left of it
  // for its tens.
  void productBox(int s, double t) const {
    // Step 4 has no box, and its band index would be 3, one past the end of both arrays.
    if (s == 4 || s > 7) return;
    const written::Bands& k = bands_;
    const int tops[3] = {k.onesTop, k.tensTop, k.hundredsTop};
    const int highs[3] = {k.onesHigh, k.tensHigh, k.hundredsHigh};
    // Steps 1 and 5 fall on the ones band, 2 and 6 on the tens, 3 and 7 on the hundreds.
    const int band = (s - 1) % 4;
    tryBox(s < 4 ? 542 : 540, tops[band], productBoxWidth(q_, s, t), highs[band], written::colorByMisses(15, 13, 5));
  }

  void showDigits(int s) {
    // Captions 5 and 6 ask the same digits; only caption 5 points at the two being multiplied.
    const bool arrows = caption() == 5;
    const PlannedStep& step = planned(s);
    switch (s) {
      case 1:
        columnQuestion();
        kit::printAt(1, 10, 1, "(一けたずつ)");
        if (arrows) arrow_.point(kB1ToA1);
        break;
      case 2:
        if (arrows) arrow_.point(kB1ToA10);
        carryAt(7, 7, step.carry);
        break;
      case 3:
        if (arrows) arrow_.point(kB1ToA100);
        // The carry to the tens is done with and has to go before the one to the hundreds is
        // shown.
        kit::eraseCells(4, 7, 4);
        carryAt(5, 7, step.carry);
        break;
      // Clears the last carry of the row. This is done for a passed step as well, since it does
      // not depend on the thousands being asked.
      case 4: kit::eraseCells(4, 7, 3); break;
      case 5:
        // With b1 = 0 the work came here straight from step 1, and the typed 0 is the whole row.
        if (q_.b1() != 0) kit::writeFullWidth(2, 6, q_.a * q_.b1(), 8);
        if (arrows) {
          kit::eraseCells(8, 3, 2);
          arrow_.point(kB10ToA1);
        }
        break;
      case 6:
        if (arrows) arrow_.point(kB10ToA10);
        carryAt(5, 8, step.carry);
        break;
      case 7:
        if (arrows) arrow_.point(kB10ToA100);
        kit::eraseCells(2, 8, 4);
        carryAt(3, 8, step.carry);
        break;
      case 8: kit::eraseCells(2, 8, 3); break;
      case 9:
        underTheRows();
        // Caption 5 shows the total and waits; caption 6 goes on to ask for it, so only a prompt
        // appears.
        if (caption() == 5) {
          kit::writeFullWidth(0, 9, q_.product(), 10);
          shared::TIMER0(5);
          break;
        }
        kit::printAt(1, 11, 5, " ( 足して )    ");
        kit::eraseCells(1, 10, 12);  // "(一けたずつ)" goes
        break;
      default: break;
    }
  }

  // --- Caption 7.

  void showMental(int s) {
    auto& screen = pf().screen();
    const int a10 = q_.a10(), a1 = q_.a1(), b = int(q_.b);
    switch (s) {
      case 1:
        newScreen();
        kit::printAt(0, 3, 5,
                     rt::toFullWidth(rt::right(kit::numberText(q_.a), 2)) + "×" +
                         rt::toFullWidth(rt::right(kit::numberText(q_.b), 1)));
        written::drawTally(a10, a1, b);
        written::drawPath(kFork, 14);
        // The 0 in the mask is printed as it stands, so the tens digit 4 with multiplier 6 reads
        // "40x6".
        kit::printUsingAt(4, 5, 7, "#0x#", {double(a10), double(b)});
        screen.print(" =");
        // The ones line appears without "=" at first; step 2 prints it again in the colour of the
        // tens line, with "=", when its turn comes.
        kit::printUsingAt(5, 7, 1, "#x#", {double(a1), double(b)});
        pf().beep();
        screen.color(1);
        break;
      case 2:
        kit::eraseCells(11, 5, 3);
        // The typed number is cleared and the right one set in its place, in the colour of its
        // line.
        kit::printUsingAt(11, 5, 7, "###", {double(10 * a10 * b)});
        kit::printUsingAt(5, 7, 7, "#x#", {double(a1), double(b)});
        screen.print(" =");
        break;
      case 3:
        kit::eraseCells(11, 7, 3);
        kit::printUsingAt(11, 7, 7, "###", {double(a1 * b)});
        kit::printAt(8, 3, 5, " =");
        written::drawPath(kMentalConnector, 14);
        break;
      default: break;
    }
  }

  // Steps 1 and 2 turn the number into a width from the middle of the tally, 24 pixels a ten to
  // the left and 10 a one to the right. For 47 × 6, a typed 240 gives -96 and a typed 42 gives 70,
  // each with 6 pixels of margin. The boxes are 40 pixels high for each of the b rows.
  void mentalBox(int s, double t) const {
    const int color = written::colorByMisses(15, 13, 5);
    const int b = int(q_.b);
    // Limited before the conversion, because a double beyond the range of int32_t has no defined
    // result; a million times 24 still fits.
    const int32_t typed = int32_t(rt::roundCount(std::clamp(t, -1e6, 1e6)));
    switch (s) {
      case 1: tryBox(500, 65, -6 + (-24 * typed / 10) / b, 40 * b, color, LineStyle::Dotted); break;
      case 2: tryBox(500, 65, 6 + (10 * typed) / b, 40 * b, color, LineStyle::Dotted); break;
      // The width is fixed to the whole tally and the height follows the number: for 47 × 6 the
      // right 282 gives 240 pixels, half of it 120.
      case 3: {
        const int left = 495 - 24 * q_.a10();
        tryBox(left, 65, 506 + 10 * q_.a1() - left, 40.0 * b * t / double(q_.product()), color);
        break;
      }
      default: break;
    }
  }

  // --- Caption 8.

  void showPractice() {
    const int q = number();
    // Cleared for the first question only, so the questions already answered stay in their rows.
    if (q == 1) kit::eraseBox(0, 0, 319, 239);
    header();
    // The frame stops growing at three rows, so level 4 has the same one as level 3.
    const int rows = std::min(exercise().level, 3);
    pf().screen().box(2, 40, 630, 66 * rows + 60, 14, platform::kNoFill, LineStyle::Dotted);
    // The question is five cells long and starts five cells before the field, so the answer
    // follows directly after the "=".
    kit::printUsingAt(practiceColumn(q) - 5, practiceRow(q), 7, "##x#=", {double(q_.a), double(q_.b)});
  }
};

}  // namespace

}  // namespace jyou34

// The captions' order is their numbering: 1 to 8 here are the numbers formOf and plan test.
const UnitInfo JYOU34_INFO = {
    .code = "JYOU34",
    .slot = 52,
    .title = " ２けたのかけ算(2)",
    .captions = {"[1] 考え方(積まで) -----", "[2] 考え方(和まで) -----", "[3] 考え方(合  計) -----",
                 "[4] ひっ算のし方(1) ----", "[5] ひっ算のし方(2) ----", "[6] ひっ算のし方(3) ----",
                 "[7] あん算の考え方  ----", "[8] あん算の練  習  ----"},
    .mode = "",
    .helpTopic = "２けたのかけ算(2)"};

void JYOU34T() { describe(JYOU34_INFO); }

// Each call builds a new Run, so the last multiplicand is not remembered from one run to the next.
void JYOU34M() {
  jyou34::Run().run();
}

}  // namespace sora::units
