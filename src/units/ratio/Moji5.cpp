// MOJI5 "文字と式": the letter x in expressions, for grade 5. Captions 1 to 4 show an equation in x
// with a tape or bars; the pupil types the operation that moves the known number across (a sign
// and a digit), then the value of x, and every typed number is marked on the figure, right or wrong.
// Captions 5 to 8 grow, a column a question, a table of x and y beside its graph: a total that
// stays, a difference that stays, a stack of blocks, the sides of a regular polygon.
#include "units/ratio/Moji5.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/letters.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/kit/zu_icons.h"
#include "units/registry.h"

namespace sora::units {

namespace moji5 {

namespace {

// Chestnut i of caption 1 stands at 16 + 32x + 48i; past this the last would leave the window.
constexpr int kLastChestnutX = 608;
constexpr int kChestnutShift = 32;  // two cells

}  // namespace

Equation equationOf(int caption, int orderA, int orderB, int orderC) {
  Equation e;
  switch (caption) {
    case 1:
      e.a = orderA % 7 + 1;
      e.x = orderC;
      e.s = e.x + e.a;
      break;
    case 2:
      e.a = orderA % 7 + 1;
      e.s = orderC;
      e.x = e.s + e.a;
      break;
    case 3:
      e.a = orderA % 6 + 2;
      e.x = orderC;
      e.s = e.a * e.x;
      break;
    default:
      e.a = orderA % 6 + 2;
      e.x = orderC % 6 + 3;
      e.b = orderB % (e.x - 1) + 1;
      e.s = e.a * e.x + e.b;
      break;
  }
  return e;
}

std::string signAndDigit(const std::string& sign, int n) { return sign + rt::right(rt::numText(float(n)), 1); }

int lastDigit(const std::string& typed) {
  const std::vector<std::string> chars = rt::chars(typed);
  if (chars.empty() || chars.back().size() != 1 || chars.back()[0] < '0' || chars.back()[0] > '9') return 0;
  return chars.back()[0] - '0';
}

int chestnutX(const Equation& e, int i) {
  const int shift = 16 + 32 * e.x + 48 * e.a > kLastChestnutX ? kChestnutShift : 0;
  return 16 + 32 * e.x + 48 * i - shift;
}

Table tableOf(int caption, int level, int orderA1, int orderC1) {
  Table t;
  t.caption = caption;
  switch (caption) {
    case 5: t.t = orderA1 % 5 + 6; break;
    case 6:
      t.d = orderA1 % 5 + 1;
      t.y0 = orderC1 % 5 + 6;
      break;
    // The level bounds the block so that the highest stack stays near the top of the grid.
    case 7: t.a = orderA1 % (9 - level) + 2; break;
    default: t.k = orderA1 % 6 + 3; break;
  }
  return t;
}

int Table::shownAt(int q) const {
  switch (caption) {
    case 5: return t * q;
    case 6: return y0 + q;
    default: return q;
  }
}

int Table::rightAt(int q) const {
  switch (caption) {
    case 5: return 10 * t - t * q;
    case 6: return shownAt(q) - d;
    case 7: return a * q;
    default: return k * q;
  }
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::letterX;
using kit::letterY;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }
int symbolColor() { return int(v().SYMBOL_COLOR); }
int misses() { return int(v().MISS_COUNT); }

std::string item(double n) { return rt::printItem(float(n)); }

// How far a typed number's marks are drawn: the cells and units that stay in the window.
constexpr int kMostMarks = 20;
int marksFor(double typed) { return int(std::clamp(rt::intFloor(typed), 0.0, double(kMostMarks))); }

void filled(int x1, int y1, int x2, int y2, int color) { screen().box(x1, y1, x2, y2, color, platform::kSameAsEdge); }
// A bar of `height` pixels upwards from (x, base), `width` wide.
void barUp(int x, int base, int width, double height, int color) {
  screen().boxBy(x, base, width, -px(height), color, platform::kSameAsEdge);
}
// A try's outline upwards, cut below the fields of row 2, where the columns' tries stand.
void outlineUp(int x, int base, int width, double height, int color,
               platform::LineStyle style = platform::LineStyle::Solid) {
  kit::outlineWithin({.top = 3 * 33}, x, base, x + width, base - px(height), color, style);
}

// The arrows of the prompts in row r: the one asking now in colour 6, the one above greyed to 7.
void prompt(int row, const std::string& asking, const std::string& above = "← (式は ?)") {
  printAt(24, row - 1, 7, above);
  printAt(24, row, 6, asking);
}

// A title one character a row down column 1.
void downColumn(int firstRow, int color, const std::string& title) {
  int row = firstRow;
  for (const std::string& ch : rt::chars(title)) printAt(1, row++, color, ch);
}

// One piece of a table's frame: text at a cell, the run's number through a mask at a cell, a letter
// at a cell, text drawn as graphics at a pixel, or a title down column 1 from a row.
struct FramePiece {
  enum Kind { Text, Number, X, Y, Graphic, Down };
  Kind kind;
  int x, y, color;
  std::string_view text = {};
};

// The frames of captions 5 to 8; each letter stands right behind the text before it.
constexpr FramePiece kTotalFrame[] = {
    {FramePiece::Text, 1, 1, 1, "かごを"},   {FramePiece::X, 7, 1, 3},
    {FramePiece::Text, 9, 1, 2, " はこを"},  {FramePiece::Y, 16, 1, 5},
    {FramePiece::Text, 19, 1, 7, "全体は"},  {FramePiece::X, 25, 1, 15},
    {FramePiece::Text, 28, 1, 7, "+ "},      {FramePiece::Y, 30, 1, 15},
    {FramePiece::Number, 32, 1, 7, "=###"},  {FramePiece::Text, 6, 10, 7, "0"},
    {FramePiece::Graphic, 80, 226, 15, "50"}, {FramePiece::Graphic, 64, 121, 15, "100"},
    {FramePiece::Down, 1, 5, 3, "みかんの数"}, {FramePiece::Y, 4, 2, 5},
    {FramePiece::Text, 6, 2, 2, "→"},        {FramePiece::X, 4, 11, 3},
    {FramePiece::Text, 6, 11, 1, "→"},
};
constexpr FramePiece kAgesFrame[] = {
    {FramePiece::Text, 1, 1, 2, "  兄を"},    {FramePiece::X, 7, 1, 5},
    {FramePiece::Text, 9, 1, 1, " 　弟を"},   {FramePiece::Y, 16, 1, 3},
    {FramePiece::Text, 19, 1, 7, "  差は"},   {FramePiece::X, 25, 1, 15},
    {FramePiece::Text, 28, 1, 7, "- "},       {FramePiece::Y, 30, 1, 15},
    {FramePiece::Number, 32, 1, 7, "=###"},   {FramePiece::Graphic, 80, 334, 14, " 0"},
    {FramePiece::Graphic, 80, 226, 14, "10"}, {FramePiece::Graphic, 80, 115, 14, "20"},
    {FramePiece::Down, 1, 4, 3, "二人の年れい"}, {FramePiece::X, 4, 2, 5},
    {FramePiece::Text, 7, 2, 2, "→"},         {FramePiece::Y, 4, 11, 3},
    {FramePiece::Text, 7, 11, 1, "→"},
};
constexpr FramePiece kBlocksFrame[] = {
    {FramePiece::Text, 1, 1, 1, "数は"},           {FramePiece::X, 5, 1, 3},
    {FramePiece::Text, 7, 1, 1, "こ"},             {FramePiece::Number, 10, 1, 7, "一こが #cm"},
    {FramePiece::Text, 21, 1, 6, "高さは"},        {FramePiece::Y, 27, 1, 13},
    {FramePiece::Number, 30, 1, 6, "= # x "},      {FramePiece::X, 36, 1, 13},
    {FramePiece::Graphic, 80, 344, 14, " 0"},      {FramePiece::Graphic, 80, 247, 14, "20"},
    {FramePiece::Graphic, 80, 156, 14, "40"},      {FramePiece::Down, 1, 4, 6, "積んだ高さ"},
    {FramePiece::Y, 2, 2, 13},                     {FramePiece::Text, 4, 2, 6, "(cm)"},
    {FramePiece::X, 3, 11, 3},                     {FramePiece::Text, 6, 11, 1, "→"},
};
constexpr FramePiece kSidesFrame[] = {
    {FramePiece::Text, 0, 1, 1, "一辺が"},         {FramePiece::X, 6, 1, 3},
    {FramePiece::Text, 8, 1, 1, "cmの"},           {FramePiece::Number, 12, 1, 7, "正#角形の"},
    {FramePiece::Text, 21, 1, 6, "まわりは"},      {FramePiece::Y, 29, 1, 13},
    {FramePiece::Text, 31, 1, 6, "="},             {FramePiece::X, 32, 1, 13},
    {FramePiece::Number, 35, 1, 6, "x #"},         {FramePiece::Graphic, 80, 344, 14, " 0"},
    {FramePiece::Graphic, 80, 245, 14, "20"},      {FramePiece::Graphic, 80, 156, 14, "40"},
    {FramePiece::Down, 1, 4, 6, "まわりの長さ"},   {FramePiece::Y, 2, 2, 13},
    {FramePiece::Text, 3, 2, 6, "(cm)"},           {FramePiece::X, 6, 11, 3},
    {FramePiece::Text, 8, 11, 1, "→"},
};

std::span<const FramePiece> framePieces(int caption) {
  switch (caption) {
    case 5: return kTotalFrame;
    case 6: return kAgesFrame;
    case 7: return kBlocksFrame;
    default: return kSidesFrame;
  }
}

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int q() const { return number(); }
  int step0() const { return steps() - stepsLeft(); }  // 0, 1 or 2

