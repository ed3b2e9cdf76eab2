// JYOU4 "整数のかけ算": a three-digit number times a three-digit number. Captions 1 to 3 reason by
// partial products on a panel: the multiplicand times each place of the multiplier, each of those
// split again by the places of the multiplicand, in three stages. Captions 4 to 6 teach the column
// form and 7 and 8 practise it, with the same panel moved to the right and filling in beside it.
#include "units/multiplication/Jyou4.h"

#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/registry.h"

namespace sora::units {

namespace jyou4 {

using kit::Entry;
using written::ask;
using written::finish;
using written::pass;

namespace {

constexpr int kSteps = 14;

// The panel step that ends each stage with the row's sum, and the total's.
bool isSum(int k) { return k == 4 || k == 8 || k == 12 || k == 13; }

}  // namespace

Question pickQuestion(int level, double rM, double rN) {
  Question q{int32_t(rM * 688) + 111, int32_t(rN * 688) + 111};
  if (q.c() == 0) q.M += level;
  if (q.b() == 0) q.M += 10 * level;
  return q;
}

bool reasoning(int caption) { return caption <= 3; }

int panelOffset(int caption) { return reasoning(caption) ? 0 : caption == 4 ? 4 : 6; }

int32_t panelValue(const Question& q, int k) {
  const int32_t M = q.M, a = q.a(), b = q.b(), c = q.c(), d = q.d(), e = q.e(), f = q.f();
  switch (k) {
    case 1: return c * f;
    case 2: return 10 * b * f;
    case 3: return 100 * a * f;
    case 4: return M * f;
    case 5: return 10 * c * e;
    case 6: return 100 * b * e;
    case 7: return 1000 * a * e;
    case 8: return 10 * M * e;
    case 9: return 100 * c * d;
    case 10: return 1000 * b * d;
    case 11: return 10000 * a * d;
    case 12: return 100 * M * d;
    case 13: return M * q.N;
    default: return 0;
  }
}

kit::EntryField panelField(int p, int k) {
  if (k == 13) return {Entry::LowestFirst, p + 23, 6, 7};
  // Stage 1 (steps 1 to 4), 2 (5 to 8) and 3 (9 to 12): rows 8 to 11, each stage's numbers one digit
  // longer and one column further right.
  static constexpr int kWidths[13] = {0, 3, 4, 5, 5, 4, 5, 6, 6, 4, 5, 6, 7};
  const int stage = (k - 1) / 4;
  return {isSum(k) ? Entry::LowestFirst : Entry::Pushed, p + 25 + stage, 8 + (k - 1) % 4, kWidths[k]};
}

written::Plan plan(int caption, const Question& q) {
  written::Plan steps;
  if (reasoning(caption)) {
    for (int k = 1; k <= 13; ++k) {
      const bool shownNotAsked = (caption == 1 && isSum(k)) || (caption == 2 && k == 13);
      steps.push_back(shownNotAsked ? pass(k) : ask(k, panelValue(q, k), panelField(0, k), k + 1));
    }
    steps.push_back(finish(kSteps));
    return steps;
  }
  const int32_t M = q.M, N = q.N;
  const int32_t lower = 10 * q.b() + q.c();
  if (caption == 4) {
    const auto small = [](int width) { return kit::EntryField{Entry::Line, 8, 10, width}; };
    const int digitsOfN[3] = {q.f(), q.e(), q.d()};
    const int widths[3][3] = {{2, 4, 5}, {4, 5, 6}, {4, 5, 2}};
    for (int row = 0; row < 3; ++row) {
      const int s = 4 * row + 1;
      const int by = digitsOfN[row];
      steps.push_back(ask(s, q.c() * by, small(widths[row][0]), s + 1));
      steps.push_back(ask(s + 1, q.b() * by, small(widths[row][1]), s + 2));
      steps.push_back(ask(s + 2, q.a() * by, small(widths[row][2]), s + 3));
      steps.push_back(pass(s + 3));
    }
    steps.push_back(finish(13));
    return steps;
  }
  const bool carries = caption <= 7;
  const auto carry = [carries](int32_t value) { return carries ? value : written::kNone; };
  const int digitsOfN[3] = {q.f(), q.e(), q.d()};
  for (int row = 0; row < 3; ++row) {
    // Row `row` of the column form: M times one digit of N, its ones under that digit's place.
    const int s = 4 * row + 1, by = digitsOfN[row], ones = 10 - 2 * row, r = 6 + row;
    const int32_t partial = M * by;
    const auto key = [r](int col) { return kit::EntryField{Entry::FullKey, col, r}; };
    steps.push_back(ask(s, q.c() * by % 10, key(ones), s + 1));
    steps.push_back(ask(s + 1, kit::digitAt(partial, 1), key(ones - 2), s + 2,
                        carry(kit::digitAt(q.c() * by, 1))));
    steps.push_back(ask(s + 2, kit::digitAt(partial, 2), key(ones - 4), s + 3,
                        carry(kit::digitAt(lower * by, 2))));
    const int32_t thousands = partial / 1000;
    written::PlannedStep last = thousands == 0 ? pass(s + 3) : ask(s + 3, thousands, key(ones - 6), s + 4);
    last.carry = carry(thousands);
    steps.push_back(last);
  }
  steps.push_back(caption == 5 ? finish(13) : ask(13, M * N, {Entry::FullLowestFirst, 10, 10, 6}, 14));
  steps.push_back(finish(kSteps));
  return steps;
}

namespace {

using platform::LineStyle;
using platform::pf;
using written::Path;
using written::PlannedStep;

// The column form's arrows, from a digit of the multiplier up to one of the multiplicand.
const Path kArrows[3][3] = {
    {{{174, 130}, {174, 102}, {180, 108}, {174, 102}, {168, 108}},   // f to c
     {{164, 130}, {148, 102}, {148, 108}, {148, 102}, {154, 106}},   // f to b
     {{160, 130}, {124, 102}, {126, 110}, {124, 102}, {130, 104}}},  // f to a
    {{{148, 130}, {164, 102}, {164, 108}, {164, 102}, {158, 106}},   // e to c
     {{142, 130}, {142, 102}, {148, 108}, {142, 102}, {136, 108}},   // e to b
     {{134, 130}, {118, 102}, {118, 108}, {118, 102}, {124, 106}}},  // e to a
    {{{124, 130}, {160, 102}, {158, 110}, {160, 102}, {154, 104}},   // d to c
     {{118, 130}, {134, 102}, {134, 110}, {134, 102}, {126, 104}},   // d to b
     {{110, 130}, {110, 102}, {116, 108}, {110, 102}, {104, 108}}},  // d to a
};

// What a step of the column form of captions 5 to 8 shows before it asks, between the question (step
// 1) and the sum (steps 13 and 14): the arrow of the digits it multiplies (captions 5 and 6), cells
// of the row above cleared, the carry of the step before written small (a carry's cells cleared first
// but at the first), and the panel's steps that keep pace beside it. The column form's rows: f's row
// 6, e's row 7, d's row 8; the carries go a row lower.
struct Cells {
  int col = 0, row = 0, count = 0;  // count 0: none
};
struct CarryCell {
  int col = 0, row = 0;  // col 0: none
  bool clearFirst = true;
};
struct DigitStep {
  const Path* arrow = nullptr;
  Cells cleared;
  CarryCell carry;
  int firstPanel = 0, lastPanel = -1;
};
const DigitStep kDigitSteps[13] = {
    // arrow, cells cleared, carry, panel steps
    {},
    {},
    {&kArrows[0][1], {0, 0, 0}, {9, 7, false}, 2, 2},
    {&kArrows[0][2], {0, 0, 0}, {7, 7, true}, 3, 3},
    {nullptr, {0, 0, 0}, {5, 7, true}, 0, -1},
    {&kArrows[1][0], {4, 7, 3}, {0, 0, true}, 4, 5},
    {&kArrows[1][1], {4, 8, 2}, {7, 8, true}, 6, 6},
    {&kArrows[1][2], {3, 8, 2}, {5, 8, true}, 7, 7},
    {nullptr, {0, 0, 0}, {3, 8, true}, 0, -1},
    {&kArrows[2][0], {2, 8, 3}, {0, 0, true}, 8, 9},
    {&kArrows[2][1], {0, 0, 0}, {5, 9, true}, 10, 10},
    {&kArrows[2][2], {0, 0, 0}, {3, 9, true}, 11, 11},
    {nullptr, {0, 0, 0}, {1, 9, true}, 0, -1},
};

// Caption 4 writes the rows itself from nine small products. A step shows the panel's steps that
// keep pace, writes over its cells the product just asked (a part of the multiplicand, its ones, its
// lower two places or all of it, times a digit of the multiplier), and writes the small product asked
// next ("3x4="), until the rows are summed at step 13. Steps 4, 8 and 12 show nothing.
enum class PartOfM { None, Ones, LowerTwo, Whole };
struct SmallStep {
  int firstPanel = 0, lastPanel = -1;
  int col = 0, row = 0;  // the product just asked, written by `mask`
  std::string_view mask;
  int color = 0;
  PartOfM part = PartOfM::None;
  int byDigitOfN = 0;  // 0 f, 1 e, 2 d
  int nextDigitOfM = -1, nextDigitOfN = 0;  // 0 c, 1 b, 2 a; and of N as above; -1 none
};
const SmallStep kSmallSteps[13] = {
    // panel steps, cell, mask, colour, the product written, the small product asked next
    {},
    {0, -1, 0, 0, "", 0, PartOfM::None, 0, 0, 0},
    {2, 2, 5, 6, "##", 6, PartOfM::Ones, 0, 1, 0},
    {3, 3, 4, 6, "###", 6, PartOfM::LowerTwo, 0, 2, 0},
    {},
    {4, 5, 3, 6, "####", 7, PartOfM::Whole, 0, 0, 1},
    {6, 6, 4, 7, "##", 6, PartOfM::Ones, 1, 1, 1},
    {7, 7, 3, 7, "###", 6, PartOfM::LowerTwo, 1, 2, 1},
    {},
    {8, 9, 2, 7, "####", 7, PartOfM::Whole, 1, 0, 2},
    {10, 10, 1, 8, "####", 6, PartOfM::Ones, 2, 1, 2},
    {11, 11, 1, 8, "####", 6, PartOfM::LowerTwo, 2, 2, 2},
    {},
};

class Run : public written::StepRun {
public:
  Run() : StepRun({.firstStep = 1, .steps = kSteps, .ownMarking = true, .clearColumn = 20}) {}

private:
  Question q_;
  int p_ = 0;  // the panel's offset in text columns
  written::WorkArrow arrow_;

