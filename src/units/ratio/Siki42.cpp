// SIKI42 "式と計算": which part of an expression is computed first. Captions 1 to 6 show an
// expression of two or three operations and the pupil types the part computed first (in captions 5
// and 6 also the part that comes next), as text; each right part is worked out in a line below.
// Captions 7 and 8 grow a column of equations, one a question, each with a number hidden under a
// field: the relation of addition and subtraction or of multiplication and division (7), and the
// grouping of three addends or factors (8).
#include "units/ratio/Siki42.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/built_in_records.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace siki42 {

namespace {

// The question records, one a block. Signs "+" and "-" are half width, "×" and "÷" full width;
// brackets are "(" and ")" or empty. The last field names the pair computed first: "L" the left
// one, "M" the middle one, "R" the right one.
//
// Set A, three operations (captions 5 and 6): sign 1, sign 2, sign 3, brackets 1 to 6, first pair;
// the expression is b1 a s1 b2 b b3 s2 b4 c b5 s3 d b6.
constexpr std::string_view kThreeOperations[] = {
    "×,+,÷,,,,,,,L",     // a×b+c÷d
    "÷,-,÷,,,,,,,L",     // a÷b-c÷d
    "+,÷,-,,,,(,,),R",   // a+b÷(c-d)
    "×,+,÷,,(,,,),,M",   // a×(b+c)÷d
    "+,×,+,,,,(,,),R",   // a+b×(c+d)
    "-,÷,+,,,,(,,),R",   // a-b÷(c+d)
    "+,×,-,(,,),(,,),L", // (a+b)×(c-d)
    "-,×,+,(,,),(,,),L", // (a-b)×(c+d)
    "×,-,÷,,(,,,),,M",   // a×(b-c)÷d
};
// Set B, two operations without brackets (caption 4): sign 1, sign 2, first pair.
constexpr std::string_view kTwoOperations[] = {
    "×,+,L", "×,-,L", "+,×,R", "-,×,R", "×,-,L", "÷,+,L", "÷,-,L", "+,÷,R", "-,÷,R",
};
// Set C, two operations with brackets (captions 2 and 3): sign 1, sign 2, brackets 1 to 4, first
// pair; the expression is b1 a s1 b2 b b3 s2 c b4.
constexpr std::string_view kWithBrackets[] = {
    "×,+,,(,,),R", "×,-,,(,,),R", "+,×,(,,),,L", "-,×,(,,),,L", "×,-,,(,,),R",
    "÷,+,,(,,),R", "÷,-,,(,,),R", "+,÷,(,,),,L", "-,÷,(,,),,L",
};
// Set D, addition and subtraction (caption 1): fields as set C.
constexpr std::string_view kTens[] = {
    "-,-,,,,,L", "-,+,,,,,L", "+,+,,,,,L", "+,-,,,,,L", "+,-,,,,,L",
    "-,-,,(,,),R", "-,+,,(,,),R", "+,+,,(,,),R", "+,-,,(,,),R",
};

// Numbers as the expressions write them: the number text without its blank.
std::string num(double v) { return rt::numStr(float(v)); }

// The value of one operation, in single precision.
double apply(double a, const std::string& sign, double b) {
  const float x = float(a), y = float(b);
  if (sign == "+") return x + y;
  if (sign == "-") return x - y;
  if (sign == "×") return x * y;
  return x / y;
}

Part partOf(double left, const std::string& sign, double right) {
  Part p;
  p.right = num(left) + sign + num(right);
  if (sign == "+" || sign == "×") p.swapped = num(right) + sign + num(left);
  p.value = apply(left, sign, right);
  return p;
}

// An expression of two operations (sets B, C and D): the first pair, then the line left with it
// worked out, which drops its brackets.
OrderQuestion twoOperations(std::span<const std::string_view> set, int record, bool bracketed,
                            double a, double b, double c) {
  kit::RecordReader read(set, record);
  const std::string s1 = read.text(), s2 = read.text();
  std::array<std::string, 4> br;
  if (bracketed)
    for (std::string& x : br) x = read.text();
  const bool left = read.text() == "L";
  OrderQuestion q;
  q.record = record;
  q.expression = br[0] + num(a) + s1 + br[1] + num(b) + br[2] + s2 + num(c) + br[3];
  const Part first = left ? partOf(a, s1, b) : partOf(b, s2, c);
  q.parts = {first};
  q.workedLines = {left ? num(first.value) + s2 + num(c) : num(a) + s1 + num(first.value)};
  return q;
}

// An expression of three operations (set A): two parts, each worked out in a line.
OrderQuestion threeOperations(int record, double a, double b, double c, double d) {
  kit::RecordReader read(kThreeOperations, record);
  const std::string s1 = read.text(), s2 = read.text(), s3 = read.text();
  std::array<std::string, 6> br;
  for (std::string& x : br) x = read.text();
  const std::string first = read.text();
  OrderQuestion q;
  q.record = record;
  q.expression = br[0] + num(a) + s1 + br[1] + num(b) + br[2] + s2 + br[3] + num(c) + br[4] + s3 +
                 num(d) + br[5];
  if (first == "L") {
    const Part p1 = partOf(a, s1, b), p2 = partOf(c, s3, d);
    q.parts = {p1, p2};
    q.workedLines = {num(p1.value) + s2 + br[3] + num(c) + s3 + num(d) + br[5],
                     num(p1.value) + s2 + num(p2.value)};
  } else if (first == "M") {
    const Part p1 = partOf(b, s2, c), p2 = partOf(a, s1, p1.value);
    q.parts = {p1, p2};
    q.workedLines = {num(a) + s1 + num(p1.value) + s3 + num(d), num(p2.value) + s3 + num(d)};
  } else {
    const Part p1 = partOf(c, s3, d), p2 = partOf(b, s2, p1.value);
    q.parts = {p1, p2};
    q.workedLines = {br[0] + num(a) + s1 + num(b) + br[2] + s2 + num(p1.value),
                     num(a) + s1 + num(p2.value)};
  }
  return q;
}

}  // namespace

