// NAGASA22 "長さ (2)", lengths from millimetres to metres: centimetres into millimetres and back
// on a metre stick (captions 1 and 2), metres into centimetres and back on a 5-metre measure (3
// and 4), which of two lengths in different units is longer (5 and 6), and written sums adding and
// taking away metres and centimetres, worked digit by digit (7 and 8).
#include "units/measurement/Nagasa22.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/measurement/length_drill.h"
#include "units/measurement/rulers.h"
#include "units/measurement/texts.h"
#include "units/registry.h"

namespace sora::units {

namespace nagasa22 {

Question questionOf(int exercise, int orderA, int previous, const std::function<double()>& draw) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int level = e.level;
  Question q;
  switch (e.caption) {
    case 1:
      q.m = length::drawnLength(draw, 420, 10);
      if (level == 1) {
        q.m /= 10;
      } else {
        q.c = q.m / 10;
        q.u = q.m % 10 == 0 ? level : q.m % 10;
      }
      break;
    case 2:
      q.m = length::drawnLength(draw, 120, 10);
      if (q.m % 10 == 0) q.m += level;
      if (level == 1) q.m = q.m / 10 * 10;
      break;
    case 3:
      if (level == 1) {
        q.m = orderA % 4 + 1;
      } else {
        q.m = length::drawnLength(draw, 420, 110);
        q.a = q.m / 100;
        q.b = q.m % 100 == 0 ? level : q.m % 100;
      }
      break;
    case 4:
      q.m = length::drawnLength(draw, 320, 110);
      if (q.m == previous) q.m += level;
      if (level == 1) q.m = (orderA % 5 + 1) * 100;
      break;
    case 5:
    case 6:
      q.a = length::drawnLength(draw, 320, 110);
      q.d = length::drawnLength(draw, 20, 4);
      break;
    case 7: {
      do q.m = length::drawnLength(draw, 320, 110);
      while (level >= 3 && q.m % 100 == 99);
      q.a = q.m / 100;
      q.b = q.m % 100;
      q.k = length::drawnLength(draw, level <= 2 ? 4 - q.a : 99 - q.b, 1);
      break;
    }
    default:
      q.m = length::drawnLength(draw, 220, 210);
      q.a = q.m / 100;
      q.b = q.m % 100;
      q.k = length::drawnLength(draw, level <= 2 ? q.a - 1 : 99, 1);
      break;
  }
  return q;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using platform::LineStyle;
using platform::pf;
using rulers::Ruler;

auto& screen() { return pf().screen(); }

using measurement::numberText;
using measurement::printed;

// Captions 3 and 7 lay tapes of up to 5 m 29 cm (635 pixels) on the 5-metre measure: it stands 6
// pixels left of the rulers' place there, so that the longest tape ends within the window.
constexpr int kLongTapesZero = rulers::kZeroX - 6;

class Run : public length::LengthDrill {
public:
  Run() : LengthDrill(true) {}

private:
  Question q;
  int previous = 0;  // caption 4: the length of the question before

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  bool inWholeMetres() const { return level() <= 2; }  // captions 7 and 8: the second term

  void setUp() override {
    setUpRun(questionCount(exercise().number), stepCount(exercise().number));
    if (caption() == 5 || caption() == 6) setMissesAllowed(1);
    setClearedCells(caption() >= 7 ? 1 : 6);
  }

