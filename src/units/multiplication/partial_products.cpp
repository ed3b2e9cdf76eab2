/*
 * Draws a multiplication by a two-digit number as two stages, one for each digit of the
 * multiplier, and then as the addition of the two partial products. The show method maps a step
 * number to one drawing action, and the step numbering stretches with the number of places of the
 * first factor. Positions, masks and colours come from the look, while the digits and values are
 * worked out from the two factors. The second stage's result, the addition and the final product
 * are drawn by separate calls.
 */
#include "units/multiplication/partial_products.h"

#include <string>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"

namespace sora::units::written {

using platform::pf;

namespace {

constexpr int kProductCol = 5;
// Stage 2's bracket stands this many pixels below stage 1's.
constexpr int kSecondBracketBelow = 166;

// The line above a text row, in colour 14.
void lineOver(int x, int row, int length) {
  const int y = 33 * row - 1;
  pf().screen().line(x, y, x + length, y, 14);
}

}  // namespace

// Place 0 is the ones digit: for 345, place 2 divides twice by 10 and gives 3.
int PartialProducts::digitOfA(int place) const {
  int32_t rest = a_;
  for (int p = 0; p < place; ++p) rest /= 10;
  return int(rest % 10);
}

int PartialProducts::factorOfStage(int stage) const {
  return int(stage == 0 ? b_ % 10 : b_ / 10 % 10);
}

// The second stage carries its factor's tens value: 34 × 27 gives 238 and 680, which add up to
// 918.
int32_t PartialProducts::stageValue(int stage) const {
  return a_ * factorOfStage(stage) * (stage == 0 ? 1 : 10);
}

// "##x #" (stage 1) or "##x#0" (stage 2), a as wide as its places.
void PartialProducts::productRowText(int stage, int color) const {
  const std::string mask = std::string(size_t(look_.places), '#') + (stage == 0 ? "x #" : "x#0");
  kit::printUsingAt(kProductCol, productRow(stage), color, mask,
                    {double(a_), double(factorOfStage(stage))});
}

// "#x #", "#0x #", "#00x #": the place's digit of a, its zeros, times the stage's factor; the rows
// end in one column.
void PartialProducts::splitRow(int stage, int place, int color) const {
  // The zeros are literal mask characters, so each higher place widens the text by one and starts
  // one column further left: with three places, "#x #" starts at column 7 and "#00x #" at 5, both
  // ending at 10.
  const std::string mask = "#" + std::string(size_t(place), '0') + (stage == 0 ? "x #" : "x#0");
  const int col = kProductCol + look_.places - 1 - place;
  kit::printUsingAt(col, productRow(stage) + 1 + place, color, mask,
                    {double(digitOfA(place)), double(factorOfStage(stage))});
}

// With two places, steps 1 to 3 belong to the first stage, step 4 closes it and opens the second,
// and step 6 draws the second sum line; a step beyond that draws nothing.
void PartialProducts::show(int s) const {
  const int places = look_.places;
  if (s == 1)
    drawRows();
  else if (s <= places)
    current(0, s - 1);
  else if (s == places + 1)
    sumLine(0);
  else if (s == places + 2) {
    stageResult(0);
    shared::TIMER0(7);
    current(1, 0);
  } else if (s <= 2 * places + 1)
    current(1, s - places - 2);
  else if (s == 2 * places + 2)
    sumLine(1);
}

void PartialProducts::drawRows() const {
  const std::string a = rt::right(kit::numberText(a_), size_t(look_.places));
  const std::string b = rt::right(kit::numberText(b_), 2);
  kit::printAt(0, look_.acrossRow, 5,
               rt::toFullWidth(a) + std::string(look_.times) + rt::toFullWidth(b));
  drawPath(look_.toFirstStage, 14);
  drawPath(look_.toSecondStage, 14);
  kit::eraseCells(kProductCol, productRow(0), 7);
  for (int stage = 0; stage <= 1; ++stage) {
    productRowText(stage, 1);
    for (int place = 0; place < look_.places; ++place) {
      if (stage == 0 && place == 0)
        current(0, 0);
      else
        splitRow(stage, place, 1);
    }
  }
  drawPath(look_.bracket, 14);
  drawPath(shifted(look_.bracket, kSecondBracketBelow), 14);
}

void PartialProducts::current(int stage, int place) const {
  splitRow(stage, place, look_.currentColor);
  // Printed without a position, so it must directly follow the row it completes.
  pf().screen().print("=");
}

void PartialProducts::sumLine(int stage) const {
  lineOver(look_.sumLineX, sumRow(stage), look_.sumLineLength);
}

void PartialProducts::stageResult(int stage) const {
  const StageResultLook& result = look_.results[size_t(stage)];
  const double value = stageValue(stage);
  kit::printUsingAt(result.sumCol, sumRow(stage), look_.sumColor, result.sumMask, {value});
  productRowText(stage, 7);
  pf().screen().printUsing(result.resultMask, {value});
}

// The row under the line gets only its equals sign here; product fills in the number.
void PartialProducts::totalRows() const {
  const int col = look_.totalCol, row = look_.totalRow;
  kit::printUsingAt(col, row, 7, look_.totalMask, {double(stageValue(0))});
  kit::printUsingAt(col, row + 1, 7, look_.totalMask, {double(stageValue(1))});
  kit::printAt(col - 2, row + 1, 7, "+");
  lineOver(look_.totalLineX, row + 2, look_.totalLineLength);
  kit::printAt(col - 1, row + 2, look_.equalsColor, "=");
  drawPath(look_.connector, 14);
}

void PartialProducts::product(int color) const {
  kit::printUsingAt(look_.totalCol, look_.totalRow + 2, color, look_.totalMask, {double(a_ * b_)});
}

}  // namespace sora::units::written
