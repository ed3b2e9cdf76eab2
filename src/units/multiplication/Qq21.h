#pragma once
// 九九 (1) (QQ21): the counters of captions 1 to 4, apart from the screen. The tables of 2 and 5 and
// the timed run are the times-table engine's (times_table.h).
#include <string_view>

#include "units/multiplication/table_facts.h"

namespace sora::units::qq21 {

// Counters laid out in rows and columns.
struct Counters {
  int rows = 0;
  int columns = 0;
  int count() const { return rows * columns; }
};

// Caption 1, levels 1 and 2, from A(q) and C(q): 2 to 7 rows, 2 to 7 columns (fewer for more
// rows), and one row less when that makes more than 20 counters.
Counters scatteredCounters(int A, int C);
// Caption 1, levels 3 and 4: 2 to 7 rows and columns.
Counters gridCounters(int A, int C);
// Captions 2 to 4: 3 to 9 rows and columns.
Counters groupedCounters(int A, int C);

// The equal groups of the gathered counters: gathered column by column (B odd) each column is a
// group; row by row (B even) each row is one.
struct Groups {
  int size = 0;   // counters in a group
  int count = 0;  // groups
};
Groups groupsOf(Counters counters, int B);

// "くみ", "はこ", "さら", "人ぶん" or "ふくろ", by C(q).
std::string_view containerWord(int C);

// The scatter cell (column a, row b, each 1..9) of counter j (1..81) of question q; the 81 counters
// of a question take 81 different cells.
struct Cell {
  int a = 0;
  int b = 0;
  bool operator==(const Cell&) const = default;
};
Cell scatterCell(const multiplication::Orders& orders, int j, int q);

}  // namespace sora::units::qq21
