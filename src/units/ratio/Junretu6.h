#pragma once
// Arrangements and combinations (JUNRETU6): what its entries are, when one is valid, where the
// trees, the leagues and the table put what the pupil listed, apart from the screen.
#include <optional>
#include <string_view>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::junretu6 {

// What a caption lists.
enum class Kind {
  Row,         // caption 1: arrangements of 3 in a row of fields
  TreeOfThree, // caption 2
  TreeOfFour,  // caption 3
  Grid,        // caption 4: arrangements of 4 in four rows of six fields
  League,      // captions 5 to 7: the games of a league of 4, 5 or 6 teams
  SixOfSeven,  // caption 8: the ways of choosing 6 of 7 kinds
};
Kind kindOf(int caption);
// The numbers shown: 3, 4, 4, 3, 4, 5, 6 or 7 by caption.
int shownCount(int caption);
// Entries of exercise 1..32: every arrangement, game or choice there is.
inline constexpr auto questionCount =
    kit::countTable<" 6 6 6 6 6 6 6 62424242424242424 6 6 6 61010101015151515 7 7 7 7">;

// The shown numbers in their order on the screen (all different, 1..9).
using Shown = std::vector<int>;

// --- Arrangements (captions 1 to 4).

// A typed entry is an arrangement when its characters are the shown numbers, each exactly once.
bool isArrangement(std::string_view typed, const Shown& shown);
// A text cell.
struct Cell {
  int col = 0, row = 0;
  bool operator==(const Cell&) const = default;
};
// The field of entry q (captions 1 and 4: the fields fill with the list; 2 and 3: one field).
Cell fieldOf(int caption, int q);

// One arrangement's branch of a tree: its digits where they stand (the root and the levels below)
// and the dotted lines that join them.
struct Digit {
  int col = 0, row = 0, value = 0;
  bool operator==(const Digit&) const = default;
};
struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};
struct Branch {
  std::vector<Digit> digits;
  std::vector<Segment> lines;
};
// The branch of an arrangement (3 digits in caption 2, 4 in caption 3). One root per first number;
// below it the branches part to the left, straight down or to the right by where the remaining
// numbers stand in the shown row.
Branch branchOf(std::string_view arrangement, const Shown& shown);

// --- Leagues (captions 5 to 7).

// A game: the first and the second team typed. The same two teams in either order are one game.
struct Game {
  int first = 0, second = 0;
  bool sameAs(const Game& other) const;
};
// Both teams are shown and they differ.
bool isGame(const Game& game, const Shown& teams);
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
// Where team i (1..t) stands in the figure of t teams: the point that its lines start from.
Point teamPoint(int teams, int i);
// The team numbers at the corners of the figure: the texts of the rows they stand in.
struct TeamLabel {
  int col = 0, row = 0;
  int team = 0;  // 1..t: the place of the team in the shown row
};
std::vector<TeamLabel> teamLabels(int teams);

// --- Choosing six of seven (caption 8).

// The kind a choice leaves out: the six typed characters read as digits, each one of the shown
// kinds, none twice; nothing for a choice that is not that (a missing character reads as 0, which is
// no kind).
std::optional<int> leftOut(std::string_view typed, const Shown& kinds);
// The fill of a row's marks by the key-sign colour its try was typed in: 11, 13 or 7.
int markColor(int symbolColor);

}  // namespace sora::units::junretu6
