// KAKU4 "角", angles for grade 4, all drawn around one protractor centre. Captions 1 and 2 show an
// angle on the half or full protractor and draw each typed angle as a sector over it; captions 3
// and 4 have the pupil turn a ray with the arrow keys; caption 5 counts right angles in degrees;
// captions 6 and 7 give one angle where two lines meet and ask another (three of them where two
// lines cross); caption 8 asks the angles of a set square and of two set squares laid together.
#include "units/geometry/Kaku4.h"

#include <cmath>
#include <optional>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/exact_decimal.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/given_up_color.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/registry.h"

namespace sora::units {

namespace kaku4 {

int partsOf(int exercise) { return exercise >= 27 && exercise <= 29 ? 3 : 1; }

bool angleIsRight(std::string_view typed, double right) {
  const std::optional<rt::ExactDecimal> t = rt::typedDecimal(typed);
  if (!t) return false;
  const rt::ExactDecimal hundredth(1, 2);
  return (*t + hundredth).flooredTo(1) == (rt::ExactDecimal(std::llround(right)) + hundredth).flooredTo(1);
}

int drawnNumber(double random, int m, int b) { return int(rt::intFloor(random * m)) + b; }

// Mixing, not restarting: a restart from the drawn number could draw that number for ever.
int drawnAnew(rt::Rng& rng, int m, int b, int previous) {
  for (;;) {
    const int k = drawnNumber(rng.rnd(), m, b);
    rng.mix(uint32_t(k));
    if (k != previous) return k;
  }
}

Range angleRange(int exercise) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const bool half = e.caption == 1 || e.caption == 3;
  const bool lowerRange = e.level % 2 == 1;
  if (half) return lowerRange ? Range{17, 1} : Range{24, 12};
  return lowerRange ? Range{30, 24} : Range{40, 32};
}

void shuffleFirst(std::array<int16_t, 101>& order, int m, rt::Rng& rng) {
  for (int i = 1; i <= m; ++i) order[size_t(i)] = int16_t(i);
  for (int i = 1; i <= m; ++i) std::swap(order[size_t(i)], order[size_t(drawnNumber(rng.rnd(), m, 1))]);
}

kit::Keyed<int> turnKey(int angle, const std::string& key, int limit) {
  namespace k = platform::key;
  using kit::KeyAct;
  if (key == k::str(k::kUp)) return angle < limit ? kit::Keyed<int>{angle + 5, KeyAct::Changed} : kit::Keyed<int>{angle};
  if (key == k::str(k::kDown)) return angle > 0 ? kit::Keyed<int>{angle - 5, KeyAct::Changed} : kit::Keyed<int>{angle};
  if (key == k::kEnterStr) return {angle, KeyAct::HandedIn};
  if (key == k::kEscStr) return {angle, KeyAct::BrokenOff};
  return {angle};
}

void drawTries(const ProtractorTables& tables, Side side, const TurnTries& tries) {
  for (size_t i = 0; i < tries.size(); ++i)
    if (tries[i]) drawRay(tables, side, *tries[i], 7 - 2 * int(i));
}

void drawBaseRay(Side side, int color) {
  platform::pf().screen().line(kCentre.x(), kCentre.y(), kCentre.x() + (side == Side::Right ? 160 : -160),
                               kCentre.y(), color, platform::LineStyle::Solid);
}

void drawTurn(const ProtractorTables& tables, Side side, int before, int after, const TurnTries& tries) {
  const int j0 = before / 5;
  drawRay(tables, side, j0, j0 % 2 == 1 ? 0 : 15);
  drawTries(tables, side, tries);
  drawBaseRay(side);
  drawRay(tables, side, after / 5, 13);
}

std::vector<std::pair<platform::Point, platform::Point>> rightAngleMarks(int count) {
  using platform::Point;
  std::vector<std::pair<Point, Point>> lines;
  Point pen(450, 230);
  double s = 30;
  const auto to = [&](double dx, double dy) {
    const Point next = pen + Point(kit::px(dx), kit::px(dy));
    lines.emplace_back(pen, next);
    pen = next;
  };
  for (int i = 0; i < count; ++i) {
    if (i == 4) {
      s = 45;
      pen = Point(465, 230);
    }
    switch (i % 4) {
      case 0: to(0, -s), to(-s, 0); break;
      case 1: to(-s, 0), to(0, s); break;
      case 2: to(0, s), to(s, 0); break;
      default: to(1.5 * s, 0), to(0, -s); break;
    }
  }
  return lines;
}

int typedRayEntry(double t) {
  const long j = rt::roundCount(t / 5);
  return int(j >= 0 ? j : (j % 72 + 72) % 72);
}

int secondRayEntry(int exercise, int k) {
  switch (exercise) {
    case 22:
    case 26: return 2 * (18 - k);
    case 23: return 2 * (36 - k);
    case 24: return 2 * (18 + k);
    default: return 2 * k;
  }
}

int firstAngle(int exercise, int k) {
  if (exercise == 23 || exercise == 24) return 180 + 10 * k;
  if (exercise == 25 || exercise == 26) return 360 - 10 * k;
  return 180 - 10 * k;
}

double turnAt(End end, double u) {
  switch (end) {
    case End::Zero: return 0;
    case End::Half: return 0.5;
    case End::U: return u;
    case End::Opposite: return u - 0.5;
  }
  return 0;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::Point;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }
int misses() { return int(vars().MISS_COUNT); }

void solidLine(Point a, Point b, int color) { screen().line(a.x(), a.y(), b.x(), b.y(), color, LineStyle::Solid); }
void arcAt(Point centre, int radius, int color, double from, double to) {
  screen().arc(centre.x(), centre.y(), radius, color, from, to);
}
// The arc of a typed angle t from the turn `from`, its end taken into one turn once.
void typedArcFrom(Point centre, int radius, int color, double from, double t) {
  arcAt(centre, radius, color, from, withinTurnOnce(from + t / 360));
}

// A wrong try's arc stands at its angle only for a try that reads as a number, as the answer loop
// reads it: "40*", told "もういちど", draws no arc of 40 degrees.
bool typedNumber() { return kit::typedAnswer().has_value(); }

// A typed angle past a whole turn is shown as too large, and drawn no further. The word tells that
// try: it stands while the pupil types again, and goes as the next try is handed in, and at the
// give-up.
const std::string kTooLarge = "[大きすぎ]";
bool tooLarge(double t) {
  if (t <= 360) return false;
  printAt(8, 2, int(vars().SYMBOL_COLOR), kTooLarge);
  return true;
}
void tooLargeGoes() { eraseCells(8, 2, rt::width(kTooLarge)); }
// An answer whose wrong tries may be told too large.
void toldTooLarge(kit::Answer& answer) {
  answer.pictures.showTyped = [show = answer.pictures.showTyped](double t) {
    tooLargeGoes();
    if (show) show(t);
  };
  answer.marks.beforeGiveUp = tooLargeGoes;
}

class Run : public kit::Drill {
  ProtractorTables tables_;
  ProtractorColor protractorColor_;
  int previous_ = 0;  // the previous question's drawn number
  int k_ = 0;
  std::optional<int> fieldColor_;  // the text colour of the first try at a field
  // Captions 3 and 4: the turned angle and the rays of the tries handed in.
  int turned_ = 0;
  TurnTries tries_;
  // Captions 6 and 7: the turn of the second ray and its entry in the right ray table.
  double u_ = 0;
  int entry_ = 0;
  // Captions 6 and 7: the arcs of the figure (the two angles, a later part's, those answered right),
  // and what the wrong tries at the part asked drew over it (their arcs, the protractor's ticks that
  // the second miss brings as a hint), which go as the next part is asked.
  struct DrawnArc {
    int radius, color, pen;
    double from, to;
  };
  std::vector<DrawnArc> figureArcs_, triedArcs_;
  bool ticksShown_ = false;
  // Caption 8: the set square of exercise 29, or the marked vertex and arc start of 30 to 32.
  const SetSquare* square_ = nullptr;
  Point vertex_;
  double arcStart_ = 0;
  double typed_ = 0;

