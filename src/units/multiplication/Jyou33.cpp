// JYOU33 "２けたのかけ算(1)": a two-digit number times a two-digit number, for grade 3, three ways:
// times tens (captions 1 and 2), by partial products (captions 3 to 5) and in the column form
// (captions 6 to 8). Beside the working most questions show the product as an area of a × b small
// squares; every typed number is framed over that area by a box of its size, so that a right answer
// frames exactly the block its step stands for.
#include "units/multiplication/Jyou33.h"

#include <memory>
#include <string_view>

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

namespace jyou33 {

using kit::Entry;
using written::ask;
using written::finish;
using written::pass;

namespace {

// The partial products of the reasoning end in this column.
constexpr int kWorkColumn = 14;

}  // namespace

// Only upper bounds are tested, so a caption below 1 would count as Tens and one above 8 as
// Column.
Form formOf(int caption) {
  return caption <= 2 ? Form::Tens : caption <= 5 ? Form::Reasoning : Form::Column;
}

// An order is cut to 1..8 by the remainder, so 7 gives 8, 8 gives 1 and 9 gives 2. With A = 5 and
// C = 3, caption 1 asks 6 × 40 and caption 2 asks 60 × 40. Because A is read one entry ahead, q +
// 1 has to stay within the array.
Question pickTens(int caption, int q, const Orders& A, const Orders& C) {
  const int first = A[size_t(q + 1)] % 8 + 1;
  return {caption == 1 ? first : 10 * first, 10 * (C[size_t(q)] % 8 + 1)};
}

// The products are truncated, so ra = 0.5 gives 44 + 11 = 55. With ra = 0.22 the multiplicand is
// 30, and level 2 turns it into 32. The boxes divide by the ones digit of a, which is why it may
// not stay 0. The multiplier gets no such change: b can end in 0, and plan has its own path for
// that.
Question pickTwoDigit(int level, double ra, double rb) {
  Question x{int32_t(ra * 88) + 11, int32_t(rb * 68) + 11};
  if (x.a % 10 == 0) x.a += level;
  return x;
}

// The list is in step order, and the fourth argument of ask names the step that follows, with 0 on
// the last. For 47 × 36 the reasoning asks 42, 240, 282, then 210, 1200, 1410, and at last 1692.
// show and markTyped switch on these same step numbers, so a renumbered step has to be changed
// there too.
written::Plan plan(int caption, const Question& q) {
  written::Plan steps;
  const int32_t a = q.a, a10 = q.a10(), a1 = q.a1(), b10 = q.b10(), b1 = q.b1();
  switch (formOf(caption)) {
    case Form::Tens:
      // The largest product is 8 × 80 = 640 in caption 1 and 80 × 80 = 6400 in caption 2, so the
      // field has one cell more than the longest right answer.
      steps.push_back(ask(1, a * q.b, {Entry::Line, 3, 4, caption == 1 ? 4 : 5}, 0));
      break;
    case Form::Reasoning: {
      const auto product = [](int row, int width) { return kit::EntryField{Entry::Pushed, kWorkColumn, row, width}; };
      const auto sum = [](int row) { return kit::EntryField{Entry::LowestFirst, kWorkColumn, row, 4}; };
      steps.push_back(ask(1, a1 * b1, product(5, 3), 2));
      steps.push_back(ask(2, 10 * a10 * b1, product(6, 3), 3));
      // Caption 3 works without the sums, but a passed step keeps the number, so steps 4 to 7 mean
      // the same in all three captions.
      steps.push_back(caption == 3 ? pass(3) : ask(3, a * b1, sum(7), 4));
      steps.push_back(ask(4, 10 * a1 * b10, product(10, 4), 5));
      steps.push_back(ask(5, 100 * a10 * b10, product(11, 4), 6));
      steps.push_back(caption == 3 ? pass(6) : ask(6, 10 * a * b10, sum(12), 7));
      // Only caption 5 has the total typed; captions 3 and 4 end with a step that asks nothing and
      // shows it.
      steps.push_back(caption == 5 ? ask(7, a * q.b, sum(3), 0) : finish(7));
      break;
    }
    case Form::Column:
      if (caption == 6) {
        const auto line = [](int col) { return kit::EntryField{Entry::Line, col, 10, 2}; };
        // For 47 × 36 the carries are 42 / 10 = 4 and 21 / 10 = 2, so the steps ask 42, 4 × 6 + 4
        // = 28, 21 and 4 × 3 + 2 = 14. The largest such result, 9 × 9 + 8 = 89, still fits the two
        // cells of the field.
        const int32_t carry1 = a1 * b1 / 10, carry10 = a1 * b10 / 10;
        steps.push_back(ask(1, a1 * b1, line(8), 2));
        // A carry makes the working line longer, so the field moves from column 8 to 11. Without
        // one the step holds kNone and not 0, which is how smallProduct knows to leave out the
        // "+".
        steps.push_back(ask(2, a10 * b1 + carry1, line(a1 * b1 > 9 ? 11 : 8), 3,
                            a1 * b1 > 9 ? carry1 : written::kNone));
        // The tens and hundreds were typed together in step 2, so the step that captions 7 and 8
        // keep for the hundreds has nothing to ask.
        steps.push_back(pass(3));
        steps.push_back(ask(4, a1 * b10, line(8), 5));
        steps.push_back(ask(5, a10 * b10 + carry10, line(11), 6,
                            a1 * b10 > 9 ? carry10 : written::kNone));
        steps.push_back(pass(6));
        steps.push_back(finish(7));
        break;
      }
      {
        const auto key = [](int col, int row) { return kit::EntryField{Entry::FullKey, col, row}; };
        // The two rows of the column form. For 47 × 36 they are 282 and 141, the second standing
        // one place to the left, and their digits are typed from the ones up.
        const int32_t first = a * b1, second = a * b10;
        // With b1 = 0 the first row is a single 0. The step then leads straight to 4, and steps 2
        // and 3 are not put in the plan.
        steps.push_back(ask(1, first % 10, key(8, 6), b1 == 0 ? 4 : 2));
        if (b1 != 0) {
          steps.push_back(ask(2, first / 10 % 10, key(6, 6), 3, a1 * b1 / 10));
          // A row that stays below 100 has no hundreds to type: in 23 × 12 the first row is 46,
          // and step 3 is passed.
          steps.push_back(first / 100 == 0 ? pass(3) : ask(3, first / 100, key(4, 6), 4));
        }
        // The tens of the multiplier count tens, so this row starts at column 6, one full-width
        // digit left of the ones at column 8.
        steps.push_back(ask(4, a1 * b10 % 10, key(6, 7), 5));
        steps.push_back(ask(5, second / 10 % 10, key(4, 7), 6, a1 * b10 / 10));
        steps.push_back(second / 100 == 0 ? pass(6) : ask(6, second / 100, key(2, 7), 7));
        steps.push_back(caption == 8 ? ask(7, a * q.b, {Entry::FullLowestFirst, 8, 9, 5}, 0)
                                     : finish(7));
      }
      break;
  }
  return steps;
}

namespace {

using platform::LineStyle;
using platform::pf;
using written::Path;
using written::PlannedStep;

// The arrows of caption 6, from a digit of the multiplier up to one of the multiplicand.
const Path kOnesToOnes{{142, 130}, {142, 102}, {148, 108}, {142, 102}, {136, 108}};
// One unbroken stroke: from the foot at 132,130 to the tip at 116,102, out to one barb, back to
// the tip and out to the other. The tip has to be listed twice, or the barbs would be joined to
// each other.
const Path kOnesToTens{{132, 130}, {116, 102}, {116, 108}, {116, 102}, {122, 106}};
const Path kTensToOnes{{116, 130}, {132, 102}, {132, 108}, {132, 102}, {126, 106}};
const Path kTensToTens{{110, 130}, {110, 102}, {116, 108}, {110, 102}, {104, 108}};

// The reasoning: where its pieces stand (see partial_products.h).
const written::PartialProductsLook kReasoning = {
    .places = 2,
    .acrossRow = 3,
    .times = "×",
    .firstRow = 4,
    .currentColor = 3,
    .toFirstStage = {{32, 130}, {32, 144}, {56, 144}, {48, 136}, {56, 144}, {48, 152}},
    .toSecondStage = {{32, 130}, {32, 310}, {56, 310}, {48, 302}, {56, 310}, {48, 318}},
    .bracket = {{72, 154}, {56, 170}, {56, 180}, {68, 180}, {56, 180}, {56, 212}, {68, 212}},
    .connector = {{252, 305}, {276, 281}, {276, 139}, {252, 147}, {276, 139},
                  {276, 121}, {252, 121}, {260, 113}, {252, 121}, {260, 129}},
    .sumLineX = 72,
    .sumLineLength = 166,
    .sumColor = 1,
    .results = {{{.sumCol = 12, .sumMask = "###", .resultMask = "= ###"},
                 {.sumCol = 11, .sumMask = "####", .resultMask = "=####"}}},
    .totalCol = 11,
    .totalRow = 1,
    .totalMask = "####",
    .totalLineX = 136,
    .totalLineLength = 128,
    .equalsColor = 5,
};

// The hooks share q_: newQuestion sets it and returns the plan, show draws the working of a step,
// and markTyped frames the number typed for it. Both work from q_ and the step number, so they
// must agree with plan about what a step stands for.
class Run : public written::StepRun {
public:
  // The tries' boxes stand right of the written steps, cut there.
  static constexpr kit::TryPictureCells kTryCells{18, 1, 39, 13};
  // Seven is the highest step number in plan; captions 1 and 2 use only the first. The base gets
  // the same cells that tryBox cuts to, so the two have to change together.
  Run() : StepRun({.firstStep = 1, .steps = 7, .tryPictures = kTryCells}) {}
  static void tryBox(int x, int y, double width, double height, int color, LineStyle style = LineStyle::Solid) {
    kit::typedBox(x, y, width, height, color, style, kit::roomOf(kTryCells));
  }

private:
  Question q_;
  // Null until setUp makes it. The drawing methods dereference it without a test, so setUp has to
  // come before the first show.
  std::unique_ptr<platform::Picture> area_;
  written::WorkArrow arrow_;

