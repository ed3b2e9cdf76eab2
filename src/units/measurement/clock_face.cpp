/*
 * Draws an analogue clock, the hands a pupil sets on it and a time strip below it, and turns arrow
 * keys into new times. A time in minutes becomes a direction 0..59, and handEnd turns that into a
 * pixel through the table, so drawing and erasing a hand follow the same line. SettingHands
 * remembers what it last drew, because a hand is erased by drawing it again in colour 0. The strip
 * functions keep no state and place ticks, markers and bar through stripX.
 */
#include "units/measurement/clock_face.h"

#include <cmath>

#include "platform/keys.h"
#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"

namespace sora::units::clock {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;
using platform::Point;

const std::array<int, 60> kHandTable = {
    0,   10,  20,  30,  40,  50,  58,  66,  74,  80,  86,  91,  95,  97,  99,
    100, 99,  97,  95,  91,  86,  80,  74,  66,  58,  50,  40,  30,  20,  10,
    0,   -10, -20, -30, -40, -49, -58, -66, -74, -80, -86, -91, -95, -97, -99,
    -99, -99, -97, -95, -91, -86, -81, -74, -67, -58, -50, -40, -31, -21, -10};

using kit::px;

namespace {

auto& screen() { return pf().screen(); }

// The face's dots go round by this step of 6.28 radians, a hair short of a full turn, as the
// clock has always been drawn.
constexpr double kTurn = 6.28;
// The hour dots, of radius 4 on the circle of 136, reach out to 140, inside this rim, and in to
// 132, clear of a hand of 130 px (1.3 x 100).
constexpr int kRimRadius = 142;
constexpr int kDotCircle = 136;

}  // namespace

// In C++ -1 % 60 is -1, so 60 is added to give 59; the second % brings sums of 60 and more back
// into range.
int direction(int k) { return ((k % 60) + 60) % 60; }

int minuteDirection(int minutes) { return direction(minutes); }

// The division drops the remainder, so the hand stands still for 12 minutes at a time. With base
// 0, 14:30 is 870 minutes: 870 / 12 = 72, taken to direction 12, two steps past the 2.
int hourDirection(int hourBase, int minutes) { return direction(5 * hourBase + minutes / 12); }

Point handEnd(Point centre, int k, double factor) {
  // k + 45 runs past the table's end from k = 15 on, so both indices go through direction().
  // Direction 15 with factor 1.2 ends at (440 + 120, 180 + 0).
  return {px(centre.x() + factor * kHandTable[size_t(direction(k))]),
          px(centre.y() + factor * kHandTable[size_t(direction(k + 45))])};
}

void handLine(Point centre, int k, double factor, int color) {
  const Point end = handEnd(centre, k, factor);
  screen().line(centre.x(), centre.y(), end.x(), end.y(), color, LineStyle::Solid);
}

void drawFace() {
  auto& s = screen();
  s.circle(kCentre.x(), kCentre.y(), kRimRadius, 1);
  const auto dot = [&](int i, int parts, int radius, int color) {
    const double a = i * kTurn / parts;
    s.circle(px(kCentre.x() + kDotCircle * std::cos(a)), px(kCentre.y() + kDotCircle * std::sin(a)),
             radius, color);
  };
  for (int i = 1; i <= 60; ++i) dot(i, 60, 2, 3);
  // Hour dot i falls on the same spot as minute dot 5i, so the larger dots are drawn second.
  for (int i = 1; i <= 12; ++i) dot(i, 12, 4, 15);
}

void drawHands(int hourBase, int minutes, double minuteFactor) {
  handLine(kCentre, minuteDirection(minutes), minuteFactor, kMinuteColor);
  // At 0:00 both hands share direction 0; the shorter hour hand, drawn last, stays visible on the
  // longer one.
  handLine(kCentre, hourDirection(hourBase, minutes), kHourHand, kHourColor);
}

SettingHands::SettingHands(double minuteFactor, bool standingAtZero, std::optional<int> startTime)
    : minuteFactor_(minuteFactor), startTime_(startTime) {
  // Nothing is drawn here: the hands at 0:00 must already be on the face, and the first move
  // erases them.
  if (standingAtZero) drawn_ = Drawn{0, 0};
}

// Needs drawn_ to be set, which both callers test first. The lengths must equal those used for
// drawing, or a piece of the old hand would remain.
void SettingHands::eraseDrawn() {
  eraseHand(kCentre, drawn_->minute, minuteFactor_);
  eraseHand(kCentre, drawn_->hour, kHourHand);
  if (startTime_) drawHands(0, *startTime_, minuteFactor_);
}

void SettingHands::moveTo(int minutes) {
  if (drawn_) {
    // The 12 o'clock direction goes before eraseDrawn(), because that ends by drawing the start
    // time's hands again; erased afterwards, a start hand pointing at 12 would be lost.
    eraseHand(kCentre, 0, minuteFactor_);
    eraseHand(kCentre, 0, kHourHand);
    eraseDrawn();
  }
  drawHands(0, minutes, minuteFactor_);
  drawn_ = Drawn{minuteDirection(minutes), hourDirection(0, minutes)};
}

void SettingHands::showGivenUp(int minutes) {
  if (drawn_) eraseDrawn();
  handLine(kCentre, minuteDirection(minutes), minuteFactor_, kGivenUpColor);
  handLine(kCentre, hourDirection(0, minutes), kHourHand, kGivenUpColor);
  // Recorded like an ordinary move, so that a later moveTo() would take the given-up hands away.
  drawn_ = Drawn{minuteDirection(minutes), hourDirection(0, minutes)};
}

kit::Keyed<int> handKey(int minutes, const std::string& key, const HandSteps& steps) {
  namespace k = platform::key;
  using kit::KeyAct;
  if (key == k::kEnterStr) return {minutes, KeyAct::HandedIn};
  if (key == k::kEscStr) return {minutes, KeyAct::BrokenOff};
  int move = 0;
  if (key == k::str(k::kRight)) move = steps.fine;
  if (key == k::str(k::kLeft)) move = -steps.fine;
  if (key == k::str(k::kDown)) move = steps.coarse;
  if (key == k::str(k::kUp)) move = -steps.coarse;
  const int moved = minutes + move;
  // A move past either end is refused whole, not cut short: with top 1440, 1425 + 15 is accepted
  // but 1430 + 15 leaves the time at 1430.
  if (move == 0 || moved < 0 || moved > steps.top) return {minutes, KeyAct::None};
  return {moved, KeyAct::Changed};
}

// --- The time strip.

const StripLook kStripOfTokei1 = {.left = 20};

const StripLook kStripOfTokei2 = {
    .left = 8,
    .tickStyle = LineStyle::Dotted,
    .rightMarkFilled = true,
    .answerMarkFilled = false,
};

// Value 12 falls on the frame's right edge (10 + 51 x 12 = 622), so 11 ticks are enough.
const StripLook kStripOfTokei3 = {
    .left = 10,
    .right = 622,
    .origin = 10,
    .unit = 51,
    .ticks = 11,
    .tickStyle = LineStyle::Dotted,
    .rightMarkTop = 401,
    .rightMarkDepth = 28,
    .answerMarkTip = 359,
    .rightMarkFilled = true,
    .answerMarkFilled = false,
    .labelColumnOffset = 0,
};

namespace {

// StripLook's marker rows refer to these edges (360 and 400 by default, one pixel outside them for
// TOKEI3), so they have to change together.
constexpr int kStripTop = 360;
constexpr int kStripBottom = 400;
constexpr int kLabelRow = 11;

// A marker at the strip's first tick (0 o'clock) or far past its last reaches beyond the window: the
// part within it is what the pupil sees.
void triangle(Point tip, int halfWidth, int dy, int color, bool filled) {
  // Rows grow downwards: a positive dy puts the base below the tip and the triangle points up, a
  // negative one turns it over.
  const std::vector<Point> corners = {tip, {tip.x() + halfWidth, tip.y() + dy},
                                      {tip.x() - halfWidth, tip.y() + dy}};
  if (filled)
    kit::polygonWithin(kit::Room{}, corners, color, kSameAsEdge);
  else
    kit::outlineWithin(kit::Room{}, corners, color, LineStyle::Solid);
}

}  // namespace

int stripX(const StripLook& look, double t) { return px(look.origin + look.unit * t); }

void drawStrip(const StripLook& look) {
  auto& s = screen();
  s.box(look.left, kStripTop, look.right, kStripBottom, 1, kNoFill, LineStyle::Solid);
  for (int i = 1; i <= look.ticks; ++i) {
    const int x = stripX(look, i);
    // Ticks stop one pixel short of the frame at both ends, so they do not draw over its lines.
    s.line(x, kStripTop + 1, x, kStripBottom - 1, 3, look.tickStyle);
  }
}

void labelTicks(const StripLook& look, int step) {
  auto& s = screen();
  for (int i = 1; i <= look.ticks; ++i) {
    // Labels advance by three text columns whatever look.unit is, so a strip of another unit would
    // drift away from its labels.
    s.locate(3 * i + look.labelColumnOffset, kLabelRow);
    s.printNumber(float(step * i));
  }
}

void rightTimeMarker(const StripLook& look, double t) {
  triangle({stripX(look, t), look.rightMarkTop}, 16, look.rightMarkDepth, kHourColor,
           look.rightMarkFilled);
}

void answerMarker(const StripLook& look, double t) {
  // Read at each call, so the colour follows SYMBOL_COLOR from try to try; a value of 4 gives
  // colour 9.
  const int color = 2 * int(shared::vars().SYMBOL_COLOR) + 1;
  triangle({stripX(look, t), look.answerMarkTip}, 12, -20, color, look.answerMarkFilled);
}

// --- TOKEI3's stopwatch and time bar.

void clearStripBand() { screen().box(0, 332, 639, 432, 0, kSameAsEdge); }

void elapsedSector(int p, int radius) {
  auto& s = screen();
  constexpr double kTwelve = 0.75;  // 12 o'clock as a fraction of a turn from 3 o'clock
  // The end may exceed one turn: p = 15 gives 0.75 + 0.25 = 1, which is 3 o'clock, and p = 30
  // gives 1.25.
  s.sector(kCentre.x(), kCentre.y(), radius, 2, kSameAsEdge, kTwelve, kTwelve + p / 60.0);
  const int color = radius >= 120 ? kMinuteColor : kHourColor;
  s.line(kCentre.x(), kCentre.y(), kCentre.x(), kCentre.y() - radius, color, LineStyle::Dotted);
}

void timeBar(double t) {
  const StripLook& look = kStripOfTokei3;
  // The fill stays inside the frame, and t = 2 ends it at 112 + 1. It only paints, so a shorter
  // bar does not remove a longer one; the strip follows because the bar covers its ticks.
  screen().box(look.left + 1, kStripBottom - 1, stripX(look, t) + 1, kStripTop + 1, 2, kSameAsEdge);
  drawStrip(look);
}

}  // namespace sora::units::clock
