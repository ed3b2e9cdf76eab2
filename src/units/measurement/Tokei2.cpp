// TOKEI2 "と け い (２年)", the clock of grade 2: reading hours and minutes (captions 1 and 2),
// setting the clock to a time of the morning, the afternoon or the 24-hour day (3 and 5), a morning
// or afternoon hour in 24-hour form (4), and setting the clock so many minutes or hours after or
// before a start time, whose hands stay on the face (6 to 8; 7 and 8 then ask that time in
// 24-hour form).
#include "units/measurement/Tokei2.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/measurement/texts.h"
#include "units/registry.h"

namespace sora::units {

namespace tokei2 {

namespace {

int randomMinutes(double r, int range) { return int(rt::intFloor(r * range)) + 10; }

}  // namespace

Question questionOf(int exercise, int a, int b, int c, double r) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int level = e.level;
  const int k = (a + b + c) % 23 + 1;
  Question q;
  switch (e.caption) {
    case 1:
      q.hour = a + 1;
      q.minutes = level == 1 ? 0 : level == 4 ? 30 : a % 2 == 1 ? 30 : 0;
      return q;
    case 2:
      q.hour = a + 1;
      q.minutes = level <= 2 ? 10 * (a % 6) : a * c % 60;
      return q;
    case 3:
      q.target = exercise == 9 ? k / 2 * 60 : exercise == 10 ? k * 30 : randomMinutes(r, 709);
      return q;
    case 4: {
      const double x = r * 1439 + 10;
      q.hour24 = int(rt::idiv(x, 60));
      q.morning = x < 720;
      return q;
    }
    case 5: q.target = randomMinutes(r, 1429); return q;
    case 6:
    case 7:
      q.start = (int(rt::intFloor(r * 1219)) + 100) / 10 * 10;
      q.span = c * 10;
      break;
    default:
      q.start = int(rt::roundCount(r * 600 + 400)) / 10 * 10;
      q.span = c % 6 + 1;
      break;
  }
  // Level 1 always asks a later time, level 2 an earlier one.
  q.later = (level <= 2 ? level : b) % 2 == 1;
  const int spanMinutes = e.caption == 8 ? 60 * q.span : q.span;
  q.target = q.later ? q.start + spanMinutes : q.start - spanMinutes;
  return q;
}

clock::HandSteps handStepsOf(int caption) {
  return {.fine = 1, .coarse = 15, .top = caption == 3 ? 720 : 1440};
}

namespace {

using kit::symbolAt;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using measurement::numberText;
using platform::pf;

const clock::StripLook& kStrip = clock::kStripOfTokei2;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// "合わせて" and the Enter key's sign right after it.
void setAndEnter(int row) {
  printAt(1, row, 7, "合わせて ");
  vars().SYMBOL_COLOR = 13;
  shared::PT0();
  shared::RK0();
}

// The keys that set the clock back.
void backKeys() {
  printAt(1, 9, 7, "(もどすとき      )");
  symbolAt(208, 297, 9, shared::LY0);
  symbolAt(248, 297, 9, shared::UY0);
}

class Run : public kit::Drill {
  Question q;
  int setTime = 0;  // where the pupil has set the hands
  std::optional<clock::SettingHands> hands;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepCount(exercise().number));
    setHintMode(0);
    shared::RND0(9);
    eraseBox(0, 0, 639, 469);
    shared::ZU0();
  }

  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionScreen();
  void rightTimePart(double t);
  std::string spanText() const;
  kit::Answer markedAnswer(int right) const;
  kit::Answer typedAnswer(int right, int col, int row, const std::string& label,
                          std::function<void(double)> marker) const;
  kit::Answer settingAnswer(int right);
  kit::Step readingStep();
  kit::Step dayHourStep();
  kit::Step settingStep();
  kit::Step spanSettingStep();
  kit::Step dayTimeStep();
};

kit::Step Run::step() {
  if (firstStep()) {
    const size_t n = size_t(number());
    const auto& v = vars();
    q = questionOf(exercise().number, v.ORDER_A[n], v.ORDER_B[n], v.ORDER_C[n], pf().rnd());
    eraseCells(20, 0, 20);
  }
  header();
  switch (caption()) {
    case 1:
    case 2: return readingStep();
    case 3:
    case 5: return settingStep();
    case 4: return dayHourStep();
    default: return firstStep() ? spanSettingStep() : dayTimeStep();
  }
}