  int caption() const { return exercise().caption; }

  // The area picture is made once for the run; a question only draws a cut of it in its own size.
  void setUp() override {
    keepHintModeThatStands();
    area_ = written::makeAreaPicture();
    setUpSteps(questionCount(exercise().number));
    kit::eraseBox(0, 0, 639, 479);
  }

  written::Plan newQuestion() override {
    const auto& v = shared::vars();
    if (formOf(caption()) == Form::Tens) {
      q_ = pickTens(caption(), number(), v.ORDER_A, v.ORDER_C);
    } else {
      // Two declarators are evaluated in order, so the first random number goes to a and the
      // second to b. Calls written as arguments of pickTwoDigit would have no fixed order.
      const double ra = pf().rnd(), rb = pf().rnd();
      q_ = pickTwoDigit(exercise().level, ra, rb);
    }
    arrow_.forget();
    return jyou33::plan(caption(), q_);
  }

  void startStep(int) override { kit::eraseCells(20, 0, 20); }

  void show(int s) override {
    switch (formOf(caption())) {
      case Form::Tens: showTens(); break;
      case Form::Reasoning: showReasoning(s); break;
      case Form::Column: caption() == 6 ? showProducts(s) : showDigits(s); break;
    }
  }

  // The number arrives as typed, right or wrong, so a wrong one gives a frame too long or too
  // short for its block. Captions 7 and 8 type single digits, which stand for no block by
  // themselves, and draw none.
  void markTyped(int s, double t) override {
    switch (formOf(caption())) {
      case Form::Tens: tensBox(t); break;
      case Form::Reasoning: reasoningBox(s, t); break;
      case Form::Column:
        if (caption() == 6) productBox(s, t);
        break;
    }
  }