  int caption() const { return exercise().caption; }
  int x() const { return 288 + 16 * p_; }

  void setUp() override {
    keepHintModeThatStands();
    setUpSteps(questionCount(exercise().number));
    kit::eraseBox(0, 0, 639, 479);
    p_ = panelOffset(caption());
  }

  written::Plan newQuestion() override {
    const double rM = pf().rnd(), rN = pf().rnd();
    q_ = pickQuestion(exercise().level, rM, rN);
    arrow_.forget();
    return jyou4::plan(caption(), q_);
  }

  void startStep(int s) override {
    if (s == 1) kit::eraseCells(20, 0, 20);
  }

  // After every try: "下の位から" and the hint of the try before go.
  void showTyped(int, double) override { kit::eraseCells(20, 0, 20); }

  void show(int s) override {
    if (reasoning(caption()))
      showReasoning(s);
    else if (caption() == 4)
      showSmallProducts(s);
    else
      showDigits(s);
  }

  // --- The reasoning panel.

  // Rows 3 to 5: M times f, 10e and 100d.
  void productRow(int row, int color) const {
    static constexpr std::string_view kMasks[3] = {"###x  #", "###x #0", "###x#00"};
    const int digit = row == 3 ? q_.f() : row == 4 ? q_.e() : q_.d();
    kit::printUsingAt(p_ + 9, row, color, kMasks[row - 3], {double(q_.M), double(digit)});
  }
  // Rows 8 to 10: c, 10b and 100a times the stage's part m of N.
  void splitRow(int row, int color, int m) const {
    static constexpr std::string_view kMasks[3] = {"  #x###", " #0x###", "#00x###"};
    const int digit = row == 8 ? q_.c() : row == 9 ? q_.b() : q_.a();
    kit::printUsingAt(p_ + 13, row, color, kMasks[row - 8], {double(digit), double(m)});
  }
  // A row the panel works on now: in colour 6 with "=" after it.
  void currentProduct(int row) const {
    productRow(row, 6);
    pf().screen().print("=");
  }
  void currentSplit(int row, int m) const {
    splitRow(row, 6, m);
    pf().screen().print("=");
  }
  void splitRows(int m) const {
    for (int row = 8; row <= 10; ++row) splitRow(row, 1, m);
  }
  void frame(int wide) const {
    pf().screen().box(192 + 16 * p_, 235, 192 + 16 * p_ + wide, 235 + 165, 15, platform::kNoFill,
                      LineStyle::Dotted);
  }
  // A number written by its mask over the cells the mask takes: a finished line's result, a growing
  // row of the column form.
  static void overCleared(int col, int row, std::string_view mask, int32_t value, int color) {
    kit::eraseCells(col, row, int(mask.size()));
    kit::printUsingAt(col, row, color, mask, {double(value)});
  }
  // A black box from (x, y), w and h pixels on: it covers a frame of the same extent, edges included.
  void blackBox(int x, int y, int w, int h) const { kit::eraseBox(x, y, x + w, y + h); }
  void sumLine(int length) const { pf().screen().line(208 + 16 * p_, 359, 208 + 16 * p_ + length, 359, 14); }
  int32_t previous(int k) const { return panelValue(q_, k - 1); }

