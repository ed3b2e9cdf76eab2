#include "units/kit/answer_loop.h"
#include "units/kit/answer_observer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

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

AnswerObserver* g_observer = nullptr;

// Where the word of the last try asked again stands in row 0 (sayAskedAgain), none when no cells.
struct AskedAgainWord {
  int col = 0;
  int cells = 0;
};
AskedAgainWord g_askedAgain;

void eraseAskedAgainWord() {
  const AskedAgainWord word = std::exchange(g_askedAgain, {});
  if (word.cells > 0) eraseCells(word.col, 0, word.cells);
}

// The answer as a field shows it: what "答は" shows, without the unit text that the field writes
// after it ("49c㎡" in a field of "c㎡" is 49), or that the step wrote after the field itself ("1000億"
// where "億" stands behind a field of digits): a number ended by a word of double-byte characters is
// the number.
std::string answerInField(const std::string& shown, const std::string& unitText) {
  std::string text = rt::trim(shown);
  const std::string unit = rt::trim(unitText);
  if (!unit.empty() && text.size() > unit.size() && text.ends_with(unit))
    text = rt::trim(text.substr(0, text.size() - unit.size()));
  const std::vector<std::string> chars = rt::chars(text);
  size_t number = chars.size();
  while (number > 0 && chars[number - 1].size() > 1) --number;
  if (number > 0 && number < chars.size() && std::isdigit(static_cast<unsigned char>(chars[number - 1].back()))) {
    std::string digits;
    for (size_t k = 0; k < number; ++k) digits += chars[k];
    text = rt::trim(digits);
  }
  return text;
}

// A field's place shows a text as the field shows an answer it hands over, or is erased.
Place inField(const shared::FieldPlace& at) {
  return [at](const std::string& text) { shared::showInField(at, answerInField(text, at.unit)); };
}

bool allOf(const std::string& text, bool (*takes)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), takes);
}
bool digit(char c) { return c >= '0' && c <= '9'; }
bool digitOrPoint(char c) { return digit(c) || c == '.'; }
// The keys that a line of characters takes: "*" to ":" (the signs "+ - . /" among them).
bool lineKey(char c) { return c >= '*' && c <= ':'; }

}  // namespace

// A line of `width` characters: the text and Enter, the signs it keeps ("x", "÷", "=", and the
// full-width line's "×") typed with their keys.
Keys lineKeys(int width) {
  return [width](const std::string& value) -> std::string {
    std::string keys;
    for (const std::string& c : rt::chars(value)) {
      const std::string key = c == "x" || c == "×" ? "*" : c == "÷" ? "/" : c == "=" ? "," : c;
      if (key.size() != 1 || !lineKey(key[0])) return "";
      keys += key;
    }
    return !keys.empty() && int(keys.size()) <= width ? keys + "\r" : "";
  };
}
Keys entriesKeys(Keys one) {
  return [one = std::move(one)](const std::string& value) -> std::string {
    std::istringstream entries(value);
    std::string keys, entry;
    while (entries >> entry) {
      const std::string typed = one(entry);
      if (typed.empty()) return "";
      keys += typed;
    }
    return keys;
  };
}

