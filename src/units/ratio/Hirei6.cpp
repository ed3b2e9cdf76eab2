// HIREI6 "比例と反比例", direct and inverse proportion, for grade 6. Captions 1 to 3 fill a table
// column by column while a picture grows with it: the weight of a wire metre by metre, the areas of
// rectangles of one height, a width taken 2 to 5 times or cut into halves, thirds and quarters.
// Captions 4 and 5 write y = a × x row by row with its graph, and ask the rate from a table and its
// points. Captions 6 to 8 keep a rectangle's area and let width and height change inversely: a table
// of heights, the rows of y = S ÷ x with their points, and the area from a table and its curve.
#include "units/ratio/Hirei6.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/click_sound.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/letters.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/ratio/ratio_frame.h"
#include "units/registry.h"

namespace sora::units {

namespace hirei6 {

int wireWeight(int orderA1) { return (orderA1 % 9 + 1) * 10; }

int rectangleHeight(int orderA1) { return orderA1 % 6 + 3; }

Rectangle rectangleOf(int orderA2, int orderB2) { return {orderA2 % 6 + 4, orderB2 % 3 + 2}; }

WidthAndArea timesWider(const Rectangle& r, int q) { return {r.w * (q + 1), r.h * r.w * (q + 1)}; }

WidthAndArea partOfWidth(const Rectangle& r, int q) {
  return {12 * r.w / (q + 1), 12 * r.h * r.w / (q + 1)};
}

int rateOf(double random) { return int(rt::intFloor(random * 8)) + 2; }

// The frame of caption 4's graph is 289 px high at 8 px a unit of y.
bool seriesGoesOn(int a, int q) { return a * q * 8 <= 260; }

int pointsBeyondFirst(int a) {
  int n = 0;
  while (n < 14 && a * (n + 1) * 8 <= 260) ++n;
  return n;
}

Area areaOf(int caption, int orderA, int orderB) {
  Area area{orderA % 6 + 4, orderB % 7 + 2, 0};
  area.s = (caption == 8 ? 2 : 12) * area.k * area.w0;
  return area;
}

namespace {

using kit::eraseCells;
using kit::letterX;
using kit::letterY;
using kit::printAt;
using kit::printUsingAt;
using kit::px;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// A point of a graph: a dark disc in a ring of the colour given.
void pointMark(int x, int y, int ring) { screen().disc(x, y, 6, ring, 1); }

void solidLine(int x1, int y1, int x2, int y2, int color) {
  screen().line(x1, y1, x2, y2, color, LineStyle::Solid);
}
void dottedLine(int x1, int y1, int x2, int y2, int color) {
  screen().line(x1, y1, x2, y2, color, LineStyle::Dotted);
}
void outline(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kNoFill, LineStyle::Solid);
}
void filled(int x1, int y1, int x2, int y2, int color) {
  screen().box(x1, y1, x2, y2, color, platform::kSameAsEdge);
}

// A number printed as an item (a blank or "-" in front, a blank behind).
std::string item(double v) { return rt::printItem(float(v)); }

constexpr ratio::Frame kFrame{.questionCounts = kQuestionCounts, .waitAfterRight = 0, .pauseTenths = 7};

class Run : public ratio::RatioDrill {
public:
  Run() : RatioDrill(kFrame) {}

private:
  // Drawn at the first question and kept for the run (captions 1 to 4, 6 and 7).
  int w1_ = 0;
  int h_ = 0;
  Rectangle rectangle_;
  int a_ = 0;
  Area area_;
  bool seriesOver_ = false;

  bool lowerLevels() const { return level() <= 2; }

  // Captions 2 and 3 ask the width, then the area.
  int stepsOf(int caption) const override { return caption == 2 || caption == 3 ? 2 : 1; }

  kit::Step step() override {
    if (firstStep()) startQuestion();
    switch (caption()) {
      case 1: return kit::Step::ask(lowerLevels() ? wireWeights() : rectangleAreas());
      case 2: return kit::Step::ask(firstStep() ? widthTimes() : areaTimes());
      case 3: return kit::Step::ask(firstStep() ? widthPart() : areaPart());
      case 4: return directRows();
      case 5: return kit::Step::ask(rateFromGraph());
      case 6: return kit::Step::ask(heightsOfOneArea());
      case 7: return kit::Step::ask(inverseRows());
      default: return kit::Step::ask(areaFromCurve());
    }
  }