  int caption() const { return exercise().caption; }
  int part() const { return steps() - stepsLeft(); }
  Side side() const { return exercise().level <= 2 ? Side::Right : Side::Left; }
  Span span() const { return caption() % 2 == 1 ? Span::Half : Span::Full; }

  void setUp() override {
    keepHintModeThatStands();
    tables_ = protractorTables();
    eraseBox(0, 0, 637, 479);
    setQuestionCount(questionCount(exercise().number));
    setSteps(partsOf(exercise().number));
    shared::RND0(9);
    screen().cls();
    const int n = exercise().number;
    if (n >= 17 && n <= 20) ownShuffle(n % 2 == 1 ? 4 : 8);
  }

  static void ownShuffle(int m) {
    pf().randomizeFromClock();
    shuffleFirst(vars().ORDER_A, m, pf().rng());
  }

  kit::Step step() override {
    eraseCells(20, 0, 20);
    switch (caption()) {
      case 1:
      case 2: return kit::Step::ask(readAngle());
      case 3:
      case 4: return kit::Step::ask(turnRay());
      case 5: return kit::Step::ask(rightAngles());
      case 6:
      case 7: return kit::Step::ask(part() == 0 ? twoLines() : laterPart());
      default: return kit::Step::ask(exercise().number == 29 ? setSquare() : twoSetSquares());
    }
  }

