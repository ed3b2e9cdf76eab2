// TOKEI3 "時間と時刻", time spans and clock times of grade 3: the hour of the day on a 24-hour strip
// (caption 1), minutes and seconds on a stopwatch (2 and 3), hours and minutes (4 and 5), setting
// the clock so long after or before a start time (6 and 7) and the time so long after or before
// (8). The face stays for the whole run; each question clears its inside.
#include "units/measurement/Tokei3.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/measurement/texts.h"
#include "units/registry.h"

namespace sora::units {

namespace tokei3 {

namespace {

constexpr int kDay = 1440;

// A start of whole tens of minutes from a draw stretched over `range` minutes from `from`.
int startOf(double r, int range, int from) { return int(rt::idiv(r * range + from, 10)) * 10; }

}  // namespace

DayHour dayHourOf(double r) {
  const double x = r * 1439 + 10;
  return {int(rt::idiv(x, 60)), x < 720};
}

Amount amountOf(int level, int a, int c) {
  const int parts[] = {0, 30, 10 * (a % 6), a * c % 60};
  return {a % 5 + 1, parts[level - 1]};
}

Span spanOf(int exercise, int b, int c, const std::function<double()>& draw) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int level = e.level;
  Span s;
  if (e.caption == 8) {
    s.start = startOf(draw(), 500, 500);
    s.span = level % 2 == 1 ? (b % 4 + 1) * 60 : (b % 5 + 1) * 10;
    s.later = level <= 2;
  } else {
    s.span = level == 1 ? (b % 4 + 1) * 60 : level <= 3 ? (b + c) * 10 : b * c % 240 + 30;
    s.later = e.caption == 6;
  }
  const auto targetOf = [&s] { return s.later ? s.start + s.span : s.start - s.span; };
  if (e.caption != 8) {
    do s.start = startOf(draw(), 1219, 100);
    while (targetOf() < 0 || targetOf() > kDay);
  }
  s.target = targetOf();
  return s;
}

namespace {

using kit::symbolAt;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using measurement::numberText;
using measurement::printed;
using platform::pf;

const clock::StripLook& kStrip = clock::kStripOfTokei3;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The minutes of a time as its text says them: none on the full hour.
std::string minutesText(int time) { return time % 60 == 0 ? "" : numberText(time % 60) + "分"; }

class Run : public kit::Drill {
  Amount amount;
  Span span;
  int setTime = 0;
  std::optional<clock::SettingHands> hands;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override {
    keepHintModeThatStands();
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepCount(exercise().number));
    shared::RND0(9);
    eraseBox(0, 0, 639, 469);
    vars().SYMBOL_COLOR = 13;
    clock::drawFace();
  }

  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  kit::Answer typedAnswer(int right, int col, int row, int width, const std::string& label,
                          std::function<double(double)> markAt) const;
  void stopwatch() const;
  void clockOfHours() const;
  void showAmount() const;
  kit::Step dayHourStep();
  kit::Step intoSmallStep();
  kit::Step intoLargeStep();
  kit::Step settingStep();
  kit::Step timeAfterStep();
};

kit::Step Run::step() {
  if (firstStep()) {
    // The inside of the face (its dots and rim stay) and the question's text.
    screen().disc(clock::kCentre.x(), clock::kCentre.y(), 132, 0);
    eraseBox(0, 40, 280, 340);
    const size_t q = size_t(number());
    amount = amountOf(level(), vars().ORDER_A[q], vars().ORDER_C[q]);
  }
  header();
  switch (caption()) {
    case 1: return dayHourStep();
    case 2:
    case 4: return intoSmallStep();
    case 3:
    case 5: return intoLargeStep();
    case 6:
    case 7: return settingStep();
    default: return timeAfterStep();
  }
}

// A question given up ends without the pause of a question answered.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(30);
  shared::TIMER0(3);
  eraseCells(30, 0, 16);
}

kit::Answer Run::typedAnswer(int right, int col, int row, int width, const std::string& label,
                             std::function<double(double)> markAt) const {
  kit::Answer a = kit::answerOf(right);
  a.read = kit::numberField(col, row, width, label);
  a.pictures.markTyped = [markAt](double typed) { clock::answerMarker(kStrip, markAt(typed)); };
  // The triangles of the tries stand side by side till the question ends.
  a.play.keepsTriesRecord = true;
  a.marks.onRight = shared::OK0;
  return a;
}