  kit::Step step() override;
  kit::Step centimetresIntoMillimetres();
  kit::Step millimetresIntoCentimetres();
  kit::Step metresIntoCentimetres();
  kit::Step centimetresIntoMetres();
  kit::Step whichIsLonger();
  kit::Step addition();
  kit::Step subtraction();
  void writtenSumLayout() const;
  kit::Step askTens(int ones, int tens, int erasedHint);
  kit::Step askMetres(int tens, int metres, int col);
};

kit::Step Run::step() {
  if (firstStep()) {
    startQuestion(!(caption() == 3 && level() == 1));
    const size_t n = size_t(number());
    q = questionOf(exercise().number, shared::vars().ORDER_A[n], previous,
                   [] { return pf().rnd(); });
    if (caption() == 4) previous = q.m;
  }
  header();
  switch (caption()) {
    case 1: return centimetresIntoMillimetres();
    case 2: return millimetresIntoCentimetres();
    case 3: return metresIntoCentimetres();
    case 4: return centimetresIntoMetres();
    case 5:
    case 6: return whichIsLonger();
    case 7: return addition();
    default: return subtraction();
  }
}

// Caption 1: centimetres (and millimetres) in millimetres, on the metre stick.
kit::Step Run::centimetresIntoMillimetres() {
  openQuestion(232, 479, 4, 34);
  rulers::drawRuler(Ruler::MetreStick, 10, 330);
  const auto outline = length::outlineOf({.scale = 0.48, .style = LineStyle::Dotted});
  if (level() == 1) {
    eraseCells(4, 2, 20);
    printAt(4, 2, 5, printed(q.m) + "cmは なんミリ?");
    rulers::tape(10, 280, 4.8 * q.m, 40, 3);
    return ask(10 * q.m, {25, 2, 3, " mm "}, outline);
  }
  const int mm = 10 * q.c + q.u;
  printAt(4, 2, 5, printed(q.c) + "cm" + printed(q.u) + "mmは なんミリ?");
  rulers::tape(10, 280, 0.48 * mm, 40, 3);
  return ask(mm, {30, 2, 3, " mm "}, outline);
}

// Caption 2: millimetres in centimetres, then (levels 2 to 4) the millimetres left.
kit::Step Run::millimetresIntoCentimetres() {
  if (!firstStep()) {
    if (level() == 1) return endHere();
    return askRestOf(q.m, {10, "cm", "mm"}, {32, 2, 2, " mm "}, 0.48);
  }
  eraseBox(0, 0, 639, 479);
  shared::WAKU0(34);
  header();
  rulers::drawRuler(Ruler::MetreStick, 10, 330);
  printAt(4, 2, 5, printed(q.m) + "mmは なんセンチ?");
  if (level() >= 2) printAt(5, 4, 5, "(ｾﾝﾁﾒｰﾄﾙとﾐﾘﾒｰﾄﾙであらわすと)");
  rulers::tape(10, 280, 0.48 * q.m, 40, 3);
  firstWidth = 4.8 * (q.m / 10);
  return ask(q.m / 10, {26, 2, 3, " cm "},
             length::outlineOf({.scale = 4.8, .style = LineStyle::Dotted}));
}

// Caption 3: metres (and centimetres) in centimetres, on the 5-metre measure.
kit::Step Run::metresIntoCentimetres() {
  const bool wholeMetres = level() == 1;
  openQuestion(wholeMetres ? 116 : 0, 479, 0, 36);
  rulers::drawRuler(Ruler::FiveMetre, kLongTapesZero, 330);
  int cm = 0;
  if (wholeMetres) {
    eraseCells(6, 2, 20);
    printAt(6, 2, 5, printed(q.m) + "m は なんセンチ?");
    cm = 100 * q.m;
  } else {
    eraseCells(4, 2, 20);
    printAt(4, 2, 5, printed(q.a) + "m" + printed(q.b) + "cmは なんセンチ?");
    cm = 100 * q.a + q.b;
  }
  // Lengths past 508 cm reach beyond the measure's end.
  rulers::tape(kLongTapesZero, 280, cm * 1.2, 40, 3);
  const length::AnswerCell cell = wholeMetres ? length::AnswerCell{27, 2, 3, " cm "}
                                              : length::AnswerCell{30, 2, 3, " cm "};
  return ask(cm, cell, length::outlineOf({.x0 = kLongTapesZero, .scale = 1.2, .style = LineStyle::Dotted}));
}

// Caption 4: centimetres in metres, then (levels 2 to 4) the centimetres left.
kit::Step Run::centimetresIntoMetres() {
  if (!firstStep()) {
    if (level() == 1) return endHere();
    return askRestOf(q.m, {100, "m", "cm"}, {32, 2, 2, " cm "}, 1.2);
  }
  openQuestion(232, 479, 3, 36);
  rulers::drawRuler(Ruler::FiveMetre, 10, 330);
  eraseCells(3, 2, 20);
  printAt(3, 2, 5, printed(q.m) + "cmは なんメートル?");
  if (level() >= 2) printAt(5, 4, 5, "(メートルとｾﾝﾁﾒｰﾄﾙであらわすと)");
  rulers::tape(10, 280, q.m * 1.2, 40, 3);
  firstWidth = 120 * (q.m / 100);
  return ask(q.m / 100, {28, 2, 2, " m "},
             length::outlineOf({.scale = 120, .style = LineStyle::Dotted}));
}

// Captions 5 and 6: which of two lengths, one in centimetres and one in metres and centimetres, is
// longer. One miss is allowed, and the hints are "もういちど".
kit::Step Run::whichIsLonger() {
  eraseBox(0, 180, 639, 479);
  eraseCells(28, 2, 28);
  eraseCells(4, 4, 28);
  shared::WAKU0(34);
  header();
  printAt(4, 2, 5, "ながいのは なんばん？");
  rulers::pointerTriangle(0.48 * q.a + 10);
  rulers::pointerTriangle(0.48 * (q.a + q.d) + 10);
  rulers::drawRuler(Ruler::MetreStick, 10, 280);
  eraseCells(4, 4, 36);
  return askLonger(q.a, q.d, {100, "m", "cm"}, {28, 2, 1, " ばん "});
}

// The written sum at the right: " m cm", the operator, the line, the terms.
void Run::writtenSumLayout() const {
  const bool adding = caption() == 7;
  printAt(33, 2, 7, " m cm");
  printAt(31, 4, 7, adding ? "＋" : "－");
  screen().line(480, 180, 640, 180, adding ? 15 : 14);
  printUsingAt(33, 3, 5, " # ##", {double(q.a), double(q.b)});
  printUsingAt(33, 4, 1, inWholeMetres() ? " #" : "   ##", {double(q.k)});
}

// Levels 3 and 4 of the written sums: the ones of the centimetres written under the line, their tens
// asked (levels 1 and 2 have whole metres and pass).
kit::Step Run::askTens(int ones, int tens, int erasedHint) {
  screen().color(7);
  if (inWholeMetres()) return passOn();
  printUsingAt(33, 6, 7, "   ##", {double(ones)});
  eraseCells(6, 5, erasedHint);
  printAt(6, 5, 7, "(10のくらいは)  ");
  return ask(tens, {22, 4, 1, ""});
}

// The written sums' centimetres complete under the line (the question's own at levels 1 and 2, the
// tens just asked at 3 and 4), then the metres asked at (col,4). Their prompt takes row 4 up to the
// written form, past the centimetres typed at (23,4) and their sign: left standing, "2 cm" of 92 cm
// would read on after the metres as 4 m 2 cm.
kit::Step Run::askMetres(int tens, int metres, int col) {
  if (inWholeMetres())
    printUsingAt(33, 6, 7, "   ##", {double(q.b)});
  else
    printUsingAt(33, 6, 7, "   #", {double(tens)});
  eraseCells(4, 4, 26);
  printAt(4, 4, 6, "なんメートル?");
  eraseCells(6, 5, 16);
  return ask(metres, {col, 4, 1, " m "});
}

// Caption 7: metres and centimetres plus whole metres (levels 1 and 2) or centimetres (3 and 4):
// the centimetres (their ones, then their tens), the metres, then the sum stands in the question.
kit::Step Run::addition() {
  const int sum = q.b + q.k;  // the centimetres at levels 3 and 4
  switch (stepsLeft()) {
    case 4: {
      eraseBox(0, 35, 639, 479);
      eraseCells(28, 2, 12);
      shared::WAKU0(16);
      header();
      printAt(4, 2, 5, numberText(q.a) + "m" + numberText(q.b) + "cm");
      screen().color(1);
      screen().print(" +" + numberText(q.k) + (inWholeMetres() ? "m =" : "cm ="));
      printAt(8, 4, 6, "なんセンチ?");
      rulers::drawRuler(Ruler::FiveMetre, kLongTapesZero, 330);
      rulers::tape(kLongTapesZero, 280, 1.2 * q.m, 40, 11);
      rulers::tape(1.2 * q.m + kLongTapesZero, 280, inWholeMetres() ? 120 * q.k : 1.2 * q.k, 40, 3);
      writtenSumLayout();
      if (inWholeMetres()) return ask(q.b, {23, 4, 2, " cm "});
      printAt(6, 5, 1, "(1のくらいのみ)");
      return ask(sum % 10, {23, 4, 1, " cm "});
    }
    case 3: return askTens(sum % 10, sum / 10, 16);
    case 2: return askMetres(sum / 10, inWholeMetres() ? q.a + q.k : q.a, 19);
    default:
      printUsingAt(34, 6, 7, "#", {double(inWholeMetres() ? q.a + q.k : q.a)});
      shared::WAKU0(25);
      printAt(20, 2, 7,
              inWholeMetres() ? numberText(q.a + q.k) + "m" + numberText(q.b) + "cm"
                              : numberText(q.a + sum / 100) + "m" + numberText(sum % 100) + "cm");
      eraseBox(16, 132, 16 + 419, 132 + 37);
      pf().wait(30);
      return endHere();
  }
}

// Caption 8: metres and centimetres minus whole metres (levels 1 and 2) or centimetres, which may
// need a borrow (3 and 4), worked as caption 7.
kit::Step Run::subtraction() {
  const int left = q.m - q.k;  // the centimetres left at levels 3 and 4
  switch (stepsLeft()) {
    case 4: {
      eraseBox(0, 35, 639, 479);
      eraseCells(28, 2, 12);
      shared::WAKU0(19);
      header();
      printAt(3, 2, 5, printed(q.a) + "m" + printed(q.b) + "cm");
      screen().color(1);
      screen().print(" -" + printed(q.k) + (inWholeMetres() ? "m =" : "cm ="));
      printAt(8, 4, 6, "なんセンチ?");
      rulers::drawRuler(Ruler::FiveMetre, 10, 340);
      rulers::tape(10, 260, 1.2 * q.m, 30, 11);
      const double taken = inWholeMetres() ? 120 * q.k : 1.2 * q.k;
      rulers::tape(10, 300, taken, 30, 3);
      screen().box(kit::px(10 + taken), 300, kit::px(1.2 * q.m + 10), 330, 15);
      writtenSumLayout();
      kit::Step first = kit::Step::skip();
      if (inWholeMetres()) {
        first = ask(q.b, {23, 4, 2, "cm "});
      } else {
        printAt(6, 5, 1, "(1のくらいのみ)");
        first = ask(left % 10, {23, 4, 1, "cm "});
      }
      pf().wait(50);
      return first;
    }
    case 3: return askTens(left % 10, left / 10 % 10, 20);
    case 2: return askMetres(left / 10 % 10, inWholeMetres() ? q.a - q.k : left / 100, 18);
    default: {
      const int metres = inWholeMetres() ? q.a - q.k : left / 100;
      printUsingAt(33, 6, 7, " #", {double(metres)});
      shared::WAKU0(27);
      std::string result;
      if (inWholeMetres())
        result = numberText(q.a - q.k) + "m" + numberText(q.b) + "cm";
      else if (q.b - q.k < 0)
        result = numberText(q.a - 1) + "m" + numberText(100 + q.b - q.k) + "cm";
      else
        result = numberText(q.a) + "m" + numberText(q.b - q.k) + "cm";
      printAt(23, 2, 7, result);
      eraseBox(40, 132, 40 + 299, 132 + 32);
      pf().wait(50);
      return endHere();
    }
  }
}

}  // namespace

}  // namespace nagasa22

const UnitInfo NAGASA22_INFO = {
    .code = "NAGASA22",
    .slot = 23,
    .title = "    長    さ   (2)",
    .captions = {"[1] ｃｍ → ｍｍ  ------", "[2] ｍｍ → ｃｍ  ------", "[3]  ｍ  → ｃｍ  ------",
                 "[4] ｃｍ →  ｍ   ------", "[5] ながいのは(1) ------", "[6] ながいのは(2) ------",
                 "[7] あ わ せ る と -----", "[8] ち が い は  -------"},
    .mode = "",
    .helpTopic = "長    さ   (2)"};

void NAGASA22T() { describe(NAGASA22_INFO); }

void NAGASA22M() { nagasa22::Run().run(); }

}  // namespace sora::units
