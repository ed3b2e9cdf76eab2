// TOKEI1 "と け い (１年)", the clock of grade 1: reading whole hours (captions 1 to 3), half hours
// (4 to 6: the hour, then the minutes) and setting the hands to a whole or half hour with the
// arrow keys (7 and 8). A triangle under the time strip marks the right time, one over it each try.
#include "units/measurement/Tokei1.h"

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace tokei1 {

namespace {

// Where the hours of captions 1, 2 and 4 begin (exercises 1 to 16).
constexpr std::string_view kHourOffsets = " 0 2 4 5 5 4 2 0 0 0 0 0 2 5 5 0";

}  // namespace

int timeOf(int exercise, int q, int count, int a, int b, int c, bool halfPast) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const int offset = kit::countField(kHourOffsets, exercise);
  const int left = count - q + 1;  // the questions left, counting this one
  const int k = (a + b + c) % 21 + 3;
  switch (e.caption) {
    case 1: return 60 * (q + offset);
    case 2: return 60 * (left + offset);
    case 3: return 60 * (a + 1);
    case 4: return 60 * ((exercise <= 14 ? q : left) + offset) + 30;
    case 5: return 60 * (a + 1) + 30;
    case 6: return 60 * (a + 1) + (halfPast ? 30 : 0);
    case 7: return 60 * (k / 2);
    default: return 30 * k;
  }
}

namespace {

using clock::kCentre;
using clock::kHourHand;
using clock::kMinuteHand;
using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

const clock::StripLook& kStrip = clock::kStripOfTokei1;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The hands of a clock question, the minute hand over the hour hand. Each hand's neighbouring
// lines are erased first.
void showTime(int time) {
  const int m = time % 60;
  const int h = clock::hourDirection(time / 60, m);
  clock::eraseHand(kCentre, h - 1, kHourHand);
  clock::eraseHand(kCentre, m - 1, kMinuteHand);
  clock::eraseHand(kCentre, m + 1, kMinuteHand);
  clock::handLine(kCentre, h, kHourHand, clock::kHourColor);
  clock::handLine(kCentre, m, kMinuteHand, clock::kMinuteColor);
}

// The hands set to `m` minutes from 0:00, the hour hand over the minute hand. A move of five
// minutes leaves the old hands among the lines erased first.
void showSetTime(int m) {
  const int h = m / 12;
  clock::eraseHand(kCentre, m - 5, kMinuteHand);
  clock::eraseHand(kCentre, m + 5, kMinuteHand);
  clock::eraseHand(kCentre, h - 1, kHourHand);
  clock::eraseHand(kCentre, h + 1, kHourHand);
  clock::handLine(kCentre, m, kMinuteHand, clock::kMinuteColor);
  clock::handLine(kCentre, h, kHourHand, clock::kHourColor);
}

// A question given up shows no answer; the last hint is erased first, since text paints no
// background.
void giveUpWithoutAnswer(const std::string& /*answer*/) {
  kit::eraseMessageArea();
  printAt(30, 0, 2, " まちがい");
  shared::TIMER0(5);
}

class Run : public kit::Drill {
  int time = 0;     // the time shown or asked, in minutes from 0:00
  int setTime = 0;  // where the pupil has set the hands (captions 7 and 8)

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepCount(exercise().number));
    screen().cls();
    shared::RND0(10);
  }

  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionScreen();
  void rightTimePart(double hours);
  kit::Step clockQuestion();
  kit::Step minutesQuestion();
  kit::Step settingQuestion();
  kit::Answer typedAnswer(int right, int col, int row, const std::string& label,
                          std::function<double(double)> markAt) const;
};

kit::Step Run::step() {
  if (firstStep()) {
    const size_t q = size_t(number());
    const auto& v = vars();
    time = timeOf(exercise().number, number(), count(), v.ORDER_A[q], v.ORDER_B[q], v.ORDER_C[q],
                  caption() == 6 && pf().rnd() < 0.5f);
    vars().SYMBOL_COLOR = 15;
  }
  eraseCells(20, 0, 20);
  if (caption() >= 7) return settingQuestion();
  return firstStep() ? clockQuestion() : minutesQuestion();
}

// A question given up ends without the pause of a question answered.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(30);
  shared::TIMER0(3);
  eraseCells(30, 0, 16);
}

// The clock and the strip afresh: nothing of the last question is left on them.
void Run::questionScreen() {
  eraseBox(294, 34, 294 + 289, 34 + 289);
  clock::drawFace();
  header();
  if (caption() <= 6) {
    eraseCells(1, 3, 14);
    printAt(1, 3, 6, "なんじ");
  }
  eraseBox(0, 340, 619, 427);
  clock::drawStrip(kStrip);
  clock::labelTicks(kStrip, 1);
  eraseCells(1, 6, 8);
  eraseCells(8, 7, 8);
}