  // A series that ended early ends the run as its last question would, without the pause.
  void afterQuestion(kit::Outcome outcome) override {
    if (!seriesOver_) RatioDrill::afterQuestion(outcome);
  }
  bool goesOn() const override { return !seriesOver_ && RatioDrill::goesOn(); }

  // An answer typed into a table's cell: digits pushed in from the right, the last in `col`.
  static kit::Answer cellAnswer(int right, int col, int row, int width, const std::string& unit = "") {
    kit::Answer answer = kit::answerOf(right);
    answer.shown.clear();
    answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
    answer.marks.onRight = shared::OK0;
    answer.read = kit::pushedField(col, row, width, unit);
    return answer;
  }
  // An answer typed into a plain field; `color` is the text colour it is typed in (none: the
  // colour of the misses). Its picture is the answer's markTyped, as that of the pushed cells: the
  // field takes "2*" too, which is told "もういちど" and draws no point or line at 2.
  static kit::Answer fieldAnswer(int right, int col, int row, int width, const std::string& unit,
                                 std::optional<int> color = std::nullopt) {
    kit::Answer answer = kit::answerOf(right);
    answer.shown.clear();
    answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
    answer.marks.onRight = shared::OK0;
    answer.read = kit::numberField(col, row, width, unit).before([color] {
      if (color) screen().color(*color);
    });
    return answer;
  }

  // --- Caption 1: a table of six columns.

  static void sixColumnTable() {
    outline(20, 280, 628, 412, 14);
    for (int x : {148, 228, 308, 388, 468, 548}) solidLine(x, 280, x, 412, 14);
    solidLine(20, 346, 628, 346, 14);
  }

  // The wire of n metres, w1 / 3 px wide and 30 px a metre high, standing at x on the table.
  void wire(int x, double metres) const {
    filled(x, 279, x + px(w1_ / 3.0), 279 - px(30 * metres), 3);
  }

  // Where the wires and rectangles of caption 1 and the tries framed over them stand, above the
  // table; the answers are typed into it.
  static constexpr kit::TryPictureCells kAboveSixColumns{0, 1, 39, 8};

  kit::Answer wireWeights() {
    const int q = number();
    if (q == 1) {
      screen().cls();
      w1_ = wireWeight(vars().ORDER_A[1]);
      printAt(2, 9, 1, "長さ(m)  1    2    3    4    5    6");
      printAt(10, 11, 7, item(w1_));
      printAt(2, 11, 7, "重さ(g)");
      sixColumnTable();
      wire(160, 1);
    }
    wire(160 + 80 * q, q + 1);
    printAt(4, 1, 6, "1 mが" + item(w1_) + "gの針金");
    eraseCells(21, 1, 3);
    screen().print(item(q + 1) + "mの重さは");
    questionHeader();
    kit::Answer answer = cellAnswer(w1_ * (q + 1), 12 + 5 * q, 11, 3);
    answer.pictures.showTyped = [this](double) { sixColumnTable(); };
    answer.pictures.markTyped = [this, q](double typed) {
      shared::CLE0();
      // The wire such a weight would make, cut below the question's row.
      kit::typedBox(160 + 80 * q, 279, w1_ / 3.0, -30 * typed / w1_, kit::tryColor(), LineStyle::Dotted,
                    kit::Room{.top = 66});
    };
    kit::rightTryPictureAlone(answer, kAboveSixColumns);
    return answer;
  }

  kit::Answer rectangleAreas() {
    const int q = number();
    if (q == 1) {
      screen().cls();
      h_ = rectangleHeight(vars().ORDER_A[1]);
      printAt(2, 9, 7, "長さ ｍ  1    2    3    4    5    6");
      printAt(2, 11, 7, "面積 ㎡");
      sixColumnTable();
    }
    questionHeader();
    outline(148, 270, 148 + 80 * q, 270 - 16 * h_, 3);
    kit::Answer answer = cellAnswer(h_ * q, 7 + 5 * q, 11, 3);
    answer.pictures.beforeTry = [this, q] {
      eraseCells(1, 1, 30);
      screen().color(6);
      screen().print("たてが" + item(h_) + "m,横が" + item(q) + "m の長方形の面積は");
    };
    answer.pictures.markTyped = [q](double typed) {
      const double height = std::min(16 * typed / q, 120.0);
      shared::CLE0();
      kit::typedBox(148, 270, 80 * q, -height, kit::tryColor(), LineStyle::Dotted);
    };
    kit::rightTryPictureAlone(answer, kAboveSixColumns);
    return answer;
  }

