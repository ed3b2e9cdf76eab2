// TANI3 "長さと重さ", length and weight: metres into kilometres and metres and back on a distance
// line of 0 to 10 km (captions 1 and 2), grams and kilograms read off a spring scale's dial of
// 10 kg (3 to 6) or 1 kg (7) and kilograms and grams off the 10 kg dial (8). Every typed distance is
// outlined under the line and every typed weight drawn on the dial as a sector from 12 o'clock, so
// that after a wrong try the pupil sees his amount beside the tape or the needle.
#include "units/measurement/Tani3.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/decimal_answer.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/number_line.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace tani3 {

namespace {

bool twoSteps(const kit::Exercise& e) {
  return e.caption == 1 || e.caption == 3 || (e.caption == 8 && e.level <= 2);
}

}  // namespace

int stepCount(int exercise) { return twoSteps(kit::exerciseOf(exercise)) ? 2 : 1; }

int drawnValue(int caption, double r) {
  const int w = int(rt::intFloor(r * (caption <= 2 ? 69 : 89))) + 11;
  return w % 10 == 0 ? w + 1 : w;
}

rt::ExactDecimal rightAnswer(int exercise, int step, int w) {
  using rt::ExactDecimal;
  const kit::Exercise e = kit::exerciseOf(exercise);
  const bool inTenths = e.caption == 6 || (e.caption == 8 && e.level >= 3);
  if (inTenths) return ExactDecimal(w, 1);
  switch (e.caption) {
    case 1:
    case 3:
    case 8: return step == 1 ? ExactDecimal(w / 10) : ExactDecimal(w % 10 * 100);
    case 7: return ExactDecimal(w * 10);
    default: return ExactDecimal(w * 100);  // metres (caption 2) or grams (4 and 5)
  }
}

bool judgedRight(const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  return kit::agree(kit::kTenthsFromAHundredthBelow, typed, right);
}

