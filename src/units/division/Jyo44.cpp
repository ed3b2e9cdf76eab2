// ２けたでわるわり算: division by a two-digit divisor. Captions 1 and 2 share candies out and group
// them on a bar of unit marks; captions 3 to 7 work the written division step by step, beginning
// with the place where the quotient starts (caption 3 plays the rest by itself), while a bar
// diagram shows the part taken and divisor-sized boxes; caption 8 shows that dividing both numbers
// by the same 10, 100 or 1000 keeps the quotient.
#include "units/division/Jyo44.h"

#include <algorithm>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/long_division.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/timed_run.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo44 {

namespace {
int power10(int n) {
  int p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
}  // namespace

int rowOf(const std::vector<int>& order, int q, int pupil) { return pupil == 77 ? q : order[size_t(q - 1)] + 1; }

Scale scaleOf(int a) {
  if (a > 600) return {0.5, 0, 1};
  if (a > 300) return {1, 0, 2};
  if (a > 90) return {2, 0, 3};
  return {5, 1, 5};
}

Written writtenOf(const Row& row) {
  Written w;
  w.a = row.a;
  w.b = row.b;
  w.digits = int(std::to_string(row.a).size());
  w.places = division::quotientPlaces(row.a, row.b);
  w.k = w.digits - w.places + 1;
  w.d1 = row.b % 10;
  w.d2 = row.b >= 10 ? row.b / 10 % 10 : -1;
  const std::vector<division::Place> places = division::placesOf(row.a, row.b);
  const division::Place& first = places.front();
  w.q1 = first.digit;
  w.U1 = w.q1 * w.d1;
  w.T1 = w.d2 < 0 ? 0 : w.q1 * w.d2 * 10;
  w.P1 = first.product;
  w.R1 = first.difference;
  w.broughtDown = row.a % 10;
  if (places.size() > 1) {
    const division::Place& second = places[1];
    w.q2 = second.digit;
    w.U2 = w.q2 * w.d1;
    w.T2 = w.d2 < 0 ? 0 : w.q2 * w.d2 * 10;
    w.P2 = second.product;
    w.R = second.difference;
  } else {
    w.R = first.difference;
  }
  return w;
}

std::vector<WrittenStep> writtenSteps(const Written& w) {
  const int c = 5 + 2 * w.k, c2 = 7 + 2 * w.k;
  const bool ones = w.d1 != 0, tens = w.d2 >= 0;
  std::vector<WrittenStep> steps = {
      {13, Ask::Place, w.places},
      {12, Ask::Wide, w.q1, c, 2, 2},
      {11, ones ? Ask::Number : Ask::Pass, w.U1, 29, 2, 3},
      {10, tens ? Ask::Number : Ask::Pass, w.T1, 29, 3, 3},
      {9, Ask::Wide, w.P1, c, 4, 3},
      {8, Ask::Wide, w.R1, c, 5, 2},
  };
  if (w.places == 1) {
    steps.push_back({7, Ask::Move});
    return steps;
  }
  steps.insert(steps.end(), {
                                {7, Ask::Wide, w.broughtDown, c2, 5, 1},
                                {6, Ask::Wide, w.q2, c2, 2, 1},
                                {5, ones ? Ask::Number : Ask::Pass, w.U2, 29, 4, 3},
                                {4, tens ? Ask::Number : Ask::Pass, w.T2, 29, 5, 3},
                                {3, Ask::Wide, w.P2, c2, 6, 3},
                                {2, Ask::Wide, w.R, c2, 7, 2},
                                {1, Ask::Move},
                            });
  return steps;
}

kit::Keyed<Chooser> choosePlace(const Chooser& state, const std::string& key) {
  namespace k = platform::key;
  Chooser next = state;
  if (key == k::kEscStr) return {state, kit::KeyAct::BrokenOff};
  if (key == k::kEnterStr) return {state, kit::KeyAct::HandedIn};
  if (key == k::str(k::kRight)) next.k = std::min(state.k + 1, state.digits);
  if (key == k::str(k::kLeft)) next.k = std::max(state.k - 1, 0);
  // Every other key redraws the place as it stands.
  return {next, kit::KeyAct::Changed};
}

int quotientDigits(const Chooser& c) { return c.digits - c.k + 1; }

std::string placeName(const Chooser& c) {
  static const char* const kNames[] = {"一", "十", "百", "千"};
  return kNames[std::clamp(c.digits - c.k, 0, 3)];
}

int takenPart(int a, const Chooser& c) {
  if (c.k == 0) return 0;
  const int p = power10(c.digits - c.k);
  return a / p * p;
}

std::string relationOf(int k) { return "÷" + std::to_string(k); }

std::optional<double> relationValue(const std::string& typed) {
  static const std::string kDivide = "÷", kTimes = "x";
  if (typed.starts_with(kDivide)) return rt::typedValue(typed.substr(kDivide.size()));
  if (typed.starts_with(kTimes)) {
    const std::optional<double> factor = rt::typedValue(typed.substr(kTimes.size()));
    if (!factor || *factor == 0) return std::nullopt;
    return 1 / *factor;
  }
  return rt::typedValue(typed);
}

kit::HintWord relationHint(const std::string& typed, int k) {
  const std::optional<double> divisor = relationValue(typed);
  const bool withSign = typed.starts_with("÷") || typed.starts_with("x");
  if (divisor && !withSign && *divisor == k) return kit::HintWord::Larger;
  return kit::sizeWord(divisor, double(k));
}

int tryColor(int misses) { return misses > 5 ? 3 : misses > 2 ? 6 : 5; }

namespace {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::pf;

auto& screen() { return pf().screen(); }

// Boxes by a corner and an extent that may come from a scale of half a pixel or a typed value. An
// outline is a divisor's box, a share or a group, which a try or a place far to the left makes many
// times wider than the dividend's bar: it is cut at the window's edge.
void fillBy(double x, double y, double dx, double dy, int color) {
  screen().box(kit::px(x), kit::px(y), kit::px(x + dx), kit::px(y + dy), color, kSameAsEdge);
}
void outlineBy(double x, double y, double dx, double dy, int color) {
  kit::outlineWithin(kit::Room{}, kit::px(x), kit::px(y), kit::px(x + dx), kit::px(y + dy), color,
                     platform::LineStyle::Default);
}

void printUsing(int col, int row, int color, std::string_view mask, const std::vector<rt::FormatValue>& values) {
  kit::printAt(col, row, color, rt::formatUsing(mask, values));
}

std::string wide(int n) { return rt::toFullWidth(std::to_string(n)); }

// This unit's mark of a wrong try: the red box, the miss, the hint in the try's colour, the buzzer.
// The hint stands a cell into the message area, unless it would run past the screen's last column:
// "もういちど" fills the area.
void markWrong(kit::HintWord word) {
  constexpr int kHintColumn = 31, kScreenColumns = 40;
  auto& v = shared::vars();
  screen().box(480, 0, 640, 33, 1, kSameAsEdge);
  v.MISS_COUNT += 1;
  kit::eraseCells(30, 0, 10);
  const std::string hint = kit::hintText(word);
  kit::printAt(std::min(kHintColumn, kScreenColumns - rt::width(hint)), 0, int(v.SYMBOL_COLOR), hint);
  shared::BU0();
}

class Run : public kit::Drill {
  std::vector<Row> list;
  std::vector<int> order;
  Row row;
  Written w;
  Scale scale;
  std::vector<WrittenStep> work;
  Chooser chooser;
  int previousTaken = 0;    // the part taken that the chooser outlined last
  double previousBox = 0;   // the width of the divisor box it drew last
  bool demonstration = false;

