#include "units/measurement/water_sums.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/measurement/texts.h"

namespace sora::units::water {

using kit::eraseCells;
using kit::printAt;
using measurement::numberText;
using measurement::signHere;
using platform::pf;

int Sum::carry() const { return adding ? (c + e) / 10 : (c < e ? 1 : 0); }

int Sum::decilitres() const { return adding ? (c + e) % 10 : c - e + 10 * carry(); }

int Sum::litres() const { return adding ? a + b + carry() : a - b - carry(); }

Sum sumOf(bool adding, int level, int orderA, const std::function<double()>& draw) {
  const auto below = [&draw](int n) { return int(rt::intFloor(draw() * n)); };
  Sum s;
  s.adding = adding;
  if (adding)
    s.a = orderA % 2 + 2;
  else
    s.a = level == 2 ? 4 : orderA % 3 + 2;
  if (level != 1) s.b = adding ? below(3) + 1 : below(s.a - 2) + 1;
  if (level != 2) s.c = below(9) + 1;
  if (level != 3) s.e = below(9) + 1;
  return s;
}

namespace {

auto& screen() { return pf().screen(); }

constexpr int kQuestionColor = 6, kSignColor = 13, kHeadColor = 11, kResultColor = 7;

// The carry or borrow mark, a small "1" in the top row beside the header, whose corners these are.
// No box of a question reaches it, so a question's first step takes it away: left standing, it told
// of a carry in every sum after the one that had it.
constexpr int kMarkLeft = 291, kMarkTop = 14, kMarkRight = 292, kMarkBottom = 21;

// A digit under a column of the written form.
void columnDigit(int col, int row, int value) {
  screen().color(kQuestionColor);
  kit::writeFullWidth(col, row, value % 10, 2);
}

void prompt(void (*sign)(), int signColor) {
  kit::symbolAt(6 * 16, 4 * 33, signColor, sign);
  printAt(10, 4, kQuestionColor, "の けいさんは →");
}

void expression(const Sum& s) {
  auto& v = shared::vars();
  auto& sc = screen();
  v.SYMBOL_COLOR = kSignColor;
  sc.color(kQuestionColor);
  sc.locate(4, 2);
  sc.print(numberText(s.a));
  signHere(shared::LL0);
  if (s.c > 0) {
    sc.print(numberText(s.c));
    signHere(shared::DL0);
  }
  sc.print(s.adding ? " + " : "－");
  if (s.b > 0) {
    sc.print(numberText(s.b));
    signHere(shared::LL0);
  }
  if (s.e > 0) {
    sc.print(numberText(s.e));
    signHere(shared::DL0);
  }
}

// The written form at the right: the litre and decilitre columns under their signs, the two
// amounts, the operator and the line, over the result in row 4 beside the answer field. The signs
// stand in row 1, out of the message area of row 0, whose clearing before every chime, hint and
// step would take them.
void writtenForm(const Sum& s) {
  kit::symbolAt(34 * 16, 33, kHeadColor, shared::LL0);
  kit::symbolAt(37 * 16, 33, kHeadColor, shared::DL0);
  printAt(31, 3, kQuestionColor, s.adding ? "＋" : "-");
  columnDigit(34, 2, s.a);
  if (s.c > 0) columnDigit(37, 2, s.c);
  if (s.b > 0) columnDigit(34, 3, s.b);
  if (s.e > 0) columnDigit(37, 3, s.e);
  // Between the digits of row 3, which end 26 pixels into it, and those of the result.
  screen().line(480, 131, 624, 131, 14);
}

}  // namespace

void showSum(const Sum& s, const Measures& measures) {
  eraseCells(6, 4, 20);
  kit::eraseBox(0, 33, 639, 479);
  kit::eraseBox(kMarkLeft, kMarkTop, kMarkRight, kMarkBottom);
  shared::WAKU0(20);
  expression(s);
  writtenForm(s);
  prompt(shared::DL0, kHeadColor);
  measures.wholeLitres(s.a, 170);
  measures.partialMeasure(s.a, s.c, 170);
  pf().beep();
  pf().wait(20);
  measures.wholeLitres(s.b, 300);
  measures.partialMeasure(s.b, s.e, 300);
  pf().beep();
}

void showDecilitres(const Sum& s, int signColor) {
  eraseCells(6, 4, 20);
  if (s.carry() > 0)
    screen().polyline({{kMarkLeft, 16}, {kMarkRight, kMarkTop}, {kMarkRight, kMarkBottom}}, 7);
  columnDigit(37, 4, s.decilitres());
  prompt(shared::LL0, signColor);
}

void showResult(const Sum& s) {
  eraseCells(4, 4, 28);
  columnDigit(34, 4, s.litres());
  printAt(4, 4, kResultColor, "こたえは ");
  printAt(14, 4, kResultColor, numberText(s.litres()) + " ");
  kit::symbolAt(17 * 16, 4 * 33, 15, shared::LL0);
  printAt(19, 4, kResultColor, numberText(s.decilitres()));
  kit::symbolAt(21 * 16, 4 * 33, 15, shared::DL0);
  pf().wait(80);
}

}  // namespace sora::units::water