// The labels stay readable for the first 3, 2, 1 or no questions of levels 1 to 4 of captions 1 to
// 3; then the right time's triangle.
void Run::rightTimePart(double hours) {
  if (number() > 4 - level() || caption() >= 4) eraseBox(40, 366, 40 + 569, 366 + 27);
  clock::rightTimeMarker(kStrip, hours);
}

kit::Answer Run::typedAnswer(int right, int col, int row, const std::string& label,
                             std::function<double(double)> markAt) const {
  kit::Answer a = kit::answerOf(right);
  const auto field = kit::numberField(col, row, 2, label);
  // Esc too leaves its try's marker, where the value of Esc (0) puts it.
  a.read = kit::Input(
      [field, markAt] {
        if (field()) return true;
        clock::answerMarker(kStrip, markAt(0));
        return false;
      },
      field.place, field.keys);
  a.pictures.markTyped = [markAt](double typed) { clock::answerMarker(kStrip, markAt(typed)); };
  // The triangles of the tries stand side by side till the question ends.
  a.play.keepsTriesRecord = true;
  // No answer is shown, in the field neither: a give-up leaves it empty.
  a.shown.clear();
  a.play.showsNoAnswer = "no answer is shown: a question given up says まちがい";
  a.marks.showAnswer = giveUpWithoutAnswer;
  return a;
}

kit::Step Run::clockQuestion() {
  questionScreen();
  showTime(time);
  const int hour = time / 60;
  kit::Answer a = typedAnswer(hour, 10, 3, " じ ", [](double typed) { return typed; });
  rightTimePart(hour);
  return kit::Step::ask(a);
}

// The minutes of a half hour, after its hour; a whole hour asks none.
kit::Step Run::minutesQuestion() {
  const int minutes = time % 60;
  if (minutes == 0) return kit::Step::skip();
  printAt(1, 6, 6, "なんふん");
  const int hour = time / 60;
  return kit::Step::ask(typedAnswer(minutes, 8, 7, " ぷん ",
                                    [hour](double typed) { return hour + typed / 60; }));
}

kit::Step Run::settingQuestion() {
  questionScreen();
  kit::symbolAt(30, 64, 15, shared::RY0);
  const int k = time / 30;
  eraseCells(4, 2, 16);
  const bool half = caption() == 8 && k % 2 == 1;
  printAt(4, 2, 6, "で" + rt::numText(float(k / 2)) + "じ" + (half ? "はん" : "") + "に ");
  printAt(1, 5, 6, "あわせて ");
  shared::PT0();
  shared::RK0();
  printAt(1, 9, 7, "(もどすとき →   )");
  kit::symbolAt(248, 296, 15, shared::LY0);
  setTime = 0;
  clock::eraseHand(kCentre, 59, kMinuteHand);
  clock::eraseHand(kCentre, 1, kMinuteHand);
  clock::handLine(kCentre, 0, kMinuteHand, clock::kMinuteColor);
  clock::eraseHand(kCentre, 59, kHourHand);
  clock::handLine(kCentre, 0, kHourHand, clock::kHourColor);
  rightTimePart(time / 60.0);

  kit::Answer a = kit::answerOf(time);
  const auto press = [](int m, const std::string& key) { return handKey(m, key, kHandSteps); };
  const kit::Input hands =
      kit::keyInput(setTime, press, [](int, int m) { showSetTime(m); }, [](int m) { return double(m); });
  a.read = kit::Input(
      [this, hands] {
        const bool handedIn = hands();
        if (!handedIn) clock::answerMarker(kStrip, setTime / 60.0);
        return handedIn;
      },
      hands.place, hands.keys);
  a.value = [this] { return double(setTime); };
  a.pictures.markTyped = [](double m) { clock::answerMarker(kStrip, m / 60); };
  a.play.keepsTriesRecord = true;
  // No answer is shown: given up, the hands go back to where they started.
  a.shown.clear();
  a.play.showsNoAnswer = "no answer is shown: a question given up says まちがい";
  a.marks.showAnswer = giveUpWithoutAnswer;
  return kit::Step::ask(a);
}

}  // namespace

}  // namespace tokei1

const UnitInfo TOKEI1_INFO = {
    .code = "TOKEI1",
    .slot = 11,
    .title = "   と け い (１年)",
    .captions = {"[1] な ん じ (1) -------", "[2] な ん じ (2) -------", "[3] な ん じ (3) -------",
                 "[4] なんじはん (1) -----", "[5] なんじはん (2) -----", "[6] なんじはん (3) -----",
                 "[7] とけいあわせ(1) ----", "[8] とけいあわせ(2) ----"},
    .mode = "",
    .helpTopic = "と け い (１年)"};

void TOKEI1T() { describe(TOKEI1_INFO); }

void TOKEI1M() { tokei1::Run().run(); }

}  // namespace sora::units