void Run::afterQuestion(kit::Outcome /*outcome*/) {
  pf().wait(30);
  eraseCells(30, 0, 20);
}

// The clock and the strip afresh: nothing of the last question is left on them.
void Run::questionScreen() {
  eraseBox(0, 99, 295, 329);
  eraseBox(296, 33, 591, 329);
  clock::drawFace();
  header();
  eraseBox(0, 340, 619, 427);
  clock::drawStrip(kStrip);
  eraseCells(1, 6, 8);
  eraseCells(8, 7, 8);
}

// The labels for the first 2, 1 or no questions of levels 1 to 3; then the right time's triangle.
void Run::rightTimePart(double t) {
  if (number() <= 3 - level()) {
    screen().color(caption() <= 2 ? 6 : 7);
    clock::labelTicks(kStrip, caption() <= 3 ? 1 : 2);
  }
  clock::rightTimeMarker(kStrip, t);
  screen().color(7);
}

std::string Run::spanText() const {
  const std::string unit = caption() == 8 ? "時間" : "分";
  return numberText(q.span) + unit + (q.later ? "ご" : "まえ");
}

// A right answer on the question's last step is followed by a pause before the next question's.
kit::Answer Run::markedAnswer(int right) const {
  kit::Answer a = kit::answerOf(right);
  a.marks.onRight = [this] {
    shared::OK0();
    if (stepsLeft() == 1) pf().wait(30);
  };
  return a;
}

kit::Answer Run::typedAnswer(int right, int col, int row, const std::string& label,
                             std::function<void(double)> marker) const {
  kit::Answer a = markedAnswer(right);
  // After a time set with the keys in the question its hints stay もういちど, and so its give-ups.
  if (vars().HINT_MODE != 0) a.play.showsNoAnswer = "a time set with the keys before it turns the hints to もういちど";
  a.read = kit::numberField(col, row, 2, label);
  if (marker) a.pictures.markTyped = marker;
  // The triangles of the tries stand side by side till the question ends.
  a.play.keepsTriesRecord = bool(marker);
  return a;
}

// The time set with the arrow keys; from then on the question's hints are "もう いちど". Given up,
// the clock shows the right time where the pupil's hands stood.
kit::Answer Run::settingAnswer(int right) {
  kit::Answer a = markedAnswer(right);
  const double perUnit = caption() == 3 ? 60 : 120;
  const auto press = [steps = handStepsOf(caption())](int m, const std::string& key) {
    return clock::handKey(m, key, steps);
  };
  a.read = kit::keyInput(
               setTime, press, [this](int, int m) { hands->moveTo(m); }, [](int m) { return double(m); },
               [this, right](const std::string&) { hands->showGivenUp(right); })
               .after([] { vars().HINT_MODE = 1; });
  a.value = [this] { return double(setTime); };
  a.pictures.markTyped = [perUnit](double m) { clock::answerMarker(kStrip, m / perUnit); };
  a.play.keepsTriesRecord = true;
  a.play.showsNoAnswer = "a time set with the keys turns the hints to もういちど: its give-up says まちがい";
  return a;
}

// Captions 1 and 2: the hour of the clock, then its minutes (none for a whole hour).
kit::Step Run::readingStep() {
  if (!firstStep()) {
    if (q.minutes == 0) return kit::Step::endQuestion();
    printAt(1, 7, 4, "なん分");
    return kit::Step::ask(typedAnswer(q.minutes, 10, 7, " 分", [this](double typed) {
      clock::answerMarker(kStrip, q.hour + typed / 60);
    }));
  }
  eraseCells(1, 7, 6);
  questionScreen();
  eraseCells(1, 3, 14);
  printAt(1, 3, 6, "なん時");
  clock::drawHands(q.hour, q.minutes);
  rightTimePart(q.hour + q.minutes / 60.0);
  return kit::Step::ask(typedAnswer(q.hour, 10, 3, " 時 ", [](double typed) {
    clock::answerMarker(kStrip, typed);
  }));
}