  int caption() const { return exercise().caption; }
  int p() const { return power10(w.places - 1); }  // the place value of the first quotient digit
  double xe() const { return 55 + w.P1 * scale.s * p(); }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(stepCount(exercise().number));
    setHintMode(0);
    demonstration = caption() == 3;
    list = listOf(exercise().number);
    order = kit::mixedPlaces(int(list.size()), 0, 2);
    kit::eraseBox(0, 0, 639, 479);
  }
  kit::Step step() override;
  void afterQuestion(kit::Outcome) override { kit::eraseMessageArea(); }

  kit::Answer answer(int expected, kit::Input read) const;
  void setUpQuestion();

  kit::Step sharingStep();
  void drawShares(double typed) const;
  void shareOut() const;

  kit::Step ruleStep();
  void relationMarks(int x) const;

  kit::Step writtenStep();
  void drawWrittenStep(int counter);
  kit::Step placeStep();
  void drawCursor(std::optional<int> color = {}) const;
  void drawPlace(std::optional<int> color = {});
  void divisorBoxes(double x, double unitWidth, double typed) const;
  void firstSubtraction() const;
  void secondSubtraction() const;
  void demoClick() const;
  kit::Step autoAnswer(const WrittenStep& ws) const;
};

kit::Answer Run::answer(int expected, kit::Input read) const {
  kit::Answer a = kit::answerOf(expected);
  a.read = std::move(read);
  a.marks.onRight = shared::OK0;
  a.judging.missesAllowed = caption() <= 2 ? 2 : 8;
  if (caption() >= 3) a.pictures.tryColor = tryColor;
  a.marks.markWrong = [expected](std::optional<double> typed) { markWrong(kit::sizeWord(typed, double(expected))); };
  return a;
}

kit::Step Run::step() {
  kit::eraseCells(30, 0, 10);
  if (caption() <= 2) return sharingStep();
  if (caption() == 8) return ruleStep();
  return writtenStep();
}

void Run::setUpQuestion() {
  row = list[size_t(rowOf(order, number(), shared::vars().PUPIL_NO) - 1)];
  kit::eraseBox(0, 0, 639, 479);
  header();
  w = writtenOf(row);
  scale = scaleOf(row.a);
}

// --- Captions 1 and 2: a candies shared among b people, or grouped b at a time.

kit::Step Run::sharingStep() {
  if (!firstStep()) {
    shareOut();
    return kit::Step::endQuestion();
  }
  setUpQuestion();
  const int a = row.a, b = row.b;
  printUsing(1, 1, 4, caption() == 1 ? "あめ###こを##人に分けると1人分は?" : "あめ###こを##こずつに分けると何人分?",
             {double(a), double(b)});
  printUsing(1, 3, 6, "&    &÷&  &＝", {wide(a), wide(b)});
  screen().color(7);
  printUsing(0, 11, 7, "###", {double(a)});
  fillBy(54, 366, 600, 24, 0);
  for (int i = 0; i < a; ++i) fillBy(54 + i * scale.s, 366, scale.w, 24, 13);
  printUsing(0, 12, 7, "###", {double(b)});
  outlineBy(53, 396, (caption() == 1 ? w.quotient() : b) * scale.s, 28, 14);
  kit::Answer a1 = answer(w.quotient(), kit::fieldReader({kit::Entry::FullPushed, 16, 3, 1}));
  a1.pictures.markTyped = [this](double typed) { drawShares(typed); };
  return kit::Step::ask(a1);
}

// After every try that is a number: b shares of it (caption 1), or that number of groups of b.
void Run::drawShares(double typed) const {
  const int b = row.b;
  const double s = scale.s, v = std::clamp(typed, 0.0, 999.0);
  fillBy(caption() == 1 ? 54 : 53, 396, 600, 28, 0);
  if (caption() == 1) {
    for (int i = 0; i < b; ++i) outlineBy(53 + v * s * i, 396, v * s, 28, 14);
  } else {
    for (int i = 0; i < int(v); ++i) outlineBy(53 + b * s * i, 396, b * s, 28, 14);
  }
}

// The candies leave the row one by one: dealt to the shares in turn, or moved straight down.
void Run::shareOut() const {
  const int a = row.a, b = row.b, Q = w.quotient();
  const double s = scale.s;
  for (int i = 0; i < a; ++i) {
    fillBy(54 + i * s, 366, 1, 24, 1);
    const double x = caption() == 1 ? 54 + Q * s * (i % b) + s * (i / b) + 1 : 54 + i * s;
    fillBy(x, 398, scale.w, 24, 13);
    pf().wait(5);
    if ((i + 1) % b == 0) shared::PI0();
  }
  shared::TIMER0(15);
}

// --- Caption 8: a x k ÷ b x k above a ÷ b.

void Run::relationMarks(int x) const {
  shared::PI0();
  screen().polyline({{x, 175}, {x, 251}, {x - 10, 241}, {x, 251}, {x + 10, 241}}, 3);
  kit::printAt(8, 0, 1, "↓の関係は「x○,÷○」");
  kit::printAt(10, 12, 1, "[Ｘ]は[＊],[÷]は[／]");
}

// Caption 8's bars from x 128: 5 pixels a unit at a scale of 2 up to a dividend of 40, else 1, and
// less where the dividend's bar would run past the window's edge (150 ÷ 30: 750 pixels at 1).
double ruleScale(int a) { return kit::scaleWithin(a <= 40 ? 2 : 1, 5.0 * a, 639 - 128); }

kit::Step Run::ruleStep() {
  const int a = row.a, b = row.b, k = row.k;
  const double s8 = ruleScale(a), unit = 5 * s8;
  const auto relation = [this](int expected, int col) {
    kit::Answer r = answer(expected, kit::numberField(col, 6, 7));
    r.shown = relationOf(expected);
    r.judging.judge = [expected](const std::string& typed) {
      return typed == relationOf(expected) ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    // A relation is no plain number: the divisor it names is what the try is.
    r.value = [] { return relationValue(shared::vars().ANSWER); };
    r.marks.markWrong = [expected](std::optional<double>) { markWrong(relationHint(shared::vars().ANSWER, expected)); };
    return r;
  };
  switch (stepsLeft()) {
    case 5: {
      row = list[size_t(rowOf(order, number(), shared::vars().PUPIL_NO) - 1)];
      kit::eraseBox(0, 0, 639, 479);
      header();
      const int A = row.a, B = row.b, K = row.k;
      const double u = 5 * ruleScale(A);
      printUsing(2, 2, 5, "#####", {double(A * K)});
      fillBy(128, 66, A * u, 24, 13);
      printUsing(2, 3, 5, "#####", {double(B * K)});
      outlineBy(127, 98, B * u, 28, 15);
      printUsing(2, 4, 6, "##### ÷ ##### ＝", {double(A * K), double(B * K)});
      relationMarks(92);
      printUsing(2, 8, 6, "##### ÷ ##### ＝", {double(A), double(B)});
      printUsing(2, 9, 5, "#####", {double(A)});
      for (int i = 0; i < A; ++i) fillBy(128 + i * u, 298, 3 * (u / 5), 26, 13);
      printUsing(2, 10, 5, "#####", {double(B)});
      outlineBy(127, 330, B * u, 28, 15);
      return kit::Step::ask(relation(K, 6));
    }
    case 4:
      relationMarks(248);
      return kit::Step::ask(relation(k, 16));
    case 3:
      kit::eraseCells(8, 0, 22);
      kit::eraseCells(10, 12, 22);
      return kit::Step::ask(answer(a / b, kit::numberField(20, 8, 3)));
    case 2:
      for (int i = 0; i < a; ++i) {
        fillBy(128 + i * unit, 298, 3 * s8, 26, 1);
        fillBy(128 + i * unit, 331, 3 * s8, 25, 13);
        screen().setPenWidth(2);
        if (i % b == 0) {
          outlineBy(128 + i * unit - 2, 330, b * unit, 28, 7);
          shared::PI0();
        }
        screen().setPenWidth(1);
        pf().wait(5);
      }
      kit::printAt(24, 4, 7, "← だから");
      return kit::Step::ask(answer(a / b, kit::numberField(20, 4, 3)));
    default: {
      const int columns = kit::px(unit * a);
      int groups = 0;  // the groups of b framed so far
      for (int i = 0; i < columns; ++i) {
        fillBy(128 + i, 66, s8, 26, 1);
        fillBy(128 + i, 99, 1, 25, 13);
        screen().setPenWidth(2);
        if (i == kit::px(groups * unit * b)) {
          outlineBy(128 + i - 1, 98, unit * b, 28, 7);
          shared::PI0();
          ++groups;
        }
        screen().setPenWidth(1);
        pf().wait(1);
      }
      outlineBy(128 + columns - 1, 98, 1, 28, 7);
      kit::printAt(24, 4, 7, "← だから");
      shared::TIMER0(20);
      return kit::Step::endQuestion();
    }
  }
}

// --- Captions 3 to 7: the written division.

kit::Step Run::writtenStep() {
  const int counter = stepsLeft();
  if (counter == 13) return placeStep();
  const WrittenStep* ws = nullptr;
  for (const WrittenStep& s : work)
    if (s.counter == counter) ws = &s;
  if (!ws) return kit::Step::skip();
  drawWrittenStep(counter);
  if (ws->ask == Ask::Move) {
    shared::TIMER0(counter == 1 ? 10 : 20);
    return kit::Step::endQuestion();
  }
  if (ws->ask == Ask::Pass) return kit::Step::skip();
  if (demonstration && counter <= 11) return autoAnswer(*ws);
  kit::Answer a = answer(ws->expected, ws->ask == Ask::Number
                                           ? kit::numberField(ws->col, ws->row, ws->width)
                                           : kit::fieldReader({kit::Entry::FullLowestFirst, ws->col, ws->row, ws->width}));
  if (counter == 12)
    a.pictures.markTyped = [this](double typed) { divisorBoxes(53, double(row.b) * scale.s * p(), typed); };
  if (counter == 6)
    a.pictures.markTyped = [this](double typed) { divisorBoxes(xe(), double(row.b) * scale.s * p() / 10, typed); };
  return kit::Step::ask(a);
}

// The steps after the first two play by themselves in the demonstration: the number is written
// where the pupil would type it, with a beep. The partial products of the first digit pass on
// unshown (the next step writes them again).
kit::Step Run::autoAnswer(const WrittenStep& ws) const {
  if (ws.counter >= 10) return kit::Step::skip();
  const std::string text = std::to_string(ws.expected);
  const int m = int(text.size());
  kit::printAt(ws.col - 2 * m + 2, ws.row, screen().textColor(), rt::toFullWidth(text));
  pf().beep();
  shared::TIMER0(7);
  return kit::Step::skip();
}

void Run::demoClick() const {
  if (!demonstration) return;
  shared::PI0();
  shared::TIMER0(7);
}

// v boxes of a divisor's size from x, drawn after every try at a quotient digit that is a number.
void Run::divisorBoxes(double x, double unitWidth, double typed) const {
  fillBy(x, 396, 600, 28, 0);
  const int n = int(std::clamp(typed, 0.0, 99.0));
  for (int i = 0; i < n; ++i) outlineBy(x + unitWidth * i, 396, unitWidth, 28, 14);
}

kit::Step Run::placeStep() {
  setUpQuestion();
  work = writtenSteps(w);
  chooser = {0, w.digits};
  kit::printAt(1, 1, 4, "何の位から？ (    →  )");
  kit::symbolAt(16 * 15, 33, 11, shared::LY0);
  kit::symbolAt(16 * 17, 33, 11, shared::RY0);
  kit::symbolAt(16 * 21, 33, 11, shared::RK0);
  const std::string divisor = wide(row.b);
  kit::printAt(5 - int(divisor.size()) / 3 * 2, 3, 6, divisor);
  kit::printAt(7, 3, 6, wide(row.a));
  const int D = w.digits;
  screen().line(88, 100, 88 + 32 * D + 44, 100, 15);
  screen().polyline({{88, 100}, {91, 103}, {93, 107}, {94, 112}, {94, 119}, {93, 124}, {91, 128}, {88, 131}}, 15);
  printUsing(0, 12, 7, "###", {double(row.b)});
  screen().color(7);
  // One try at the place: the cursor over the dividend moved with the arrow keys; each key shows
  // the place's name, the part taken and the divisor's box at that place. Given up, they stand at
  // the right place in the give-up's colour.
  const auto givenUp = [this](const std::string& shown) {
    if (shown.empty()) return;
    chooser.k = std::clamp(w.digits + 1 - int(rt::val(shown)), 0, w.digits);
    const int color = screen().textColor();
    drawPlace(color);
    drawCursor(color);
  };
  const auto read = kit::keyInput(chooser, choosePlace,
                                  [this](const Chooser&, const Chooser&) {
                                    drawPlace();
                                    drawCursor();
                                  },
                                  [](const Chooser& c) { return double(quotientDigits(c)); }, givenUp);
  kit::Answer a = answer(w.places, read.before([this] {
                                         previousTaken = 0;
                                         drawCursor();
                                       })
                                       .after([this] {
                                         drawPlace();
                                         shared::vars().ANSWER = platform::key::kEnterStr;  // the key that handed it in
                                       }));
  a.value = [this] { return std::optional<double>(quotientDigits(chooser)); };
  return kit::Step::ask(a);
}

// The cursor, and the "→" of the place left of the dividend, in their colours or in `color`.
void Run::drawCursor(std::optional<int> color) const {
  kit::eraseCells(7, 2, 2);
  fillBy(80, 67, 32 * w.digits + 32, 30, 0);
  if (chooser.k == 0) kit::printAt(7, 2, color.value_or(7), "→");
  outlineBy(80 + 32 * chooser.k, 67, 32, 30, color.value_or(15));
}

// The place's name, the part taken outlined on the dividend's bar, and the divisor's box at that
// place, in their colours; or, given up, in `color` alone: the bar that the pupil's keys brought
// goes, with every outline on it, since what of it stood again in the bar's colour would be the
// wrong try's.
void Run::drawPlace(std::optional<int> color) {
  const double s = scale.s;
  const int taken = takenPart(row.a, chooser), place = power10(chooser.digits - chooser.k);
  kit::eraseCells(26, 1, 8);
  kit::printAt(26, 1, color.value_or(5), placeName(chooser) + "の位");
  kit::eraseCells(0, 11, 3);
  printUsing(0, 11, color.value_or(7), "###", {double(taken)});
  if (color) {
    fillBy(52, 365, 600, 26, 0);
  } else {
    fillBy(54, 365, 600, 26, 0);
    fillBy(54, 365, row.a * s, 26, 13);
    outlineBy(52, 365, s * previousTaken + 2, 26, 13);
  }
  previousTaken = taken;
  outlineBy(52, 365, s * taken + 2, 26, color.value_or(7));
  fillBy(53, 396, previousBox, 28, 0);
  previousBox = double(row.b) * s * place;
  outlineBy(53, 396, previousBox, 28, color.value_or(14));
}

// The product's units move from the bar down into the divisor row, a frame and a click for every
// divisor's worth.
void Run::firstSubtraction() const {
  const double unit = scale.s * p();
  int g = 0;
  for (int i = 0; i < w.P1; ++i) {
    fillBy(53 + i * unit, 366, unit, 24, 0);
    fillBy(54 + i * unit + g, 398, unit - g, 24, 13);
    pf().wait(scale.delay);
    g = 0;
    screen().setPenWidth(3);
    if ((i + 1) % row.b == 0) {
      screen().box(52, 396, kit::px(54 + (i + 1) * unit), 424, 5, kNoFill);
      shared::PI0();
      g = 2;
    }
    screen().setPenWidth(1);
  }
}

void Run::secondSubtraction() const {
  const double s = scale.s, x = xe();
  int g = 0;
  for (int i = 0; i < w.P2; ++i) {
    fillBy(x + i * s - 1, 366, s, 24, 1);
    fillBy(x + i * s + g, 398, s - g, 24, 13);
    g = 0;
    pf().wait(scale.delay);
    if ((i + 1) % row.b == 0) {
      screen().box(kit::px(x), 396, kit::px(x + (i + 1) * s), 424, 5, kNoFill);
      shared::PI0();
      g = 1;
    }
  }
}

std::string prompt(int digitOfDivisor, const char* times, int quotientDigit) {
  return std::to_string(digitOfDivisor) + times + rt::numText(float(quotientDigit)) + " =";
}

void Run::drawWrittenStep(int counter) {
  auto& s = screen();
  const int k = w.k, D = w.digits;
  const bool ones = w.d1 != 0, tens = w.d2 >= 0;
  switch (counter) {
    case 12:
      fillBy(80, 67, 32 * D + 32, 30, 0);  // the chooser's cursor, which the quotient's field does not cover
      kit::eraseCells(1, 1, 33);
      kit::printAt(1, 1, 7, "たてる");
      break;
    case 11:
    case 5: {
      const int digit = counter == 11 ? w.q1 : w.q2;
      kit::eraseCells(20, 0, 10);
      kit::printAt(20, 0, 4, "上の位から");
      kit::eraseCells(1, 1, 8);
      kit::printAt(1, 1, 7, "かける");
      demoClick();
      if (ones) {
        kit::printAt(20, counter == 11 ? 2 : 4, 7, prompt(w.d1, " x", digit));
        if (counter == 11) demoClick();
      }
      break;
    }
    case 10:
    case 4: {
      const int digit = counter == 10 ? w.q1 : w.q2, at = counter == 10 ? 2 : 4;
      if (ones) {
        kit::eraseCells(28, at, 4);
        printUsing(28, at, 7, "###", {double(counter == 10 ? w.U1 : w.U2)});
        if (counter == 10) demoClick();
      }
      if (tens) kit::printAt(19, at + 1, 7, prompt(w.d2, "0 x", digit));
      break;
    }
    case 9:
    case 3: {
      const int at = counter == 9 ? 3 : 5, dy = counter == 9 ? 0 : 66;
      kit::eraseCells(20, 0, 10);
      if (tens) {
        kit::eraseCells(28, at, 4);
        printUsing(28, at, 7, "###", {double(counter == 9 ? w.T1 : w.T2)});
        if (counter == 9) demoClick();
      }
      kit::printAt(20, at + 1, 7, "<だから>");
      s.polyline({{304, 147 + dy}, {254, 147 + dy}, {264, 137 + dy}, {254, 147 + dy}, {264, 157 + dy}}, 14);
      break;
    }
    case 8:
      outlineBy(53, 365, w.P1 * scale.s * p(), 26, 14);
      s.line(104, 164, 104 + 32 * D + 8, 164, 15);
      kit::eraseCells(1, 1, 6);
      kit::printAt(1, 1, 4, "ひ　く");
      demoClick();
      break;
    case 7:
      firstSubtraction();
      // A one-digit quotient ends here; with a remainder after a short pause first.
      if (w.places == 1) {
        if (w.R1 != 0) shared::TIMER0(3);
        return;
      }
      shared::TIMER0(3);
      if (w.R1 == 0) kit::eraseCells(5 + 2 * k, 5, 4);
      kit::eraseCells(1, 1, 6);
      kit::printAt(1, 1, 7, "おろす");
      fillBy(xe(), 365, 54 + row.a * scale.s - xe(), 26, 13);
      demoClick();
      break;
    case 6:
      fillBy(240, 66, 272, 99, 0);
      outlineBy(xe(), 396, row.b * scale.s * p() / 10, 28, 14);
      kit::eraseCells(1, 1, 8);
      kit::printAt(1, 1, 4, "たてる");
      demoClick();
      break;
    case 2:
      fillBy(240, 132, 272, 99, 0);
      outlineBy(xe(), 365, w.P2 * scale.s, 26, 14);
      s.line(104, 230, 216, 230, 15);
      kit::eraseCells(1, 1, 6);
      kit::printAt(1, 1, 4, "ひ　く");
      demoClick();
      break;
    case 1: secondSubtraction(); break;
  }
}

}  // namespace
}  // namespace jyo44

const UnitInfo JYO44_INFO = {
    .code = "JYO44",
    .slot = 67,
    .title = " ２けたでわるわり算",
    .captions = {"[1] ２けたでわる -------", "[2]     〃     ---------", "[3] 何の位から ---------",
                 "[4] かりの商のたて方 ---", "[5]     〃      --------", "[6]     〃      --------",
                 "[7] 商に０のたつ計算 ---", "[8] かけ算わり算のきまり"},
    .mode = "",
    .helpTopic = "２けたでわるわり算"};

void JYO44T() { describe(JYO44_INFO); }

void JYO44M() {
  jyo44::Run().run();
}

}  // namespace sora::units