// In single precision, as the dial's turns have always been reckoned: 1250 g on the 1 kg dial
// ends exactly at the full turn, which is 3 o'clock.
std::optional<Sector> answerSector(DialReading reading, float v, float kilogramsEnd) {
  constexpr float kTwelve = 0.75f, kQuarter = 0.25f;
  const auto fromTwelve = [](float end) { return end < 0 ? end + 1 : end; };
  Sector s{kTwelve, 0};
  switch (reading) {
    case DialReading::GramsOfOneKilogram:
      if (v < 5) return std::nullopt;
      s.end = fromTwelve(v / 1000 - kQuarter);
      break;
    case DialReading::GramsOfTenKilograms:
      if (v < 50) return std::nullopt;
      s.end = fromTwelve(v / 10000 - kQuarter);
      break;
    case DialReading::Kilograms:
      if (v > 9 || v < 0.1f) return std::nullopt;
      s.end = fromTwelve((v - 2.5f) / 10);
      break;
    case DialReading::GramsAfterKilograms:
      if (v < 50) return std::nullopt;
      s = {kilogramsEnd, kilogramsEnd + v / 10000};
      break;
  }
  if (s.end > 1) return std::nullopt;
  return s;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using platform::pf;

auto& screen() { return pf().screen(); }

constexpr double kPi = 3.14159, kHalfPi = 1.57079;

// --- The scale dial.

// Its face is drawn once a run into a picture, which each dial question pastes with its top-left at
// (230, 40): the dial's centre then stands at (420, 230).
constexpr int kDialSize = 380, kDialCentre = 190;
constexpr int kDialX = 230, kDialY = 40;
constexpr int kCentreX = kDialX + kDialCentre, kCentreY = kDialY + kDialCentre;

// A point at `radius` from (x, y) in direction θ (radians clockwise from 3 o'clock).
QPoint polar(int x, int y, double radius, double theta) {
  return {kit::px(x + radius * std::cos(theta)), kit::px(y + radius * std::sin(theta))};
}
// The direction of i of n equal parts of the turn, from 12 o'clock clockwise.
double partOfTurn(int i, int n) { return i * kPi / (n / 2.0) - kHalfPi; }

std::unique_ptr<platform::Picture> drawDial() {
  std::unique_ptr<platform::Picture> dial = screen().newPicture(kDialSize, kDialSize);
  platform::Picture& d = *dial;
  constexpr int c = kDialCentre;
  d.circle(c, c, 182, 3);
  d.circle(c, c, 12, 3);
  for (int i = 0; i < 100; ++i) {
    const QPoint p = polar(c, c, 174, partOfTurn(i, 100));
    d.pset(p.x(), p.y(), 15);
  }
  for (int i = 0; i < 20; ++i) {
    const QPoint outer = polar(c, c, 176, partOfTurn(i, 20)), inner = polar(c, c, 172, partOfTurn(i, 20));
    d.line(outer.x(), outer.y(), inner.x(), inner.y(), 15);
  }
  for (int i = 0; i < 10; ++i) {
    const QPoint p = polar(c, c, 174, partOfTurn(i, 10));
    d.circle(p.x(), p.y(), 3, 15);
  }
  return dial;
}

// The labels of the dial's marks of 0, 1/5, 2/5, ... of a turn, at their cells.
struct DialLabels {
  std::string_view fifth[5];  // the labels at 1/5 .. 5/5
};
constexpr DialLabels kOneKilogram{{"200g", "400g", "600g ", "800g ", "1000g"}};
constexpr DialLabels kTenKilogramsInKg{{" 2 kg ", " 4 kg ", " 6 kg ", " 8 kg ", " 10kg"}};
constexpr DialLabels kTenKilogramsInG{{"2000g", "4000g", "6000g ", "8000g ", "10000g"}};

void labelDial(const DialLabels& labels) {
  constexpr QPoint kCells[5] = {{31, 5}, {29, 9}, {19, 9}, {17, 5}, {24, 3}};
  printAt(26, 2, 7, "0");
  for (int i = 0; i < 5; ++i) printAt(kCells[i].x(), kCells[i].y(), 7, std::string(labels.fifth[i]));
}

// The needle points at w hundredths of a turn from 12 o'clock; the scale rings as it settles.
void drawNeedle(int w) {
  const QPoint tip = polar(kCentreX, kCentreY, 160, w * kPi / 50 - kHalfPi);
  screen().line(tip.x(), tip.y(), kCentreX, kCentreY, 13);
  pf().beep();
}

// --- The distance line: 0 to 10 km, 60 pixels a km, under the question.

constexpr kit::NumberLine kKilometres{.y = 268, .spans = 5, .pixelsPerUnit = 60};
constexpr double kPixelsPerMetre = 0.06;
constexpr int kTapeY = 280, kTapeHeight = 40;

// The tape of w tenths of a km, and the scale's beep as it is laid.
void layTape(int w) {
  screen().boxBy(kKilometres.kOrigin, kTapeY, kKilometres.length(w / 10.0), kTapeHeight, 3, platform::kSameAsEdge);
  pf().beep();
}

// The colours of what a try draws, by the misses of the question so far.
int byMisses(int none, int one, int two) {
  const int misses = int(shared::vars().MISS_COUNT);
  return misses == 0 ? none : misses == 1 ? one : two;
}

// A typed distance outlined under the tape: `pixels` wide from x.
void outlineDistance(double x, double pixels) {
  kit::typedBox(kit::px(x), kTapeY, pixels, kTapeHeight, byMisses(15, 13, 5), platform::LineStyle::Dotted);
}

class Run : public kit::Drill {
  std::unique_ptr<platform::Picture> dial_;
  const DialLabels* labels_ = nullptr;  // the labels of the dial shown, if any
  int w_ = 0;            // the question's value (see drawnValue)
  float kilogramsEnd_ = 0;  // where the sector of the kilograms ended, for the grams after it

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }

  void setUp() override;
  // Each caption draws the header itself, after it has cleared what it clears.
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome /*outcome*/) override { pf().wait(30); }

  kit::Step ask(int col, int row, int width, std::function<void(float v)> drawing);
  kit::Step kilometresAndMetres();
  kit::Step intoMetres();
  kit::Step kilogramsAndGrams(const DialLabels& labels);
  kit::Step intoGrams();
  kit::Step gramsIntoTenths();
  kit::Step onTheKilogramDial();
  void showDial(const DialLabels* labels);
  void drawSector(DialReading reading, float v);
};