  // --- Caption 2: the width taken 2, 3, 4 and 5 times, in a table that grows a column a question.

  // Where the rectangles of captions 2 and 3 and the tries drawn against them stand, under the
  // table that the answers are typed into.
  static constexpr kit::TryPictureCells kUnderTable{0, 8, 39, 12};

  kit::Answer widthTimes() {
    const int q = number();
    if (q == 1) {
      screen().cls();
      rectangle_ = rectangleOf(vars().ORDER_A[2], vars().ORDER_B[2]);
      printAt(2, 4, 6, "横   ｍ " + item(rectangle_.w));
      printAt(2, 6, 7, "面積 ㎡");
      printUsingAt(10, 6, 7, "##", {double(rectangle_.h * rectangle_.w)});
      outline(20, 115, 228, 247, 14);
      for (int x : {148, 228}) solidLine(x, 115, x, 247, 14);
      solidLine(20, 181, 228, 181, 14);
      screen().color(7);
    }
    questionHeader();
    eraseCells(1, 1, 30);
    printUsingAt(1, 1, 6, "たてが##mの四角形  横#mの#倍は",
                 {double(rectangle_.h), double(rectangle_.w), double(q + 1)});
    printUsingAt(10 + 5 * q, 2, 3, "#倍", {double(q + 1)});
    // The table grown by this question's column, drawn whole: the columns before stand as they
    // stood, joined to the new one.
    const int x = 148 + 80 * q;
    outline(20, 115, x + 80, 247, 14);
    for (int at = 148; at <= x; at += 80) solidLine(at, 115, at, 247, 14);
    solidLine(20, 181, x + 80, 181, 14);
    // The last question's rectangles and tries go; this one's are drawn anew.
    kit::eraseBox(0, 260, 639, 420);
    for (int i = 1; i <= q + 1; ++i)
      outline(80, 400, 80 + 20 * rectangle_.w * i, 400 - 14 * rectangle_.h, 13);
    kit::Answer answer = cellAnswer(timesWider(rectangle_, q).width, 12 + 5 * q, 4, 2);
    // Each try a line lower, in light blue whatever the misses.
    answer.pictures.markTyped = [](double typed) {
      const int y = 400 + 2 * int(vars().MISS_COUNT);
      dottedLine(80, y, 80 + px(20 * typed), y, 11);
    };
    kit::rightTryPictureAlone(answer, kUnderTable);
    return answer;
  }

  kit::Answer areaTimes() {
    const int q = number();
    eraseCells(20, 1, 20);
    screen().print("  面積は   ");
    kit::Answer answer = cellAnswer(timesWider(rectangle_, q).area, 12 + 5 * q, 6, 3);
    answer.pictures.markTyped = [this](double typed) {
      kit::typedBox(80, 400, 20 * typed / rectangle_.h, -14 * rectangle_.h, 11, LineStyle::Dotted);
    };
    kit::rightTryPictureAlone(answer, kUnderTable);
    return answer;
  }

  // --- Caption 3: one half, one third and one quarter of the width, right to left in the table.

  kit::Answer widthPart() {
    const int q = number();
    const Rectangle& r = rectangle_;
    if (q == 1) {
      screen().cls();
      rectangle_ = rectangleOf(vars().ORDER_A[2], vars().ORDER_B[2]);
      printAt(2, 4, 7, "横  (ｍ)   ");
      printAt(29, 4, 7, item(12 * r.w));
      outline(20, 115, 532, 247, 14);
      for (int x : {164, 260, 356, 452}) solidLine(x, 115, x, 247, 14);
      solidLine(20, 181, 532, 181, 14);
      printAt(2, 6, 7, "面積(㎡)");
      printUsingAt(29, 6, 7, "###", {double(12 * r.h * r.w)});
    }
    questionHeader();
    eraseCells(1, 1, 30);
    printUsingAt(1, 1, 6, "たてが##mの四角形  横##mの#分の1倍は",
                 {double(r.h), double(12 * r.w), double(q + 1)});
    eraseCells(28 - 6 * q, 2, 14);
    printUsingAt(28 - 6 * q, 2, 5, "#分の1倍      ", {double(q + 1)});
    kit::eraseBox(0, 260, 639, 420);
    outline(20, 400, 20 + 144 * r.w, 400 - 12 * r.h, 12);
    filled(21, 399, 20 + px(144.0 * r.w / (q + 1)), 401 - 12 * r.h, 3);
    screen().color(6);
    kit::Answer answer = cellAnswer(partOfWidth(r, q).width, 31 - 6 * q, 4, 2);
    answer.pictures.markTyped = [](double typed) {
      shared::CLE0();
      const int y = 408 + 2 * int(vars().MISS_COUNT);
      solidLine(20, y, 20 + px(12 * typed), y, kit::tryColor());
    };
    kit::rightTryPictureAlone(answer, kUnderTable);
    return answer;
  }