  // The part of N a stage works with: f, 10e, then 100d.
  int stagePart(int stage) const { return stage == 0 ? q_.f() : stage == 1 ? 10 * q_.e() : 100 * q_.d(); }

  void panel(int k) {
    auto& s = pf().screen();
    const int X = x();
    if (k == 1) {
      for (int row = 3; row <= 5; ++row) productRow(row, 1);
      if (reasoning(caption()))
        for (int y : {116, 148, 180}) s.line(120, 148, 140, y, 14);
      splitRows(stagePart(0));
      frame(256);
      currentProduct(3);
      written::drawPath({{X, 116}, {X + 40, 116}, {X + 40, 226}, {X + 48, 218}, {X + 40, 226}, {X + 32, 218}}, 14);
      currentSplit(8, stagePart(0));
      s.color(4);
    } else if (k == 5 || k == 9) {
      newStage(k);
    } else if (k <= 12) {
      stageStep(k);
    } else if (k == 13) {
      blackBox(16 * (p_ + 17), 165, 112, 60);
      productRow(5, 7);
      overCleared(p_ + 16, 5, "=#######", previous(k), 7);
      s.line(140 + 16 * p_, 196, 140 + 16 * p_ + 248, 196, 14);
      blackBox(192 + 16 * p_, 235, 352, 165);
    } else {
      for (int y : {118, 150, 182}) s.line(400 + 16 * p_, y, 420 + 16 * p_, 150, 14);
      kit::printUsingAt(p_ + 27, 4, 6, "######", {double(q_.product())});
      kit::printUsingAt(p_ + 18, 6, 7, "######", {double(q_.product())});
      shared::TIMER0(7);
    }
  }