  // --- Drawing helpers.

  void area() const { pf().screen().drawPicture(*area_, 300, 80, 0, 0, 3 * q_.b, 3 * q_.a); }

  // --- Captions 1 and 2.

  void showTens() {
    newScreen();
    kit::printUsingAt(1, 2, 5, "## x ##", {double(q_.a), double(q_.b)});
    kit::printAt(1, 4, 5, "=");
    auto& s = pf().screen();
    // A unit takes three pixels both ways: 4 × 20 shows a cut 61 wide and 12 high. The two
    // captions start the cut at different heights in the picture.
    if (caption() == 1)
      s.drawPicture(*area_, 300, 80, 0, 1, 3 * q_.b + 1, 3 * q_.a);
    else
      s.drawPicture(*area_, 300, 80, 0, 30, 3 * q_.b + 1, 3 * q_.a + 1);
    pf().beep();
  }

  // The number divided by the rows gives the columns it would fill. For 4 × 20 a typed 80 is 3 ×
  // 80 / 4 = 60 pixels wide, the width of the area, while 60 gives 45 and falls short. In caption
  // 2 the frame lies one pixel outside on each side.
  void tensBox(double t) const {
    const int color = written::colorByMisses(9, 13, 5);
    if (caption() == 1)
      tryBox(300, 80, 3 * t / q_.a, 3 * q_.a, color, LineStyle::Dotted);
    else
      tryBox(299, 79, 2 + 3 * t / q_.a, 2 + 3 * q_.a, color, LineStyle::Dotted);
  }