// Minutes and seconds on a stopwatch: the minutes hand has swept its sector.
void Run::stopwatch() const {
  const int p = amount.whole + amount.part / 24;
  clock::elapsedSector(p, 120);
  clock::handLine(clock::kCentre, amount.part, clock::kLongHand, clock::kSecondsColor);
  clock::handLine(clock::kCentre, p, clock::kLongHand, clock::kMinuteColor);
}

// Hours and minutes on the clock: the hour hand has swept its sector.
void Run::clockOfHours() const {
  const int p = clock::hourDirection(amount.whole, amount.part);
  clock::elapsedSector(p, 80);
  clock::handLine(clock::kCentre, amount.part, clock::kLongHand, clock::kMinuteColor);
  clock::handLine(clock::kCentre, p, clock::kHourHand, clock::kHourColor);
}

// Caption 1: a morning or afternoon hour as the hour of the day, on the 24-hour strip.
kit::Step Run::dayHourStep() {
  clock::clearStripBand();
  clock::drawStrip(kStrip);
  const DayHour d = dayHourOf(pf().rnd());
  const int shown = d.morning ? d.hour24 : d.hour24 - 12;
  printAt(0, 2, 6, std::string(d.morning ? "ごぜん" : "ごご") + numberText(shown) + "時 を");
  printAt(0, 5, 7, "時こく表では");
  printAt(2, 7, 7, "→");
  clock::handLine(clock::kCentre, 0, clock::kLongHand, clock::kMinuteColor);
  clock::handLine(clock::kCentre, 5 * d.hour24, clock::kHourHand, clock::kHourColor);
  if (number() <= 3 - level()) {
    screen().color(7);
    clock::labelTicks(kStrip, 2);
  }
  clock::rightTimeMarker(kStrip, d.hour24 / 2.0);
  screen().color(7);
  return kit::Step::ask(typedAnswer(d.hour24, 6, 7, 2, " 時 ", [](double v) { return v / 2; }));
}

// The two units that captions 2 and 3 (minutes and seconds, on the stopwatch) and 4 and 5 (hours
// and minutes, on the clock) convert between.
struct TimeUnits {
  std::string_view large;       // "分", "時間"
  std::string_view small;       // "秒", "分"
  std::string_view largeLabel;  // the answer field's unit label
  std::string_view smallLabel;
};
constexpr TimeUnits kMinutesAndSeconds = {"分", "秒", " 分 ", " 秒 "};
constexpr TimeUnits kHoursAndMinutes = {"時間", "分", " 時間 ", " 分 "};

const TimeUnits& unitsOf(int caption) {
  return caption <= 3 ? kMinutesAndSeconds : kHoursAndMinutes;
}

// The amount as it stands on the clock: the stopwatch, or the clock of hours.
void Run::showAmount() const { caption() <= 3 ? stopwatch() : clockOfHours(); }

// Captions 2 and 4: the whole and the part, in the smaller unit.
kit::Step Run::intoSmallStep() {
  const TimeUnits& u = unitsOf(caption());
  clock::clearStripBand();
  showAmount();
  const auto [whole, part] = amount;
  const std::string partText = part != 0 ? printed(part) + std::string(u.small) + "は" : "";
  printAt(1, 2, 6, printed(whole) + std::string(u.large) + partText);
  eraseCells(1, 5, 8);
  printAt(1, 5, 6, "なん" + std::string(u.small));
  const int total = 60 * whole + part;
  clock::timeBar(total / 60.0);
  return kit::Step::ask(
      typedAnswer(total, 8, 5, 3, std::string(u.smallLabel), [](double v) { return v / 60; }));
}

// Captions 3 and 5: an amount of the smaller unit in the larger one, then what is left of the
// smaller (none when it is a whole number of the larger).
kit::Step Run::intoLargeStep() {
  const TimeUnits& u = unitsOf(caption());
  const auto [whole, part] = amount;
  if (!firstStep()) {
    if (part == 0) return kit::Step::skip();
    eraseCells(1, 7, 14);
    printAt(1, 7, 6, "なん" + std::string(u.small));
    return kit::Step::ask(typedAnswer(part, 8, 7, 2, std::string(u.smallLabel),
                                      [whole](double v) { return whole + v / 60; }));
  }
  clock::clearStripBand();
  showAmount();
  printAt(1, 2, 6, printed(60 * whole + part) + std::string(u.small) + "は");
  eraseCells(1, 4, 8);
  printAt(1, 4, 6, "なん" + std::string(u.large) + "    ");
  clock::timeBar(whole + part / 60.0);
  return kit::Step::ask(
      typedAnswer(whole, 8, 5, 2, std::string(u.largeLabel), [](double v) { return v; }));
}