  void afterQuestion(kit::Outcome) override { pf().wait(100); }

  // An angle typed into the field at (col, row), in `color` at its first try.
  kit::Answer angleAnswer(int right, int col, int row, const std::string& unit, int color) {
    fieldColor_ = color;
    kit::Answer answer = kit::answerOf(right);
    answer.read = kit::numberField(col, row, 3, unit).before([this] {
      if (fieldColor_) screen().color(*fieldColor_);
      fieldColor_.reset();
    });
    answer.judging.judge = [right](const std::string& typed) {
      return angleIsRight(typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    answer.marks.markWrong = [right](std::optional<double> typed) { kit::markWrongBySize(typed, right); };
    answer.marks.onRight = shared::OK0;
    return answer;
  }

  void protractor(Form form) { drawProtractor(tables_, span(), form, protractorColor_.take()); }

  // --- Captions 1 and 2: the angle shown, its degrees typed.

  kit::Answer readAngle() {
    eraseBox(230, 40, 610, 420);
    protractor(Form::Complete);
    if (span() == Span::Half) drawBaseLine();
    const Range r = angleRange(exercise().number);
    k_ = drawnNumber(pf().rnd(), r.m, r.b);
    eraseCells(1, 2, 8);
    printAt(1, 2, 6, "角度は");
    printAt(1, 4, 6, "=     °");
    drawShownAngle();
    kit::Answer answer = angleAnswer(5 * k_, 3, 4, "", 5);
    answer.pictures.markTyped = [this](double t) {
      constexpr int kColors[] = {11, 13, 5};
      drawTypedSector(t, side(), kColors[std::min(misses(), 2)], 80 - 6 * misses());
    };
    return answer;
  }

  void drawShownAngle() {
    auto& s = screen();
    const double radians = k_ * kPi / 36;
    const int reach = side() == Side::Right ? 1 : -1;
    solidLine(kCentre, kCentre + Point(kit::px(reach * 190 * std::cos(radians)), kit::px(-190 * std::sin(radians))), 13);
    solidLine(kCentre, Point(side() == Side::Right ? 610 : 230, 230), 13);
    pf().beep();
    s.setPenWidth(3);
    if (side() == Side::Right) {
      s.arc(kCentre.x(), kCentre.y(), 140, 13, 1 - k_ / 72.0, 0);
    } else {
      double end = 0.5 + k_ / 72.0;
      if (end > 1) end -= 1;
      s.arc(kCentre.x(), kCentre.y(), 140, 13, 0.5, end);
    }
    s.setPenWidth(1);
  }

  // --- Captions 3 and 4: the ray turned to the angle asked.

  kit::Answer turnRay() {
    eraseBox(230, 40, 610, 420);
    protractor(Form::Complete);
    if (span() == Span::Half) drawBaseLine();
    const bool right = side() == Side::Right;
    const int x = right ? 570 : 270, dx = right ? -30 : 30;
    screen().polyline({{x, 100}, {x + dx, 70}, {x + dx + (right ? 10 : -10), 70}, {x + dx, 70}, {x + dx, 80}, {x + dx, 70}},
                      12, false, LineStyle::Solid);
    drawBaseRay(side());
    const Range r = angleRange(exercise().number);
    k_ = previous_ = drawnAnew(pf().rng(), r.m, r.b, previous_);
    eraseCells(1, 2, 16);
    printAt(1, 2, 6, "角度を" + rt::numText(float(5 * k_)) + "°に");
    keyLegend();
    turned_ = 0;
    tries_ = {};

    kit::Answer answer = angleAnswer(5 * k_, 0, 0, "", 5);
    const int limit = span() == Span::Half ? 180 : 360;
    const auto press = [limit](int angle, const std::string& key) { return turnKey(angle, key, limit); };
    const auto show = [this](int before, int after) { drawTurn(tables_, side(), before, after, tries_); };
    const auto angleOf = [](int angle) { return double(angle); };
    // Given up, the ray turns to the answer as the pupil turns it, and the angle stands there as
    // "答は" looks, both its rays, through the centre that the try's ray shares with them: it reads
    // as the answer beside the rays of the tries.
    kit::Place place = [this, setting = kit::settingPlace(turned_, turned_, press, show, angleOf)](const std::string& text) {
      setting(text);
      if (text.empty()) return;
      const int color = kit::givenUpDrawingColor();
      drawBaseRay(side(), color);
      drawRay(tables_, side(), turned_ / 5, color);
    };
    answer.read = kit::keyInput(turned_, press, show, angleOf, std::move(place)).after([this] {
      tries_[size_t(std::min(misses(), 2))] = turned_ / 5;
    });
    answer.value = [this] { return double(turned_); };
    answer.marks.onRight = [this] {
      shared::OK0();
      drawTypedSector(turned_, side(), 11, 80 - 6 * misses());
    };
    answer.marks.onWrong = [this](double) { drawTries(tables_, side(), tries_); };
    answer.play.keepsTriesRecord = true;
    return answer;
  }

  static void keyLegend() {
    auto& v = vars();
    auto& s = screen();
    v.SYMBOL_COLOR = 9;
    s.locate(2, 4);
    shared::PT0();
    shared::UY0();
    s.locate(5, 4);
    shared::PT0();
    shared::DY0();
    printAt(7, 4, 7, "で");
    printAt(1, 6, 7, "合わせて ");
    v.SYMBOL_COLOR = 13;
    shared::PT0();
    shared::RK0();
  }

  // --- Caption 5: right angles in degrees.

  kit::Answer rightAngles() {
    eraseBox(230, 40, 610, 420);
    drawProtractor(tables_, Span::Full, Form::WithoutCentreLines, protractorColor_.take());
    for (int j : {0, 18, 36, 54}) drawRay(tables_, Side::Right, j, 13);
    const int c = vars().ORDER_A[size_t(number())];
    eraseCells(1, 2, 16);
    printAt(1, 2, 6, rt::printItem(float(c)) + "直角は何度？");
    printAt(1, 4, 6, "=     °");
    for (const auto& [from, to] : rightAngleMarks(c)) solidLine(from, to, 9);
    shared::PI0();
    kit::Answer answer = angleAnswer(90 * c, 3, 4, "", 5);
    answer.pictures.markTyped = [this](double t) { typedTurns(t); };
    return answer;
  }

  // The typed degrees as whole circles, then the arc of what is left of a turn, and its ray.
  void typedTurns(double t) {
    constexpr int kColors[] = {11, 7, 5};
    const int color = kColors[std::min(misses(), 2)];
    const int radius = 100 + 20 * misses();
    int circles = 0;
    for (; t > 360 && circles < 2; ++circles) {
      screen().circle(kCentre.x(), kCentre.y(), radius + 4 * circles, color);
      t -= 360;
    }
    arcAt(kCentre, radius + 4 * circles, color, turnOf(t), 0);
    drawRay(tables_, Side::Right, typedRayEntry(t), color);
    solidLine(kCentre, kCentre + Point(162, 0), color);
  }

  // --- Captions 6 and 7: two lines meeting at the centre.

  kit::Answer twoLines() {
    const int n = exercise().number;
    const TwoLines& lines = twoLinesOf(n);
    eraseBox(0, 40, 610, 460);
    k_ = previous_ = drawnAnew(pf().rng(), lines.m, lines.b, previous_);
    entry_ = secondRayEntry(n, k_);
    u_ = secondRayTurn(entry_);
    figureArcs_.clear();
    triedArcs_.clear();
    ticksShown_ = false;
    printAt(lines.givenCell[0], lines.givenCell[1], 6, rt::numText(float(10 * k_)) + "°");
    eraseCells(1, 2, 16);
    printAt(1, 2, 7, "何度？");
    printAt(lines.labelCell[0], lines.labelCell[1], 7, "(ア)");
    printAt(0, 4, 7, "(ア)=");
    drawLines(lines);
    for (const MarkedArc& arc : lines.arcs) drawArc(arc);
    screen().setPenWidth(1);
    return lineAngleAnswer(firstAngle(n, k_), 4, lines.rightArc, lines.typedArc);
  }

  // The first line, the second ray and, where two lines cross, the ray opposite it.
  void drawLines(const TwoLines& lines) const {
    switch (lines.first) {
      case FirstLine::Straight: solidLine({258, 230}, {582, 230}, 13); break;
      case FirstLine::RayRight: solidLine(kCentre, {582, 230}, 13); break;
      case FirstLine::RayLeft: solidLine(kCentre, {258, 230}, 13); break;
    }
    drawRay(tables_, Side::Right, entry_, 13);
    if (partsOf(exercise().number) == 3) drawRay(tables_, Side::Right, entry_ + 36, 13);
  }

  // A later part is asked on the figure as the parts before were answered: what their wrong tries
  // drew over it goes, and the lines and arcs it crossed are drawn again.
  void takeTriesAway() {
    if (triedArcs_.empty() && !ticksShown_) return;
    if (ticksShown_) drawProtractor(tables_, ticksSpan(), Form::TicksOnly, 0);
    for (const DrawnArc& arc : triedArcs_) drawArcAs(arc, 0);
    screen().setPenWidth(1);
    drawLines(twoLinesOf(exercise().number));
    for (const DrawnArc& arc : figureArcs_) drawArcAs(arc, arc.color);
    screen().setPenWidth(1);
    triedArcs_.clear();
    ticksShown_ = false;
  }

  // The protractor's ticks that the second miss brings: half in caption 6, full in caption 7, whose
  // angles reach past the straight line.
  Span ticksSpan() const { return caption() == 6 ? Span::Half : Span::Full; }

  kit::Answer laterPart() {
    takeTriesAway();
    const LaterPart& p = kaku4::laterPart(part());
    printAt(p.labelCell[0], p.labelCell[1], p.textColor, std::string(p.label));
    printAt(0, p.fieldRow, p.textColor, std::string(p.label) + "=");
    drawArc(p.arc);
    screen().setPenWidth(1);
    return lineAngleAnswer(part() == 1 ? 10 * k_ : 180 - 10 * k_, p.fieldRow, p.rightArc, p.typedArc);
  }

  void drawArc(const MarkedArc& arc) {
    figureArcs_.push_back({arc.radius, arc.color, arc.pen, turnAt(arc.from, u_), turnAt(arc.to, u_)});
    drawArcAs(figureArcs_.back(), arc.color);
  }
  static void drawArcAs(const DrawnArc& arc, int color) {
    screen().setPenWidth(arc.pen);
    arcAt(kCentre, arc.radius, color, arc.from, arc.to);
  }

  kit::Answer lineAngleAnswer(int right, int row, const MarkedArc& rightArc, const TypedArc& typed) {
    kit::Answer answer = angleAnswer(right, 5, row, "°", 5);
    toldTooLarge(answer);
    answer.marks.onWrong = [this, typed](double t) {
      if (misses() == 2) {
        drawProtractor(tables_, ticksSpan(), Form::TicksOnly, 14);
        ticksShown_ = true;
      }
      if (!typedNumber() || tooLarge(t)) return;
      const int color = misses() == 2 ? 5 : 7, radius = 40 + 4 * misses();
      const double anchor = turnAt(typed.anchor, u_), w = t / 360;
      if (typed.endsAtAnchor)
        triedArcs_.push_back({radius, color, 1, withinTurnOnce(anchor - w), anchor});
      else
        triedArcs_.push_back({radius, color, 1, anchor, withinTurnOnce(anchor + w)});
      drawArcAs(triedArcs_.back(), color);
    };
    answer.marks.onRight = [this, rightArc] {
      shared::OK0();
      eraseCells(8, 2, 10);
      figureArcs_.push_back({44 + 4 * misses(), 11, 1, turnAt(rightArc.from, u_), turnAt(rightArc.to, u_)});
      drawArcAs(figureArcs_.back(), 11);
    };
    return answer;
  }

  // --- Caption 8: set squares.

  kit::Answer setSquare() {
    constexpr std::array<std::string_view, 3> kLabels = {"(ア)=", "(イ)=", "(ウ)="};
    constexpr std::array<int, 3> kTextColors = {7, 4, 1};
    constexpr std::array<int, 3> kArcColors = {15, 9, 3};
    const size_t p = size_t(part());
    if (p == 0) {
      eraseBox(0, 40, 610, 460);
      ownShuffle(9);
      square_ = &setSquares()[size_t(vars().ORDER_A[size_t(number())] - 1)];
      eraseCells(1, 2, 16);
      printAt(1, 2, 7, "何度？");
    }
    const int row = 4 + 2 * int(p);
    printAt(0, row, kTextColors[p], std::string(kLabels[p]));
    const auto corners = square_->corners();
    screen().polygon({corners.begin(), corners.end()}, 15, 1);
    if (p == 0) screen().setPenWidth(3);  // and so it stays
    vertex_ = corners[p];
    arcStart_ = square_->arcs[p].first;
    arcAt(vertex_, 40, kArcColors[p], arcStart_, square_->arcs[p].second);
    kit::Answer answer = angleAnswer(square_->angles[p], 5, row, "°", p == 0 ? 5 : kTextColors[p]);
    answer.marks.onWrong = [this](double t) { typedCorner(t, 44); };
    toldTooLarge(answer);
    return answer;
  }

  kit::Answer twoSetSquares() {
    eraseBox(0, 40, 610, 460);
    k_ = previous_ = drawnAnew(pf().rng(), 22, 1, previous_);
    eraseCells(1, 1, 16);
    printAt(1, 1, 7, "三角じょうぎの角");
    printAt(0, 3, 7, "何度=");
    const Arrangement& a = arrangements()[size_t(k_ - 1)];
    const Layout& layout = layoutOf(a.layout);
    for (const auto& square : {layout.first, layout.second})
      screen().polyline({square.begin(), square.end()}, 15, true);
    vertex_ = a.vertex;
    arcStart_ = a.from;
    arcAt(vertex_, a.radius, a.color, a.from, a.to);
    kit::Answer answer = angleAnswer(a.right, 5, 3, "°", 5);
    answer.marks.onWrong = [this](double t) { typedCorner(t, 24); };
    answer.pictures.showTyped = [this](double t) { typed_ = t; };
    toldTooLarge(answer);
    answer.marks.onRight = [this] {
      shared::OK0();
      typedArcFrom(vertex_, 24 + 4 * misses(), 15, arcStart_, typed_);
    };
    return answer;
  }

  void typedCorner(double t, int radius) {
    if (!typedNumber() || tooLarge(t)) return;
    typedArcFrom(vertex_, radius + 4 * misses(), misses() == 2 ? 5 : 7, arcStart_, t);
  }
};

}  // namespace

}  // namespace kaku4

const UnitInfo KAKU4_INFO = {
    .code = "KAKU4",
    .slot = 69,
    .title = "   　　　角",
    .captions = {"[1] 何度(半円) ---------", "[2] 何度(全円) ---------", "[3] ○度にして(半円) ---",
                 "[4] ○度にして(全円) ---", "[5] ○直角=何度 --------", "[6] 二直線の角(1) ------",
                 "[7] 二直線の角(2) ------", "[8] 三角定規 -----------"},
    .mode = "",
    .helpTopic = "角"};

void KAKU4T() { describe(KAKU4_INFO); }

void KAKU4M() {
  kaku4::Run().run();
}

}  // namespace sora::units
