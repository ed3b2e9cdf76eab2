/*
 * Turns order entries into the digits of a written sum and prints the pieces of its working. Each
 * number part gets its own text colour, set just before it is printed.
 */
#include "units/addsub/written_common.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::addsub {

using platform::pf;

namespace {

// An empty part of a line leaves the screen untouched.
void printPart(const std::string& text) {
  if (!text.empty()) pf().screen().print(text);
}

}  // namespace

TwoDigitSum twoDigitSum(bool carrying, int A, int B, int C) {
  TwoDigitSum d;
  // A must not be 0, as it is a divisor. The ones reach at least 10, and the tens at most 8 to
  // leave room for the carry: A = 6, B = 4, C = 5 gives 36 + 55.
  if (carrying) {
    d.a0 = A;
    d.b0 = 9 - B % d.a0;
    d.b1 = (C + A) % 7 + 1;
    d.a1 = C % (8 - d.b1) + 1;
  } else {
    d.b0 = A;
    d.b1 = B % 8 + 1;
    // The moduli keep the ones and the tens each at 9 or less; b0 = 9 forces a0 = 0.
    d.a0 = (C + A) % (10 - d.b0);
    d.a1 = C % (9 - d.b1) + 1;
  }
  return d;
}

void newQuestionScreen(int index, int level, int number, int count) {
  kit::eraseBox(0, 0, 639, 479);
  shared::NO0(index, level, number, count);
}

void drawQuestionRules(int width) {
  const std::string rule(size_t(width), '=');
  kit::printAt(2, 1, 7, rule);
  kit::printAt(2, 3, 7, rule);
}

std::string halfWidthSign(const std::string& sign) { return sign == "－" ? "-" : "+"; }

void writeOnesSum(int col, int row, int first, const std::string& sign, int second) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(4);
  s.printNumber(float(first));
  s.color(5);
  s.print(sign);
  s.printNumber(float(second));
}

void writeWorkingLine(int col, int row, const WorkingLine& line) {
  auto& s = pf().screen();
  s.locate(col, row);
  s.color(4);
  printPart(line.first);
  s.color(5);
  printPart(line.second);
  s.color(6);
  printPart(line.one);
  // Without an equals part the text colour stays at 6.
  if (line.equals.empty()) return;
  s.color(7);
  s.print(line.equals);
}

}  // namespace sora::units::addsub
