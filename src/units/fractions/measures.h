#pragma once
// The measuring devices of the grade-4 fraction units (BUNSU41, BUNSU42): the measuring cup that the
// pupil fills part by part with the up and down keys, the metre of tape he shortens part by part with
// left and right, the arrow he moves under a number line, and the rulers they stand on. The two
// units draw them each in its own look; what differs is given as data.
//
// The three entries are one key rule, the kit's slider (kit/slider.h): a count moved up and down by
// two arrow keys, handed in by Enter (and in some looks by every other key); each device draws a
// change of its count apart.
#include <memory>
#include <string>

#include "platform/surface.h"

namespace sora::units::fractions {

// The colour of an answer drawn back into a picture: `first` with no miss so far on the question,
// 13 after one, 5 after two.
int missColor(int first = 11);

// --- The question's text.

// A number printed at a cell as a print item (its sign place and a blank after it), in the colour in
// force.
void numberAt(int col, int row, int n);
// Two rows of `count` "=" in colour 7 from a column, at rows 1 and 5 around the question.
void equalsRows(int col, int count);

// --- Rulers.

// A base line and its ticks in colour 13: 8 pixels up every `minorStep` pixels, 12 pixels up every
// `majorStep` from the line's start.
struct Ruler {
  int x = 0;
  int y = 0;
  int length = 400;
  int color = 12;  // of the base line
  int minorStep = 40;
  int majorStep = 200;
};
void drawRuler(const Ruler& ruler);

// One metre of 400 pixels: ticks at the tenths, long ones at 0, the half and 1.
inline Ruler metreRuler(int x, int y) { return {x, y, 400, 12, 40, 200}; }
// Six metres (or six wholes) from x = 16, 100 pixels each: ticks at the tenths.
inline Ruler sixMetreRuler(int y) { return {16, y, 600, 13, 10, 100}; }
// The number line from 0 to 1 of 320 pixels at (80, 247): 32 pixels a tenth.
inline Ruler tenthsLine() { return {80, 247, 320, 13, 32, 160}; }
// The pixel column of a number of tenths, and of a value, on that line.
int tenthsX(double tenths);

// --- The measuring cup.

// The cup of 160 by 256 pixels: its scale runs 240 pixels from the bottom row (256) up to the mark
// of one decilitre or litre (row 16), with a tick at every tenth.
inline constexpr int kCupWidth = 160;
inline constexpr int kCupHeight = 256;
inline constexpr int kCupFullRow = 16;
inline constexpr int kCupScale = 240;

enum class CupLook {
  Decilitre,  // a U of a 4-pixel pen on the picture's edges; the liquid up to the mark
  Litre,      // a U of a 3-pixel pen a pixel inside them; the liquid from the row under the mark
};
// The empty and the full cup, made at run time as pictures of the unit's look. They are released
// with the Cups, whichever way the run ends.
struct Cups {
  std::unique_ptr<platform::Picture> empty;
  std::unique_ptr<platform::Picture> full;
};
Cups makeCups(CupLook look);

// A cup on the screen: the picture's top-left pixel.
struct CupPlace {
  int x = 440;
  int top = 80;
  int bottom() const { return top + kCupHeight; }
};
// The fill entry's marks: a small triangle at the cup's left at each of the `parts` + 1 levels.
void drawLevelMarkers(const CupPlace& cup, int parts);
// The cup filled to the count of `parts` after a key: the full picture's strip up to the level,
// or the empty picture's strip down to it.
void showFill(const Cups& cups, const CupPlace& cup, int parts, int before, int after);
// A part-filled cup: the empty cup with the full one's strip up to `filled` of `parts`.
void drawPartFilledCup(const Cups& cups, const CupPlace& cup, int parts, int filled);

// --- The metre of tape, 400 pixels of `parts` parts, 40 pixels high.

enum class TapeLook {
  Inside,  // a part given up or taken back is its inside only, within its outline
  Whole,   // a part is drawn again whole: its outline and its fill (colour 0 when given up)
};
struct Tape {
  int x = 70;
  int y = 280;
  int parts = 1;
  TapeLook look = TapeLook::Inside;
  double partWidth() const { return 400.0 / parts; }
};
// Part i (0..parts - 1), filled and outlined.
void drawTapePart(const Tape& tape, int i);
// The tape after a key: a part taken back or given up.
void showTape(const Tape& tape, int before, int after);

// --- The arrow under the tenths line, at row 8 in colour 7: under position k it stands in column
// 2k + 4.

inline constexpr int kArrowsMost = 10;
void drawArrow(int position);
void showArrow(int before, int after);
// The tenths line of 1 m with its labels and the arrow at 0, as a question on it opens.
void drawTenthsLineAndArrow();
// A count the pupil handed in on the tenths line, outlined in the colour of the misses so far.
void outlineTypedTenths(double typed);

// Marks on the line's picture, their tips at (x, 300) and their bases 24 pixels lower, 16 wide: an
// outline, or a filled triangle with an outline of its own colour.
void outlineTriangle(int x, int color);
void filledTriangle(int x, int outline, int fill);

}  // namespace sora::units::fractions