  Equation eq_;
  Table table_;

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(caption() <= 3 ? 2 : caption() == 4 ? 3 : 1);
    shared::RND0(9);
    v().HINT_MODE = 0;
  }

  // Every caption draws the header after its own clearing.
  void header() const override {}

  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(1);
    eraseCells(22, 0, 16);
  }

  kit::Step step() override {
    switch (caption()) {
      case 1: return kit::Step::ask(step0() == 0 ? plusFirst() : valueOfX(1));
      case 2: return kit::Step::ask(step0() == 0 ? minusFirst() : valueOfX(2));
      case 3: return kit::Step::ask(step0() == 0 ? timesFirst() : valueOfX(3));
      case 4: return kit::Step::ask(step0() == 0 ? twoOperationsFirst() : step0() == 1 ? twoOperationsNext() : valueOfX(4));
      default: return kit::Step::ask(tableColumn());
    }
  }

  // --- Captions 1 to 4.

  void newEquation() {
    eraseBox(0, 0, 639, 479);
    Drill::header();
    const size_t n = size_t(q());
    eq_ = equationOf(caption(), v().ORDER_A[n], v().ORDER_B[n], v().ORDER_C[n]);
    if (caption() <= 3) v().ORDER_A[n] = int16_t(eq_.a);
  }

  static constexpr int kCellHeight = 33;
  // The marks a step's wrong tries drew go as it is answered: the next step (the value of x) and the
  // next column are asked beside the right ones alone.
  static void wrongMarksGo(kit::Answer& a, int x1, int y1, int x2, int y2) {
    kit::rightTryPictureAlone(a, x1, y1, x2, y2);
  }
  // A column of the graph, from below the fields of row 2 down to the axis at `base` (the numbers of
  // row 11 below it stand as they are).
  static void columnMarksGo(kit::Answer& a, int x1, int x2, int base = 364) {
    wrongMarksGo(a, x1, 3 * kCellHeight, x2, base + 2);
  }

  // A typed answer read at a field in the misses' colour (5, 6, 3).
  static kit::Answer typedAt(double right, int col, int row) {
    kit::Answer a = kit::answerOf(right);
    a.shown.clear();
    a.play.showsNoAnswer = "its first captions give a question up with まちがい, never the answer";
    a.read = kit::numberField(col, row, 3);
    a.marks.onRight = shared::OK0;
    return a;
  }
  // An operation typed as `sign` and a digit; `right` is what the size hint compares with.
  static kit::Answer operationAt(const std::string& sign, int n, double right, int col, int row) {
    kit::Answer a = typedAt(right, col, row);
    const std::string expected = signAndDigit(sign, n);
    a.play.typedRight = expected;
    // A wrong operation: another sign with the digit, or the sign with another digit.
    for (const char* other : {"+", "-", "x", "÷"})
      if (other != sign) a.play.typedWrong.push_back(signAndDigit(other, n));
    a.play.typedWrong.push_back(signAndDigit(sign, n % 9 + 1));
    a.judging.judge = [expected](const std::string& typed) {
      return typed == expected ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    return a;
  }

  void equationHead(const std::string& sign, bool marked) {
    if (marked) printAt(0, 1, 6, "◎ ");
    letterX(3, 1, 15);
    printUsingAt(6, 1, 7, sign + " # = ##", {double(eq_.a), double(eq_.s)});
    letterX(8, 2, 15);
    printUsingAt(11, 2, 7, "= ##", {double(eq_.s)});
    printAt(24, 2, 6, "← (式は ?)");
  }

  // x + a = s: the tape of x and a chestnuts; each typed digit marks that many chestnuts.
  kit::Answer plusFirst() {
    newEquation();
    equationHead("＋", true);
    filled(30, 192, 30 + 32 * eq_.x, 240, 1);
    for (int i = 1; i <= eq_.a; ++i) kit::drawIcon(0, 1, chestnutX(eq_, i), 200);
    kit::Answer a = operationAt("-", eq_.a, -eq_.a, 16, 2);
    a.pictures.showTyped = [this](double) {
      const int color = screen().textColor();
      // A mark a chestnut, as many as the window holds.
      for (int i = 1; i <= lastDigit(v().ANSWER) && (chestnutX(eq_, i) - 16) / 16 + 3 <= 40; ++i)
        printAt((chestnutX(eq_, i) - 16) / 16 + 1, 8, color, "￣ ");
      screen().color(7);
    };
    wrongMarksGo(a, 0, 8 * kCellHeight, 639, 9 * kCellHeight - 1);
    return a;
  }

  // x - a = s: the tape of x with a discs at its end.
  kit::Answer minusFirst() {
    newEquation();
    equationHead("－", true);
    filled(30, 192, 32 + 32 * eq_.x, 240, 14);
    for (int i = 1; i <= eq_.a; ++i) screen().disc(16 + 32 * eq_.s + 32 * i, 216, 10, 1, platform::kSameAsEdge, 1.7);
    kit::Answer a = operationAt("+", eq_.a, eq_.a, 16, 2);
    a.pictures.showTyped = [this](double) {
      const int color = screen().textColor();
      for (int i = 1; i <= lastDigit(v().ANSWER) && 2 * eq_.s + 2 * i + 2 <= 40; ++i)
        printAt(2 * eq_.s + 2 * i, 7, color, "－ ");
      screen().color(7);
    };
    wrongMarksGo(a, 0, 7 * kCellHeight, 639, 8 * kCellHeight - 1);
    return a;
  }

  // x × a = p: a bars of x units; the division is typed with "/" and hinted "もういちど".
  kit::Answer timesFirst() {
    newEquation();
    equationHead(" x", true);
    for (int i = 1; i <= eq_.a; ++i) screen().boxBy(96, 194 + 20 * i, 32 * eq_.x, 14, 1, platform::kSameAsEdge);
    printAt(4, 11, 7, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )");
    kit::Answer a = operationAt("÷", eq_.a, eq_.a, 16, 2);
    a.pictures.showTyped = [](double) {
      v().HINT_MODE = 1;
      barTriangles(lastDigit(v().ANSWER));
    };
    wrongMarksGo(a, kTrianglesX1, kTrianglesY1, kTrianglesX2, kTrianglesY2);
    return a;
  }

  // Right-pointing triangles at the first d bars, within this strip.
  static constexpr int kTrianglesX1 = 62, kTrianglesY1 = 200, kTrianglesX2 = 76, kTrianglesY2 = 206 + 20 * 9;
  static void barTriangles(int d) {
    const int color = 2 * symbolColor() + 1;
    for (int i = 1; i <= d; ++i)
      screen().polyline({{76, 200 + 20 * i}, {62, 206 + 20 * i}, {62, 194 + 20 * i}}, color, true);
    screen().color(7);
  }

  // x × a + b = s: a bars of x units and one of b.
  kit::Answer twoOperationsFirst() {
    newEquation();
    screen().color(7);
    letterX(2, 1, 15);
    printUsingAt(4, 1, 7, " x # + # = ##", {double(eq_.a), double(eq_.b), double(eq_.s)});
    letterX(6, 2, 15);
    printUsingAt(9, 2, 7, "x # = ##", {double(eq_.a), double(eq_.s)});
    printAt(24, 2, 6, "← (式は ?)");
    screen().color(7);
    for (int i = 1; i <= eq_.a; ++i) screen().boxBy(88, 196 + 20 * i, 36 * eq_.x, 14, 1, platform::kSameAsEdge);
    screen().boxBy(88, 196 + 20 * (eq_.a + 1), 36 * eq_.b, 14, 1, platform::kSameAsEdge);
    printAt(4, 12, 7, "( ｢÷｣は｢／｣ｷｰ, ｢×｣は｢＊｣ｷｰを )");
    v().HINT_MODE = 0;
    kit::Answer a = operationAt("-", eq_.b, -eq_.b, 18, 2);
    a.pictures.showTyped = [this](double) {
      const int color = 2 * symbolColor() - 1, m = 200 + 20 * (eq_.a + 1);
      for (int i = 1; i <= lastDigit(v().ANSWER); ++i)
        screen().polyline({{56 + 36 * i, m}, {56 + 36 * i, m + 6}, {80 + 36 * i, m + 6}, {80 + 36 * i, m}}, color);
      screen().color(7);
    };
    const int m = 200 + 20 * (eq_.a + 1);
    wrongMarksGo(a, 0, m, 639, m + 6);
    return a;
  }

  kit::Answer twoOperationsNext() {
    letterX(10, 3, 15);
    printUsingAt(13, 3, 7, "= ##", {double(eq_.a * eq_.x)});
    prompt(3, "← (式は ?)");
    screen().color(7);
    v().HINT_MODE = 1;
    kit::Answer a = operationAt("÷", eq_.a, eq_.a, 18, 3);
    a.pictures.showTyped = [](double) { barTriangles(lastDigit(v().ANSWER)); };
    wrongMarksGo(a, kTrianglesX1, kTrianglesY1, kTrianglesX2, kTrianglesY2);
    return a;
  }

  // The last step: x alone, its value typed and shown on the figure in that many units.
  kit::Answer valueOfX(int c) {
    const int row = c == 4 ? 4 : 3;
    screen().color(7);
    letterX(c == 4 ? 10 : 8, row, c == 2 ? 7 : 15);
    printAt(c == 4 ? 13 : 11, row, 7, "=");
    prompt(row, "← (答えは ?)");
    screen().color(7);
    if (c == 4) v().HINT_MODE = 0;
    kit::Answer a = typedAt(eq_.x, c == 4 ? 15 : 14, row);
    a.pictures.markTyped = [c](double t) {
      const int n = marksFor(t);
      if (c == 4) {
        const int color = 2 * symbolColor() + 3;
        for (int i = 1; i <= n; ++i) {
          const int x = 70 + 36 * i;
          screen().polyline({{x, 194}, {x, 210}, {x + 6, 204}, {x, 210}, {x - 6, 204}}, color);
        }
        screen().color(7);
        return;
      }
      const int color = symbolColor() - 1;
      for (int i = 1; i <= n; ++i) {
        if (c == 3)
          printAt(4 + 2 * i, 5, color, "↓");
        else
          printAt(2 * i, 8, color, "↑");
      }
    };
    return a;
  }

  // --- Captions 5 to 8: the frame at the first question, then a column a question.

  kit::Answer tableColumn() {
    if (q() == 1) {
      table_ = tableOf(caption(), level(), v().ORDER_A[1], v().ORDER_C[1]);
      eraseBox(0, 0, 639, 479);
      if (caption() == 6)
        grid(350, 22, 242, 5);
      else
        grid(364, 24, 262, caption() == 5 ? 5 : 4);
      frame();
    }
    const int r = table_.rightAt(q());
    kit::Answer a = kit::answerOf(r);
    a.marks.onRight = shared::OK0;
    // Each question adds its column to the table and the graph that the first one framed.
    a.play.builtPicture = {{.left = 96, .top = 66, .right = 639, .bottom = 400}};
    switch (caption()) {
      case 5: totalColumn(a); break;
      case 6: differenceColumn(a); break;
      case 7: blocksColumn(a); break;
      default: sidesColumn(a); break;
    }
    return a;
  }

  // Twelve lines `step` apart up from `base`, every `every`-th in colour 14, between two uprights.
  static void grid(int base, int step, int height, int every) {
    for (int i = 0; i <= 11; ++i) screen().line(120, base - step * i, 580, base - step * i, i % every == 0 ? 14 : 1);
    screen().line(120, base, 120, base - height, 1);
    screen().line(580, base, 580, base - height, 1);
  }

  // The sentence of row 1, the axis and its title, and the letters heading the table's rows.
  void frame() const {
    const int number = caption() == 5 ? 10 * table_.t : caption() == 6 ? table_.d : caption() == 7 ? table_.a : table_.k;
    for (const FramePiece& p : framePieces(caption())) {
      switch (p.kind) {
        case FramePiece::Text: printAt(p.x, p.y, p.color, std::string(p.text)); break;
        case FramePiece::Number: printUsingAt(p.x, p.y, p.color, p.text, {double(number)}); break;
        case FramePiece::X: letterX(p.x, p.y, p.color); break;
        case FramePiece::Y: letterY(p.x, p.y, p.color); break;
        case FramePiece::Graphic: screen().graphicText(p.x, p.y, p.text, p.color); break;
        case FramePiece::Down: downColumn(p.y, p.color, std::string(p.text)); break;
      }
    }
  }

  // The column's x, and the field its y is typed in: the colour of the first try is the caption's.
  void columnField(kit::Answer& a, int shownCol, int shownRow, int shownColor, int fieldCol, int fieldRow,
                   int firstTryColor, bool firstTrySymbol) {
    printAt(shownCol, shownRow, shownColor, item(table_.shownAt(q())));
    a.read = kit::numberField(fieldCol, fieldRow, 2).before([firstTryColor, firstTrySymbol] {
      if (misses() == 0) {
        screen().color(firstTryColor);
        if (firstTrySymbol) v().SYMBOL_COLOR = float(firstTryColor);
      }
    });
  }

  // x baskets and y boxes of ten t oranges: the x bar and the typed y stacked on it.
  void totalColumn(kit::Answer& a) {
    const int n = q(), t = table_.t, x = 100 + 48 * n;
    columnField(a, 5 + 3 * n, 11, 1, 6 + 3 * n, 2, 2, false);
    Drill::header();
    v().SYMBOL_COLOR = 1;
    barUp(x, 364, 24, 2.4 * t * n, 3);
    a.pictures.showTyped = [](double) {
      if (misses() == 0) v().SYMBOL_COLOR = 2;
    };
    a.pictures.markTyped = [x, t, n](double typed) {
      const int top = px(364 - 2.4 * t * n);
      outlineUp(x, top, 24, 2.4 * typed, 2 * symbolColor() + 1);
    };
    columnMarksGo(a, x, x + 24);
  }

  // The brothers' ages x and y: a point for x, a point for the typed y.
  void differenceColumn(kit::Answer& a) {
    const int n = q(), x = 120 + 48 * n, age = table_.shownAt(n);
    Drill::header();
    columnField(a, 6 + 3 * n, 2, 2, 7 + 3 * n, 11, 1, true);
    screen().disc(x, 350 - 11 * age, 6, 5, 7);
    a.pictures.markTyped = [x](double typed) { screen().disc(x, px(350 - 11 * typed), 6, 2 * symbolColor() + 1, 11); };
    columnMarksGo(a, x - 7, x + 7, 350 + 7);
  }

  // x blocks of a cm: a stack of x blocks, and the typed height beside it.
  void blocksColumn(kit::Answer& a) {
    const int n = q(), h = table_.a, x = 104 + 48 * n;
    Drill::header();
    columnField(a, 6 + 3 * n, 11, 1, 7 + 3 * n, 2, 6, true);
    barUp(x, 364, 24, 4.8 * h * n, 9);
    for (int i = 1; i < n; ++i) {
      const int y = px(364 - 4.8 * h * i);
      screen().line(x, y, x + 24, y, 0);
    }
    a.pictures.markTyped = [x](double typed) {
      outlineUp(x, 364, 24, 4.8 * typed - 1, misses() == 0 ? 15 : 2 * symbolColor() + 1);
    };
    columnMarksGo(a, x, x + 24);
  }

  // A regular k-gon of side x: its perimeter as a thin bar ticked at every side.
  void sidesColumn(kit::Answer& a) {
    const int n = q(), k = table_.k, x = 120 + 48 * n;
    Drill::header();
    columnField(a, 6 + 3 * n, 11, 1, 7 + 3 * n, 2, 6, true);
    barUp(x, 364, 2, 4.8 * k * n - 1, 13);
    for (int i = 1; i <= k; ++i) {
      const int y = px(364 - 4.8 * n * i);
      screen().line(x, y, x + 4, y, 0);
    }
    a.pictures.markTyped = [x](double typed) {
      outlineUp(x - 6, 364, 16, 4.8 * typed, misses() == 0 ? 15 : 2 * symbolColor() + 1,
                platform::LineStyle::Dotted);
    };
    columnMarksGo(a, x - 6, x + 10);
  }
};

}  // namespace

}  // namespace moji5

const UnitInfo MOJI5_INFO = {
    .code = "MOJI5",
    .slot = 88,
    .title = "    文 字 と 式",
    .captions = {"[1] Ｘ ＋ ○ ＝ □ ----", "[2] Ｘ － ○ ＝ □ ----", "[3] Ｘ x ○ ＝ □ -----",
                 "[4] Ｘ x ○＋△＝□ ---", "[5] Ｘ ＋ Ｙ ＝ □ ----", "[6] Ｘ － Ｙ ＝ □ ----",
                 "[7] Ｘ ＝ ○ × Ｙ ----", "[8] Ｘ ＝ Ｙ × ○ ----"},
    .mode = "",
    .helpTopic = "文字と式"};

void MOJI5T() { describe(MOJI5_INFO); }

void MOJI5M() {
  moji5::Run().run();
}

}  // namespace sora::units
