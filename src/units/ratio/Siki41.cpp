// SIKI41 "式の使い方": word problems about two quantities and their whole, answered with one number.
// Captions 1 to 4 grow a table a row a question: weights of a thing, its container and the whole,
// prices of one, numbers bought and totals. Captions 5 to 8 write an addition or a multiplication
// with one operand in a box. Every question draws the known quantities as bars to scale, and every
// typed number is drawn into the same figure before it is judged: a right answer completes the
// figure, a wrong one falls short or runs over.
#include "units/ratio/Siki41.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace siki41 {

namespace {

// INT(10 x + 0.1) = INT(10 (x + 0.01)).
rt::ExactDecimal tenths(const rt::ExactDecimal& x) { return (x + rt::ExactDecimal(1, 2)).flooredTo(1); }

}  // namespace

bool rightToTenths(const std::string& typed, int right) {
  const std::optional<rt::ExactDecimal> t = rt::typedDecimal(typed);
  return t && tenths(*t) == tenths(rt::ExactDecimal(right));
}

int markColor(int caption, int level, int misses) {
  static constexpr int kWeights[] = {15, 9, 5}, kPriceOfOne[] = {7, 15, 5}, kOthers[] = {15, 13, 5};
  const size_t m = size_t(std::clamp(misses, 0, 2));
  if (caption <= 2) return kWeights[m];
  if (caption == 4 && level >= 3) return kPriceOfOne[m];
  return kOthers[m];
}

// Which count grows: the thing's or the container's weight, the price or the number of items.
Row Table::at(int q) const {
  Row r = base;
  const bool lower = level <= 2;
  switch (caption) {
    case 1: (lower ? r.container : r.thing) += q; break;
    case 2: ((level == 1 || level == 4) ? r.container : r.thing) += q; break;
    case 3: (lower ? r.items : r.price) += q; break;
    default: ((level == 1 || level == 4) ? r.items : r.price) += q; break;
  }
  return r;
}

int Table::rightAt(int q) const {
  const Row r = at(q);
  switch (caption) {
    case 1: return 50 * (r.thing + r.container);
    case 2: return level <= 2 ? 50 * r.container : 50 * r.thing;
    case 3: return 10 * r.price * r.items;
    default: return level <= 2 ? r.items : 10 * r.price;
  }
}

// The first question's orders make the base counts; the levels that ask the container (caption 2)
// or the number bought (caption 4) take the orders the other way round or without their MOD.
Table tableOf(int caption, int level, int orderA1, int orderC1) {
  Table t{caption, level, {}};
  const int fromA = orderA1 % 5 + 1, fromC = orderC1 % 3 + 1;
  switch (caption) {
    case 1: t.base = {fromA, fromC, 0, 0}; break;
    case 2: t.base = level <= 2 ? Row{fromC, fromA, 0, 0} : Row{fromA, fromC, 0, 0}; break;
    case 3: t.base = {0, 0, orderA1, orderC1 % 8 + 1}; break;
    default: t.base = {0, 0, orderA1, level <= 2 ? orderC1 % 8 + 1 : orderC1}; break;
  }
  return t;
}

int totalWidth(double typed, int price) { return int(rt::idiv(2 * typed, price)); }

int AdditionBox::typedTo(double typed) const {
  const float k = scale == 1 ? 3.0f : 0.3f;
  return kit::px(float(typedFrom()) + k * float(typed));
}

AdditionBox additionBox(int caption, int level, int orderB, double rnd1, double rnd2) {
  AdditionBox box;
  box.form = caption == 5 ? (level <= 2 ? 1 : 2) : (orderB % 2 == 0 ? 1 : 2);
  box.a = int(rt::intFloor(rnd1 * 90)) + 10;
  box.b = int(rt::intFloor(rnd2 * 90)) + 10;
  box.scale = level % 2 == 0 ? 10 : 1;
  return box;
}

MultiplicationBox multiplicationBox(int caption, int level, int orderA, int orderB, double rnd) {
  MultiplicationBox box;
  box.u = orderA % 8 + 2;
  box.c = int(rt::intFloor(rnd * 18)) + 2;
  box.scale = level % 2 == 0 ? 10 : 1;
  box.countAsked = caption == 7 ? level <= 2 : orderB % 2 == 0;
  return box;
}

std::vector<int> countMarks(double typed, int x0, int step, int most) {
  std::vector<int> marks;
  const double upTo = std::min(typed, double(most));
  for (int i = 0; i <= upTo; ++i) marks.push_back(x0 + step * i);
  return marks;
}