  // --- Captions 3 to 5.

  void showReasoning(int s) {
    const written::PartialProducts w(kReasoning, q_.a, q_.b);
    // Only step 1 clears the screen; the later steps add to what already stands there.
    if (s == 1) {
      newScreen();
      area();
    }
    if (s == w.totalStep()) return showReasoningTotal(w);
    w.show(s);
    if (s == 1 || s == 4) pf().beep();  // with the rows, and with stage 2's first split row
    if (s == 6 && caption() != 3) written::pointAtTheSum(16);
  }

  // The total stays the unit's own: its waits, its sound and the caption that stops before the
  // product are not JYOU34's.
  void showReasoningTotal(const written::PartialProducts& w) {
    auto& screen = pf().screen();
    w.stageResult(1);
    shared::TIMER0(7);
    w.totalRows();
    if (caption() != 3) {
      written::sumPointerGoes(16);
      screen.color(4);
    }
    // In caption 5 the total is still to be typed, so the method has to leave before the product
    // is printed.
    if (caption() == 5) return;
    w.product(screen.textColor());
    pf().beep();
    shared::TIMER0(5);
  }

  // The area is cut at the tens of both numbers, for 47 × 36 at x = 390 and y = 200. The ones of
  // the multiplier lie right of the cut, its tens left of it, and a negative width lets a box grow
  // leftwards. A typed 240 in step 2 gives 0.3 × 240 / 4 = 18 pixels, six columns; 1200 in step 5
  // gives -90, thirty columns.
  void reasoningBox(int s, double t) const {
    const int a = q_.a, a10 = q_.a10(), a1 = q_.a1(), b10 = q_.b10();
    const int c = written::colorByMisses(11, 7, 5);
    const int right = 300 + 30 * b10, left = 299 + 30 * b10;
    switch (s) {
      case 1: tryBox(right, 80 + 30 * a10, 3 * t / a1, 3 * a1, c); break;
      case 2: tryBox(right, 80, 0.3 * t / a10, 30 * a10, c); break;
      // The sums span the full height of a and so frame the two blocks above each other as one, in
      // a fixed colour that does not depend on the misses.
      case 3: tryBox(right, 80, 3 * t / a, 3 * a, 3); break;
      case 4: tryBox(left, 80 + 30 * a10, -3 * t / a1, 3 * a1, c); break;
      case 5: tryBox(left, 80, -0.3 * t / a10, 30 * a10, c); break;
      case 6: tryBox(left, 80, -3 * t / a, 3 * a, 3); break;
      case 7: tryBox(300, 80, 3 * t / a, 3 * a, 15); break;
      default: break;
    }
  }