  kit::Answer areaPart() {
    const int q = number();
    eraseCells(20, 1, 20);
    screen().print("  面積は");
    kit::Answer answer = cellAnswer(partOfWidth(rectangle_, q).area, 31 - 6 * q, 6, 3);
    answer.pictures.markTyped = [this](double typed) {
      shared::CLE0();
      kit::typedBox(20, 400, 12 * typed / rectangle_.h, -12 * rectangle_.h, kit::tryColor(),
                    LineStyle::Dotted);
    };
    kit::rightTryPictureAlone(answer, kUnderTable);
    return answer;
  }

  // --- Caption 4: y = a × x, a row and a point a question, until the points leave the frame.

  static constexpr int kX4 = 380, kY4 = 400;  // the graph's origin: 10 px a unit across, 8 up
  int pointY4(double y) const { return kY4 - px(8 * y); }

  kit::Step directRows() {
    const int q = number();
    const bool water = lowerLevels();
    if (q == 1) {
      a_ = rateOf(pf().rnd());
      screen().cls();
      printUsingAt(1, 1, 7,
                   water ? "１分間に##cmためると  分後の深さ  は" : "１mの重さ##gの はり金  m の重さ   は",
                   {double(a_)});
      printAt(36, 11, 7, water ? "(分)" : "(m)");
      printAt(19, 3, 7, water ? "(cm)" : "(g)");
      letterY(33, 1, 15);
      letterX(water ? 21 : 22, 1, 15);
    }
    questionHeader();
    eraseCells(22, 2, 10);
    printUsingAt(22, 2, 6, water ? "## 分後   =" : "## mでは  =", {double(q + 1)});
    letterY(30, 2, 13);
    // This question's formula row: (q) y = a x x, the plain x standing for "times".
    printUsingAt(0, q + 1, 6, "(#)  =## x ", {double(q), double(a_)});
    letterX(11, q + 1, 13);
    letterY(3, q + 1, 13);
    if (!seriesGoesOn(a_, q)) {
      seriesOver_ = true;
      return kit::Step::skip();
    }
    outline(kX4, kY4, 580, 111, 14);
    dottedLine(kX4, pointY4(a_ * q), kX4 + 200, pointY4(a_ * q), 14);
    pointMark(kX4 + 10, pointY4(a_), 11);
    solidLine(kX4, kY4, kX4 + 10, pointY4(a_), 11);
    filled(360, kY4, 360 + (water ? 6 : 2), pointY4(a_ * (q + 1)), 11);
    dottedLine(kX4, pointY4(a_ * (q + 1)), kX4 + 200, pointY4(a_ * (q + 1)), 14);
    kit::Answer answer = fieldAnswer(a_ * (q + 1), 34, 2, 3, water ? " cm " : " g ");
    const int x = kX4 + 10 * (q + 1);
    answer.pictures.markTyped = [this, x](double typed) { pointMark(x, pointY4(typed), kit::tryColor()); };
    answer.marks.onRight = [this, q, x] {
      shared::OK0();
      solidLine(x, pointY4(a_ * (q + 1)), kX4 + 10, pointY4(a_), 11);
      // The letter x of the row gives way to the value: (q) y = a x (q + 1) = a × (q + 1).
      const int color = int(vars().SYMBOL_COLOR);
      screen().locate(11, q + 1);
      shared::PT0();
      kit::eraseBox(vars().PEN_X, vars().PEN_Y, vars().PEN_X + 32, vars().PEN_Y + 32);
      printUsingAt(10, q + 1, color, "## = ##", {double(q + 1), double(a_ * (q + 1))});
    };
    // The points of the wrong tries stand in the column of x = q + 1, the field right of it.
    kit::rightTryPictureAlone(answer, {23, 1, 30, 13});
    // The graph grows a point and a line a question, the lines across at the values before and
    // after over the points and lines of the questions before; the rows of the formulas a row.
    answer.play.builtPicture = {{.left = 355, .top = 100, .right = 600, .bottom = 410}, {.top = 66, .right = 340}};
    return kit::Step::ask(answer);
  }

