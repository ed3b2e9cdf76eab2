#pragma once
// Pieces of written calculation that any subject's column or step-by-step working uses: the fields a
// written calculation is typed into, numbers as such working writes them, boxes sized by a typed
// value, and small carries drawn beside a digit. Numbers stay whole 32-bit integers throughout: a
// six-digit product or a working line past 32767 keeps every digit.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "runtime/number.h"
#include "units/kit/answer_loop.h"
#include "units/kit/pixels.h"

namespace sora::units::kit {

// How an answer of a written calculation is typed.
enum class Entry {
  Line,             // a line of characters from the column on, confirmed with Enter (IN0)
  Pushed,           // digits right-aligned, the last in the column, entered highest first (IN0G "押上")
  LowestFirst,      // the same, typed from the ones up; "下の位から" is shown (IN0G "下位")
  HalfKey,          // one key in one cell, no Enter (IN0S)
  FullKey,          // one key echoed in full width in the cell and the next (IN0SZ)
  FullLowestFirst,  // full-width digits typed from the ones up, the last in the column and the next
                    // (IN0GZ "下位")
  FullPushed,       // full-width digits entered highest first, moving left, the last in the column
                    // and the next (IN0GZ "押上")
};

// Where an answer is typed: the cell the entry names and its width in characters (unused by the
// one-key entries).
struct EntryField {
  Entry entry = Entry::Line;
  int col = 0;
  int row = 0;
  int width = 0;
  bool operator==(const EntryField&) const = default;
};

// The field as an input: one try into ANSWER (false when the pupil pressed Esc), and its place.
Input fieldReader(const EntryField& field);

// The text form of a whole number: a blank (or "-") and its digits.
std::string numberText(int32_t value);
// The same with every character in full width, two cells each.
std::string fullWidthText(int32_t value);
// The last `bytes` bytes of a text, right-aligned in that many (blanks in front when it is shorter),
// so that its last character ends where the working expects it.
std::string lastBytes(const std::string& text, int bytes);

// A format mask filled with values at a cell, in a text colour.
void printUsingAt(int col, int row, int color, std::string_view mask,
                  const std::vector<rt::FormatValue>& values);
// The last `bytes` bytes of a number's full-width text written at a cell over what stood there (in
// the text colour in force).
void writeFullWidth(int col, int row, int32_t value, int bytes);

// A box outline from (x, y) whose width and height come from a typed value and so need not be whole
// pixels: each is rounded to the nearest pixel, halves away from zero. A negative width runs to the
// left, a negative height upwards; a value far too large is cut at the window's edges and below the
// header row, which is the question's (outlineWithin); `room`, where given, is the picture's own.
void typedBox(int x, int y, double width, double height, int color,
              platform::LineStyle style = platform::LineStyle::Solid, const Room& room = kBelowHeader);
// A box outline by two corners, drawn whole where it lies within `room`; one that runs past it keeps
// its sides cut at the room's edges and loses those beyond, so that nothing of it is drawn outside.
void outlineWithin(const Room& room, int x1, int y1, int x2, int y2, int color,
                   platform::LineStyle style = platform::LineStyle::Solid);
// The part of a line that lies within `room`, nothing where none does.
void lineWithin(const Room& room, const Segment& line, int color,
                platform::LineStyle style = platform::LineStyle::Default);
// A filled shape (a marker's triangle) by its corners, cut at the room's edges: the part within the
// room is drawn, its edge where the room cuts it in the edge colour too; nothing where none lies within.
void polygonWithin(const Room& room, const std::vector<platform::Point>& corners, int edge,
                   int fill = platform::kSameAsEdge);
// The same shape outlined: each side's part within the room.
void outlineWithin(const Room& room, const std::vector<platform::Point>& corners, int color,
                   platform::LineStyle style = platform::LineStyle::Solid);

// The bracket of a written division between the divisor and the dividend: the right-hand arc of an
// ellipse centred at (cx, cy), horizontal radius `radius` and vertical radius 1.7 times that, from
// its upper end round to its lower one (0.8 to 0.2 of a turn), so that it opens to the left.
void drawBracketArc(int cx, int cy, int radius, int color);
// The arc and the line over the dividend from the arc's top, (cx, cy - the vertical radius), `length`
// pixels to the right.
void drawBracket(int cx, int cy, int radius, int color, int length);

// A carry as a small number beside a digit: the number drawn as graphic text at half the window
// font's size (8 by 16 pixels a character), its first digit's top-left at pixel (x, y). The blank
// that leads its text form falls left of the pixel, so the digit stands in the upper right of the
// place the carry goes to.
void smallCarry(int x, int y, int32_t value, int color);

}  // namespace sora::units::kit
