// METER6 "メートル法のしくみ", the metric system for grade 6: a whole amount in one unit of length
// (captions 1 and 2), area (3 and 4), volume (5 and 6) or weight (7 and 8) asked in the other units
// of a chart of four, one step at a time, so that the chart fills up as the pupil answers. Each step
// draws a picture of how its two units relate (metric_pictures.h). An answer must be written as the
// number stands, digit for digit; the third miss within a question shows the answer and ends the
// whole run.
#include "units/measurement/Meter6.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/run_end.h"
#include "units/kit/size_hint.h"
#include "units/measurement/texts.h"
#include "units/registry.h"

namespace sora::units {

namespace meter6 {

int givenAmount(int q, int orderAOfNext) { return q == 1 ? 1 : orderAOfNext % 8 + 2; }

// Built from digits, never through the number text form, which would write 3000000 as " 3E+06".
std::string rightText(int n, int power) {
  const std::string digit = std::to_string(n);
  if (power >= 0) return digit + std::string(size_t(power), '0');
  return "." + std::string(size_t(-power - 1), '0') + digit;
}

std::string shownAnswer(const std::string& right) { return right.front() == '.' ? "0" + right : right; }

bool rightAsTyped(std::string_view typed, const std::string& right) {
  const double v = rt::val(typed);
  if (v <= 0) return false;
  if (v >= 1) return typed == right;
  const size_t point = typed.find('.');
  return point != std::string_view::npos && typed.substr(point) == right;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using measurement::signHere;
using platform::pf;

auto& screen() { return pf().screen(); }

constexpr int kTextColor = 7, kQuestionColor = 6, kChartColor = 14, kSignColor = 15;

// The chart's units over its columns. The volume captions write the litre, decilitre and cubed
// signs, each right after the text before it.
void chartHeader(int caption) {
  auto& s = screen();
  s.color(kTextColor);
  s.locate(5, 3);
  shared::vars().SYMBOL_COLOR = kSignColor;
  switch (caption) {
    case 1:
    case 2: s.print("km        m        cm        mm"); break;
    case 3: s.print("a         ㎡       -        c㎡"); break;
    case 4: s.print("k㎡       ha        a        ㎡"); break;
    case 5:
      s.print("k");
      signHere(shared::LL0);
      s.print("       ");
      signHere(shared::LL0);
      s.print("       ");
      signHere(shared::DL0);
      s.print("       m");
      signHere(shared::LL0);
      break;
    case 6:
      s.print("m");
      signHere(shared::K03);
      s.print("      ");
      s.locate(14, 3);
      signHere(shared::LL0);
      s.print("        ");
      signHere(shared::DL0);
      s.print("      cm");
      signHere(shared::K03);
      break;
    default: s.print("t        kg        g       mg"); break;
  }
}

// Four boxes side by side; in the first four captions taller, with the value row split off below.
void chartFrame(int caption) {
  auto& s = screen();
  if (caption <= 4) {
    for (int i = 0; i < 4; ++i) s.boxBy(20 + 152 * i, 82, 160, 132, kChartColor);
    s.box(636, 214, 20, 148, kChartColor);
    return;
  }
  const int x0 = caption <= 6 ? 20 : 36;
  for (int i = 0; i < 4; ++i) s.boxBy(x0 + 142 * i, 92, 150, 38, kChartColor);
}

class Run : public kit::Drill {
  int n_ = 1;  // the question's amount

  int caption() const { return exercise().caption; }
  int answerRow() const { return caption() <= 4 ? 5 : 4; }

  void setUp() override;
  void header() const override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  bool goesOn() const override { return shared::vars().NEXT_ACTION.empty() && Drill::goesOn(); }

  kit::Answer answerOf(const Conversion& s) const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  setSteps(3);
  setHintMode(0);
  shared::RND0(9);
}

// A cleared screen with the question's chart: the quantity, the units, the frame, and the base
// unit marked.
void Run::header() const {
  shared::vars().SYMBOL_COLOR = 5;
  screen().cls();
  Drill::header();
  const Chart& chart = chartOf(caption());
  printAt(14, 0, kQuestionColor, std::string(chart.first));
  printAt(17, 0, kQuestionColor, std::string(chart.second));
  chartHeader(caption());
  chartFrame(caption());
  printAt(chart.baseUnitColumn, 1, kTextColor, "基本単位");
}

kit::Step Run::step() {
  const int s = 4 - stepsLeft();
  if (s == 1) n_ = givenAmount(number(), shared::vars().ORDER_A[size_t(number() + 1)]);
  eraseCells(20, 0, 20);
  const Level& level = levelOf(caption(), exercise().level);
  if (s > level.stepCount) return kit::Step::endQuestion();
  const Conversion& asked = level.steps[size_t(s - 1)];
  printAt(level.givenColumn, answerRow(), kTextColor, rt::printItem(float(n_)));
  screen().color(kTextColor);
  const auto names = caption() == 6 ? metric::VolumeNames::Cubed : metric::VolumeNames::Litres;
  metric::drawPicture(asked.picture, names, exercise().level <= 2);
  if (asked.markColumn >= 0) printAt(asked.markColumn, 7, kQuestionColor, "？");
  return kit::Step::ask(answerOf(asked));
}

// The answer of a step, judged by its text. The typed text is shown in 6, and in 2 after the
// question's second miss, as the hints before it.
kit::Answer Run::answerOf(const Conversion& s) const {
  const std::string right = rightText(n_, s.power);
  kit::Answer a;
  a.right = rt::val(right);
  a.shown = shownAnswer(right);
  a.read = kit::numberField(s.column, answerRow(), s.width).before([] {
    screen().color(shared::vars().MISS_COUNT < 2 ? kQuestionColor : 2);
  });
  a.play.typedRight = right;
  a.judging.judge = [right](const std::string& typed) {
    return rightAsTyped(typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  // A wrong try of the right value ("0.0030" for 0.003) is neither larger nor smaller.
  a.marks.markWrong = [right](std::optional<double> typed) { kit::markWrongShared(typed, rt::val(right)); };
  a.marks.onRight = [mark = s.markColumn] {
    shared::OK0();
    if (mark >= 0) eraseCells(mark, 7, 2);
  };
  a.marks.showAnswer = [](const std::string& shown) {
    shared::X0LMT(shown);
    shared::TIMER0(8);
  };
  return a;
}

// A question given up ends the whole run, as a run broken off: booked as failed, with no end
// screen. Otherwise a short hold before the next question, which a key may shorten.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::GivenUp) {
    kit::endBrokenOff();
    return;
  }
  pf().wait(10);
  shared::TIMER0(3);
  eraseCells(30, 0, 16);
}

}  // namespace

}  // namespace meter6

const UnitInfo METER6_INFO = {
    .code = "METER6",
    .slot = 113,
    .title = "  メートル法のしくみ",
    .captions = {"[1] 長さの単位 (1) ---", "[2]     〃     (2) ---", "[3] 面積の単位 (1) ---",
                 "[4]     〃     (2) ---", "[5] 体積の単位 (1) ---", "[6]     〃     (2) ---",
                 "[7] 重さの単位 (1) ---", "[8]     〃     (2) ---"},
    .mode = "",
    .helpTopic = "メートル法のしくみ"};

void METER6T() { describe(METER6_INFO); }

void METER6M() {
  meter6::Run().run();
}

}  // namespace sora::units