  // --- Caption 5: the rate from a table and the points of its graph.

  static constexpr int kX5 = 400, kY5 = 408;  // the graph's origin: 12 px a unit across, 8 up
  int pointY5(double y) const { return kY5 - px(8 * y); }

  kit::Answer rateFromGraph() {
    const bool time = lowerLevels();
    a_ = rateOf(pf().rnd());
    screen().cls();
    questionHeader();
    printAt(0, 1, 6, time ? "時間と距離" : "針金の長さと重さ");
    printAt(16, 1, 7, "式に表そう");
    printAt(34, 11, 7, time ? "(時間)" : "(m)");
    printAt(21, 3, 7, time ? "(km)" : " (g)");
    printAt(22, 11, 7, "0");
    printAt(2, 2, 7, time ? "時間  ⇒距離" : "長さ    重さ");
    letterX(6, 2, 15);
    letterY(14, 2, 15);
    letterY(27, 1, 15);
    printAt(29, 1, 6, "=   ×   ");
    letterX(36, 1, 15);
    const int q = number();
    outline(kX5, kY5, 600, 80, 14);
    dottedLine(kX5, pointY5(a_ * q), kX5 + 200, pointY5(a_ * q), 14);
    pointMark(kX5 + 12, pointY5(a_), 15);
    dottedLine(kX5, pointY5(a_), kX5 + 200, pointY5(a_), 14);
    dottedLine(kX5, kY5, kX5 + 12, pointY5(a_), 14);
    kit::openClick(false);
    for (int i = 1; i <= pointsBeyondFirst(a_); ++i) {
      screen().color(5);
      if (i > 1 && i < 11) printUsingAt(5, i + 1, 5, "##  →  ##", {double(i), double(a_ * i)});
      dottedLine(kX5, pointY5(a_ * (i + 1)), kX5 + 200, pointY5(a_ * (i + 1)), 14);
      pointMark(kX5 + 12 * (i + 1), pointY5(a_ * (i + 1)), 15);
      dottedLine(kX5 + 12 * i, pointY5(a_ * i), kX5 + 12 * (i + 1), pointY5(a_ * (i + 1)), 14);
      kit::playClick(6, 8);
    }
    kit::Answer answer = fieldAnswer(a_, 31, 1, 2, "");
    answer.pictures.beforeTry = kit::closeClick;
    // The pupil's line y = typed × x from the origin to the frame's top or its right side.
    answer.pictures.markTyped = [](double typed) {
      if (typed > 2) solidLine(kX5, kY5, kX5 + px(490 / typed), 81, kit::tryColor());
      if (typed < 3) solidLine(kX5, kY5, 600, kY5 - px(134 * typed), kit::tryColor());
    };
    return answer;
  }

  // --- Caption 6: the heights of rectangles of one area, in a table of widths and heights.

  static constexpr int kCornerX6 = 428, kCornerY6 = 412;  // 4 px a metre across, 5 up
  // The pictures of captions 6 and 7 stand below the header row (kit::kBelowHeader): caption 6's
  // first rectangle of a large area, and a large try, are cut at its lower edge.

  void rectangleOfArea(int q, int color) const {
    kit::outlineWithin(kit::kBelowHeader, kCornerX6, kCornerY6, kCornerX6 + 4 * area_.w0 * q,
                       kCornerY6 - 60 * area_.k / q, color);
  }

