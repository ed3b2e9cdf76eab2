/*
 * Asks eight kinds of questions about large numbers, with layout and variants taken from a
 * LargeDesign. The functions in the upper half turn the shuffled orders into a question and its
 * answer text without touching the screen; the helpers and the drill class below them draw it.
 * runLargeNumbers starts a Run, whose setUp fixes the question count and draws the orders. Its
 * step method then picks the method for the exercise's caption, which draws the screen and hands a
 * kit::Answer back to the drill. The orders are shared variables, so they must be drawn before a
 * caption reads them.
 */
#include "units/numbers/large_numbers.h"

#include <algorithm>
#include <functional>

#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/distinct_digits.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/numbers/kanji_numeral.h"

namespace sora::units::numbers {

namespace {

// Whole-number arithmetic keeps the power exact; n may go up to 18 before a long long overflows,
// and n of 0 or less gives 1.
long long power10(int n) {
  long long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// A negative count gives an empty string, so callers may subtract without checking first.
std::string zeros(int n) { return std::string(size_t(std::max(n, 0)), '0'); }

// The digits of a whole number as a number text writes them, without the blank.
std::string digitsOf(long long value) { return std::to_string(value); }

}  // namespace

// --- The questions.

std::string largeNumber(const LargeDesign& d, std::string_view distinctDigits) {
  // Past nine places the number is filled with zeros: 123456789 at 12 places becomes 123456789000,
  // while at 8 places it is cut to 12345678.
  const std::string nine(distinctDigits.substr(0, 9));
  return d.places > 9 ? nine + zeros(d.places - 9) : nine.substr(0, size_t(d.places));
}

// The result is 1 to 8, a place counted from the left: order 7 gives 8, 8 wraps to 1 and 9 gives
// 2.
int pickPlace(int orderC) { return orderC % 8 + 1; }

// Positions count from the left, starting at 1, and the words repeat every four: positions 2 and 6
// are both 百. A position of 0 would index before the table.
std::string placeWord(int position) {
  static constexpr const char* kWords[] = {"千", "百", "十", "一"};
  return kWords[(position - 1) % 4];
}

// Positions 1 to 4 lie in the highest group of four and take the first word; from 5 on the second
// word is used.
std::string groupWord(const LargeDesign& d, int position) {
  return d.groupWords[position < 5 ? 0 : 1];
}

// The blank in front and the tail are added only for designs that judge by value; a byte-for-byte
// check needs the bare digits.
std::string answerText(const LargeDesign& d, long long value, std::string_view tail) {
  if (!d.comparesValues) return digitsOf(value);
  return " " + digitsOf(value) + std::string(tail);
}

// Step 1 takes the four highest digits, step 2 the next four. Going through a number drops zeros
// in front, so a group 0450 is answered with 450. The step must lie within the number, because
// std::stoll throws on an empty group.
std::string groupAnswer(const LargeDesign& d, std::string_view number, int step) {
  const std::string group(number.substr(size_t(4 * (step - 1)), 4));
  return answerText(d, std::stoll(group), "    ");
}

// Position 0 of the number text is its blank, so m counts that blank and m - 1 digits come back: r
// = 0.5 makes 500000001, and m = 7 takes 500000 from it. A text shorter than m gives nothing, and
// the caller draws again.
std::optional<std::string> randomDigits(float r, int m) {
  const std::string text = rt::numTextD(rt::intFloor(double(r) * 1e9 + 1));
  if (int(text.size()) < m) return std::nullopt;
  return text.substr(1, size_t(m - 1));
}

// The order sets the length: 1 keeps all sixteen places and 9 keeps eight, so a higher order gives
// a shorter number.
std::string kanjiDigits(std::string_view distinctDigits, int orderC) {
  const std::string sixteen = std::string(distinctDigits.substr(0, 9)) + zeros(7);
  return sixteen.substr(0, size_t(17 - orderC));
}

// The number asked about is A followed by groupZeros zeros, and the power moves that count up or
// down. With A = 3, k = 2 and groupZeros = 4, multiplying gives 3000000 and dividing gives 300. No
// division is carried out, so groupZeros must be at least k for the answer to be true.
PowerQuestion powerQuestion(const LargeDesign& d, int A, int B, int C) {
  const PowerLook& look = d.power;
  PowerQuestion q;
  q.a = A;
  q.k = C % look.powers + 1;
  q.divide = (look.divideByB ? B : C) < 5;
  q.answer = std::to_string(A) + zeros(q.divide ? look.groupZeros - q.k : q.k + look.groupZeros);
  return q;
}

// Levels 1 and 2 use the first look, levels 3 and 4 the second. With A = 3, B = 4 and powers = 4,
// v is 12 and k is 4: a dividing look answers 12000000, a multiplying one with zeros = 4 answers
// 1200000000.
TenfoldQuestion tenfoldQuestion(const LargeDesign& d, int level, int A, int B) {
  const TenfoldLook& look = d.tenfold[level >= 3 ? 1 : 0];
  TenfoldQuestion q;
  q.v = A * B;
  q.k = A % look.powers + 1;
  q.answer = look.divide ? digitsOf(q.v) + zeros(10 - q.k)
                         : digitsOf(q.v * power10(q.k)) + zeros(look.zeros);
  return q;
}

// The picture works in v units of the number line; only the texts and the typed answer use the
// amount scaled by the power of ten.
long long MeterQuestion::amount() const { return v * power10(k); }

// v falls in 2 to 41, so the bar stays inside the 48 units of the number line. A = 7, B = 6, C = 3
// gives v = 4 and k = 2, an amount of 400.
MeterQuestion meterQuestion(int A, int B, int C) { return {A * B % 40 + 2, C % 2 + 1}; }

// Row i is i units above row 0, so neighbouring rows differ by exactly one mark of the number
// line.
long long StairQuestion::amount(int i) const { return (v + i) * power10(k); }

// Levels 3 and 4 start ten units further along. C % 7 + 1 lies in 1 to 7, which leaves row 0 as a
// given amount above the one asked.
StairQuestion stairQuestion(int level, int A, int B, int C) {
  return {A * B % 30 + 2 + (level >= 3 ? 10 : 0), C % 7 + 1, B % 2 + 1};
}

// The kind is both the answer and the way w is made: 1 has the right side larger, 2 the left, 3
// both equal. A = 5, B = 7 gives v = 17, kind 2 and w = 12. As v is at least 12, w stays positive
// for any A up to 11.
CompareQuestion compareQuestion(const LargeDesign& d, int A, int B, int C) {
  CompareQuestion q;
  q.v = A * B % 30 + 12;
  const int kind = B % 3 + 1;
  q.w = kind == 1 ? q.v + A : kind == 2 ? q.v - A : q.v;
  q.k = d.compare.scaled ? C % 4 + 1 : 0;
  q.answer = std::to_string(kind);
  return q;
}

// --- The screens and the run.

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

void clear(const Area& a) { eraseBox(a.x1, a.y1, a.x2, a.y2); }

// A first row of 0 is not a row here but the mark for the other style: one dotted line at y = 150
// instead of two text rules.
void drawRules(const Rules& r) {
  screen().color(7);
  if (r.row1 == 0) {
    screen().line(10, 150, 610, 150, 1, LineStyle::Dotted);
    return;
  }
  const std::string rule(38, '=');
  printAt(r.col, r.row1, 7, rule);
  printAt(r.col, r.row2, 7, rule);
}

// A box count in the place overrides the one of the design; 0 leaves the design's count. The
// labels share the x0 shift of the boxes, so the whole frame moves together.
void drawGroupFrame(const LargeDesign& d, const FramePlace& at, bool words) {
  const GroupFrameLook& f = d.frame;
  auto& s = screen();
  const int boxes = at.boxes > 0 ? at.boxes : f.boxes;
  for (int i = 0; i < boxes; ++i)
    s.boxBy(16 + 128 * i + at.x0, at.y0 - f.above, 128, f.height, f.edge, 1);
  if (!words) return;
  for (int i = 0; i < f.labelCount; ++i)
    s.graphicText(f.labels[size_t(i)].dx + at.x0, at.y0, f.labels[size_t(i)].word,
                  f.labels[size_t(i)].color);
}

// A help line in colour 1 and the right-arrow key symbol right after it: a non-digit key takes the
// last digit back.
void fixHint(int col, int row, const char* text) {
  printAt(col, row, 1, text);
  // The symbol's colour is passed through this shared variable, so it has to be set before the
  // symbol calls, and it stays 3 afterwards.
  vars().SYMBOL_COLOR = 3;
  shared::PT0();
  shared::RY0();
}

// Column i counts from the ones and moves left by dx. A digit becomes that many boxes stacked
// upward from the base, a 0 at most a short line, so its place still shows. Colours change every
// four places, and from the thirteenth place on the last one is kept.
void drawChart(const DigitChart& c, std::string_view digits) {
  auto& s = screen();
  const int places = int(digits.size());
  for (int i = 1; i <= places; ++i) {
    const int digit = digits[size_t(places - i)] - '0';
    const int x = c.rightX - c.dx * i;
    const int color = c.groupColors[size_t(std::min((i - 1) / 4, 3))];
    if (digit == 0 && c.zeroW > 0) s.line(x, c.base, x + c.zeroW, c.base, color);
    for (int k = 1; k <= digit; ++k) s.box(x, c.base - c.h * (k - 1), x + c.w, c.base - c.h * k, color, 1);
  }
}

// A cube of size a standing at (x, y): front, top and right faces, each ruled ten by ten.
void cube(int x, int y, int a, bool ruled) {
  // The front face is 2a on a side and the other two recede by a to the right and upward, so the
  // drawing is 3a wide and 3a high.
  auto& s = screen();
  s.box(x, y - 2 * a, x + 2 * a, y, 15, 2);
  s.polygon({{x, y - 2 * a}, {x + a, y - 3 * a}, {x + 3 * a, y - 3 * a}, {x + 2 * a, y - 2 * a}}, 15, 2);
  s.polygon({{x + 2 * a, y - 2 * a}, {x + 3 * a, y - 3 * a}, {x + 3 * a, y - a}, {x + 2 * a, y}}, 15, 2);
  if (!ruled) return;
  // The front edge 2a is split into tenths of a / 5, the receding edge into tenths of a / 10.
  // These are exact only when a is a multiple of 10: 20 gives 4 and 2. With a = 5 the second would
  // be 0, so the smallest cube is drawn unruled. The lines run two pixels short to spare the
  // outline.
  const int sp = a / 5, t = a / 10, side = 2 * a - 2, slant = a - 2;
  for (int i = 1; i <= 9; ++i) {
    s.line(x + 1, y - sp * i, x + 1 + side, y - sp * i, 10);
    s.line(x + sp * i, y - 1, x + sp * i, y - 1 - side, 10);
    s.line(x + 1 + t * i, y - 2 * a - t * i, x + 1 + t * i + side, y - 2 * a - t * i, 10);
    s.line(x + sp * i, y - 1 - 2 * a, x + sp * i + slant, y - 1 - 2 * a - slant, 10);
    s.line(x + 1 + 2 * a, y - sp * i, x + 1 + 2 * a + slant, y - sp * i - slant, 10);
    s.line(x + 1 + 2 * a + t * i, y - 2 - t * i, x + 1 + 2 * a + t * i, y - 2 - t * i - side, 10);
  }
}

// From one to a trillion: cubes ten times larger each, with their products and names.
void cubeLadder() {
  // The steps are timed, with waits that add up to about 3.5 seconds, so place() calls this at the
  // first question only.
  auto& s = screen();
  s.line(10, 400, 430, 400, 1, LineStyle::Dotted);
  cube(10, 400, 5, false);
  printAt(0, 8, 7, "1");
  printAt(0, 11, 7, "一");
  pf().wait(30);
  struct Rung {
    int x1, y1, x2, y2, cubeX, size;
    const char* product;
    int nameCol;
    const char* name;
  };
  static constexpr Rung kRungs[] = {
      {26, 390, 76, 394, 50, 20, "10x10x10", 4, "千"},
      {90, 360, 140, 394, 140, 30, "100x100x100", 9, "百万"},
      {200, 340, 260, 392, 260, 40, "1000x1000x1000", 17, "十億"},
      {340, 320, 420, 390, 420, 50, "10000x10000x10000", 30, "兆"},
  };
  for (const Rung& r : kRungs) {
    s.line(r.x1, r.y1, r.x2, r.y2, 1, LineStyle::Dotted);
    cube(r.cubeX, 400, r.size, true);
    pf().wait(30);
    // Each product is longer than the one before, so erasing the width of the new one also covers
    // the old one. The names in row 11 are not erased and build up along the ladder.
    eraseCells(0, 8, rt::width(r.product));
    printAt(0, 8, 7, r.product);
    printAt(r.nameCol, 11, 7, r.name);
    pf().wait(50);
  }
}

// One unit is 12 pixels, a scale that triangle() and the bar of meter() repeat. The marks at every
// 10 and at 5, 15 up to 45 are drawn after the small ones and so cover them.
void drawNumberLine(const NumberLineLook& l) {
  auto& s = screen();
  for (int i = 1; i <= 48; ++i) s.line(l.x0 + 12 * i, l.y, l.x0 + 12 * i, l.y - 4, l.smallColor);
  for (int i = 0; i <= 4; ++i) s.line(l.x0 + 120 * i, l.y, l.x0 + 120 * i, l.y - 10, 13);
  for (int i = 0; i <= 4; ++i) s.line(l.x0 + 60 + 120 * i, l.y, l.x0 + 60 + 120 * i, l.y - 6, 15);
}

// A triangle pointing up at u units, its tip at row t.
void triangle(const NumberLineLook& l, double u, int t, int color) {
  const int x = px(float(l.x0 + 12 * u));
  screen().polyline({{x, t}, {x - 12, t + 32}, {x + 12, t + 32}}, color, true);
}

// The bar of row i of the staircase, `units` long.
void stairBar(const StairLook& look, int i, double units, int color) {
  const int y = look.barY + look.rowStep * i;
  if (look.filled)
    screen().boxBy(look.barX, y, px(float(look.perUnit * units)), look.barHeight, color,
                   kSameAsEdge);
  else
    kit::typedBox(look.barX, y, look.perUnit * units, look.barHeight, color);
}

// Colour 6 is set in the hook rather than here, because drawing done between building the field
// and reading it may change the colour.
kit::Input fieldOf(Cell at, int length, bool fullWidth) {
  const kit::Input field =
      fullWidth ? kit::fullPushedField(at.col, at.row, length) : kit::numberField(at.col, at.row, length);
  return field.before([] { screen().color(6); });
}

std::string printed(long long value) { return " " + digitsOf(value) + " "; }

class Run : public kit::Drill {
public:
  // Only a reference to the design is kept, so the design has to outlive the run.
  explicit Run(const LargeDesign& design) : d(design) {}

private:
  const LargeDesign& d;
  // It is a member because the later steps of caption 2 take their groups from the number that the
  // first step drew.
  std::string digits;  // the number of captions 1 to 3

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int A() const { return vars().ORDER_A[size_t(number())]; }
  int B() const { return vars().ORDER_B[size_t(number())]; }
  // This one is a reference, unlike A() and B(), because some captions store a reduced value back
  // and read it again.
  int16_t& C() const { return vars().ORDER_C[size_t(number())]; }
  const char* unitWord() const { return d.unitWords[size_t(level() - 1)]; }