void Run::setUp() {
  keepHintModeThatStands();
  dial_ = drawDial();
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepCount(exercise().number));
  shared::RND0(9);
  eraseBox(0, 0, 639, 479);
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  if (firstStep()) w_ = drawnValue(caption(), pf().rnd());
  switch (caption()) {
    case 1: return kilometresAndMetres();
    case 2: return intoMetres();
    case 3: return kilogramsAndGrams(kTenKilogramsInG);
    case 4:
    case 5: return intoGrams();
    case 6: return gramsIntoTenths();
    case 7: return onTheKilogramDial();
    default: return level() <= 2 ? kilogramsAndGrams(kTenKilogramsInKg) : gramsIntoTenths();
  }
}

// The answer of the step at the field; each try that is a number is drawn by `drawing` before it is
// judged ("0.2*", told "もういちど", draws no sector or distance of 0.2).
kit::Step Run::ask(int col, int row, int width, std::function<void(float v)> drawing) {
  const rt::ExactDecimal right = rightAnswer(exercise().number, firstStep() ? 1 : 2, w_);
  kit::Answer a = kit::decimalAnswer(right, {kit::kTenthsFromAHundredthBelow});
  a.shown = rt::numText(float(right.toDouble()));
  a.read = kit::numberField(col, row, width);
  a.pictures.markTyped = [drawing = std::move(drawing)](double typed) { drawing(float(typed)); };
  // Each try's outline or sector stands beside the ones before, smaller or in another colour.
  a.play.keepsTriesRecord = true;
  return kit::Step::ask(std::move(a));
}

// Caption 1: metres into kilometres, then the metres left. The kilometres are outlined from 0
// (past 20 km as 20 km), the metres from the end of the right kilometres.
kit::Step Run::kilometresAndMetres() {
  if (!firstStep()) {
    screen().color(7);
    const double from = kKilometres.x(w_ / 10);
    return ask(24, 2, 4, [from](float v) { outlineDistance(from, kPixelsPerMetre * v); });
  }
  eraseBox(0, 0, 639, 479);
  Drill::header();
  shared::WAKU0(34);
  printUsingAt(6, 2, 6, "#### m =    km と      m", {double(w_ * 100)});
  printAt(1, 6, 7, "0    2000    4000    6000    8000   (m)");
  kit::drawNumberLine(kKilometres);
  layTape(w_);
  return ask(15, 2, 3, [](float v) { outlineDistance(kKilometres.kOrigin, kKilometres.pixelsPerUnit * std::min(v, 20.0f)); });
}

// Caption 2: kilometres and metres into metres.
kit::Step Run::intoMetres() {
  eraseBox(0, 0, 639, 479);
  Drill::header();
  shared::WAKU0(34);
  printUsingAt(6, 2, 6, "# km と ### m =       m", {double(w_ / 10), double(w_ % 10 * 100)});
  printAt(1, 6, 7, "0      2      4       6      8    (km)");
  kit::drawNumberLine(kKilometres);
  layTape(w_);
  return ask(23, 2, 5, [](float v) { outlineDistance(kKilometres.kOrigin, kPixelsPerMetre * v); });
}

// Captions 3 and 8 (levels 1 and 2): the grams written (caption 3) or the needle alone (8) in
// kilograms, then the grams left; the grams' sector goes on from the kilograms'.
kit::Step Run::kilogramsAndGrams(const DialLabels& labels) {
  if (!firstStep())
    return ask(3, 6, 4, [this](float v) { drawSector(DialReading::GramsAfterKilograms, v); });
  showDial(&labels);
  Drill::header();
  eraseCells(1, 2, 8);
  if (caption() == 3)
    printUsingAt(1, 2, 6, "#### g", {double(w_ * 100)});
  else
    printAt(1, 2, 6, "重さは");
  printAt(1, 4, 6, "=     kg");
  printAt(0, 6, 6, "と");
  eraseCells(2, 6, 8);
  printAt(2, 6, 6, "     g");
  drawNeedle(w_);
  screen().color(5);
  return ask(3, 4, 3, [this](float v) { drawSector(DialReading::Kilograms, v); });
}