int priceBarHeight(const MultiplicationBox& box, double typed) {
  return kit::px((box.scale == 1 ? 20 : 2) * typed);
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

void filled(int x1, int y1, int x2, int y2, int color) { screen().box(x1, y1, x2, y2, color, platform::kSameAsEdge); }
void outline(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kNoFill, LineStyle::Solid);
}
void dotted(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kNoFill, LineStyle::Dotted);
}

// The most a typed count is drawn: caption 4's items, captions 7 and 8's items.
constexpr int kMostTableItems = 20;
constexpr int kMostBoxItems = 200;

// Where the answer is typed.
struct Field {
  int col = 0, row = 0, width = 4;
  std::string unit;
};

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int q() const { return number(); }

  Table table_;
  AdditionBox addition_;
  MultiplicationBox multiplication_;

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    shared::RND0(9);
    eraseBox(0, 0, 639, 479);
  }

  // Each caption draws the header after its own clearing.
  void header() const override {}

  kit::Step step() override {
    eraseCells(20, 0, 20);
    if (caption() <= 4) return tableRow();
    return caption() <= 6 ? additionQuestion() : multiplicationQuestion();
  }

  // The tries of one answer: the field's cells cleared before each, the typed number drawn into the
  // figure (a try that is no number draws nothing), judged to the tenth; a wrong one gets the unit's
  // own size hint.
  // In the table, where each question asks a row under the rows answered, the wrong tries' pictures
  // in the row's strip from x 399 go as it is answered: the next row is asked beside the right ones.
  kit::Step ask(int right, const Field& f, std::function<void(double typed, int color)> draw, int rowY = -1) {
    kit::Answer a = kit::answerOf(right);
    a.shown.clear();
    a.play.showsNoAnswer = "a question given up shows まちがい";
    a.read = kit::numberField(f.col, f.row, f.width, f.unit);
    const auto clearField = [f] { eraseCells(f.col, f.row, 5); };
    a.pictures.beforeTry = clearField;
    a.marks.beforeGiveUp = clearField;
    a.pictures.markTyped = [this, draw](double typed) { draw(typed, markColor(caption(), level(), int(v().MISS_COUNT))); };
    a.judging.judge = [right](const std::string& typed) {
      return rightToTenths(typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    a.marks.markWrong = [right](std::optional<double> typed) { kit::markWrongBySize(typed, right); };
    a.marks.onRight = [] {
      shared::OK0();
      pf().wait(30);
    };
    if (rowY >= 0) kit::rightTryPictureAlone(a, 399, rowY - 33, 639, rowY + 41);
    return kit::Step::ask(a);
  }

  // --- Captions 1 to 4: the table, its lines and prompt at the first question, then a row each.

  kit::Step tableRow() {
    const int r = 2 * q() + 2;
    if (q() == 1) {
      eraseBox(0, 0, 639, 479);
      table_ = tableOf(caption(), level(), v().ORDER_A[1], v().ORDER_C[1]);
      tableFrame();
    }
    if (caption() <= 2) printPrompt();
    Drill::header();
    const Row row = table_.at(q());
    const int t = row.thing, c = row.container, u = row.price, k = row.items;
    const int y = 33 * r;
    switch (caption()) {
      case 1:
        printUsingAt(2, r, 3, "###g", {50.0 * t});
        printUsingAt(11, r, 6, "###g", {50.0 * c});
        filled(400, y, 400 + 16 * t, y + 20, 7);
        filled(400 + 16 * t, y + 20, 400 + 16 * t + 16 * c, y, 13);
        return ask(table_.rightAt(q()), {18, r, 4, "g"}, [y](double typed, int color) {
          dotted(399, y - 1, px(401 + 0.32 * typed), y + 23, color);
        }, y);
      case 2:
        if (level() <= 2) {
          printUsingAt(2, r, 4, "###g", {50.0 * (c + t)});
          printUsingAt(9, r, 3, "###g", {50.0 * t});
          filled(400, y, 400 + 16 * (c + t), y + 16, 9);
          filled(400, y + 18, 400 + 16 * t, y + 34, 7);
          return ask(table_.rightAt(q()), {17, r, 4, "g"}, [y, t](double typed, int color) {
            dotted(400 + 16 * t, y + 34, px(400 + 16 * t + 0.32 * typed), y + 18, color);
          }, y);
        }
        printUsingAt(2, r, 4, "###g", {50.0 * (t + c)});
        printUsingAt(9, r, 6, "###g", {50.0 * c});
        filled(400, y, 400 + 16 * c, y + 16, 13);
        filled(400, y + 16, 400 + 16 * (t + c), y + 32, 9);
        return ask(table_.rightAt(q()), {18, r, 4, "g"}, [y, c](double typed, int color) {
          dotted(400 + 16 * c, y + 16, px(400 + 16 * c + 0.32 * typed), y, color);
        }, y);
      case 3:
        printUsingAt(1, r, 3, "###円", {10.0 * u});
        printUsingAt(9, r, 6, "###こ", {double(k)});
        filled(400, y + 32, 420, y + 32 - 6 * u, 7);
        itemTicks(y, k);
        // The field's box reaches over its unit text: "円" without the blank after it, which would
        // cut the table's right line at x 376.
        return ask(table_.rightAt(q()), {17, r, 4, "円"}, [y, u](double typed, int color) {
          dotted(400, y + 32, 400 + totalWidth(typed, u), y + 32 - 6 * u, color);
        }, y);
      default:
        if (level() <= 2) {
          // Totals reach four digits (90 yen for 12 items): the field is one place wider than the
          // three places of the other rows, and ends where their "円" does within the column.
          printUsingAt(1, r, 4, "####円", {10.0 * u * k});
          printUsingAt(8, r, 3, "###円", {10.0 * u});
          filled(400, y + 32, 420, y + 32 - 6 * u, 7);
          outline(400, y + 32, 400 + 20 * k, y + 32 - 6 * u, 9);
          return ask(table_.rightAt(q()), {18, r, 3, "こ"}, [y](double typed, int color) {
            for (int x : countMarks(typed, 400, 20, kMostTableItems)) outline(x, y + 40, x + 2, y + 36, color);
          }, y);
        }
        printUsingAt(2, r, 4, "####", {10.0 * u * k});
        printUsingAt(10, r, 6, "###", {double(k)});
        itemTicks(y, k);
        filled(400, y + 32, 400 + 20 * k, y + 32 - 4 * u, 9);
        // The price of one has three places (130 yen at most) and "円" no blank after it: the field's
        // box ends at x 368, within the table's right line at x 372. A total too high for its row is
        // cut at the strip where the row's tries stand.
        return ask(table_.rightAt(q()), {18, r, 3, "円"}, [y, k](double typed, int color) {
          kit::outlineWithin({.left = 399, .top = y - 33}, 400, y + 32, 400 + 20 * k, px(y + 32 - 0.4 * typed), color,
                             LineStyle::Dotted);
        }, y);
    }
  }

  static void itemTicks(int y, int k) {
    for (int i = 0; i <= k; ++i) screen().line(400 + 20 * i, y + 40, 400 + 20 * i, y + 36, 13);
  }

  struct Header {
    int col, color;
    const char* text;
  };

  // The headers in row 2, the table's rectangles and its lines down the columns.
  void tableFrame() const {
    const bool lower = level() <= 2;
    std::vector<Header> headers;
    std::vector<int> uprights;
    int left = 8;
    switch (caption()) {
      case 1:
        headers = {{1, 3, " もの"}, {8, 6, "入れもの"}, {17, 4, " 全体"}};
        uprights = {8, 120, 264, 376};
        break;
      case 2:
        headers = lower ? std::vector<Header>{{1, 4, " 全体"}, {8, 3, " もの"}, {15, 6, "入れもの"}}
                        : std::vector<Header>{{1, 4, " 全体"}, {8, 6, "入れもの"}, {17, 3, " もの"}};
        uprights = lower ? std::vector<int>{120, 232} : std::vector<int>{120, 260};
        break;
      case 3:
        headers = {{1, 3, "１この"}, {8, 6, "買った数"}, {17, 4, "だい金"}};
        uprights = {120, 264};
        break;
      default:
        headers = lower ? std::vector<Header>{{1, 4, "だい金"}, {8, 3, " １こ"}, {15, 6, "買った数"}}
                        : std::vector<Header>{{1, 4, "だい金"}, {8, 6, "買った数"}, {17, 3, " １こ"}};
        uprights = lower ? std::vector<int>{120, 232} : std::vector<int>{120, 264};
        if (!lower) left = 4;
        break;
    }
    for (const Header& h : headers) printAt(h.col, 2, h.color, h.text);
    for (int top = 48; top <= 312; top += 66) outline(left, top, left + 368, top + 66, 14);
    for (int x : uprights) screen().line(x, 48, x, 378, 14, LineStyle::Solid);
    if (caption() >= 3) printPrompt();
  }

  void printPrompt() const {
    switch (caption()) {
      case 1: printAt(25, 2, 4, "全体の重さは?"); break;
      case 2:
        if (level() <= 2)
          printAt(25, 2, 6, "入れものの重さ?");
        else
          printAt(25, 2, 3, "ものの重さは?");
        break;
      case 3: printAt(25, 2, 4, "代金は?"); break;
      default:
        if (level() <= 2)
          printAt(25, 2, 6, "買った数は?");
        else
          printAt(25, 2, 3, "1このねだんは?");
        break;
    }
  }

  // --- Captions 5 to 8: an expression with a box, on a screen of its own.

  void newScreen() const {
    eraseBox(0, 0, 639, 479);
    Drill::header();
    screen().color(7);
  }

  kit::Step additionQuestion() {
    newScreen();
    const float rnd1 = pf().rnd(), rnd2 = pf().rnd();
    addition_ = additionBox(caption(), level(), v().ORDER_B[size_t(q())], rnd1, rnd2);
    const AdditionBox& box = addition_;
    const double known = box.known(), whole = box.known() + box.asked();
    int fieldCol = 19;
    if (box.form == 1) {
      printAt(0, 2, 7, "[ものの重さ]＋[          ]＝[全体の重さ]");
      printUsingAt(4, 5, 7, "####    ＋            ＝    ####", {known, whole});
      dotted(256, 150, 386, 216, 14);
    } else {
      printAt(0, 2, 7, "[          ]＋[入れもの重]＝[全体の重さ]");
      printUsingAt(4, 5, 7, "        ＋    ####    ＝    ####", {known, whole});
      dotted(20, 150, 160, 216, 14);
      fieldCol = 4;
    }
    // The rules above and below the words are drawn in the dark blue of display mode 0.
    screen().color(1, platform::kKeep, platform::kKeep, 0);
    printAt(0, 1, 1, std::string(40, '='));
    printAt(0, 3, 1, std::string(40, '='));
    screen().color(1, platform::kKeep, platform::kKeep, 4);
    const int a = box.a, b = box.b;
    if (box.form == 1)
      filled(20, 320, 20 + 3 * a, 340, 7);
    else
      filled(20 + 3 * b, 320, 20 + 3 * b + 3 * a, 340, 7);
    filled(20, 256, 20 + 3 * (a + b), 276, 9);
    screen().color(6);
    return ask(box.asked(), {fieldCol, 5, 4, ""}, [this](double typed, int color) {
      dotted(addition_.typedFrom(), 320, addition_.typedTo(typed), 340, color);
    });
  }

  kit::Step multiplicationQuestion() {
    newScreen();
    multiplication_ = multiplicationBox(caption(), level(), v().ORDER_A[size_t(q())], v().ORDER_B[size_t(q())],
                                        pf().rnd());
    const MultiplicationBox& box = multiplication_;
    const int h = 20 * box.u, c = box.c;
    int fieldCol = 20;
    if (box.countAsked) {
      printAt(0, 2, 7, "[１このねだん]×[          ]＝[だい金]");
      printUsingAt(4, 5, 7, "####      ×            ＝ ####", {double(box.price()), double(box.total())});
      dotted(280, 150, 410, 216, 13);
      filled(20, 400, 52, 400 - h, 7);
    } else {
      printAt(0, 2, 7, "[          ]×[買った数]＝[だい金]");
      printUsingAt(4, 5, 7, "          ×    ####    ＝ ####", {double(c), double(box.total())});
      dotted(20, 150, 160, 216, 13);
      for (int i = 0; i <= c; ++i) screen().line(20 + 30 * i, 410, 20 + 30 * i, 406, 13);
      fieldCol = 5;
    }
    outline(20, 400, 20 + 30 * c, 400 - h, 9);
    screen().color(6);
    return ask(box.right(), {fieldCol, 5, 3, ""}, [this](double typed, int color) {
      if (multiplication_.countAsked) {
        for (int x : countMarks(typed, 20, 30, kMostBoxItems)) outline(x, 410, x + 2, 406, color);
      } else {
        // A bar taller than the window holds is cut below the header row.
        filled(20, 400, 52, std::max(33, 400 - priceBarHeight(multiplication_, typed)), color);
      }
    });
  }
};

}  // namespace

}  // namespace siki41

const UnitInfo SIKI41_INFO = {
    .code = "SIKI41",
    .slot = 73,
    .title = "   式 の 使 い 方",
    .captions = {"[1] 物,入れ物,全体 (1)--", "[2] 物,入れ物,全体 (2)--", "[3] ねだん,数,代金 (1)--",
                 "[4] ねだん,数,代金 (2)--", "[5] □を使った式＋ (1)--", "[6] □を使った式＋ (2)--",
                 "[7] □を使った式× (1)--", "[8] □を使った式× (2)--"},
    .mode = "",
    .helpTopic = "式 の 使 い 方"};

void SIKI41T() { describe(SIKI41_INFO); }

void SIKI41M() {
  siki41::Run().run();
}

}  // namespace sora::units
