// The counting pictures of a wrong answer, drawn for one fixture cell of each unit at the cells and
// pixels the units place them, and the counting units' chart with a typed number marked on it. The
// try is the second (SYMBOL_COLOR 6), so the frames of the try are colour 13.
#include "support/unit_harness.h"
#include "units/grid/grid_units.h"

namespace sora::test {
namespace {

using units::grid::ArithmeticUnit;
using units::grid::Question;

constexpr int kTry = 13;

struct Mark {
  const char* glyph;  // "" for a cell that stays empty
  int col, row, color;
};
struct Pixel {
  int x, y, color;
  bool equal = true;  // false: any colour but this one
};

struct PictureCase {
  const char* name;
  const ArithmeticUnit* unit;
  Question q;
  int typed;
  int rowColor;
  std::vector<Mark> marks;
  std::vector<Pixel> pixels;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

std::vector<PictureCase> pictures() {
  using namespace units::grid;
  return {
      {"Ka1", &M_KA1_GRID, {3, 4, 7}, 5, 3,
       {{"■", 5, 9, 7}, {"■", 11, 9, 7}, {"●", 14, 9, 3}, {"●", 23, 9, 3}, {"", 26, 9, 0}},
       {{72, 300, kTry}, {312, 300, kTry}, {150, 287, kTry}, {150, 338, kTry}, {313, 300, kTry, false}}},
      {"Gen1", &M_GEN1_GRID, {2, 7, 5}, 3, 4,
       {{"●", 5, 9, 4}, {"●", 23, 9, 4}, {"", 26, 9, 0}, {"■", 5, 10, 7}, {"■", 8, 10, 7}, {"", 11, 10, 0}},
       {{172, 330, kTry}, {316, 330, kTry}, {250, 363, kTry}, {171, 330, kTry, false}}},
      {"Ka2", &M_KA2_GRID, {8, 7, 15}, 12, 3,
       {{"■", 3, 9, 7}, {"■", 17, 9, 7}, {"●", 19, 9, 3}, {"●", 31, 9, 3}, {"", 33, 9, 0}},
       {{48, 320, kTry}, {432, 320, kTry}, {300, 348, kTry}, {433, 320, kTry, false}}},
      {"Gen2", &M_GEN2_GRID, {6, 15, 9}, 8, 4,
       {{"●", 1, 9, 4}, {"●", 29, 9, 4}, {"", 31, 9, 0}, {"■", 1, 10, 7}, {"■", 11, 10, 7}, {"", 13, 10, 0}},
       {{208, 330, kTry}, {464, 330, kTry}, {300, 363, kTry}}},
      // Three groups of four framed thick in colour 9, the five boxes typed in groups of three.
      {"Jyou1", &M_JYOU1_GRID, {3, 4, 12}, 5, 3, {},
       {{72, 350, 9}, {265, 350, 9}, {150, 322, 9}, {95, 361, kTry}, {140, 346, kTry}, {140, 331, 0}}},
      {"Jyou1TypedZeroDrawsNineGroups", &M_JYOU1_GRID, {2, 3, 6}, 0, 3, {},
       {{480, 346, kTry}, {480, 361, kTry}, {528, 361, 0}}},
      {"Jyou1ColumnZeroDrawsOnlyTheThinFrame", &M_JYOU1_GRID, {4, 0, 0}, 3, 3, {},
       {{72, 340, 9}, {95, 361, 0}, {80, 340, 0}}},
      {"Jyo1", &M_JYO1_GRID, {4, 3, 3}, 2, 3, {},
       {{95, 361, 9}, {191, 316, 9}, {239, 361, 0}, {168, 340, kTry}, {120, 307, kTry}, {72, 340, kTry}}},
      {"Jyo1QuotientZeroDrawsOnlyTheFrame", &M_JYO1_GRID, {5, 0, 0}, 4, 3, {},
       {{95, 361, 0}, {264, 330, kTry}, {150, 292, kTry}}},
      {"Naru10", &M_NARU10_GRID, {0, 3, 7}, 4, 3, {{"●", 5, 9, 6}, {"●", 32, 9, 6}, {"", 35, 9, 0}},
       {{72, 310, 14}, {150, 288, 14}, {150, 339, 14}, {216, 310, kTry}, {300, 288, kTry}, {408, 310, kTry}}},
      {"Naru5", &M_NARU5_GRID, {0, 2, 3}, 1, 4, {{"●", 5, 9, 6}, {"●", 17, 9, 6}, {"", 20, 9, 0}},
       {{72, 310, 14}, {168, 310, kTry}, {216, 310, kTry}, {190, 288, kTry}, {217, 310, kTry, false}}},
  };
}

class CountingChart : public UnitTest {};
class CountingPictures : public UnitTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(CountingPictures, StandAtTheirCellsAndPixels) {
  const PictureCase& c = GetParam();
  v.SYMBOL_COLOR = 6;
  c.unit->picture(c.q, c.typed, c.rowColor);
  for (const Mark& m : c.marks) {
    const platform::Cell& cell = screen().cellAt(m.col, m.row);
    EXPECT_EQ(cell.ch, m.glyph) << "(" << m.col << "," << m.row << ")";
    if (*m.glyph) EXPECT_EQ(cell.color, m.color) << "(" << m.col << "," << m.row << ")";
  }
  for (const Pixel& p : c.pixels) {
    if (p.equal)
      EXPECT_EQ(pixel(p.x, p.y), p.color) << "(" << p.x << "," << p.y << ")";
    else
      EXPECT_NE(pixel(p.x, p.y), p.color) << "(" << p.x << "," << p.y << ")";
  }
  EXPECT_EQ(screen().penWidth(), 1) << "the pen is set back";
}

INSTANTIATE_TEST_SUITE_P(Grid, CountingPictures, ::testing::ValuesIn(pictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// The chart up to 37, and a typed 0 marked one block below its first column.
TEST_F(CountingChart, TheCountingChartFillsUpToTheQuestionAndMarksZeroBelowIt) {
  v.SYMBOL_COLOR = 6;
  units::grid::drawChart(37);
  units::grid::markOnChart(0);
  EXPECT_EQ(pixel(98, 214), 13) << "block 1";
  EXPECT_EQ(pixel(242, 106), 13) << "block 37";
  EXPECT_EQ(pixel(242, 88), 0) << "block 38";
  EXPECT_EQ(pixel(230, 106), 12) << "the edge of block 37";
  EXPECT_EQ(pixel(530, 52), 0) << "block 100";
  for (const auto& [x, y] : {std::pair{98, 226}, {86, 232}, {110, 232}, {98, 238}}) EXPECT_EQ(pixel(x, y), kTry);
  EXPECT_NE(pixel(98, 232), kTry);
}

}  // namespace
}  // namespace sora::test