// The numbers are made so that every part the pupil computes comes out whole and not negative.
OrderQuestion orderQuestion(int caption, const Draw& d) {
  const int oA = d.oA, oB = d.oB, oC = d.oC, P = d.P;
  switch (caption) {
    case 1: {
      const int c = 10 * (P + oA), b = c + 10 * oC, a = b + 10 * oB + b;
      return twoOperations(kTens, oA, true, a, b, c);
    }
    case 2:
    case 3: {
      const int c = P + oA, b = c + oC, a = b + oB + b;
      const int record = caption == 2 ? oA % 6 + 1 : oA % 4 + 6;
      return twoOperations(kWithBrackets, record, true, a, b, c);
    }
    case 4: {
      const int c = P + oA, b = c * oC;
      int a = b * oB + b;
      if (a / b < c) a += a;
      if (a < b * c) a += b * c;
      return twoOperations(kTwoOperations, oA, false, a, b, c);
    }
    default: {
      // The record is oA, so d is the record's number: record 1 divides by 1, record 4 by 4.
      const int dd = oA;
      int c = P * oA;
      if (c <= dd) c += dd;
      int b = 10 * oC;
      if (oA == 6) b = oC * (c + dd);
      int a = oB * b;
      if (oA == 9 && b <= c) b += c;
      if (oA == 3) b = oC * (c - dd);
      if (oA == 2) a *= c;
      return threeOperations(oA, a, b, c, dd);
    }
  }
}

LineStart workedLineStart(int expressionCells, int lineCells) {
  constexpr int kColumns = 40;
  if (expressionCells + lineCells <= kColumns) return {expressionCells, 5};
  return {0, 6};
}

