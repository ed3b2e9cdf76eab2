#include "units/kit/answer_loop.h"

#include <algorithm>
#include <optional>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"
#include "units/kit/size_hint.h"

namespace sora::units::kit {

using platform::pf;

namespace {

bool answered() { return shared::vars().ANSWER != rt::kEsc; }

// Where the marks write their hints.
constexpr int kHintColumn = 30;
// What a give-up shows stands at least this long after its own wait, or until a key.
constexpr double kGivenUpTenths = 15;

// A unit's beforeGiveUp showed the answer where the tries were typed itself (showGivenUpAt).
bool g_givenUpShownByUnit = false;

// The answer as its field shows it: what "答は" shows, without the unit text that the field writes
// after it ("49c㎡" in a field of "c㎡" is 49).
std::string answerInField(const std::string& shown, const shared::FieldPlace& place) {
  std::string text = rt::trim(shown);
  const std::string unit = rt::trim(place.unit);
  if (!unit.empty() && text.size() > unit.size() && text.ends_with(unit))
    text = rt::trim(text.substr(0, text.size() - unit.size()));
  return text;
}

// The field of the last try shows what the give-up shows: the answer, in the give-up's colour, or
// nothing where it shows " まちがい " or nothing: never the last wrong try as if it were so.
void showGivenUpInField(const Answer& answer) {
  // A try read in two fields has no one place.
  const std::optional<shared::FieldPlace> place = shared::fieldPlace();
  if (!place) return;
  const bool answerShown = !answer.shown.empty() && (answer.showAnswer || shared::vars().HINT_MODE == 0);
  auto& s = pf().screen();
  const int color = s.textColor();
  s.color(kGivenUpColor);
  shared::showInField(*place, answerShown ? answerInField(answer.shown, *place) : "");
  s.color(color);
}

}  // namespace

// A lone ":" is the key beside "9" that the fields take for 0.
std::optional<double> typedAnswer() {
  const std::string& typed = shared::vars().ANSWER;
  if (typed == ":") return 0;
  return rt::typedValue(typed);
}

std::optional<rt::ExactDecimal> typedDecimalAnswer() {
  const std::string& typed = shared::vars().ANSWER;
  if (typed == ":") return rt::ExactDecimal(0);
  return rt::typedDecimal(typed);
}

std::optional<double> calculatorAnswer() { return rt::val(shared::vars().ANSWER); }

Answer answerOf(double right) {
  Answer a;
  a.right = right;
  a.shown = rt::numText(float(right));
  return a;
}

std::function<bool()> numberField(int col, int row, int width, const std::string& unit) {
  return [=] {
    shared::IN0(col, row, width, unit);
    return answered();
  };
}

std::function<bool()> pushedField(int col, int row, int width, const std::string& unit) {
  return [=] {
    shared::IN0G(col, row, width, unit, "押上");
    return answered();
  };
}

std::function<bool()> oneKeyField(int col, int row) {
  return [=] {
    shared::IN0SZ(col, row, "");
    return answered();
  };
}

std::function<bool()> halfWidthKeyField(int col, int row) {
  return [=] {
    shared::IN0S(col, row, "");
    return answered();
  };
}

std::function<bool()> fullWidthField(int col, int row, int width) {
  return [=] {
    shared::IN0Z(col, row, width, "");
    return answered();
  };
}

std::function<bool()> calculatorField(int col, int row) {
  return [=] {
    shared::IN0C(col, row);
    return answered();
  };
}

std::function<bool()> Field::read() const {
  return pushed ? pushedField(column, row, width, unit) : numberField(column, row, width, unit);
}

Answer Field::answer() const {
  Answer a = answerOf(right);
  a.read = read();
  return a;
}

void showGivenUpAt(int col, int row, int cells, const std::string& text) {
  eraseCells(col, row, cells);
  printAt(col, row, kGivenUpColor, text);
  g_givenUpShownByUnit = true;
}

Answered askUntilRight(const Answer& answer, bool holdsGivenUp) {
  auto& v = shared::vars();
  int hintCells = 0;  // the cells of the hint this answer's marks left standing
  shared::forgetFieldPlace();
  for (;;) {
    if (v.MISS_COUNT > answer.missesAllowed) {
      g_givenUpShownByUnit = false;
      if (answer.beforeGiveUp) answer.beforeGiveUp();
      if (!g_givenUpShownByUnit) showGivenUpInField(answer);
      if (answer.showAnswer) {
        answer.showAnswer(answer.shown);
        endNotPassed();
      } else {
        endGivenUp(answer.shown);
      }
      if (holdsGivenUp) shared::TIMER0(kGivenUpTenths);
      return {Outcome::GivenUp};
    }
    if (answer.beforeTry) answer.beforeTry();
    shared::CLE0();
    if (answer.tryColor) v.SYMBOL_COLOR = answer.tryColor(int(v.MISS_COUNT));
    if (!answer.keepsTextColor) pf().screen().color(int(v.SYMBOL_COLOR));
    shared::forgetFieldPlace();
    if (!answer.read()) {
      if (answer.endedRun && answer.endedRun()) return {Outcome::RunOver};
      endBrokenOff();
      return {Outcome::BrokenOff};
    }
    // What is no number ("1E3", "6a") is marked wrong like any other wrong value, with no size
    // word; the pictures take the value as the field shows it, but no mark stands at a value.
    const std::optional<double> value = answer.value ? answer.value() : typedAnswer();
    // A key input types no text: the number it hands in stands in ANSWER as its number text, as a
    // field leaves what was typed, unless the read wrote ANSWER itself.
    if (answer.value && value && v.ANSWER.empty()) v.ANSWER = rt::numText(float(*value));
    const double typed = value.value_or(rt::val(v.ANSWER));
    if (answer.showTyped) answer.showTyped(typed);
    if (answer.markTyped && value) answer.markTyped(*value);
    Verdict verdict = value && *value == answer.right ? Verdict::Right : Verdict::Wrong;
    if (answer.judge) verdict = answer.judge(v.ANSWER);
    if (verdict == Verdict::Again) continue;
    if (verdict == Verdict::Right) {
      if (hintCells > 0) eraseCells(kHintColumn, 0, hintCells);
      answer.onRight ? answer.onRight() : shared::PIPO0();
      return {Outcome::Right, typed};
    }
    takeHintCells();
    if (answer.markWrong)
      answer.markWrong(value);
    else
      markWrongShared(value, answer.right);
    hintCells = std::max(hintCells, takeHintCells());
    if (answer.onWrong) answer.onWrong(typed);
    if (answer.dropsQuestion && answer.dropsQuestion()) return {Outcome::Dropped, typed};
  }
}

}  // namespace sora::units::kit