  kit::Answer heightsOfOneArea() {
    const int q = number();
    if (q == 1) {
      screen().cls();
      area_ = areaOf(6, vars().ORDER_A[2], vars().ORDER_B[2]);
      printAt(5, 3, 6, " 横 ");
      letterX(9, 3, 15);
      printAt(13, 3, 6, "たて");
      letterY(17, 3, 15);
      printUsingAt(1, 1, 7, "###㎡の長方形の", {double(area_.s)});
      screen().print("たて");
      letterY(20, 1, 15);
      screen().setPos(340, 33);
      screen().print("は?");
      outline(68, 82, 308, 412, 14);
      for (int y : {148, 214, 280, 346}) solidLine(68, y, 308, y, 14);
      solidLine(188, 82, 188, 412, 14);
      screen().color(7);
    }
    questionHeader();
    rectangleOfArea(q, 15);
    printUsingAt(6, 3 + 2 * q, 5, "##m", {double(area_.w0 * q)});
    if (q > 1) printUsingAt(1, 2 * q + 3, 2, "#倍", {double(q)});
    kit::Answer answer = cellAnswer(area_.heightAt(q), 15, 3 + 2 * q, 2, "m");
    // The typed height as an upright line left of the rectangles, each try 4 px further right.
    answer.pictures.markTyped = [](double typed) {
      const int x = 408 + 4 * int(vars().MISS_COUNT);
      const double height = std::min(5 * typed, 460.0);
      kit::lineWithin(kit::kBelowHeader, {x, kCornerY6, x, kCornerY6 - px(height)}, kit::tryColor(), LineStyle::Dotted);
    };
    answer.marks.onRight = [this, q] {
      shared::OK0();
      rectangleOfArea(q, 3);
      filled(408, 415, 424, kit::kBelowHeader.top, 0);
    };
    return answer;
  }

  // --- Caption 7: y = S ÷ x row by row, with its points.

  static constexpr int kX7 = 380, kY7 = 400;  // the graph's origin: 4 px a metre either way
  int pointX7(int q) const { return kX7 + 4 * area_.w0 * q; }
  int pointY7(double height) const { return kY7 - px(4 * height); }

  kit::Answer inverseRows() {
    const int q = number();
    if (q == 1) {
      area_ = areaOf(7, vars().ORDER_A[2], vars().ORDER_B[2]);
      screen().cls();
      printAt(2, 1, 7, "たて  m,横");
      letterX(12, 1, 15);
      letterY(6, 1, 15);
      printAt(14, 1, 7, "m,");
      screen().printUsing(" 面積が###㎡の長方形で", {double(area_.s)});
    }
    questionHeader();
    eraseCells(1, 2, 10);
    printUsingAt(1, 2, 6, "横が##mの時 ", {double(area_.w0 * q)});
    printAt(15, 2, 5, "=");
    letterY(13, 2, 11);
    printAt(21, 3, 5, "(m)");
    printAt(22, 11, 5, "0" + std::string(13, ' ') + "(m)");
    outline(kX7, kY7, 620, 70, 1);
    printUsingAt(0, 2 * q + 1, 5, "(#) ", {double(q)});
    letterY(4, 2 * q + 1, 11);
    printUsingAt(6, 2 * q + 1, 5, "=###÷", {double(area_.s)});
    letterX(12, 2 * q + 1, 11);
    kit::Answer answer = fieldAnswer(area_.heightAt(q), 17, 2, 3, " m ", 7);
    // A try far above the graph would ring it in the header row, one below 0 past the window's foot:
    // its circle is left out there.
    answer.pictures.markTyped = [this, q](double typed) {
      shared::CLE0();
      const int y = pointY7(typed);
      if (y - 7 >= kit::kBelowHeader.top && y + 7 <= kit::kBelowHeader.bottom)
        screen().circle(pointX7(q), y, 7, kit::tryColor());
    };
    answer.marks.onRight = [this, q] {
      shared::OK0();
      if (q > 1)
        solidLine(pointX7(q - 1), pointY7(area_.heightAt(q - 1)), pointX7(q),
                  pointY7(area_.heightAt(q)), 11);
      // The letter x of the row gives way to the width and the height just found.
      kit::eraseBox(192, 33 * (2 * q + 1), 192 + 32, 33 * (2 * q + 1) + 32);
      printUsingAt(12, 2 * q + 1, screen().textColor(), "## = ##",
                   {double(area_.w0 * q), double(area_.heightAt(q))});
    };
    // The circles of the wrong tries stand in the graph's frame, right of the field.
    kit::rightTryPictureAlone(answer, {24, 1, 39, 13});
    return answer;
  }