  // Steps 5 and 9: the product row of the stage before gets its sum, the next one is worked on, and
  // the split lines start again with the new part of N.
  void newStage(int k) {
    const int stage = (k - 1) / 4, done = 2 + stage, X = x();
    blackBox(16 * (p_ + 17), 99 + 33 * (stage - 1), 112, 50);
    productRow(done, 7);
    overCleared(p_ + 16, done, stage == 1 ? "=   ####" : "= ######", previous(k), 7);
    kit::eraseCells(20, done + 1, stage == 1 ? 2 : 1);
    blackBox(192 + 16 * p_, 235, 256, 165);
    splitRows(stagePart(stage));
    frame(stage == 1 ? 256 : 288);
    currentProduct(done + 1);
    const int y = 149 + 33 * (stage - 1);
    written::drawPath({{X, y}, {X + 40, y}, {X + 40, stage == 1 ? 219 : 222}}, 14);
    currentSplit(8, stagePart(stage));
  }

  // The other steps of a stage: the split line just asked gets its result, then the next line is
  // worked on, or the stage's sum line is drawn under the three.
  void stageStep(int k) {
    static constexpr std::string_view kResults[13] = {"", "", "=  ###", "= ####", "= ####", "", "=  ####",
                                                      "=######", "=######", "", "= ######", "=#######",
                                                      "=#######"};
    const int stage = (k - 1) / 4, row = 8 + (k - 2) % 4, part = stagePart(stage);
    splitRow(row, 7, part);
    overCleared(p_ + 20, row, kResults[k], previous(k), 7);
    if (k % 4 == 0)
      sumLine(stage == 2 ? 256 : 224);
    else
      currentSplit(row + 1, part);
  }

  // --- Captions 1 to 3.

  void showReasoning(int s) {
    if (s == 1) {
      newScreen();
      kit::printUsingAt(0, 4, 5, "###x###", {double(q_.M), double(q_.N)});
    }
    panel(s);
    if (caption() == 1 && (s == 4 || s == 8 || s == 12)) shared::PI0();
  }

  // --- Captions 4 to 8: the column form beside the panel.

  void columnQuestion() {
    newScreen();
    auto& s = pf().screen();
    s.color(5);
    if (caption() == 4) {
      kit::printUsingAt(4, 2, 5, "###", {double(q_.M)});
      kit::printUsingAt(2, 4, 5, "x ###", {double(q_.N)});
    } else {
      kit::printAt(4, 2, 5, kit::fullWidthText(q_.M));
      kit::printAt(2, 4, 5, "×" + kit::fullWidthText(q_.N));
    }
    if (arrows()) arrow_.point(kArrows[0][0]);
    panel(1);
    s.line(12, 181, 12 + 104, 181, 14);
    if (caption() != 4) {
      s.line(12, 181, 12 + 192, 181, 14);
      kit::eraseCells(1, 11, 12);
      kit::printAt(1, 11, 4, "(一けたずつ)");
    }
    pf().beep();
  }