  // Caption 2 asks its groups as separate steps of one question. The orders are drawn once here;
  // designs with newOrders draw them again during captions 1 and 2.
  void setUp() override {
    keepHintModeThatStands();
    setQuestionCount(kit::countField(d.questionCounts, exercise().number));
    if (caption() == 2) setSteps(d.groups.steps);
    shared::RND0(9);
    if (d.clearsAtStart) screen().cls();
  }

  // The right half of the top row is cleared before each step, which also removes a hint left by a
  // wrong try at column 30.
  kit::Step step() override {
    eraseCells(20, 0, 20);
    if (d.headerEveryStep) header();
    switch (caption()) {
      case 1: return place();
      case 2: return groups();
      case 3: return kanji();
      case 4: return power();
      case 5: return meter();
      case 6: return stair();
      case 7: return compare();
      default: return tenfold();
    }
  }

  void afterQuestion(kit::Outcome outcome) override {
    if (outcome == kit::Outcome::Right && d.pauseAfterRight > 0) pf().wait(d.pauseAfterRight);
  }

  kit::Answer answer(const std::string& text, Cell field, int length, bool fullWidth,
                     bool byValue = false) const;
  void wrongTry(const std::string& text) const;

  kit::Step place();
  kit::Step groups();
  kit::Step kanji();
  kit::Step power();
  kit::Step tenfold();
  kit::Step meter();
  kit::Step stair();
  kit::Step compare();
};

// The check: the text byte for byte, or (SU4's captions 1, 2, 5 and 6) the value.
kit::Answer Run::answer(const std::string& text, Cell field, int length, bool fullWidth,
                        bool byValue) const {
  kit::Answer a;
  a.right = rt::val(text);
  a.shown = text;
  a.read = fieldOf(field, length, fullWidth);
  // The judge is replaced unless both the caption and the design ask for a comparison by value.
  // With the byte check, 0450 is wrong where 450 is the answer. The text is captured as a copy,
  // since the parameter is gone when the typed answer is judged.
  if (!(byValue && d.comparesValues))
    a.judging.judge = [text](const std::string& typed) {
      return typed == text ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
  a.marks.markWrong = [this, text](std::optional<double>) { wrongTry(text); };
  // With only three choices in caption 7, a second miss would leave nothing to decide, so one miss
  // is allowed there.
  a.judging.missesAllowed = caption() == 7 ? 1 : 2;
  return a;
}

// No box and no symbol: the buzzer, then the hint where the header's messages stand, until the
// answer is typed right (the answer loop erases the cells noted).
void Run::wrongTry(const std::string& text) const {
  constexpr int kHintCells = 10;
  auto& v = vars();
  shared::BU0();
  // The count rises before the colour is chosen, so the first miss is shown in colour 6 and later
  // ones in 2.
  v.MISS_COUNT += 1;
  eraseCells(30, 0, kHintCells);
  const int color = v.MISS_COUNT == 1 ? 6 : 2;
  if (caption() == 7)
    printAt(30, 0, color, d.caption7Miss);
  else
    printAt(30, 0, color, kit::hintText(kit::sizeWord(kit::typedDecimalAnswer(), rt::decimalOf(text))));
  // The count noted has to match the cells erased above, or part of a hint would remain after the
  // right answer.
  kit::noteHintCells(kHintCells);
}

// --- Caption 1.

kit::Step Run::place() {
  const PlaceLook& look = d.place;
  clear(look.clear);
  // The area under the regular one is cleared only at the first question; the cube ladder drawn
  // there then stands for the rest of the run.
  if (look.clearRestAtFirst && number() == 1) eraseBox(0, look.clear.y2 + 1, 639, 479);
  drawGroupFrame(d, look.frame, level() <= 2);
  // New orders must come before the next line, which reduces C; drawn later they would replace the
  // place just picked.
  if (look.newOrders) shared::RND0(9);
  C() = int16_t(pickPlace(C()));
  // p counts from the left, so for 123456789000 and p = 6 the words name the 百 of the second group
  // and the digit at index 5, a 6, is the answer.
  const int p = C();
  digits = largeNumber(d, kit::distinctDigits());
  drawRules(look.rules);
  header();
  printAt(look.number.col, look.number.row, 6, rt::toFullWidth(digits) + look.numberTail);
  printAt(look.question.col, look.question.row, 7,
          placeWord(p) + groupWord(d, p) + "のくらいの数は");
  const int digit = digits[size_t(p - 1)] - '0';
  if (look.cubeLadder) {
    if (number() == 1) cubeLadder();
  } else {
    drawChart(look.chart, digits);
  }
  kit::Answer a = answer(answerText(d, digit), look.field, 2, false, true);
  // A digit's box stands under the question; a try past 9 is cut below its rows.
  const kit::Room below{.top = 33 * (std::max(look.number.row, look.question.row) + 1)};
  if (!look.cubeLadder)
    a.pictures.markTyped = [p, below](double typed) {
      // Two outlines one pixel apart make a thick frame. The negative height makes the box rise
      // from its base at 28 pixels a unit, so a try of 5 is 140 high.
      const int x = 40 + 60 * p;
      kit::typedBox(x, 412, 40, -28 * typed, kit::tryColor(), platform::LineStyle::Solid, below);
      kit::typedBox(x - 1, 413, 42, -2 - 28 * typed, kit::tryColor(), platform::LineStyle::Solid, below);
    };
  return kit::Step::ask(a);
}

// --- Caption 2: the first step draws the question, the later ones only move the field.

kit::Step Run::groups() {
  const GroupsLook& look = d.groups;
  // The step number starts at 1: with three steps and three left it is 1, with one left it is 3.
  const int s = steps() - stepsLeft() + 1;
  if (s == 1) {
    clear(look.clear);
    drawGroupFrame(d, look.frame, level() <= 2);
    C() = int16_t(pickPlace(C()));
    if (look.newOrders) shared::RND0(9);
    digits = largeNumber(d, kit::distinctDigits());
    drawRules({0, 1, 5});
    header();
    // The screen is cleared only in part; the last question's number may reach past it.
    eraseCells(1, 4, 2 * int(digits.size()) + 3);
    // A full-width digit takes two cells and the ending three, hence the erased width above:
    // twelve digits need 27 cells.
    printAt(1, 4, 6, rt::toFullWidth(digits) + " は");
    if (look.blank.x2 > 0) clear(look.blank);
    for (const GroupLine& line : look.lines) {
      // An empty text marks an unused line, and a line without a tail ends after its text.
      if (line.text[0] == '\0') continue;
      printAt(line.at.col, line.at.row, 7, line.text);
      if (!line.tailText) continue;
      eraseCells(line.at.col + rt::width(line.text), line.at.row, 8);
      printAt(line.tail.col, line.tail.row, 7, line.tailText);
    }
  }
  // The field moves down two rows a step, to row 7 for the first group and row 9 for the second.
  return kit::Step::ask(answer(groupAnswer(d, digits, s), {8, 5 + 2 * s}, 7, false, true));
}

// --- Caption 3.

kit::Step Run::kanji() {
  const KanjiLook& look = d.kanji;
  clear(look.clear);
  drawRules(look.rules);
  drawGroupFrame(d, look.frame, level() <= 2);
  if (look.randomDigits) {
    C() = int16_t(C() % 4 + 1);
    // C() is now the value just stored, 1 to 4, so m is 7, 8, 9 or 6 and the number has 5 to 8
    // digits.
    const int m = C() % 4 + 6;
    // A small draw has too few places for the number asked: draw again.
    std::optional<std::string> drawn;
    do {
      drawn = randomDigits(pf().rnd(), m);
    } while (!drawn);
    digits = *drawn;
  } else {
    digits = kanjiDigits(kit::distinctDigits(), C());
  }
  header();
  if (look.kanjiErase > 0) eraseCells(look.kanji.col, look.kanji.row, look.kanjiErase);
  printAt(look.kanji.col, look.kanji.row, look.kanjiColor, kanjiNumeral(digits) + look.kanjiTail);
  printAt(look.prompt.col, look.prompt.row, 7, look.promptText);
  // A negative column means that the hint has no place of its own: it continues at the cursor, so
  // nothing may be printed between the prompt and it.
  if (look.fix.col < 0) {
    screen().color(1);
    screen().print(look.fixText);
    vars().SYMBOL_COLOR = 3;
    shared::PT0();
    shared::RY0();
  } else {
    fixHint(look.fix.col, look.fix.row, look.fixText);
  }
  if (number() <= look.pictureQuestions) drawChart(look.chart, digits);
  return kit::Step::ask(answer(digits, look.field, look.fieldLength, true));
}

// --- Caption 4.

kit::Step Run::power() {
  const PowerLook& look = d.power;
  clear(look.clear);
  drawRules(look.rules);
  drawGroupFrame(d, look.frame, level() <= 2);
  // This leaves C at 1 to 4, below the 5 that powerQuestion tests. Such a design needs divideByB
  // if its questions are to both multiply and divide.
  if (look.cycleC) C() = int16_t(C() % 4 + 1);
  header();
  const PowerQuestion q = powerQuestion(d, A(), B(), C());
  const std::string tens = rt::numText(float(power10(q.k)));
  const std::string text = rt::toFullWidth(rt::numText(float(q.a)) + look.groupText + tens +
                                           (q.divide ? "でわると" : look.timesText));
  if (look.fixFirst) {
    fixHint(look.fix.col, look.fix.row, "　なおしは「BS」か ");
    screen().color(7);
  }
  if (look.questionErase > 0) eraseCells(look.question.col, look.question.row, look.questionErase);
  printAt(look.question.col, look.question.row, look.questionColor, text);
  if (!look.fixFirst) fixHint(look.fix.col, look.fix.row, "　なおしは「BS」か ");
  return kit::Step::ask(answer(q.answer, look.field, look.fieldLength, true));
}

// --- Caption 8. The screen of levels 3 and 4 of SU4 is cleared only in part: what changes from
// question to question is erased before it is written.

kit::Step Run::tenfold() {
  const TenfoldLook& look = d.tenfold[level() >= 3 ? 1 : 0];
  clear(look.clear);
  drawRules(look.rules);
  const TenfoldQuestion q = tenfoldQuestion(d, level(), A(), B());
  header();
  eraseCells(look.question.col, look.question.row, rt::width(look.mask));
  kit::printUsingAt(look.question.col, look.question.row, 6, look.mask,
                    {double(q.v), double(power10(q.k))});
  drawGroupFrame(d, {look.frame.x0, look.frame.y0, look.frame.boxes}, look.frameWords);
  const std::string shown =
      rt::toFullWidth(rt::numText(float(q.v)) + zeros(look.shownZeros));
  // The number is aligned to the right at shownEnd: 12 cells with an end of 30 start at column 18.
  // The erased width is fixed, so a shorter number leaves no digits of a longer one.
  const int w = rt::width(shown);
  eraseCells(look.shownEnd - look.shownWidth, 5, look.shownWidth);
  // The two signs count towards the width of the field, so shownWidth must be at least 2.
  std::string mask = "&" + std::string(size_t(look.shownWidth - 2), ' ') + "&";
  kit::printUsingAt(look.shownEnd - w, 5, 7, mask, {shown});
  if (look.fix.col > 0) {
    fixHint(look.fix.col, look.fix.row, look.fixText);
    screen().color(7);
  }
  return kit::Step::ask(answer(q.answer, look.field, look.fieldLength, true));
}

// --- Caption 5.

kit::Step Run::meter() {
  const MeterLook& look = d.meter;
  eraseBox(0, 0, 639, 479);
  const MeterQuestion q = meterQuestion(A(), B(), C());
  header();
  shared::WAKU0(34);
  screen().color(6);
  drawNumberLine(d.line);
  // The bar uses the 12 pixels a unit of the number line, so it can be read off the marks when
  // barX equals the line's x0.
  screen().boxBy(look.barX, look.barY, 12 * q.v, 20, 11, 10);
  printAt(8, 2, 6, std::string("何 ") + unitWord() + look.gap + unitWord());
  printAt(look.scale.col, look.scale.row, look.scaleColor,
          look.scaleText + printed(power10(q.k)) + unitWord() + ")");
  screen().locate(2, 10);
  screen().print("0");
  kit::Answer a = answer(answerText(d, q.amount(), std::string(unitWord()) + "    "), {19, 2}, 6,
                         false, true);
  a.pictures.showTyped = [this, q, look](double) {
    // After the first miss the amount at the 40 mark, the last long one, is written out as a help:
    // 4000 when k is 2.
    if (vars().MISS_COUNT == 1)
      printAt(look.hint.col, look.hint.row, 6, printed(40 * power10(q.k)) + unitWord());
  };
  a.pictures.markTyped = [this, q, look](double typed) {
    // The typed amount is turned back into units, 400 with k = 2 standing at 4. The cap keeps a
    // huge try from overflowing the pixel position; 500 units are already far off the screen.
    const double u = std::min(typed / double(power10(q.k)), 500.0);
    triangle(d.line, u, look.markerTip, kit::tryColor());
  };
  return kit::Step::ask(a);
}

// --- Caption 6.

kit::Step Run::stair() {
  const StairLook& look = d.stair;
  eraseBox(0, 0, 639, 479);
  const StairQuestion q = stairQuestion(level(), A(), B(), C());
  header();
  printAt(26, 1, 6, std::string("[  ]は 何") + unitWord() + "?");
  drawNumberLine(d.line);
  for (int i = 0; i <= 7; ++i) {
    // The asked row gets a blank field and no bar. The extra step then goes straight on to the
    // next row, so a given row follows the asked one, even row 8 when q.h is 7.
    if (i == q.h) {
      printAt(10 + 2 * i, i + 1, 6, std::string("→ [      ") + unitWord() + "]");
      ++i;
    }
    kit::printUsingAt(10 + 2 * i, i + 1, 7, "→####### &&",
                      {double(q.amount(i)), std::string(unitWord())});
    stairBar(look, i, q.v + i, 3);
  }
  printAt(2, 8, 7, "(１目もり" + printed(power10(q.k)) + unitWord() + ")");
  // Rows shift two columns to the right each, and the field has to follow the brackets printed for
  // row q.h.
  const Cell field{2 * q.h + look.fieldBase - (look.fieldMinusK ? q.k : 0), q.h + 1};
  kit::Answer a = answer(answerText(d, q.amount(q.h), std::string(unitWord()) + "    "), field,
                         look.fieldLength, false, true);
  a.pictures.markTyped = [q, look](double typed) {
    double u = typed / double(power10(q.k));
    // A typedMax of 0 or less means that the bar is not capped.
    if (look.typedMax > 0) u = std::min(u, double(look.typedMax));
    stairBar(look, q.h, u, kit::tryColor());
  };
  return kit::Step::ask(a);
}

// --- Caption 7.

// The sign that choice 1, 2 or 3 stands for, between the two amounts; nothing for another value.
void showSign(double choice, int color) {
  static constexpr const char* kSigns[] = {"＜", "＞", "＝"};
  // Erasing comes first, so a value without a sign leaves the gap between the amounts empty.
  eraseCells(16, 2, 2);
  if (choice == 1 || choice == 2 || choice == 3) printAt(16, 2, color, kSigns[int(choice) - 1]);
}

kit::Step Run::compare() {
  const CompareLook& look = d.compare;
  eraseBox(0, 0, look.clearRight, 479);
  const CompareQuestion q = compareQuestion(d, A(), B(), C());
  // When the design does not scale, k is 0 and this is 1. With v = 17, w = 12 and k = 2 the
  // amounts read 1700 and 1200.
  const long long scale = power10(q.k);
  header();
  shared::WAKU0(34);
  screen().color(6);
  printAt(6, 2, 6, printed(q.v * scale) + unitWord());
  printAt(20, 2, 6, printed(q.w * scale) + unitWord());
  static constexpr const char* kChoices[] = {"「＜」右が大きい→１", "「＞」左が大きい→２",
                                             "「＝」左右　同じ→３"};
  vars().SYMBOL_COLOR = 1;
  for (int i = 0; i < 3; ++i) {
    printAt(4, 4 + i, 7, kChoices[i]);
    shared::PT0();
    shared::RK0();
  }
  drawNumberLine(d.line);
  // The triangles stand at the unscaled values, so the picture is the same for any power of ten.
  triangle(d.line, q.v, look.markerTip, 5);
  triangle(d.line, q.w, look.markerTip, 5);
  printAt(10, 7, 7, "(１目もり" + printed(scale) + unitWord() + ")");
  printAt(look.zero.col, look.zero.row, 7, "0");
  kit::Answer a = answer(q.answer, {34, 4}, 1, false);
  a.pictures.showTyped = [](double typed) { showSign(typed, int(vars().SYMBOL_COLOR)); };
  // The sign echoes the try between the amounts: given up, it is the right one or none.
  a.read.place = kit::together(a.read.place, [](const std::string& shown) {
    // Empty text counts as 0, for which showSign only erases.
    showSign(shown.empty() ? 0 : rt::val(shown), screen().textColor());
  });
  return kit::Step::ask(a);
}

}  // namespace

// The drill lives only for this call; a design can ask for colour 7 on 0 to be restored once it
// ends.
void runLargeNumbers(const LargeDesign& d) {
  Run(d).run();
  if (d.endsInPlainColors) screen().color(7, 0);
}

}  // namespace sora::units::numbers