  // --- Caption 8: the area S from a table and the curve of its points.

  static constexpr int kX8 = 362, kY8 = 420;  // the graph's origin: 16 px a metre across, 4 up
  static int pointX8(int i) { return kX8 + 16 * i; }
  static int pointY8(double height) { return kY8 - px(4 * height); }
  // The points and curves stand below the formula of row 1: those of a large area (or a large try)
  // that would reach up through it are cut at its row, a point left out there.
  static constexpr kit::Room kCurveRoom{.left = kX8, .top = 66};
  static void curveLine(int i, double s, int color, LineStyle style) {
    kit::lineWithin(kCurveRoom, {pointX8(i), pointY8(s / i), pointX8(i + 1), pointY8(s / (i + 1))}, color, style);
  }

  // A segment of the pupil's curve, which breaks off at the x axis's unit "(m)" (cells (36,11) to
  // (38,11)) and goes on beyond it: the label stays whole whatever is typed.
  static void triedCurveLine(int i, double s, int color) {
    constexpr int kLabelLeft = 36 * 16, kLabelRight = 39 * 16 - 1, kLabelTop = 11 * 33, kLabelBottom = 12 * 33 - 1;
    const kit::Segment line{pointX8(i), pointY8(s / i), pointX8(i + 1), pointY8(s / (i + 1))};
    kit::Room r = kCurveRoom;
    for (kit::Room around : {kit::Room{r.left, r.top, kLabelLeft - 1, r.bottom}, kit::Room{kLabelRight + 1, r.top, r.right, r.bottom},
                             kit::Room{r.left, r.top, r.right, kLabelTop - 1}, kit::Room{r.left, kLabelBottom + 1, r.right, r.bottom}})
      kit::lineWithin(around, line, color, LineStyle::Solid);
  }

  kit::Answer areaFromCurve() {
    const size_t at = size_t(number() + 1);
    area_ = areaOf(8, vars().ORDER_A[at], vars().ORDER_B[at]);
    const double s = area_.s;
    screen().cls();
    questionHeader();
    printAt(1, 1, 6, "長方形のたてと横");
    printAt(20, 2, 7, "(m)");
    printAt(36, 11, 7, "(m)");
    printAt(21, 12, 7, "0");
    solidLine(kX8, kY8, kX8 + 270, kY8, 14);
    solidLine(kX8, kY8, kX8, kY8 - 340, 14);
    printAt(3, 2, 7, "たて");
    letterX(7, 2, 13);
    printAt(13, 2, 7, "横 ");
    letterY(16, 2, 13);
    letterY(19, 1, 15);
    printAt(22, 1, 7, "=    ÷");
    letterX(29, 1, 15);
    kit::openClick(false);
    for (int i = 1; i <= 14; ++i) {
      if (i > 1 && i < 10)
        printUsingAt(3, i + 1, 5, "## m    ###.# m", {double(i), double(float(s) / float(i))});
      if (pointY8(s / i) - 6 >= kCurveRoom.top) pointMark(pointX8(i), pointY8(s / i), 15);
      curveLine(i, s, 14, LineStyle::Dotted);
      kit::playClick(6, 8);
    }
    kit::closeClick();
    kit::Answer answer = fieldAnswer(area_.s, 24, 1, 3, "", 7);
    // The pupil's curve y = typed ÷ x.
    answer.pictures.markTyped = [](double typed) {
      shared::CLE0();
      for (int i = 1; i <= 14; ++i) triedCurveLine(i, typed, kit::tryColor());
    };
    return answer;
  }
};

}  // namespace

}  // namespace hirei6

const UnitInfo HIREI6_INFO = {
    .code = "HIREI6",
    .slot = 110,
    .title = "    比例と反比例",
    .captions = {"[1] 針金の重さと長さ --", "[2] ２倍は，３倍は ----", "[3] 2分の一,3分の一 ---",
                 "[4] 比        例 ------", "[5] 比例とグラフ ------", "[6] 長方形のたてと横 --",
                 "[7] 反    比    例 ----", "[8] 反比例とグラフ ----"},
    .mode = "",
    .helpTopic = "比例と反比例"};

void HIREI6T() { describe(HIREI6_INFO); }

void HIREI6M() { hirei6::Run().run(); }

}  // namespace sora::units