namespace {

// Digits under a column, entered from the highest place or from the ones, then Enter.
Keys columnKeys(int width, bool lowestFirst, bool takesPoint) {
  return [=](const std::string& value) -> std::string {
    if (!allOf(value, takesPoint ? digitOrPoint : digit) || int(value.size()) > width) return "";
    return (lowestFirst ? std::string(value.rbegin(), value.rend()) : value) + "\r";
  };
}
// One key, taken at once.
std::string oneKey(const std::string& value) {
  return value.size() == 1 && (digit(value[0]) || value[0] == ':') ? value : "";
}

// The place of the last try shows what the give-up shows: the answer, in the give-up's colour, or
// nothing where it shows " まちがい " or nothing: never the last wrong try as if it were so.
void showGivenUpInPlace(const Answer& answer) {
  if (!answer.read.place) return;
  const bool answerShown = !answer.shown.empty() && (answer.marks.showAnswer || shared::vars().HINT_MODE == 0);
  auto& s = pf().screen();
  const int color = s.textColor();
  s.color(kGivenUpColor);
  answer.read.place(answerShown ? answer.shown : "");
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

namespace {

// A number as a pupil types it: "7", "0.5", "8000000".
std::string typedNumber(double value) {
  const std::string single = rt::numStr(float(value));
  return single.find('E') == std::string::npos ? single : rt::trim(rt::numTextD(value));
}

}  // namespace

std::string rightTry(const Answer& answer) {
  if (!answer.play.typedRight.empty()) return answer.play.typedRight;
  const std::string shown = rt::toHalfWidth(rt::trim(answer.shown));
  if (answer.judging.judge && !shown.empty() && (!answer.read.keys || !answer.read.keys(shown).empty())) return shown;
  return typedNumber(answer.right);
}

std::vector<std::string> wrongTries(const Answer& answer) {
  if (!answer.play.typedWrong.empty()) return answer.play.typedWrong;
  const std::string right = rightTry(answer);
  std::vector<std::string> values;
  const auto add = [&](const std::string& value) {
    if (value != right && std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  };
  // The nearest first: just outside the answer's rule where it takes more than the right number,
  // then one unit of the right number's last place either side, which a rule of its places refuses
  // (2.1 and 2.3 for 2.2; a rule a place too coarse takes them).
  for (const std::string& value : answer.play.nearMisses) add(value);
  if (const std::optional<rt::ExactDecimal> exact = rt::typedDecimal(right)) {
    const rt::ExactDecimal unit(1, exact->places());
    add((*exact + unit).text());
    if ((*exact - unit).sign() >= 0) add((*exact - unit).text());
  }
  const double near = rt::val(right);
  for (const double d : {1.0, 2.0, 3.0, -1.0, -2.0, 4.0, 5.0})
    if (near + d >= 0) add(typedNumber(near + d));
  for (const char* key : {"1", "2", "3", "4"}) add(key);
  if (!answer.read.others) return values;
  // Then the other values the input reaches, where none of those is one (a turn in steps of 5).
  const std::vector<std::string> reached = answer.read.others(right);
  for (const std::string& v : reached)
    if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
  return values;
}

void nameTriesByRule(Answer& answer, const std::function<bool(int)>& takes, int from, int to,
                     const std::function<bool(int)>& refuses) {
  int right = from;
  while (right <= to && !takes(right)) ++right;
  if (right > to) return;
  answer.play.typedRight = std::to_string(right);
  answer.play.typedWrong.clear();
  constexpr size_t kWrongs = 4;
  for (int d = 1; d <= to && answer.play.typedWrong.size() < kWrongs; ++d)
    for (const int n : {right + d, right - d})
      if (n >= 0 && n <= to && (refuses ? refuses(n) : !takes(n)) && answer.play.typedWrong.size() < kWrongs)
        answer.play.typedWrong.push_back(std::to_string(n));
}

Answer answerOf(double right) {
  Answer a;
  a.right = right;
  a.shown = rt::numText(float(right));
  return a;
}

Input Input::before(std::function<void()> first) const {
  Input input = *this;
  input.read_ = [read = read_, first = std::move(first)] {
    first();
    return read();
  };
  return input;
}

Input Input::after(std::function<void()> then) const {
  Input input = *this;
  input.read_ = [read = read_, then = std::move(then)] {
    if (!read()) return false;
    then();
    return true;
  };
  return input;
}

Place cellsPlace(int col, int row, int cells) {
  return [=](const std::string& text) {
    eraseCells(col, row, cells);
    printAt(col, row, pf().screen().textColor(), text);
  };
}

Place showingAlways(Place place, std::string text) {
  return [place = std::move(place), text = std::move(text)](const std::string&) { place(text); };
}

// Each place shows the text in the colour set, whatever colour the other leaves set.
Place together(Place first, Place second) {
  return [first = std::move(first), second = std::move(second)](const std::string& text) {
    auto& s = pf().screen();
    const int color = s.textColor();
    first(text);
    s.color(color);
    second(text);
  };
}

namespace {
using Form = shared::FieldPlace::Form;
using Look = shared::FieldPlace::Look;
}  // namespace

Input numberField(int col, int row, int width, const std::string& unit) {
  return {[=] {
            shared::IN0(col, row, width, unit);
            return answered();
          },
          inField({Form::Line, Look::Plain, col, row, width, unit}), lineKeys(width)};
}

Input pushedField(int col, int row, int width, const std::string& unit) {
  return {[=] {
            shared::IN0G(col, row, width, unit, "押上");
            return answered();
          },
          inField({Form::Column, Look::Plain, col, row, width, unit}), columnKeys(width, false, false)};
}

Input lowestFirstField(int col, int row, int width, bool fullWidth) {
  return {[=] {
            (fullWidth ? shared::IN0GZ : shared::IN0G)(col, row, width, "", "下位");
            return answered();
          },
          inField({Form::Column, fullWidth ? Look::FullWidth : Look::Plain, col, row, width, ""}),
          columnKeys(width, true, fullWidth)};
}

Input fullPushedField(int col, int row, int width) {
  return {[=] {
            shared::IN0GZ(col, row, width, "", "押上");
            return answered();
          },
          inField({Form::Column, Look::FullWidth, col, row, width, ""}), columnKeys(width, false, true)};
}

Input oneKeyField(int col, int row, const std::string& unit) {
  return {[=] {
            shared::IN0SZ(col, row, unit);
            return answered();
          },
          inField({Form::Key, Look::FullWidth, col, row, 1, unit}), oneKey};
}

Input halfWidthKeyField(int col, int row) {
  return {[=] {
            shared::IN0S(col, row, "");
            return answered();
          },
          inField({Form::Key, Look::Plain, col, row, 1, ""}), oneKey};
}

Input fullWidthField(int col, int row, int width) {
  return {[=] {
            shared::IN0Z(col, row, width, "");
            return answered();
          },
          inField({Form::Line, Look::FullWidth, col, row, width, ""}), lineKeys(width)};
}

Input calculatorField(int col, int row) {
  // A number, or two numbers and the operator between them ("4/7": a quotient whose digits run
  // past the display), each of at most 9 characters.
  const auto keys = [](const std::string& value) -> std::string {
    const auto entry = [](const std::string& number) { return allOf(number, digitOrPoint) && number.size() <= 9; };
    const size_t sign = value.find_first_of("+-*/");
    if (sign != std::string::npos)
      return entry(value.substr(0, sign)) && entry(value.substr(sign + 1)) ? value + "\r" : "";
    // Enter hands over no value while the display shows 0.
    return entry(value) && rt::val(value) != 0 ? value + "\r" : "";
  };
  return {[=] {
            shared::IN0C(col, row);
            return answered();
          },
          [=](const std::string& text) { shared::showOnCalculator(col, row, text); }, keys};
}

Input Field::read() const {
  return pushed ? pushedField(column, row, width, unit) : numberField(column, row, width, unit);
}

Answer Field::answer() const {
  Answer a = answerOf(right);
  a.read = read();
  return a;
}

void keepRightInPlace(Answer& answer) {
  answer.read.place = showingAlways(answer.read.place, rt::numStr(float(answer.right)));
}

void askAgainUntilRight(Answer& answer, std::function<void()> wrongNumber) {
  answer.judging.missesAllowed = kNoMissLimit;
  answer.judging.judge = [right = answer.right, wrongNumber = std::move(wrongNumber)](const std::string&) {
    const std::optional<double> typed = typedAnswer();
    if (typed && *typed == right) return Verdict::Right;
    if (!typed)
      markAgainUncounted();
    else if (wrongNumber)
      wrongNumber();
    return Verdict::Again;
  };
}

void installObserver(AnswerObserver& observer) { g_observer = &observer; }

void uninstallObserver() { g_observer = nullptr; }

AnswerObserver* installedObserver() { return g_observer; }

void questionBegins(const QuestionAt& at) {
  if (g_observer) g_observer->questionBegins(at);
}

void drawStepHint(HintStands stands, const std::function<void()>& draw) {
  if (g_observer) g_observer->stepHint(true, stands);
  draw();
  if (g_observer) g_observer->stepHint(false, stands);
}

void sayAskedAgain(int col, int color, const std::string& word) {
  printAt(col, 0, color, word);
  g_askedAgain = {col, rt::width(word)};
}

void drawStanding(const std::vector<StandingText>& texts, const std::function<void()>& draw) {
  if (g_observer) g_observer->standingDrawing(true, texts);
  draw();
  if (g_observer) g_observer->standingDrawing(false, texts);
}

void drawStanding(const std::function<void()>& draw) { drawStanding({}, draw); }

void printStanding(int col, int row, int color, const std::string& text) {
  drawStanding({{col, row, text}}, [&] { printAt(col, row, color, text); });
}

void tellObserver(AnswerMoment moment, const Answer& answer) {
  if (g_observer) g_observer->moment(moment, answer);
}

void awaitingKey(const std::string& key) {
  if (!g_observer) return;
  Answer awaited;
  awaited.play.typedRight = key;
  tellObserver(AnswerMoment::KeyAwaited, awaited);
}

Answered askUntilRight(const Answer& answer, bool holdsGivenUp) {
  auto& v = shared::vars();
  int hintCells = 0;  // the cells of the hint this answer's marks left standing
  bool tried = false;  // a try stands in the answer's place
  tellObserver(AnswerMoment::Asked, answer);
  for (;;) {
    if (v.MISS_COUNT > answer.judging.missesAllowed) {
      // The hint told the last try, which the give-up takes away: a give-up that writes no
      // message of its own over it (a silent one) must not leave "大きい" beside no try.
      if (hintCells > 0) eraseCells(kHintColumn, 0, hintCells);
      if (answer.marks.beforeGiveUp) answer.marks.beforeGiveUp();
      if (tried) showGivenUpInPlace(answer);
      if (answer.marks.showAnswer) {
        answer.marks.showAnswer(answer.shown);
        endNotPassed();
      } else {
        endGivenUp(answer.shown);
      }
      tellObserver(AnswerMoment::GivenUp, answer);
      if (holdsGivenUp) shared::TIMER0(kGivenUpTenths);
      return {Outcome::GivenUp};
    }
    if (answer.pictures.beforeTry) answer.pictures.beforeTry();
    shared::CLE0();
    if (answer.pictures.tryColor) v.SYMBOL_COLOR = answer.pictures.tryColor(int(v.MISS_COUNT));
    if (!answer.pictures.keepsTextColor) pf().screen().color(int(v.SYMBOL_COLOR));
    tellObserver(AnswerMoment::Try, answer);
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
    tried = true;
    tellObserver(AnswerMoment::Taken, answer);
    if (answer.pictures.showTyped) answer.pictures.showTyped(typed);
    tellObserver(AnswerMoment::Typed, answer);
    if (answer.pictures.markTyped && value) answer.pictures.markTyped(*value);
    tellObserver(AnswerMoment::Marked, answer);
    // One word for the try just judged: the hint or the word asked-again of the try before goes as
    // this one is judged, so that "もうこたえました" never stands beside the last miss's "もういちど".
    eraseAskedAgainWord();
    if (hintCells > 0) eraseCells(kHintColumn, 0, std::exchange(hintCells, 0));
    Verdict verdict = value && *value == answer.right ? Verdict::Right : Verdict::Wrong;
    if (answer.judging.judge) verdict = answer.judging.judge(v.ANSWER);
    if (verdict == Verdict::Again) {
      hintCells = std::max(hintCells, takeHintCells());
      continue;
    }
    if (verdict == Verdict::Right) {
      if (hintCells > 0) eraseCells(kHintColumn, 0, hintCells);
      tellObserver(AnswerMoment::Right, answer);
      answer.marks.onRight ? answer.marks.onRight() : shared::PIPO0();
      return {Outcome::Right, typed};
    }
    takeHintCells();
    if (answer.marks.markWrong)
      answer.marks.markWrong(value);
    else
      markWrongShared(value, answer.right);
    hintCells = std::max(hintCells, takeHintCells());
    if (answer.marks.onWrong) answer.marks.onWrong(typed);
    tellObserver(AnswerMoment::Missed, answer);
    if (answer.judging.dropsQuestion && answer.judging.dropsQuestion()) return {Outcome::Dropped, typed};
  }
}

}  // namespace sora::units::kit
