// Every cell of every grid unit asks what the unit's rule gives, and no other number: the column
// values in their range and never the same twice in a row, one row value a grid row (drawn once for
// the four rows), the replacement that keeps a sum or difference in one key, the counts by twos and
// fives from their drawn starts. The rules are written down here as the grid units are described;
// the real runs are drawn from several random starts, a pupil answering every cell right at once,
// and each cell is read off the screen as it is asked.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/caption_draws.h"

namespace sora::test {
namespace {

using namespace draws;

// One cell as it was asked: the numbers of its question line and the answer.
struct Cell {
  std::vector<int> question;
  int answer = 0;
  std::string text;  // the question line
};

class GridCaptions : public CaptionDraws {
protected:
  // The 40 cells of one run; the question is read from `row` (or, where `row` is 0, from the
  // counting question of the header line at (18,0)).
  std::vector<Cell> cellsOf(const std::string& code, double seedValue, int row) {
    std::vector<Cell> cells;
    drawRun(code, 1, seedValue, [&](const Asked& a, const platform::Canvas& s) {
      const std::string text = row > 0 ? s.rowText(row) : s.textAt(18, 0, 12);
      cells.push_back({numbersIn(text), int(a.kit->right), text});
      return std::string();
    });
    return cells;
  }
};

constexpr int kRuns = 6;

// The arithmetic grids: where the question line stands, which of its two numbers is the column
// value and which the row's, the range of each, and the answer they make.
struct ArithmeticGrid {
  const char* code;
  int row;
  int columnAt, rowAt;  // places in the question line (0 or 1)
  int low, high;         // of the column value
  int rowLow, rowHigh;   // of the row value (0, 0: none)
  // The answer of column value c and current row value r.
  int (*answer)(int c, int r);
  // The current row value r of a cell in a row whose drawn value is b: b, or a replacement.
  bool (*rowValueFits)(int c, int b, int r);
  int cellsADraw = 10;  // a new order every this many cells
  // A draw of nine numbers for rows of ten: the ninth cell of a row reads the order's tenth place,
  // which the draw does not fill, and takes what an earlier draw left there: one less than the
  // draw's range at the least.
  bool staleNinth = false;
};

const ArithmeticGrid kArithmetic[] = {
    // Sums to 9: a row value that would pass 9 is replaced by one that keeps the sum to 9.
    {"M_KA1", 7, 1, 0, 0, 9, 1, 9, [](int c, int r) { return r + c; },
     [](int c, int b, int r) { return b + c <= 9 ? r == b : r >= 0 && r <= 9 - c; }},
    // Differences to 9: a row value above the column value is replaced by one from 0 to it.
    {"M_GEN1", 7, 0, 1, 2, 10, 1, 9, [](int c, int r) { return c - r; },
     [](int c, int b, int r) { return c >= b ? r == b : r >= 0 && r <= c; }, 10, true},
    {"M_KA2", 7, 1, 0, 0, 9, 1, 9, [](int c, int r) { return r + c; }, [](int, int b, int r) { return r == b; }},
    {"M_GEN2", 7, 0, 1, 11, 19, 1, 9, [](int c, int r) { return c - r; }, [](int, int b, int r) { return r == b; }, 10, true},
    {"M_JYOU1", 6, 1, 0, 0, 9, 1, 9, [](int c, int r) { return r * c; }, [](int, int b, int r) { return r == b; }},
    // The dividend r x c is shown; the column value is the quotient.
    {"M_JYO1", 6, -1, 1, 0, 9, 1, 9, [](int c, int) { return c; }, [](int, int b, int r) { return r == b; }},
    {"M_NARU10", 7, 1, -1, 1, 10, 0, 0, [](int c, int) { return 10 - c; }, nullptr},
    {"M_NARU5", 7, 1, -1, 0, 5, 0, 0, [](int c, int) { return 5 - c; }, nullptr, 6},
};

TEST_F(GridCaptions, EveryArithmeticCellAsksItsColumnAndRowValuesWithinTheirRules) {
  for (const ArithmeticGrid& g : kArithmetic) {
    const std::string code = g.code;
    int rowValuesRead = 0;  // grid rows whose cells give one row value alone
    // A value within its range: the range of the unit's row of ranges where it has one (a stale
    // ninth cell lies outside the draw's range, and is held to its own).
    const bool rowsOfRanges = rows::rowOf(&rows::SubjectRows::ranges, code, 1) != nullptr;
    const auto hold = [&](const std::string& name, int value, Range range, bool endsDrawn) {
      return rowsOfRanges && endsDrawn ? withinSpan(code, 1, name, value) : within(name, value, range, code, endsDrawn);
    };
    for (int run = 1; run <= kRuns; ++run) {
      const std::vector<Cell> cells = cellsOf(code, run * 1013 + 7, g.row);
      faults.check(cells.size() == 40, code + " asks " + std::to_string(cells.size()) + " cells");
      std::vector<int> columns, rows;
      for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const std::string where = code + " cell " + std::to_string(i + 1) + " (" + cell.text + ")";
        if (cell.question.size() != 2) {
          faults.add(where + ": no question of two numbers");
          columns.push_back(-1);
          rows.push_back(-1);
          continue;
        }
        // The divided grid shows the dividend where the others show the column value.
        const int r = g.rowAt >= 0 ? cell.question[size_t(g.rowAt)] : 0;
        const int c = g.columnAt >= 0 ? cell.question[size_t(g.columnAt)] : (r > 0 ? cell.question[0] / r : -1);
        if (g.columnAt < 0) faults.check(r > 0 && cell.question[0] == r * c, where + ": the dividend is no multiple of the divisor");
        columns.push_back(c);
        rows.push_back(r);
        const bool ninth = g.staleNinth && i % 10 == 8;
        const std::string why = hold("column value", c, {ninth ? g.low - 1 : g.low, g.high}, !ninth);
        faults.check(why.empty(), where + ": " + why);
        faults.check(cell.answer == g.answer(c, r), where + ": the answer " + std::to_string(cell.answer) + " is not the question's");
        faults.check(i == 0 || c != columns[i - 1], where + ": the same column value as the cell before");
      }
      if (!g.rowValueFits) continue;
      // One drawn row value a grid row, the four of them different (one order of 1..9).
      std::set<int> drawn;
      for (int gridRow = 0; gridRow < 4 && cells.size() == 40; ++gridRow) {
        std::vector<int> fits;
        for (int b = g.rowLow; b <= g.rowHigh; ++b) {
          bool all = true;
          for (int k = 0; k < 10; ++k) all = all && g.rowValueFits(columns[size_t(10 * gridRow + k)], b, rows[size_t(10 * gridRow + k)]);
          if (all) fits.push_back(b);
        }
        const std::string where = code + " grid row " + std::to_string(gridRow + 1);
        faults.check(!fits.empty(), where + ": no row value from " + std::to_string(g.rowLow) + " to " +
                                        std::to_string(g.rowHigh) + " gives its cells' numbers");
        if (fits.size() == 1) {
          ++rowValuesRead;
          const std::string why = hold("row value", fits[0], {g.rowLow, g.rowHigh}, true);
          faults.check(why.empty(), where + ": " + why);
          faults.check(drawn.insert(fits[0]).second, where + ": the row value " + std::to_string(fits[0]) + " of another row");
        }
      }
    }
    faults.check(!g.rowValueFits || rowValuesRead > 0, code + ": no row value read");
    if (rowsOfRanges) expectSpansHeld(code, 1);
  }
  expectKept();
}

// The counting grids: a grid row counts on (or back) from a fixed start or from a drawn one.
struct CountingRow {
  int start;  // the answer of the row's first cell less one step (fixed), or the least drawn start
  int highestStart;  // the greatest drawn start; equal to `start` for a fixed one
  int step;          // +s counting on, -s counting back
  const char* range = nullptr;  // a drawn start: its range in the unit's row of ranges
};
struct CountingGrid {
  const char* code;
  int step;
  CountingRow rows[4];
  int runs = kRuns;  // enough for the drawn starts to reach their ends, each drawn once a run
};
const CountingGrid kCounting[] = {
    // Each end of a start comes about once in 58 runs: 2 x R(random x 29 + 10) is 20 only for a
    // random number below 1/58.
    {"M_TOBI2", 2, {{0, 0, 2}, {20, 78, 2, "second row's start"}, {1, 1, 2}, {21, 77, 2, "fourth row's start"}}, 200},
    // Each end of a start comes about once in 17 runs: 5 x R(random x 8 + 1) is 45 only for a
    // random number from 15/16 on.
    {"M_TOBI5", 5, {{0, 0, 5}, {5, 45, 5, "second row's start"}, {50, 50, -5}, {55, 100, -5, "fourth row's start"}}, 90},
};

TEST_F(GridCaptions, EveryCountingCellAsksTheNextNumberOfItsRowsCount) {
  for (const CountingGrid& g : kCounting) {
    const std::string code = g.code;
    const bool rowsOfRanges = rows::rowOf(&rows::SubjectRows::ranges, code, 1) != nullptr;
    for (int run = 1; run <= g.runs; ++run) {
      const std::vector<Cell> cells = cellsOf(code, run * 2029 + 3, 0);
      faults.check(cells.size() == 40, code + " asks " + std::to_string(cells.size()) + " cells");
      for (int gridRow = 0; gridRow < 4 && cells.size() == 40; ++gridRow) {
        const CountingRow& r = g.rows[gridRow];
        const int first = cells[size_t(10 * gridRow)].answer;
        const int start = first - r.step;
        const std::string where = code + " grid row " + std::to_string(gridRow + 1);
        faults.check(start >= r.start && start <= r.highestStart && (start - r.start) % g.step == 0,
                     where + " starts at " + std::to_string(start) + ", not on its count from " + std::to_string(r.start) +
                         " to " + std::to_string(r.highestStart));
        if (r.range && rowsOfRanges) {
          const std::string why = withinSpan(code, 1, r.range, start);
          faults.check(why.empty(), where + ": " + why);
        }
        for (int k = 1; k <= 10; ++k) {
          const Cell& cell = cells[size_t(10 * gridRow + k - 1)];
          const int v = start + k * r.step;
          const std::string at = where + " cell " + std::to_string(k) + " (" + cell.text + ")";
          faults.check(cell.answer == v, at + ": asks " + std::to_string(cell.answer) + " where the count gives " + std::to_string(v));
          // The question shows the number before (counting on) or after (counting back) the answer.
          const bool back = r.step < 0;
          faults.check(cell.question.size() == 1 && cell.question[0] == v - r.step &&
                           cell.text.find(back ? "のまえは" : "のつぎは") != std::string::npos,
                       at + ": the question is not " + std::to_string(v - r.step) + (back ? " のまえは" : " のつぎは"));
        }
      }
    }
    if (rowsOfRanges) expectSpansHeld(code, 1);
  }
  expectKept();
}

}  // namespace
}  // namespace sora::test