  bool arrows() const { return caption() == 5 || caption() == 6; }

  // The column form's line under the rows and, for caption 5, the total the program writes.
  void underTheRows(int length) const { pf().screen().line(8, 313, 8 + length, 313, 14); }

  // A carry written small below the row being worked: `mask` "#" or "#  " over cleared cells.
  void carry(int col, int row, const PlannedStep& step, bool clearFirst) const {
    if (clearFirst) kit::eraseCells(col, row, 3);
    if (step.carry == written::kNone) return;
    kit::printUsingAt(col, row, 1, clearFirst ? "#  " : "#", {double(step.carry)});
  }
  void showDigits(int s) {
    if (s == 1) return columnQuestion();
    if (s >= 13) return showSum(s);
    const DigitStep& step = kDigitSteps[s];
    if (step.arrow && arrows()) arrow_.point(*step.arrow);
    if (step.cleared.count > 0) kit::eraseCells(step.cleared.col, step.cleared.row, step.cleared.count);
    if (step.carry.col > 0) carry(step.carry.col, step.carry.row, planned(s), step.carry.clearFirst);
    for (int k = step.firstPanel; k <= step.lastPanel; ++k) panel(k);
  }

  // Steps 13 and 14: the third row's panel step, the line under the rows and the sum, which caption 5
  // writes itself and the others ask.
  void showSum(int s) {
    if (s == 13) {
      panel(12);
      arrow_.takeAway();
      kit::eraseCells(1, 9, 3);
      underTheRows(188);
      if (caption() != 5) {
        kit::eraseCells(1, 11, 16);
        kit::printAt(1, 11, 7, "(足して)");
        return;
      }
      pf().screen().color(7);
      kit::printAt(0, 10, 7, rt::toFullWidth(rt::right("   " + kit::numberText(q_.product()), 6)));
      shared::TIMER0(3);
    }
    panel(13);
    panel(14);
  }

  // --- Caption 4: nine small products, the program writing the rows.

  // "3x4=" before a small product, in colour 6.
  static void smallProduct(int x, int y) {
    kit::eraseCells(3, 10, 4);
    kit::printUsingAt(3, 10, 6, "#x#=", {double(x), double(y)});
  }

  void showSmallProducts(int s) {
    if (s == 1) columnQuestion();
    if (s == 13) return showSmallSum();
    const SmallStep& step = kSmallSteps[s];
    for (int k = step.firstPanel; k <= step.lastPanel; ++k) panel(k);
    if (step.part != PartOfM::None) {
      const int32_t part = step.part == PartOfM::Ones       ? q_.c()
                           : step.part == PartOfM::LowerTwo ? 10 * q_.b() + q_.c()
                                                            : q_.M;
      overCleared(step.col, step.row, step.mask, part * digitOfN(step.byDigitOfN), step.color);
    }
    if (step.nextDigitOfM >= 0) smallProduct(digitOfM(step.nextDigitOfM), digitOfN(step.nextDigitOfN));
  }

  int digitOfM(int place) const { return place == 0 ? q_.c() : place == 1 ? q_.b() : q_.a(); }
  int digitOfN(int place) const { return place == 0 ? q_.f() : place == 1 ? q_.e() : q_.d(); }

  // Step 13: the last row, the line under the rows and the product, which caption 4 writes itself.
  void showSmallSum() {
    panel(12);
    overCleared(0, 8, "#####", q_.M * q_.d(), 7);
    underTheRows(108);
    kit::eraseCells(0, 10, 12);
    kit::printUsingAt(0, 10, 7, "#######    ", {double(q_.product())});
    shared::TIMER0(3);
    panel(13);
    panel(14);
  }
};

}  // namespace

}  // namespace jyou4

const UnitInfo JYOU4_INFO = {
    .code = "JYOU4",
    .slot = 61,
    .title = "   整数のかけ算",
    .captions = {"[1] 考 え 方 (積まで) --", "[2] 考 え 方 (和まで) --", "[3] 考 え 方 (合  計) --",
                 "[4] ひ っ 算 (1) -------", "[5] ひ っ 算 (2) -------", "[6] ひ っ 算 (3) -------",
                 "[7] 練　  習 (1) -------", "[8] 練　  習 (2) -------"},
    .mode = "",
    .helpTopic = "整数のかけ算"};

void JYOU4T() { describe(JYOU4_INFO); }

void JYOU4M() {
  jyou4::Run().run();
}

}  // namespace sora::units