// The second equation's first number stands in columns 22 to 24, its second in 29 and 30.
BlankRow relationRow(int level, const Draw& d) {
  const int a = d.oB * d.oC, s = d.oA, c = d.P * s;
  const bool first = d.oA % 2 == 0;
  BlankRow row;
  row.column = 2;
  row.fieldColumn = first ? 24 : 30;
  row.width = 3;
  switch (level) {
    case 1:
      row.mask = "### ＋ ## =### …… ### － ## =###";
      row.values = {double(a), double(c), double(a + c), double(a + c), double(c), double(a)};
      row.right = first ? a + c : c;
      break;
    case 2:
      row.mask = "### － ## =### …… ### ＋ ## =###";
      row.values = {double(a + c), double(c), double(a), double(a), double(c), double(a + c)};
      row.right = first ? a : c;
      break;
    case 3:
      row.mask = "### × ## =### …… ### ÷ ## =###";
      row.values = {double(a), double(s), double(a * s), double(a * s), double(s), double(a)};
      row.right = first ? a * s : s;
      break;
    default:
      row.mask = "### ÷ ## =### …… ### × ## =###";
      row.values = {double(a * s), double(s), double(a), double(a), double(s), double(a * s)};
      row.right = first ? a : s;
      break;
  }
  return row;
}