// Caption 4: a morning or afternoon hour as the hour of the day.
kit::Step Run::dayHourStep() {
  questionScreen();
  const int shown = q.morning ? q.hour24 : q.hour24 - 12;
  eraseCells(0, 2, 14);
  printAt(0, 2, 6, std::string(q.morning ? "ごぜん" : "ごご") + numberText(shown) + "時 を   ");
  printAt(0, 5, 7, "24時で言うと");
  printAt(2, 7, 7, "→");
  clock::drawHands(0, 60 * q.hour24);
  rightTimePart(q.hour24 / 2.0);
  return kit::Step::ask(typedAnswer(q.hour24, 6, 7, " 時 ", [](double typed) {
    clock::answerMarker(kStrip, typed / 2);
  }));
}

// Captions 3 and 5: set the clock from 0:00 to the time asked.
kit::Step Run::settingStep() {
  questionScreen();
  printAt(7, 4, 7, "で");
  const int n = exercise().number;
  const bool dayHalves = n == 17 || n == 18;
  const bool afternoon = dayHalves && q.target >= 720;
  std::string minutesPart;
  if (n == 10 && q.target % 60 == 30) minutesPart = "はん";
  if (n >= 11) minutesPart = numberText(q.target % 60) + "分";
  const std::string prefix = !dayHalves ? "" : afternoon ? "ごご" : "ごぜん";
  eraseCells(0, 2, 18);
  printAt(0, 2, 6,
          prefix + numberText(q.target / 60 - (afternoon ? 12 : 0)) + "時" + minutesPart + "に");
  symbolAt(20, 132, 9, shared::RY0);
  symbolAt(68, 132, 9, shared::DY0);
  setAndEnter(6);
  backKeys();
  setTime = 0;
  clock::drawHands(0, 0);
  rightTimePart(q.target / (caption() == 3 ? 60.0 : 120.0));
  hands.emplace(clock::kMinuteHand, true);
  return kit::Step::ask(settingAnswer(q.target));
}

// Captions 6 to 8: set the clock from a start time, whose hands stay, to so long after or before.
kit::Step Run::spanSettingStep() {
  questionScreen();
  clock::drawHands(0, q.start);
  eraseCells(2, 13, 6);
  printAt(2, 13, 7, rt::printItem(float(q.start)));
  // Nineteen cells reach the longest start time and stop short of the face's rim.
  eraseCells(1, 2, 19);
  const int startMinutes = q.start % 60;
  printAt(1, 2, 7,
          rt::printItem(float(q.start / 60)) + "時" +
              (startMinutes == 0 ? "" : numberText(startMinutes) + "分") + "の");
  printAt(7, 6, 7, "で");
  printAt(1, 4, 6, spanText() + "に");
  symbolAt(20, 198, 9, shared::RY0);
  symbolAt(64, 198, 9, shared::DY0);
  setAndEnter(7);
  backKeys();
  rightTimePart(q.target / 120.0);
  setTime = q.start;
  hands.emplace(clock::kMinuteHand, false, q.start);
  return kit::Step::ask(settingAnswer(q.target));
}

// Captions 7 and 8, after the clock is set: its time in 24-hour form, the hour, then the minutes
// (none on the full hour).
kit::Step Run::dayTimeStep() {
  if (stepsLeft() == 1) {
    if (q.target % 60 == 0) return kit::Step::endQuestion();
    printAt(1, 8, 4, "なん分");
    return kit::Step::ask(typedAnswer(q.target % 60, 10, 8, " 分", {}));
  }
  eraseBox(0, 99, 295, 329);
  eraseCells(1, 9, 20);
  printAt(1, 9, 7, "[24時で言うと]");
  printAt(1, 4, 6, spanText() + "は");
  eraseCells(1, 6, 14);
  printAt(1, 6, 6, "なん時");
  return kit::Step::ask(typedAnswer(q.target / 60, 10, 6, " 時", {}));
}

}  // namespace

}  // namespace tokei2

const UnitInfo TOKEI2_INFO = {
    .code = "TOKEI2",
    .slot = 29,
    .title = "   と け い (２年)",
    .captions = {"[1] な  ん  時  --------", "[2] な  ん  時  (分) ---", "[3] 時こく合わせ (1) ---",
                 "[4] ご ぜ ん,  ご ご ---", "[5] 時こく合わせ (2) ---", "[6] 時 間  合 わ せ  ---",
                 "[7] ○  分 す る と  ---", "[8] ○ 時 間 すると  ---"},
    .mode = "",
    .helpTopic = "   と け い (２年)"};

void TOKEI2T() { describe(TOKEI2_INFO); }

void TOKEI2M() { tokei2::Run().run(); }

}  // namespace sora::units
