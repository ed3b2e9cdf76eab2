/*
 * Turns counts of parts or tenths into pixels and draws the devices on the one shared screen. The
 * show functions take the count before and after a key, do nothing when the two are equal, and
 * otherwise repaint just the region concerned, so the device must already stand there. No count is
 * kept here; the caller holds it. Tape and arrow must move one step at a time, while the cup's
 * strips also bear larger jumps.
 */
#include "units/fractions/measures.h"

#include <string>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"

namespace sora::units::fractions {

namespace {

using kit::px;
using platform::kSameAsEdge;
using platform::pf;

auto& screen() { return pf().screen(); }

constexpr int kTickColor = 13;
constexpr int kLiquid = 3;

// The ticks of the cup's scale: every tenth, long at the mark and at the half.
void drawCupMarks(platform::Picture& p, CupLook look) {
  for (int i = 1; i <= 9; ++i) p.line(0, kCupFullRow + 24 * i, 8, kCupFullRow + 24 * i, kTickColor);
  p.line(0, kCupFullRow, 16, kCupFullRow, kTickColor);
  // Row 136, the same row as the fifth tick above, which this lengthens from 8 to 12 pixels.
  p.line(0, kCupFullRow + kCupScale / 2, 12, kCupFullRow + kCupScale / 2, kTickColor);
  if (look == CupLook::Decilitre) {
    p.setPenWidth(4);
    p.polyline({{0, 0}, {0, kCupHeight}, {kCupWidth, kCupHeight}, {kCupWidth, 0}}, 15);
  } else {
    p.setPenWidth(3);
    p.polyline({{1, 0}, {1, kCupHeight - 1}, {kCupWidth - 2, kCupHeight - 1}, {kCupWidth - 2, 0}}, 15);
  }
  // The pen width stays with the picture, so it goes back to 1 after the thick outline; the ticks
  // are drawn before it is widened.
  p.setPenWidth(1);
}

// Kept as a float so that thirds or sevenths are rounded once, at the final pixel, and errors
// don't add up from part to part.
float partHeight(int parts) { return float(kCupScale) / float(parts); }

void triangle(int x, int outline, int fill) {
  screen().polygon({{x, 300}, {x + 8, 324}, {x - 8, 324}}, outline, fill);
}

}  // namespace

int missColor(int first) {
  switch (int(shared::vars().MISS_COUNT)) {
    case 0: return first;
    case 1: return 13;
    default: return 5;
  }
}

void numberAt(int col, int row, int n) {
  screen().locate(col, row);
  screen().printNumber(float(n));
}

void equalsRows(int col, int count) {
  kit::printAt(col, 1, 7, std::string(size_t(count), '='));
  kit::printAt(col, 5, 7, std::string(size_t(count), '='));
}

void drawRuler(const Ruler& r) {
  auto& s = screen();
  s.line(r.x, r.y, r.x + r.length, r.y, r.color);
  // Both steps must be above 0 or the loops never end. Where the two kinds of tick meet, the
  // 12-pixel one covers the 8-pixel one.
  for (int t = r.minorStep; t <= r.length; t += r.minorStep) s.line(r.x + t, r.y, r.x + t, r.y - 8, kTickColor);
  for (int t = 0; t <= r.length; t += r.majorStep) s.line(r.x + t, r.y, r.x + t, r.y - 12, kTickColor);
}

// 80 and 32 repeat the start and minor step of tenthsLine() and must change with them: 2.5 tenths
// give column 160.
int tenthsX(double tenths) { return px(80 + 32 * tenths); }

// --- The cup.

Cups makeCups(CupLook look) {
  Cups cups{screen().newPicture(kCupWidth, kCupHeight), screen().newPicture(kCupWidth, kCupHeight)};
  if (look == CupLook::Decilitre) {
    cups.full->box(1, kCupFullRow, kCupWidth - 1, kCupHeight, kLiquid, kSameAsEdge);
  } else {
    cups.full->box(1, 0, kCupWidth - 1, kCupFullRow, 0, kSameAsEdge);
    cups.full->box(1, kCupFullRow + 1, kCupWidth - 1, kCupHeight, kLiquid, kSameAsEdge);
  }
  // The marks go on after the liquid, which would otherwise cover the ticks and the outline.
  drawCupMarks(*cups.empty, look);
  drawCupMarks(*cups.full, look);
  return cups;
}

void drawLevelMarkers(const CupPlace& cup, int parts) {
  const float h = partHeight(parts);
  // With 4 parts and the cup at top 80, the rows are 336, 276, 216, 156 and 96, the last being the
  // full mark.
  for (int i = 0; i <= parts; ++i) {
    const int y = px(float(cup.bottom()) - float(i) * h);
    screen().polygon({{cup.x - 4, y}, {cup.x - 12, y - 4}, {cup.x - 12, y + 4}}, 11, kLiquid);
  }
}

void showFill(const Cups& cups, const CupPlace& cup, int parts, int before, int after) {
  if (after == before) return;
  const float h = partHeight(parts);
  if (after > before) {
    const float level = float(after) * h;
    // The strip is cut from the same height in the picture as it takes on the screen. For 1 of 4
    // parts the level is 60: picture row 196 goes to screen row 276 (top 80), 58 rows high,
    // leaving the bottom two rows untouched.
    screen().drawPicture(*cups.full, cup.x, px(float(cup.bottom()) - level), 0, px(kCupHeight - level),
                         kCupWidth, px(level - 2));
  } else {
    const float empty = float(parts - after) * h;
    screen().drawPicture(*cups.empty, cup.x, cup.top + kCupFullRow, 0, kCupFullRow, kCupWidth, px(empty - 2));
  }
}

void drawPartFilledCup(const Cups& cups, const CupPlace& cup, int parts, int filled) {
  const float level = float(filled) * partHeight(parts);
  screen().drawPicture(*cups.empty, cup.x, cup.top);
  screen().drawPicture(*cups.full, cup.x, px(float(cup.bottom()) - level), 0, px(kCupHeight - level),
                       kCupWidth, px(level));
}

// --- The tape.

namespace {

// One part's right edge and the next one's left edge come from the same sum, so they fall on the
// same pixel column even when 400 doesn't divide evenly.
int partX(const Tape& tape, double i) { return px(tape.x + i * tape.partWidth()); }

}  // namespace

void drawTapePart(const Tape& tape, int i) {
  screen().box(partX(tape, i), tape.y, partX(tape, i + 1), tape.y + 40, 15, kLiquid);
}

void showTape(const Tape& tape, int before, int after) {
  if (after == before) return;
  auto& s = screen();
  if (tape.look == TapeLook::Whole) {
    // Parts count from 0: going from 2 to 3 fills part 2, and going from 3 to 2 empties part 2.
    if (after > before)
      drawTapePart(tape, after - 1);
    else
      s.box(partX(tape, after), tape.y, partX(tape, after + 1), tape.y + 40, 15, 0);
    return;
  }
  // Inside the outline: a pixel in from the part's left edge and its top and bottom.
  const double w = tape.partWidth();
  const int top = tape.y + 1, bottom = tape.y + 39;
  const int c = after;
  if (after > before) {
    s.box(px(tape.x + 1 + (c - 1) * w), top, px(tape.x - 1 + c * w), bottom, kLiquid, kSameAsEdge);
  } else {
    // The same box as the fill above: with 4 parts at x = 70, both 1 to 2 and 2 to 1 paint columns
    // 171 to 269, between the outlines at 170 and 270.
    s.box(px(tape.x + 1 + c * w), top, px(tape.x - 1 + (c + 1) * w), bottom, 0, kSameAsEdge);
  }
}

// --- The arrow.

void drawArrow(int position) {
  // The six cells also cover the arrow's places one step to either side: at position 3, columns 8
  // to 13 hold the old arrow at 8 or 12. An arrow further off would remain.
  kit::eraseCells(2 * position + 2, 8, 6);
  kit::printAt(2 * position + 4, 8, 7, "↑");
}

void showArrow(int before, int after) {
  if (after != before) drawArrow(after);
}

void outlineTriangle(int x, int color) { triangle(x, color, platform::kNoFill); }

// The 1 stands over the line's end: two cells further it would mark 1.1.
void drawTenthsLineAndArrow() {
  kit::printAt(4, 6, 7, "0                    1   (m)");
  drawRuler(tenthsLine());
  drawArrow(0);
}

void outlineTypedTenths(double typed) { outlineTriangle(tenthsX(typed), missColor()); }

void filledTriangle(int x, int outline, int fill) { triangle(x, outline, fill); }

}  // namespace sora::units::fractions