// Captions 4 and 5: kilograms and grams, or kilograms in tenths, into grams; the dial unlabelled.
kit::Step Run::intoGrams() {
  eraseBox(0, 0, 319, 239);
  showDial(nullptr);
  Drill::header();
  eraseCells(1, 2, 10);
  if (caption() == 4)
    printUsingAt(1, 2, 6, "# kg ### g", {double(w_ / 10), double(w_ % 10 * 100)});
  else
    printUsingAt(1, 2, 6, "#.# kg", {w_ / 10.0});
  printAt(2, 4, 6, "=      g");
  drawNeedle(w_);
  return ask(4, 4, 5, [this](float v) { drawSector(DialReading::GramsOfTenKilograms, v); });
}

// Caption 6, and caption 8 at levels 3 and 4: the weight in kilograms with one decimal.
kit::Step Run::gramsIntoTenths() {
  showDial(caption() == 6 ? &kTenKilogramsInG : &kTenKilogramsInKg);
  Drill::header();
  eraseCells(1, 2, 8);
  if (caption() == 6)
    printUsingAt(1, 2, 6, "#### g", {double(w_ * 100)});
  else
    printAt(1, 2, 6, "重さは");
  printAt(1, 4, 6, "=     kg");
  printAt(1, 6, 1, "(小数で)");
  drawNeedle(w_);
  screen().color(5);
  return ask(3, 4, 3, [this](float v) { drawSector(DialReading::Kilograms, v); });
}

// Caption 7: grams on the 1 kg dial.
kit::Step Run::onTheKilogramDial() {
  eraseBox(0, 0, 319, 239);
  showDial(&kOneKilogram);
  Drill::header();
  printAt(1, 2, 6, "重さは");
  printAt(2, 4, 6, "=      g");
  drawNeedle(w_);
  return ask(4, 4, 5, [this](float v) { drawSector(DialReading::GramsOfOneKilogram, v); });
}

// The dial pasted afresh, so that the last question's needle and sectors go.
void Run::showDial(const DialLabels* labels) {
  screen().drawPicture(*dial_, kDialX, kDialY);
  labels_ = labels;
  if (labels) labelDial(*labels);
}

// A try's sector, 80 pixels for the first and 6 less for each miss before it, edged in the colour
// of the misses; the kilograms' end is kept for the grams after them.
void Run::drawSector(DialReading reading, float v) {
  const std::optional<Sector> s = answerSector(reading, v, kilogramsEnd_);
  if (!s) return;
  if (reading == DialReading::Kilograms) kilogramsEnd_ = s->end;
  const int radius = 80 - 6 * int(shared::vars().MISS_COUNT);
  screen().sector(kCentreX, kCentreY, radius, byMisses(9, 11, 5), 0, s->start, s->end);
  // A sector of the first try reaches the label at 10 o'clock ("8000g", " 8 kg "), which would
  // stand cut by its black inside: the labels are written again over it.
  if (labels_) labelDial(*labels_);
}

}  // namespace

}  // namespace tani3

const UnitInfo TANI3_INFO = {
    .code = "TANI3",
    .slot = 50,
    .title = "   長 さ と 重 さ",
    .captions = {"[1] ○ｍ ⇒ ○km○ｍ ---", "[2] ○km○ｍ ⇒ ○ｍ ---", "[3] ○ｇ ⇒ ○kg○ｇ ---",
                 "[4] ○kg○ｇ ⇒ ○ｇ ---", "[5] ○.○kg  ⇒ ○ｇ ---", "[6] ○ｇ ⇒  ○.○kg ---",
                 "[7] 重さは (1 kg) ------", "[8] 重さは (10kg) ------"},
    .mode = "",
    .helpTopic = "長 さ と 重 さ"};

void TANI3T() { describe(TANI3_INFO); }

void TANI3M() {
  tani3::Run().run();
}

}  // namespace sora::units
