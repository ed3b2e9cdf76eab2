// JYO44's question lists, rows in stored order: dividend, divisor (and, in caption 8, the factor).
#include <iterator>

#include "units/division/Jyo44.h"

namespace sora::units::jyo44 {

namespace {

// Each divisor is a whole ten that divides its dividend exactly, with a quotient from 2 to 9.
// Caption 1 uses these rows too, so a change here alters both lists.
constexpr Row kCaption2[] = {{80, 20},  {40, 10},  {40, 20},  {60, 10},  {60, 30},  {80, 10},  {80, 40},  {90, 10},
                             {90, 30},  {100, 20}, {100, 50}, {120, 20}, {120, 30}, {120, 40}, {120, 60}};
// Each three-digit dividend starts with a digit smaller than its divisor, which keeps the quotient
// below 100, since Written has room for q1 and q2 alone: 316 ÷ 4 starts from 31 and gives 79.
constexpr Row kCaption3Level1[] = {{84, 21}, {13, 2},  {62, 7},  {32, 5},  {85, 7},  {94, 4},  {86, 3},  {75, 6},
                                   {76, 3},  {316, 4}, {552, 6}, {173, 2}, {581, 9}, {254, 3}, {228, 4}};
// The first eight rows have one-digit quotients (326 ÷ 36 gives 9), the last seven two-digit ones
// (322 ÷ 14 gives 23).
constexpr Row kCaption3Level2[] = {{81, 20},  {63, 21},  {99, 33},  {170, 34}, {326, 36}, {255, 51}, {208, 21}, {284, 71},
                                   {322, 14}, {980, 28}, {736, 16}, {810, 18}, {851, 26}, {650, 16}, {980, 49}};
// Apart from 704 ÷ 57 and 984 ÷ 23, the quotients end in 0, as in 859 ÷ 21 = 40.
constexpr Row kCaption3Level3[] = {{607, 56}, {859, 21}, {705, 34}, {913, 13}, {856, 42}, {531, 26}, {576, 56}, {942, 47},
                                   {446, 22}, {645, 31}, {704, 57}, {852, 21}, {751, 37}, {840, 28}, {984, 23}};
constexpr Row kCaption4[] = {{96, 33}, {68, 16}, {56, 14}, {60, 12}, {68, 24}, {79, 13}, {70, 14},
                             {69, 15}, {97, 16}, {72, 15}, {38, 19}, {87, 29}, {62, 32}, {64, 12},
                             {61, 21}, {86, 28}, {69, 13}, {49, 15}, {92, 49}};
// One-digit quotients fill the first ten rows, two-digit ones the remaining eight.
constexpr Row kCaption5[] = {{170, 34}, {326, 36}, {255, 51}, {284, 71}, {191, 24}, {218, 38},
                             {208, 21}, {217, 25}, {257, 29}, {143, 18}, {322, 14}, {980, 28},
                             {736, 16}, {810, 18}, {851, 26}, {585, 39}, {612, 36}, {578, 23}};
constexpr Row kCaption6[] = {{322, 14}, {240, 20}, {130, 40}, {96, 32},  {97, 27},  {85, 19},  {344, 43}, {385, 56},
                             {411, 45}, {672, 28}, {453, 17}, {738, 24}, {113, 12}, {860, 50}, {984, 23}, {64, 21},
                             {74, 15},  {505, 55}, {715, 42}, {567, 28}, {736, 36}, {900, 75}};
constexpr Row kCaption7[] = {{607, 56}, {859, 21}, {705, 34}, {913, 13}, {856, 42}, {631, 26}, {576, 56}, {942, 47},
                             {446, 22}, {645, 31}, {704, 57}, {852, 21}, {751, 37}, {650, 16}, {980, 49}, {840, 28}};
constexpr Row kCaption8[] = {{15, 5, 100},  {24, 3, 1000}, {16, 4, 10},    {72, 8, 10},  {48, 8, 10},
                             {30, 5, 10},   {24, 6, 100},  {81, 9, 100},   {32, 4, 1000}, {28, 7, 1000},
                             {150, 30, 10}, {12, 3, 100},  {14, 2, 100},   {25, 5, 1000}, {35, 7, 100}};

// N comes from the array itself, so a whole list needs no count; a count given must not exceed N,
// or the copy reads past the array.
template <size_t N>
void append(std::vector<Row>& list, const Row (&rows)[N], size_t count = N) {
  list.insert(list.end(), std::begin(rows), std::begin(rows) + count);
}

}  // namespace

std::vector<Row> listOf(int exercise) {
  // Four exercises make a caption: exercise 12 is caption 3, level 4. Only caption 3 looks at the
  // level.
  const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
  std::vector<Row> list;
  switch (caption) {
    case 1:
      list.push_back({60, 20});
      append(list, kCaption2);
      break;
    case 2: append(list, kCaption2); break;
    case 3:
      if (level == 1) append(list, kCaption3Level1);
      if (level == 2) append(list, kCaption3Level2);
      if (level == 3) append(list, kCaption3Level3);
      if (level == 4) {
        append(list, kCaption3Level1);
        list.push_back({336, 4});
        append(list, kCaption3Level2);
        // Stops before the last row, 984 ÷ 23, so level 4 has 15 + 1 + 15 + 14 = 45 rows.
        append(list, kCaption3Level3, 14);
      }
      break;
    case 4: append(list, kCaption4); break;
    case 5: append(list, kCaption5); break;
    case 6: append(list, kCaption6); break;
    case 7: append(list, kCaption7); break;
    default: append(list, kCaption8); break;
  }
  return list;
}

}  // namespace sora::units::jyo44
