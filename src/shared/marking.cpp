#include "shared/marking.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/frames.h"
#include "shared/sounds.h"
#include "shared/vars.h"

namespace sora::shared {

using platform::pf;

namespace {

constexpr int kMessageColumn = 30;
constexpr int kMessageCells = 10;
constexpr int kColumns = 40;
constexpr int kLongAnswerColumn = 24;

void clearMessageArea() {
  pf().screen().locate(kMessageColumn, 0);
  BOX0(kMessageCells, 0);
}

// Where "答は" and the answer start: the message area when the text ends by the last column, else
// column 24, the column of a long answer; a text too long even for that is moved further left so that
// all of it stays seen.
int giveUpColumn(const std::string& text) {
  const int bytes = rt::width(text);
  if (kMessageColumn + bytes <= kColumns) return kMessageColumn;
  if (kLongAnswerColumn + bytes <= kColumns) return kLongAnswerColumn;
  return std::max(0, kColumns - bytes);
}

}  // namespace

namespace detail {
double questionHeader(double E, double L, double q, double Q) {
  auto& s = pf().screen();
  s.boxBy(0, 0, Q == 0 ? 144 : 192, 33, 0, platform::kSameAsEdge);
  s.color(5);
  s.locate(1, 0);
  if (Q == 0) Q = 1;
  const float exercise = float((8 - E) * 4 + L);
  s.print("[" + rt::numStr(exercise) + "]" + rt::numStr(float(q)) + "/" + rt::numStr(float(Q)));
  s.newline();
  return Q;
}
}  // namespace detail

void NO0(double E, double L, double q, double&& Q) { detail::questionHeader(E, L, q, Q); }

void CLE0() {
  auto& v = vars();
  static constexpr float kColorForMisses[] = {5, 6, 3, 2};
  for (int misses = 0; misses < 4; ++misses)
    if (v.MISS_COUNT == float(misses)) v.SYMBOL_COLOR = kColorForMisses[misses];
}

void OK0() {
  auto& s = pf().screen();
  // Blanks alone do not erase in the transparent text mode, so the area is filled first. In a
  // colour that shows reversed (codes 8 to 15, which a unit's sign or list may leave set) a blank
  // is a block of the colour: the blanks are written in plain colour 0, and the colour set stands
  // again after them.
  clearMessageArea();
  const int textColor = s.textColor();
  s.color(0);
  s.print(rt::spaces(kMessageCells));
  s.newline();
  s.color(textColor);
  PIPO0();
}

void markMiss(std::string_view hint) {
  auto& v = vars();
  auto& s = pf().screen();
  v.MISS_COUNT += 1;
  clearMessageArea();
  s.color(v.MISS_COUNT == 1 ? 6 : 2);
  if (!hint.empty()) {
    s.print(hint);
    s.newline();
  }
  BU0();
}

void NG0(double typed, double right) {
  const float mode = vars().HINT_MODE;
  markMiss(mode == 1 ? "もういちど" : mode == 0 ? (typed > right ? "大きい" : "小さい") : "");
}

void X0LMT(const std::string& answer) {
  auto& v = vars();
  auto& s = pf().screen();
  clearMessageArea();
  if (v.HINT_MODE != 0 || answer.empty()) {
    s.print(" まちがい ");
  } else {
    const std::string text = "答は" + answer;
    const int column = giveUpColumn(text);
    s.locate(column, 0);
    if (column < kMessageColumn) BOX0(kMessageColumn - column, 0);
    s.print(text);
  }
  s.newline();
  v.RESULT = kNotPassed;
  pf().wait(40);
}

}  // namespace sora::shared
