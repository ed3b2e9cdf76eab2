// NAGASA21 "長さ (1)", lengths in centimetres and millimetres: centimetres on a ruler (caption 1),
// centimetres and millimetres (2) and millimetres (3) read off a tape, with a magnifier of its
// end; centimetres and millimetres into millimetres and back (4 and 5), which of two lengths is
// longer (6), and written sums adding and taking away centimetres (7 and 8). Every typed length is
// outlined on the ruler beside the tape.
#include "units/measurement/Nagasa21.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/measurement/length_drill.h"
#include "units/measurement/rulers.h"
#include "units/measurement/texts.h"
#include "units/registry.h"

namespace sora::units {

namespace nagasa21 {

Question questionOf(int exercise, int orderA, const std::function<double()>& draw) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int level = e.level;
  Question q;
  // Centimetres and millimetres as shown: no question shows 0 mm.
  const auto split = [&q, level](int mm) {
    q.c = mm / 10;
    q.u = mm % 10 == 0 ? level : mm % 10;
  };
  switch (e.caption) {
    case 1: q.cm = orderA + level - 1; break;
    case 2:
    case 3: q.m = length::drawnLength(draw, 140, 10); break;
    case 4:
      q.m = length::drawnLength(draw, 240, 10);
      if (level == 1)
        q.m /= 10;
      else
        split(q.m);
      break;
    case 5:
      q.m = length::drawnLength(draw, 220, 10);
      if (q.m % 10 == 0) q.m += level;
      if (level == 1) q.m = q.m / 10 * 10;
      break;
    case 6:
      q.a = length::drawnLength(draw, 220, 10);
      q.d = length::drawnLength(draw, 20, 2);
      break;
    default:
      q.m = length::drawnLength(draw, 120, 10);
      split(q.m);
      q.k = length::drawnLength(draw, 11, 1);
      break;
  }
  return q;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;
using rulers::Ruler;

auto& screen() { return pf().screen(); }

using measurement::numberText;
using measurement::printed;

class Run : public length::LengthDrill {
public:
  Run() : LengthDrill(false) {}

private:
  Question q;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override {
    setUpRun(questionCount(exercise().number), stepCount(exercise().number));
    if (caption() == 6) setMissesAllowed(1);
  }