  // --- Captions 6 to 8.

  void columnQuestion() {
    newScreen();
    auto& s = pf().screen();
    kit::printUsingAt(4, 2, 5, "&    &", {kit::fullWidthText(q_.a)});
    s.locate(4, 4);
    s.printUsing("×&    &", {rt::toFullWidth(rt::right(kit::numberText(q_.b), 2))});
    area();
    s.line(52, 182, 52 + 120, 182, 14);
    // Captions 7 and 8 are typed digit by digit and name the place being asked for; caption 6 uses
    // its working line instead.
    if (caption() != 6) kit::printAt(1, 11, 3, "(一の位は)");
    pf().beep();
    s.color(1);
  }

  // The working line of caption 6: "3x5=", with the carry added where there is one.
  static void smallProduct(int x, int y, const PlannedStep& step) {
    kit::eraseCells(4, 10, 10);
    kit::printUsingAt(4, 10, 1, "#x#=", {double(x), double(y)});
    if (step.carry == written::kNone) return;
    // The "=" of "4x6=" stands in column 7, just where the "+" has to go, so it is cleared first
    // and the line becomes "4x6+4=".
    kit::eraseCells(7, 10, 7);
    kit::printUsingAt(7, 10, 1, "+#=", {double(step.carry)});
  }
  // A step first writes the previous result into the column form and then sets up its own working
  // line and arrow. Steps 3 and 6 ask nothing in this caption and draw nothing.
  void showProducts(int s) {
    const int a10 = q_.a10(), a1 = q_.a1(), b10 = q_.b10(), b1 = q_.b1();
    auto& screen = pf().screen();
    screen.color(1);
    switch (s) {
      case 1:
        columnQuestion();
        kit::printUsingAt(4, 10, 1, "#x#=", {double(a1), double(b1)});
        arrow_.point(kOnesToOnes);
        break;
      case 2:
        kit::writeFullWidth(6, 6, a1 * b1, 4);
        smallProduct(a10, b1, planned(2));
        arrow_.point(kOnesToTens);
        break;
      case 4:
        // For 47 × 36 the row shows 42 so far, its 4 being the carry. Writing 28 from column 4
        // puts the 8 over that 4 and leaves 282.
        kit::writeFullWidth(4, 6, q_.a * b1 / 10, 4);
        smallProduct(a1, b10, planned(4));
        arrow_.point(kTensToOnes);
        break;
      case 5:
        kit::writeFullWidth(4, 7, a1 * b10, 4);
        smallProduct(a10, b10, planned(5));
        arrow_.point(kTensToTens);
        break;
      case 7:
        // The same overlap in the second row: 21 stands there, and 14 written from column 2
        // replaces its tens, which gives 141.
        kit::writeFullWidth(2, 7, q_.a * b10 / 10, 4);
        kit::eraseCells(4, 8, 5);
        underTheRows();
        totalRow();
        break;
      default: break;
    }
  }

  static void underTheRows() { pf().screen().line(12, 281, 12 + 168, 281, 14); }

  // Prints the answer itself, so it serves captions 6 and 7 only; caption 8 has the total typed.
  void totalRow() const {
    pf().screen().color(5);
    kit::writeFullWidth(2, 9, q_.product(), 8);
    shared::TIMER0(5);
  }

