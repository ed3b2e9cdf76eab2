#pragma once
// The number line of the decimal and measurement drills, in colour 14: a base line from x = 16,
// 120 pixels a span, long ticks 14 pixels up every 60 pixels and short ticks 8 pixels up every 12.
// What the ticks count is the unit's: at 120 pixels a unit they are halves and tenths, at 60 pixels
// a unit (or a kilometre) wholes and fifths. Values placed on the line go through x(), so that a
// marker, a bar or a typed amount stands where the ticks say, however large the typed value.
namespace sora::units::kit {

struct NumberLine {
  static constexpr int kOrigin = 16;  // the pixel of 0
  static constexpr int kSpan = 120;   // the pixels between two bold ticks

  int y = 0;                   // the base line, from which the ticks rise
  int spans = 5;               // the line is 120 x spans pixels long
  double pixelsPerUnit = 120;  // of the values placed on it
  bool wholeTicks = false;     // a bold tick, two pixels wide, at every span
  bool digits = false;         // the span numbers 0, 1, ... as graphic text 100 pixels above

  // The pixel column of a value, and the pixels of an amount measured from 0: rounded as every
  // position is, and held far past the window for a value too large to draw.
  int x(double value) const;
  int length(double amount) const;
  // The value at a pixel column, as a pupil reads a marker off the line.
  double valueAt(int x) const;
};

// Draws the line, then leaves the text colour 7 on 0.
void drawNumberLine(const NumberLine& line);

}  // namespace sora::units::kit