  kit::Step step() override;
  kit::Step onTheRuler();
  kit::Step centimetresAndMillimetres();
  kit::Step millimetres();
  kit::Step intoMillimetres();
  kit::Step intoCentimetres();
  kit::Step whichIsLonger();
  kit::Step writtenSum();
  void writtenSumLayout() const;
};

kit::Step Run::step() {
  if (firstStep()) {
    startQuestion(caption() >= 2);
    const size_t n = size_t(number());
    q = questionOf(exercise().number, shared::vars().ORDER_A[n], [] { return pf().rnd(); });
  }
  switch (caption()) {
    case 1: return onTheRuler();
    case 2: return centimetresAndMillimetres();
    case 3: return millimetres();
    case 4: return intoMillimetres();
    case 5: return intoCentimetres();
    case 6: return whichIsLonger();
    default: return writtenSum();
  }
}

// Caption 1: how many centimetres (at level 1, how many marks) the tape covers.
kit::Step Run::onTheRuler() {
  openQuestion(220, 420, 20, 16);
  const bool marks = level() == 1;
  printAt(4, 2, 5, marks ? "なん目もり?" : "なんセンチ?");
  rulers::drawRuler(Ruler::Centimetre, 10, 300);
  rulers::tape(10, 240, 40 * q.cm, 40, 3);
  return ask(q.cm, {20, 2, 2, marks ? " 目もり " : " cm "},
             length::outlineOf({.y = 240, .scale = 40}));
}

// Caption 2: the centimetres, then the millimetres of a tape on the millimetre ruler.
kit::Step Run::centimetresAndMillimetres() {
  if (!firstStep()) {
    if (q.m % 10 == 0) return endHere();
    return askRest(q.m % 10, 6, 12, "なんミリ?  ", {27, 2, 2, " mm "}, 4);
  }
  openQuestion(140, 479, 15, 20);
  rulers::drawRuler(Ruler::Millimetre, 10, 330);
  eraseCells(6, 2, 30);
  printAt(6, 2, 5, "なんセンチ?");
  printAt(5, 5, 1, "(なんcmなんmm)");
  rulers::tape(10, 280, 4 * q.m, 40, 3);
  rulers::magnifier(q.m);
  firstWidth = 40 * (q.m / 10);
  return ask(q.m / 10, {20, 2, 2, " cm "}, length::outlineOf({.scale = 40}));
}

// Caption 3: the millimetres of a tape; its outlines one colour darker than the others'.
kit::Step Run::millimetres() {
  openQuestion(140, 479, 15, 20);
  rulers::drawRuler(Ruler::Millimetre, 10, 330);
  eraseCells(6, 2, 12);
  printAt(6, 2, 5, "なんミリ?  ");
  rulers::tape(10, 280, 4 * q.m, 40, 3);
  rulers::magnifier(q.m);
  return ask(q.m, {20, 2, 3, " mm "}, length::outlineOf({.scale = 4, .darker = true}));
}

// Caption 4: centimetres (and millimetres) in millimetres.
kit::Step Run::intoMillimetres() {
  openQuestion(232, 479, 14, 24);
  rulers::drawRuler(Ruler::ThirtyCm, 10, 330);
  if (level() == 1) {
    eraseCells(6, 2, 20);
    printAt(6, 2, 5, printed(q.m) + "cmは なんミリ?");
    rulers::tape(10, 280, 20 * q.m, 40, 3);
    return ask(10 * q.m, {25, 2, 3, " mm "}, length::outlineOf({.scale = 2}));
  }
  eraseCells(6, 2, 30);
  printAt(6, 2, 5, printed(q.c) + "cm" + printed(q.u) + "mmは なんミリ?");
  rulers::tape(10, 280, 2 * q.shown(), 40, 3);
  return ask(q.shown(), {30, 2, 3, " mm "}, length::outlineOf({.scale = 2}));
}

// Caption 5: millimetres in centimetres, then (levels 2 to 4) the millimetres left.
kit::Step Run::intoCentimetres() {
  if (!firstStep()) {
    if (level() == 1) return endHere();
    return askRestOf(q.m, {10, "cm", "mm"}, {32, 2, 3, " mm "}, 2);
  }
  openQuestion(232, 479, 15, 21);
  rulers::drawRuler(Ruler::ThirtyCm, 10, 330);
  eraseCells(4, 2, 20);
  kit::printUsingAt(4, 2, 5, "### mm は なんセンチ?", {double(q.m)});
  if (level() >= 2) printAt(5, 5, 1, "(なんcmなんmm)");
  rulers::tape(10, 280, 2 * q.m, 40, 3);
  firstWidth = 20 * (q.m / 10);
  return ask(q.m / 10, {26, 2, 3, " cm "}, length::outlineOf({.scale = 20}));
}

// Caption 6: which of two lengths, one in millimetres and one in centimetres and millimetres, is
// longer. One miss is allowed, and the hints are "もういちど".
kit::Step Run::whichIsLonger() {
  eraseBox(0, 220, 639, 479);
  eraseCells(28, 2, 12);
  eraseCells(4, 4, 28);
  shared::WAKU0(34);
  header();
  rulers::drawRuler(Ruler::ThirtyCm, 10, 280);
  rulers::pointerTriangle(2 * q.a + 10);
  rulers::pointerTriangle(2 * (q.a + q.d) + 10);
  printAt(6, 2, 5, "ながいのは なんばん?");
  return askLonger(q.a, q.d, {10, "cm", "mm"}, {28, 2, 1, "ばん"});
}

// Captions 7 and 8: centimetres and millimetres plus or minus whole centimetres, worked in a
// written sum: the millimetres, the centimetres, then the result stands in the question's line.
kit::Step Run::writtenSum() {
  const bool adding = caption() == 7;
  const int first = adding ? q.c : q.c + q.k;     // the centimetres of the first term
  const int result = adding ? q.c + q.k : q.c;    // those of the result
  const int column = adding ? 33 : 34;
  switch (stepsLeft()) {
    case 3:
      eraseBox(0, 0, 639, 479);
      if (adding) eraseCells(28, 2, 12);
      shared::WAKU0(18);
      header();
      printAt(3, 2, 5, numberText(first) + "cm" + numberText(q.u) + "mm");
      printAt(adding ? 14 : 13, 2, 1, (adding ? "+" : "-") + numberText(q.k) + "cm =");
      printAt(8, 4, 7, "なん ミリ?");
      rulers::drawRuler(Ruler::ThirtyCm, 10, 330);
      if (adding) {
        rulers::tape(10, 280, 2 * q.shown(), 40, 11);
        rulers::tape(2 * q.shown() + 10, 280, 20 * q.k, 40, 3);
      } else {
        rulers::tape(10, 220, 2 * q.shown() + 20 * q.k, 30, 11);
        rulers::tape(10, 260, 20 * q.k, 30, 3);
        screen().boxBy(10 + 20 * q.k, 260, 2 * q.shown(), 30, 15);
      }
      writtenSumLayout();
      return ask(q.u, {23, 4, 2, adding ? " mm " : "mm "});
    case 2:
      screen().color(7);
      length::columnDigits(q.u, 37, 6);
      eraseCells(4, 4, 23);
      printAt(4, 4, 7, "なん センチ?   ");
      return ask(result, {18, 4, 2, "cm "});
    default:
      screen().color(7);
      shared::WAKU0(27);
      length::columnDigits(result, column, 6);
      printAt(22, 2, 7, numberText(result) + "cm" + numberText(q.u) + "mm");
      eraseBox(10, 132, 10 + 439, 132 + 37);
      pf().wait(50);
      return endHere();
  }
}

void Run::writtenSumLayout() const {
  const bool adding = caption() == 7;
  const int column = adding ? 33 : 34;
  printAt(33, 2, 7, "cm  mm");
  printAt(adding ? 29 : 30, 4, 7, adding ? "＋" : "－");
  screen().line(460, 180, 620, 180, 14);
  screen().color(5);
  length::columnDigits(adding ? q.c : q.c + q.k, column, 3);
  length::columnDigits(q.u, 37, 3);
  screen().color(1);
  length::columnDigits(q.k, column, 4);
}

}  // namespace

}  // namespace nagasa21

const UnitInfo NAGASA21_INFO = {
    .code = "NAGASA21",
    .slot = 22,
    .title = "    長    さ   (1)",
    .captions = {"[1] な   ん   cm  ------", "[2] ○ cm, ○ mm  ------", "[3] な   ん   mm  ------",
                 "[4] Ocm Omm → Omm -----", "[5] Omm → Ocm Omm -----", "[6] 大         小  -----",
                 "[7] た  し  ざ  ん -----", "[8] ひ  き  ざ  ん -----"},
    .mode = "",
    .helpTopic = "長    さ   (1)"};

void NAGASA21T() { describe(NAGASA21_INFO); }

void NAGASA21M() { nagasa21::Run().run(); }

}  // namespace sora::units