  static void digitPrompt(std::string_view prompt) {
    kit::eraseCells(1, 11, 10);
    kit::printAt(1, 11, 3, std::string(prompt));
    pf().screen().color(1);
  }

  // A carry of captions 7 and 8, small and only where there is one.
  static void carry(int x, int y, int32_t value) {
    // A carry of 0 is part of the plan, as in 23 × 12, but is not drawn.
    if (value > 0) kit::smallCarry(x, y, value, 14);
  }

  void showDigits(int s) {
    pf().screen().color(1);
    const PlannedStep& step = planned(s);
    // A passed step has no digit to type, so the prompt for its place is left out.
    const bool asks = step.kind == PlannedStep::Kind::Ask;
    switch (s) {
      case 1: columnQuestion(); break;
      case 2:
        digitPrompt("(十の位は)");
        carry(120, 185, step.carry);
        break;
      case 3:
        if (asks) digitPrompt("(百の位は)");
        break;
      // The second row begins in the tens place, so its first digit is already asked for as tens.
      case 4: digitPrompt("(十の位は)"); break;
      case 5:
        digitPrompt("(百の位は)");
        carry(89, 227, step.carry);
        break;
      case 6:
        if (asks) digitPrompt("(千の位は)");
        break;
      case 7:
        underTheRows();
        if (caption() == 7) {
          totalRow();
          break;
        }
        kit::eraseCells(1, 11, 10);
        kit::printAt(1, 11, 7, "  (足して)");
        kit::eraseCells(1, 10, 8);
        break;
      default: break;
    }
  }

  // Same cut as in reasoningBox, but the carry belongs to another block and has to come off first:
  // in 47 × 36, step 2 is typed as 28 and gives 3 × (28 - 4) / 4 = 18 pixels, six columns. Steps 4
  // and 5 type tens as plain digits, hence 30 pixels a unit: 21 gives -30 × 21 / 7 = -90.
  void productBox(int s, double t) const {
    const int a = q_.a, a10 = q_.a10(), a1 = q_.a1(), b10 = q_.b10(), b1 = q_.b1();
    const int c = written::colorByMisses(11, 7, 5);
    const int x = 300 + 30 * b10;
    switch (s) {
      case 1: tryBox(x, 80 + 30 * a10, 3 * t / a1, 3 * a1, c); break;
      case 2: tryBox(x, 80, 3 * (t - a1 * b1 / 10) / a10, 30 * a10, c); break;
      case 4: tryBox(x, 80 + 30 * a10, -30 * t / a1, 3 * a1, c); break;
      case 5:
        tryBox(x, 80, -30 * (t - a1 * b10 / 10) / a10, 30 * a10, c);
        // After the last partial product a dotted frame goes round the whole area, whatever number
        // was typed.
        pf().screen().boxBy(299, 79, 3 * q_.b + 2, 3 * a + 2, 15, platform::kNoFill, LineStyle::Dotted);
        break;
      default: break;
    }
  }
};

}  // namespace

}  // namespace jyou33

// The order of the captions matters: their numbers 1 to 8 are what formOf and plan decide by.
const UnitInfo JYOU33_INFO = {
    .code = "JYOU33",
    .slot = 51,
    .title = " ２けたのかけ算(1)",
    .captions = {"[1] ４ 　× ２０  ------", "[2] ３０ × ２０  ------", "[3] 考 え 方 (1)  ------",
                 "[4] 考 え 方 (2)  ------", "[5] 考 え 方 (3)  ------", "[6] ひっ算のし方(1) ----",
                 "[7] ひっ算のし方(1) ----", "[8] ひっ算のし方(1) ----"},
    .mode = "",
    .helpTopic = "２けたのかけ算(1)"};

void JYOU33T() { describe(JYOU33_INFO); }

// The run is a temporary, so its question, picture and arrow end with the call.
void JYOU33M() {
  jyou33::Run().run();
}

}  // namespace sora::units
