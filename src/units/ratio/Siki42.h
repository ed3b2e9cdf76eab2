#pragma once
// Expressions and the order of operations (SIKI42): the expressions of captions 1 to 6 with the
// parts that are computed first and next, and the rows of captions 7 and 8 with a hidden number,
// apart from the screen. Expressions are written half width with the signs "×" and "÷" as the
// answer field hands them back; the screen shows them in full width.
#include <string>
#include <vector>

#include "units/kit/exercise.h"

namespace sora::units::siki42 {

inline constexpr auto questionCount =
    kit::countTable<" 2 4 6 8 3 4 6 8 4 5 6 8 4 5 6 8 3 3 4 4 5 5 6 6 3 5 4 6 4 6 5 7">;

// The numbers one question draws from the orders: oA, oB, oC of its number and P, the order kept
// from the run's first draw. Each is 1..9.
struct Draw {
  int oA = 0, oB = 0, oC = 0, P = 0;
};

// A part of an expression the pupil types: the pair's left number, sign and right number ("60+20"),
// the same turned round where the sign allows it ("20+60", none for "-" and "÷"), and its value.
struct Part {
  std::string right;
  std::string swapped;
  double value = 0;  // reckoned in single precision
  bool accepts(const std::string& typed) const {
    return typed == right || (!swapped.empty() && typed == swapped);
  }
};

// One question of captions 1 to 6: the expression, the parts asked in turn (one, or two in captions
// 5 and 6), and after each right part the expression left with that part worked out.
struct OrderQuestion {
  int record = 0;  // the question record it is built from, 1..9
  std::string expression;
  std::vector<Part> parts;
  std::vector<std::string> workedLines;
};
OrderQuestion orderQuestion(int caption, const Draw& d);

// Captions 1 to 4 write the line behind the expression in row 5; a line that would run past the
// window's last column (a 3-digit sum in brackets, a 4-digit product) starts row 6 instead. The
// text cell where the line (with its "＝") starts, for the widths in cells of both.
struct LineStart {
  int col = 0, row = 0;
  bool operator==(const LineStart&) const = default;
};
LineStart workedLineStart(int expressionCells, int lineCells);

// Captions 7 and 8: one row of two equations with the number under the field hidden. The row is
// printed with `mask` and `values` from column `column`; the field ends at `fieldColumn`, `width`
// digits wide.
struct BlankRow {
  const char* mask = "";
  std::vector<double> values;
  int column = 0;
  int fieldColumn = 0;
  int width = 1;
  int right = 0;
};
// Caption 7: addition and subtraction (levels 1, 2) or multiplication and division (3, 4).
BlankRow relationRow(int level, const Draw& d);
// Caption 8: grouping of three addends (levels 1, 2) or factors (3, 4).
BlankRow groupingRow(int level, const Draw& d);

}  // namespace sora::units::siki42