// The six digits stand in columns 6, 11, 16, 21, 26 and 31; k chooses the one hidden.
BlankRow groupingRow(int level, const Draw& d) {
  const int a = d.oB, b = d.oC, c = d.P, k = d.oA % 6;
  BlankRow row;
  row.mask = level <= 2 ? "(# ＋ #)＋ #  = # ＋(# ＋ #)" : "(# × #)× #  = # ×(# × #)";
  row.values = {double(a), double(b), double(c), double(a), double(b), double(c)};
  row.column = 5;
  row.fieldColumn = 6 + 5 * k;
  row.width = 1;
  row.right = std::array{a, b, c}[size_t(k % 3)];
  return row;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

// Where the parts are typed: full-width characters from (22,2).
constexpr int kFieldColumn = 22, kFieldRow = 2, kFieldWidth = 9;

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  bool rows() const { return caption() >= 7; }
  bool twoParts() const { return caption() == 5 || caption() == 6; }
  Draw draw() const {
    const size_t q = size_t(number());
    return {v().ORDER_A[q], v().ORDER_B[q], v().ORDER_C[q], P_[q]};
  }

  std::array<int, 10> P_{};
  OrderQuestion question_;
  int expressionWidth_ = 0;

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    // Captions 1 to 4 ask one part and show its line; 5 and 6 ask two and show both lines.
    setSteps(rows() ? 1 : twoParts() ? 3 : 2);
    setHintMode(rows() ? 0 : 1);
    eraseBox(0, 0, 639, 479);
    shared::RND0(9);
    for (size_t i = 1; i <= 9; ++i) P_[i] = v().ORDER_A[i];
    shared::RND0(9);
  }

  // Each caption draws the header after its own clearing.
  void header() const override {}

  kit::Step step() override {
    if (firstStep()) eraseCells(20, 0, 20);
    if (rows()) return kit::Step::ask(blankRow());
    const int done = steps() - stepsLeft();  // the parts answered so far
    if (done == 0) return kit::Step::ask(firstPart());
    showWorkedLine(done);
    if (done < int(question_.parts.size())) return kit::Step::ask(nextPart());
    return kit::Step::skip();
  }

  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(rows() ? 2 : 7);
    eraseCells(30, 0, 16);
  }

  void drawHeader() const { Drill::header(); }

  // --- Captions 1 to 6.

  kit::Answer firstPart() {
    eraseBox(0, 0, 639, 479);
    drawHeader();
    shared::WAKU0(34);
    printAt(4, 2, 7, "初めの計算の式は?");
    printAt(4, 9, 1, "[｢×｣は｢*｣ｷｰ,｢÷｣は｢/｣ｷｰをおす]");
    printAt(4, 11, 1, "[答える式に｢( )ｶｯｺ｣はつけない]");
    question_ = orderQuestion(caption(), draw());
    const std::string shown = rt::toFullWidth(question_.expression);
    if (twoParts()) {
      printAt(6, 4, 5, shown);
    } else {
      printAt(0, 5, 5, shown);
      expressionWidth_ = rt::width(shown);
    }
    return partAnswer(question_.parts[0]);
  }

  kit::Answer nextPart() {
    eraseCells(4, 2, 30);
    printAt(4, 2, 3, "つぎの計算の式は?");
    return partAnswer(question_.parts[1]);
  }

  // The line after part n: behind the expression in captions 1 to 4, in rows 6 and 8 in 5 and 6.
  void showWorkedLine(int n) {
    const std::string line = rt::toFullWidth(question_.workedLines[size_t(n - 1)]);
    if (twoParts()) {
      printAt(4, 4 + 2 * n, n == 1 ? 7 : 3, "＝" + line);
    } else {
      const bool spaced = caption() == 2 || caption() == 3;
      const std::string text = (spaced ? " = " : "＝") + line;
      const LineStart at = workedLineStart(expressionWidth_, rt::width(text));
      printAt(at.col, at.row, 6, text);
    }
  }

  // A part typed as text, compared with its right text and the one turned round; given up, "答は"
  // shows the right text.
  kit::Answer partAnswer(const Part& part) const {
    kit::Answer a;
    a.shown = part.right;
    a.judging.judge = [part](const std::string& typed) {
      return part.accepts(typed) ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    a.read = typingIn(kit::fullWidthField(kFieldColumn, kFieldRow, kFieldWidth));
    a.marks.onRight = shared::OK0;
    a.marks.beforeGiveUp = [] { v().HINT_MODE = 0; };
    return a;
  }

  // The colour a try is typed in: the misses' colour (5, 6, 3), or in captions other than 4 and 6
  // the unit's own (6, 5, 3).
  kit::Input typingIn(const kit::Input& field) const {
    if (caption() == 4 || caption() == 6) return field;
    return field.before([] {
      static constexpr int kByMisses[] = {6, 5, 3};
      screen().color(kByMisses[std::min(int(v().MISS_COUNT), 2)]);
    });
  }

  // --- Captions 7 and 8: the rows grow under the prompt; nothing is cleared during the run.

  kit::Answer blankRow() {
    drawHeader();
    if (number() == 1) shared::WAKU0(34);
    printAt(5, 2, 7, "当てはまる数をもとめましょう");
    const BlankRow row = caption() == 7 ? relationRow(level(), draw()) : groupingRow(level(), draw());
    const int r = number() + 4;
    std::vector<rt::FormatValue> values(row.values.begin(), row.values.end());
    kit::printUsingAt(row.column, r, 6, row.mask, values);
    kit::Answer a = kit::answerOf(row.right);
    a.read = typingIn(kit::pushedField(row.fieldColumn, r, row.width));
    a.marks.onRight = shared::OK0;
    a.marks.beforeGiveUp = [] { v().HINT_MODE = 0; };
    return a;
  }
};

}  // namespace

}  // namespace siki42

const UnitInfo SIKI42_INFO = {
    .code = "SIKI42",
    .slot = 74,
    .title = "   式と計算(4年生)",
    .captions = {"[1] ２００－８０＋７０--", "[2] ５×（６０＋１０）--", "[3] ４５÷（９－４）----",
                 "[4] １２０＋２４÷４----", "[5] １２+１５÷(５-２)--", "[6] (16+24)×(45-38)---",
                 "[7] 計算のかんけい -----", "[8] 計算のき ま り -----"},
    .mode = "",
    .helpTopic = "式と計算(4年生)"};

void SIKI42T() { describe(SIKI42_INFO); }

void SIKI42M() {
  siki42::Run().run();
}

}  // namespace sora::units