// Captions 6 and 7: set the clock so long after or before the start time, whose hands stay. Given
// up, the clock shows the time that "答は" gives where the pupil's hands stood.
kit::Step Run::settingStep() {
  clock::clearStripBand();
  clock::drawStrip(kStrip);
  const size_t q = size_t(number());
  span = spanOf(exercise().number, vars().ORDER_B[q], vars().ORDER_C[q], [] { return pf().rnd(); });
  clock::drawHands(0, span.start, clock::kLongHand);
  printAt(1, 2, 7, printed(span.start / 60) + "時" + minutesText(span.start) + "の");
  printAt(7, 6, 7, "で");
  const int d = span.span;
  const std::string spanText =
      d < 60 ? numberText(d) + "分" : numberText(d / 60) + "時間" + minutesText(d);
  printAt(0, 4, 6, spanText + (span.later ? "後" : "前") + "に");
  symbolAt(32, 198, 9, shared::RY0);
  symbolAt(80, 198, 9, shared::DY0);
  printAt(1, 7, 7, "合わせて ");
  vars().SYMBOL_COLOR = 13;
  shared::PT0();
  shared::RK0();
  printAt(1, 9, 7, "(もどすとき      )");
  symbolAt(208, 297, 9, shared::LY0);
  symbolAt(256, 297, 9, shared::UY0);
  clock::rightTimeMarker(kStrip, span.target / 120.0);
  setTime = span.start;
  hands.emplace(clock::kLongHand, false, span.start);

  kit::Answer a = typedAnswer(span.target, 0, 0, 0, "", [](double m) { return m / 120; });
  const auto press = [](int m, const std::string& key) { return clock::handKey(m, key, kHandSteps); };
  a.read = kit::keyInput(
      setTime, press, [this](int, int m) { hands->moveTo(m); }, [](int m) { return double(m); },
      [this](const std::string&) { hands->showGivenUp(span.target); });
  a.value = [this] { return double(setTime); };
  return kit::Step::ask(a);
}

// Caption 8: the hour, then the minutes, of the time so long after or before the start.
kit::Step Run::timeAfterStep() {
  if (!firstStep()) {
    if (span.target % 60 == 0) return kit::Step::skip();
    printAt(1, 8, 7, "なん分");
    clock::rightTimeMarker(kStrip, span.target / 120.0);
    screen().color(7);
    const int hour = span.target / 60;
    return kit::Step::ask(typedAnswer(span.target % 60, 9, 8, 2, " 分 ",
                                      [hour](double v) { return hour / 2.0 + v / 120; }));
  }
  clock::drawFace();
  clock::clearStripBand();
  clock::drawStrip(kStrip);
  const size_t q = size_t(number());
  span = spanOf(exercise().number, vars().ORDER_B[q], vars().ORDER_C[q], [] { return pf().rnd(); });
  clock::drawHands(0, span.start, clock::kLongHand);
  printAt(1, 2, 7, printed(span.start / 60) + "時" + minutesText(span.start) + "の");
  const bool inHours = level() % 2 == 1;
  printAt(1, 4, 6,
          printed(inHours ? span.span / 60 : span.span) + (inHours ? "時" : "分") +
              (span.later ? "後" : "前") + "は");
  printAt(1, 6, 7, "なん時");
  const int hour = span.target / 60;
  clock::rightTimeMarker(kStrip, hour / 2.0);
  screen().color(7);
  return kit::Step::ask(typedAnswer(hour, 9, 6, 2, " 時 ", [](double v) { return v / 2; }));
}

}  // namespace

}  // namespace tokei3

const UnitInfo TOKEI3_INFO = {
    .code = "TOKEI3",
    .slot = 43,
    .title = "   時 間 と 時 刻",
    .captions = {"[1] 時こく表では -------", "[2] ○分はなん秒 -------", "[3] ○秒はなん分 -------",
                 "[4] ○時間はなん分------", "[5] ○分はなん時間------", "[6] ○時間(分)後は------",
                 "[7] ○時間(分)前は------", "[8] ○から○までは------"},
    .mode = "",
    .helpTopic = "時 間 と 時 刻"};

void TOKEI3T() { describe(TOKEI3_INFO); }

void TOKEI3M() { tokei3::Run().run(); }

}  // namespace sora::units
