#include "units/numbers/place_value_common.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"

namespace sora::units::numbers {

using platform::pf;

int drawn(rt::Rng& random, int m, int base) {
  return int(rt::intFloor(double(random.rnd()) * m)) + base;
}

int stepsOf(std::string_view steps, int exercise) {
  return std::max(1, kit::countField(steps, exercise));
}

int drawHowMany(rt::Rng& random, int level, int previous, int m, int base,
                int (*numberOf)(int level, int r)) {
  int n = 0;
  do n = numberOf(level, drawn(random, m, base));
  while (n == previous);
  return n;
}

std::string lastCharacters(int v, size_t n) {
  const std::string text = rt::numText(float(v));
  return text.size() <= n ? text : text.substr(text.size() - n);
}

ThreeNumbers drawThree(rt::Rng& random, int base, int spread, int gap) {
  ThreeNumbers t;
  t.sorted[0] = drawn(random, spread, base);
  t.sorted[1] = t.sorted[0] + drawn(random, gap, 1);
  t.sorted[2] = t.sorted[1] + drawn(random, gap, 1);
  std::array<bool, 3> taken{};
  for (int number : t.sorted) {
    int place = 0;
    do place = drawn(random, 3, 0);
    while (taken[size_t(place)]);
    taken[size_t(place)] = true;
    t.shown[size_t(place)] = number;
  }
  return t;
}

LineQuestion drawLineQuestion(rt::Rng& random, int caption, int level, int unit) {
  LineQuestion q;
  const bool hundreds = level % 2 == 1;
  // Caption 7 at levels 1 and 2 asks the value marked; the others a step from it.
  if (caption == 7 && level <= 2) {
    q.value = hundreds ? drawn(random, 80, 10) * 10 * unit : drawn(random, 800, 100) * unit;
    q.expected = q.value;
    q.answerBox = true;
    return q;
  }
  q.stepping = true;
  q.blankStart = caption == 8 && level >= 3;
  q.answerBox = q.blankStart;
  q.value = hundreds ? drawn(random, 80, 10) * 10 * unit : drawn(random, 800, 100) * unit;
  q.step = hundreds ? 100 : 10;
  q.more = drawn(random, 4, 1) >= 3;
  q.expected = q.more ? q.value + q.step : q.value - q.step;
  return q;
}

kit::Answer fieldAnswer(int right, int col, int row, int width) {
  kit::Field f;
  f.expect(right, col, row);
  f.width = width;
  return f.answer();
}

namespace {

kit::Answer markedOnLine(const NumberDesign& d, kit::Answer a) {
  a.showTyped = [&d](double typed) { drawAnswerMark(d, typed, kit::tryColor()); };
  return a;
}

}  // namespace

void showThree(const NumberDesign& d, const ThreeNumbers& three) {
  auto& s = pf().screen();
  s.locate(10, 2);
  s.color(6);
  s.print(rt::printItem(float(three.shown[0])) + "  " + rt::printItem(float(three.shown[1])) +
          "  " + rt::printItem(float(three.shown[2])));
  drawNumberLine(d);
  drawEndLabels(d);
  for (int v : three.sorted) drawMarker(d, v);
  kit::printAt(7, 5, 7, "一ばん 大きいのは →");
}

kit::Answer threeAnswer(const NumberDesign& d, const ThreeNumbers& three, int width, bool largest) {
  if (!largest) kit::printAt(7, 7, 7, "一ばん 小さいのは →");
  return markedOnLine(d, largest ? fieldAnswer(three.sorted[2], 30, 5, width)
                                 : fieldAnswer(three.sorted[0], 30, 7, width));
}

kit::Answer showLineQuestion(const NumberDesign& d, const LineQuestion& q, int level,
                             int textColor, int width) {
  if (!q.stepping) {
    kit::printAt(10, 2, textColor, "□は いくつ");
  } else {
    const std::string start = q.blankStart ? "□" : rt::numText(float(q.value));
    kit::printAt(4, 2, textColor,
                 start + "より" + rt::printItem(float(q.step)) +
                     (q.more ? "大きい数は →" : "小さい数は →"));
  }
  pf().screen().color(7);
  drawZoomedLine(d, q.value, level, q.answerBox);
  return markedOnLine(d, q.stepping ? fieldAnswer(q.expected, 31, 2, width)
                                    : fieldAnswer(q.expected, 25, 2, width));
}

}  // namespace sora::units::numbers
