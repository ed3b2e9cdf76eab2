// Text cells: how the display modes colour a character, how wide characters are, where the drawing
// position goes, and what the cell records say after drawing over them.
#include "support/printing.h"
#include <climits>
#include <cmath>

#include "canvas_fixture.h"
#include "runtime/failure.h"

namespace sora::test {
namespace {

using platform::Canvas;
using platform::Cell;
using platform::kKeep;
using platform::kSameAsEdge;
using platform::kNoFill;

constexpr QRgb kUnderneath = 0x000080;  // drawing colour 2, laid under the text

struct ModeCase {
  int mode, color;
  QRgb glyph;
  QRgb ground;  // what the cell's corner shows: kUnderneath when nothing is painted behind
};
// Printed in test names and messages.
inline void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " colour " << c.color;
}

class DisplayModeTest : public CanvasTest, public ::testing::WithParamInterface<ModeCase> {};

// The mode resolves a colour number in two steps, by table and by reversal: in mode 4 number 10
// gives a red block with the character in the silver background, in mode 0 the same number gives a
// dark red block. Filling with colour 2 first lets a transparent ground be told from a painted
// one, because a black ground would look like an empty canvas.
TEST_P(DisplayModeTest, ShowsGlyphAndBlockInTheModesColours) {
  const ModeCase m = GetParam();
  canvas.fill(2);
  canvas.color(m.color, 14, kKeep, m.mode);  // background: silver of the drawing table
  canvas.locate(1, 1);
  canvas.print("■");
  // The centre of the two cells is inside the square's glyph, the cell's corner outside it.
  EXPECT_EQ(at(32, 49), m.glyph);
  // The square takes two cells, so from cell (1, 1) it spans x 16..47 and y 33..65. These two
  // points are the first and last pixels of that area, and x 48 is the first pixel of the next
  // cell.
  EXPECT_EQ(at(16, 33), m.ground);
  EXPECT_EQ(at(47, 65), m.ground);
  EXPECT_EQ(at(48, 49), kUnderneath) << "the next cell stays untouched";
  const Cell& cell = canvas.cellAt(1, 1);
  EXPECT_EQ(cell.ch, "■");
  // The record keeps the numbers as they were set, not the colours they resolve to: colour 10
  // stays 10 although the block is painted red.
  EXPECT_EQ(cell.color, m.color);
  EXPECT_EQ(cell.mode, m.mode);
  EXPECT_EQ(cell.background, 14);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayModeTest,
    ::testing::Values(
        // Mode 4: 0..7 bright and transparent; 8..15 a block with the character in the background.
        ModeCase{4, 2, kRed, kUnderneath}, ModeCase{4, 7, kWhite, kUnderneath},
        ModeCase{4, 1, kBlue, kUnderneath}, ModeCase{4, 10, kSilver, kRed},
        ModeCase{4, 15, kSilver, kWhite},
        // Mode 0: 0..7 as they are; 8..15 a block of the dark colour.
        ModeCase{0, 2, kDarkRed, kUnderneath}, ModeCase{0, 10, kSilver, kDarkRed},
        ModeCase{0, 12, kSilver, kDarkGreen},
        // Modes 5 and 1 reverse 0..7 as well.
        ModeCase{5, 2, kSilver, kRed}, ModeCase{5, 10, kSilver, kRed},
        ModeCase{1, 2, kSilver, kDarkRed}, ModeCase{1, 12, kSilver, kDarkGreen}),
    [](const auto& info) {
      // Test names must be unique within the suite, so a second case with the same mode and colour
      // would clash even if its expected colours differ.
      return "mode" + std::to_string(info.param.mode) + "_colour" + std::to_string(info.param.color);
    });

TEST_F(CanvasTest, StartsInMode4WithSilverTextOnBlack) {
  EXPECT_EQ(canvas.textColor(), 7);
  EXPECT_EQ(canvas.backgroundColor(), 0);
  EXPECT_EQ(canvas.thirdColor(), 15);
  EXPECT_EQ(canvas.displayMode(), 4);
  EXPECT_EQ(canvas.cellWidth(), 16);
  EXPECT_EQ(canvas.cellHeight(), 33);
  // 40 columns of 16 pixels make 640. 14 rows of 33 make 462, and a last strip too low for a whole
  // row is not counted.
  EXPECT_EQ(canvas.columns(), 40);
  EXPECT_EQ(canvas.rows(), 14);
}

TEST_F(CanvasTest, ColourSettingKeepsWhatItIsNotGiven) {
  canvas.color(3, 5, 9, 0);
  // Arguments left out count as kept too: only the background is given here, so third colour 9 and
  // mode 0 survive from the call before.
  canvas.color(kKeep, 6);
  EXPECT_EQ(canvas.textColor(), 3);
  EXPECT_EQ(canvas.backgroundColor(), 6);
  EXPECT_EQ(canvas.thirdColor(), 9);
  EXPECT_EQ(canvas.displayMode(), 0);
}

TEST_F(CanvasTest, RefusedColourSettingsFailWithArgumentErrorAndChangeNothing) {
  struct Bad {
    int text, background, third, mode;
  };
  // Most cases pair a valid text colour 3 with one bad argument. If the call stored the text
  // colour before checking the rest, textColor() would read 3 instead of the initial 7.
  for (const Bad b : {Bad{16, kKeep, kKeep, kKeep}, Bad{-1, kKeep, kKeep, kKeep},
                      Bad{3, 16, kKeep, kKeep}, Bad{3, kKeep, 99, kKeep}, Bad{3, kKeep, kKeep, 2},
                      Bad{3, kKeep, kKeep, 3}, Bad{3, kKeep, kKeep, 6}}) {
    try {
      canvas.color(b.text, b.background, b.third, b.mode);
      ADD_FAILURE() << "accepted " << b.text << "," << b.background << "," << b.third << "," << b.mode;
    } catch (const rt::Failure& f) {
      EXPECT_EQ(f.number(), 5);
    }
    EXPECT_EQ(canvas.textColor(), 7);
    EXPECT_EQ(canvas.displayMode(), 4);
  }
}

struct WidthCase {
  const char* text;
  // Cells, not characters: half-width characters count one and full-width ones two, so "A漢B" is 1
  // + 2 + 1 = 4. In "ｶﾞｯｺｳ" the voicing mark has a cell of its own, which makes 5.
  int cells;
};
// Printed in test names and messages.
inline void PrintTo(const WidthCase& c, std::ostream* os) { *os << readable(c.text); }

class TextWidthTest : public CanvasTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidthTest, AdvancesOneCellPerByteAndReadsBack) {
  const WidthCase w = GetParam();
  canvas.locate(3, 2);
  canvas.print(w.text);
  EXPECT_EQ(canvas.pos(), QPoint(16 * (3 + w.cells), 66));
  EXPECT_EQ(canvas.textAt(3, 2, w.cells), w.text);
  // The cell just after the text must still read blank, which shows that no record spills past the
  // counted width.
  EXPECT_EQ(canvas.textAt(3 + w.cells, 2, 1), " ");
}

INSTANTIATE_TEST_SUITE_P(Texts, TextWidthTest,
                         ::testing::Values(WidthCase{"ｸﾗｲ", 3}, WidthCase{"漢字", 4},
                                           WidthCase{"A漢B", 4}, WidthCase{"ｶﾞｯｺｳ", 5},
                                           WidthCase{"１２３", 6}, WidthCase{"x=5", 3}));

TEST_F(CanvasTest, DoubleByteCharacterFillsTwoCellsAndReadsOnce) {
  canvas.print("漢A");
  EXPECT_EQ(canvas.cellAt(0, 0).ch, "漢");
  EXPECT_TRUE(canvas.cellAt(1, 0).continuation);
  EXPECT_EQ(canvas.cellAt(2, 0).ch, "A");
  EXPECT_EQ(canvas.textAt(0, 0, 3), "漢A");
  EXPECT_EQ(canvas.textAt(1, 0, 2), " A") << "a second half alone reads as a blank";
  // rowText drops the blanks at the end of the row, while textAt returns a blank for each empty
  // cell asked for.
  EXPECT_EQ(canvas.rowText(0), "漢A");
}

TEST_F(CanvasTest, OverwritingHalfACharacterForgetsTheWholeCharacter) {
  canvas.print("漢字");
  // Cell 1 is the second half of 漢, so writing there blanks cell 0 as well. Later "y" lands on the
  // first half of 字 in cell 2, and its second half in cell 3 goes blank.
  canvas.locate(1, 0);
  canvas.print("x");
  EXPECT_EQ(canvas.textAt(0, 0, 4), " x字");
  canvas.locate(2, 0);
  canvas.print("y");
  EXPECT_EQ(canvas.textAt(0, 0, 4), " xy ");
}

TEST_F(CanvasTest, GlyphsStayInsideTheirOwnCells) {
  canvas.locate(0, 1);
  canvas.print("Agjy|_WM漢字ｸﾗｲ★「」ｧ―");
  canvas.locate(0, 2);
  canvas.print("ぁ㎡①－￥0123456789");
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (at(x, y) == kBlack) continue;
      const Cell& cell = canvas.cellAt(x / 16, y / 33);
      // The picture is saved before the assertion because ASSERT_TRUE ends the test at the first
      // stray pixel.
      if (cell.ch.empty() && !cell.continuation) saveShot(canvas.image().copy(0, 0, 640, 132), "sample_line");
      ASSERT_TRUE(!cell.ch.empty() || cell.continuation) << "ink at " << x << "," << y;
    }
  }
  // Every character left some ink in its own cells.
  for (int row : {1, 2}) {
    for (int col = 0; col < 40; ++col) {
      const Cell& cell = canvas.cellAt(col, row);
      if (cell.ch.empty()) continue;
      // Both sample lines end well before column 39, so looking at col + 1 stays within the row.
      const int cells = canvas.cellAt(col + 1, row).continuation ? 2 : 1;
      const QRect box(col * 16, row * 33, 16 * cells, 33);
      EXPECT_LT(count(kBlack, box), box.width() * box.height()) << cell.ch << " left no ink";
    }
  }
}

TEST_F(CanvasTest, TransparentTextKeepsWhatLiesBeneathAndABlankChangesNothing) {
  canvas.print("AB");
  const QImage before = canvas.image().copy(0, 0, 64, 33);
  canvas.locate(0, 0);
  canvas.print("  ");
  // The text colour is still 7 in mode 4, which is transparent, so a blank has nothing to paint.
  // Pixels and records stay as they were, and only the position moves, by 2 * 16 = 32.
  EXPECT_EQ(canvas.image().copy(0, 0, 64, 33), before);
  EXPECT_EQ(canvas.textAt(0, 0, 2), "AB") << "the pupil still sees AB";
  EXPECT_EQ(canvas.pos(), QPoint(32, 0));
}

TEST_F(CanvasTest, ReversedBlankPaintsItsBlockAndClearsTheCell) {
  canvas.print("AB");
  canvas.locate(0, 0);
  canvas.color(13);  // mode 4: a cyan block
  canvas.print(" ");
  // A colour of 8 or more paints the block even for a blank, so all 16 * 33 pixels turn cyan and
  // the record of "A" is replaced. Cell 1 keeps its "B".
  EXPECT_EQ(count(kCyan, QRect(0, 0, 16, 33)), 16 * 33);
  EXPECT_EQ(canvas.textAt(0, 0, 2), " B");
}

TEST_F(CanvasTest, PositionRulesOfPrintNewlineAndZones) {
  canvas.locate(2, 3);
  EXPECT_EQ(canvas.pos(), QPoint(32, 99));
  canvas.print("abc");
  EXPECT_EQ(canvas.pos(), QPoint(80, 99));
  canvas.nextZone();
  // Zones are 14 columns wide. After "abc" the position is column 5, so the next start is column
  // 14, and from there column 28.
  EXPECT_EQ(canvas.pos(), QPoint(14 * 16, 99));
  canvas.nextZone();
  EXPECT_EQ(canvas.pos(), QPoint(28 * 16, 99)) << "a zone start moves on to the next zone";
  canvas.newline();
  EXPECT_EQ(canvas.pos(), QPoint(0, 132));
  // A newline goes to the next grid row rather than adding 33: y 140 lies in row 4, so the result
  // is row 5 at 5 * 33 = 165, not 173.
  canvas.setPos(100, 140);  // off the grid, as after a drawing
  canvas.newline();
  EXPECT_EQ(canvas.pos(), QPoint(0, 165));
}

TEST_F(CanvasTest, PrintBeyondTheRightEdgeIsClippedWithoutWrapping) {
  canvas.locate(38, 0);
  canvas.print("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The position counts all 52 letters although only two are visible, so it ends at column 90, x
  // 1440.
  EXPECT_EQ(canvas.pos(), QPoint(16 * (38 + 52), 0));
  EXPECT_EQ(canvas.textAt(38, 0, 2), "AB");
  EXPECT_EQ(canvas.rowText(1), "");
  canvas.locate(-3, 20);
  canvas.print("out of sight");  // no failure, nothing to read
  EXPECT_EQ(canvas.textAt(0, 20, 5), "     ");
  // Extreme positions must neither fail nor wrap round into the visible canvas. The count at the
  // end would show any ink that did.
  canvas.setPos(INT_MAX, INT_MAX);
  canvas.print("漢字");
  canvas.nextZone();
  canvas.newline();
  canvas.locate(INT_MIN, INT_MAX);
  canvas.print("x");
  EXPECT_EQ(count(kBlack, QRect(0, 33, 800, 567)), 800 * 567) << "nothing drawn below row 0";
}

TEST_F(CanvasTest, NumbersPrintWithSignPlaceAndTrailingBlank) {
  canvas.locate(5, 1);
  canvas.printNumber(7);
  // A positive number gets a blank where the sign would stand, and each number is followed by one
  // blank: " 7 " fills cells 5 to 7. In "-2.5 " the minus takes the sign place.
  EXPECT_EQ(canvas.textAt(5, 1, 3), " 7 ");
  EXPECT_EQ(canvas.pos(), QPoint(16 * 8, 33));
  canvas.printNumber(-2.5f);
  EXPECT_EQ(canvas.textAt(8, 1, 5), "-2.5 ");
  canvas.locate(0, 2);
  canvas.printUsing("##円", {3.0});
  EXPECT_EQ(canvas.rowText(2), " 3円");
}

TEST_F(CanvasTest, FontSize16HasSmallCellsOnTheLargeView) {
  canvas.setDrawingSize(800, 600);
  canvas.setFontSize(16);
  EXPECT_EQ(canvas.cellWidth(), 8);
  EXPECT_EQ(canvas.cellHeight(), 16);
  EXPECT_EQ(canvas.columns(), 100);
  // 600 / 16 is 37.5, and the half row is dropped. Cell (99, 36) is therefore the last one, with
  // its corner at (792, 576).
  EXPECT_EQ(canvas.rows(), 37);
  canvas.locate(99, 36);
  EXPECT_EQ(canvas.pos(), QPoint(792, 576));
  canvas.print("Z");
  EXPECT_EQ(canvas.rowText(36), std::string(99, ' ') + "Z");
  EXPECT_LT(count(kBlack, QRect(792, 576, 8, 16)), 8 * 16) << "the Z left no ink";
  // The bracket is the number of inked pixels in the Z's cell. Black pixels on the whole canvas
  // must equal the total less exactly that number, so ink elsewhere breaks the equality.
  EXPECT_EQ(count(kBlack), 800 * 600 - (8 * 16 - count(kBlack, QRect(792, 576, 8, 16))))
      << "ink outside the Z's cell";
  canvas.setDrawingSize(639, 479);
  EXPECT_EQ(canvas.viewSize(), QSize(640, 480));
}

TEST_F(CanvasTest, ClsPaintsTheBackgroundAndEmptiesEveryCell) {
  canvas.print("abc");
  canvas.setPos(300, 300);
  // The background is set first because cls paints with the current one. It covers the full kWidth
  // by kHeight, not just the cell grid.
  canvas.color(kKeep, 3);
  canvas.cls();
  EXPECT_EQ(count(kBlue), Canvas::kWidth * Canvas::kHeight);
  EXPECT_EQ(canvas.rowText(0), "");
  EXPECT_EQ(canvas.pos(), QPoint(0, 0));
}

// --- Drawing over cells

TEST_F(CanvasTest, FilledBoxThatCoversWholeCellsForgetsThem) {
  canvas.print("ABCDE");
  // Both corners belong to the box, so 16..47 by 0..32 is exactly two cells of 16 by 33.
  canvas.box(16, 0, 47, 32, 0, kSameAsEdge);  // exactly cells 1 and 2
  EXPECT_EQ(canvas.textAt(0, 0, 5), "A  DE");
  // A cell is forgotten only when it is covered completely. Here y ends at 31 while the cells
  // reach 32, so "D" and "E" still read.
  canvas.box(48, 0, 79, 31, 0, kSameAsEdge);  // one pixel row short of cells 3 and 4
  EXPECT_EQ(canvas.textAt(0, 0, 5), "A  DE");
}

TEST_F(CanvasTest, OutlinesAndHatchedFillsLeaveTheCellsReadable) {
  canvas.print("ABCDE");
  // Both boxes surround all five cells, so their size alone would be enough to forget them. The
  // records survive because an outline or a hatched fill does not cover every pixel.
  canvas.box(-5, -5, 200, 100, 15);
  canvas.setFillPattern(platform::FillPattern::Cross);
  canvas.box(-5, -5, 200, 100, 15, 9);
  EXPECT_EQ(canvas.textAt(0, 0, 5), "ABCDE");
}

TEST_F(CanvasTest, DiscOverACellForgetsItButNotTheCellsItOnlyTouches) {
  canvas.locate(0, 3);
  canvas.print("ABCDE");
  // The corner of cell 2 farthest from the centre is 8 across and 16 down, about 17.9 away and
  // inside radius 20. The outer corners of cells 1 and 3 lie beyond it.
  canvas.disc(40, 115, 20, 0);  // holds cell 2 of row 3 (32..47 x 99..131), touches 1 and 3
  EXPECT_EQ(canvas.textAt(0, 3, 5), "AB DE");
}

TEST_F(CanvasTest, BlockOfBox0ClearsExactlyItsCells) {
  // The shared routine's clearing box: W cells from one pixel left of the point.
  canvas.locate(30, 0);
  canvas.print("hint text!");
  canvas.locate(30, 0);
  // The box spans x 479..639 and y 0..33. Cells 30 to 39 are covered whole, while cell 29 and row
  // 1 lose just one line of pixels and so keep their records.
  canvas.box(479, 0, 479 + 16 * 10, 33, 0, kSameAsEdge);
  EXPECT_EQ(canvas.textAt(30, 0, 10), std::string(10, ' '));
}

TEST_F(CanvasTest, PictureOverTextForgetsTheCells) {
  canvas.print("ABCD");
  auto picture = canvas.newPicture(32, 33);
  // The picture is exactly two cells in size and lands on cells 1 and 2, so "B" and "C" are
  // forgotten.
  canvas.drawPicture(*picture, 16, 0);
  EXPECT_EQ(canvas.textAt(0, 0, 4), "A  D");
}

TEST_F(CanvasTest, SavedCellsComeBackWithTheirPixels) {
  canvas.color(14);
  canvas.locate(1, 1);
  canvas.print("保存ab");
  // The arguments are the first and last cell, both included: columns 1..6 and rows 1..2 give 6 by
  // 2.
  const platform::CellBlock block = canvas.saveCells(1, 1, 6, 2);
  const QImage pixels = canvas.image().copy(16, 33, 6 * 16, 2 * 33);
  EXPECT_EQ(block.cols, 6);
  EXPECT_EQ(block.rows, 2);
  canvas.cls();
  canvas.print("xxxxxxxxxxxxxxxx");
  canvas.restoreCells(block, 8, 0);
  EXPECT_EQ(canvas.textAt(8, 0, 6), "保存ab");
  EXPECT_EQ(canvas.cellAt(8, 0).color, 14);
  EXPECT_EQ(canvas.textAt(0, 0, 8), "xxxxxxxx");
  EXPECT_EQ(canvas.textAt(14, 0, 2), "xx");
  // Empty cells in the block are restored too, along with their pixels, and not skipped.
  EXPECT_EQ(canvas.textAt(8, 1, 6), "      ");
  EXPECT_EQ(canvas.image().copy(128, 0, 6 * 16, 2 * 33), pixels);
}

TEST_F(CanvasTest, SavedBlockCutThroughACharacterRestoresNoHalf) {
  canvas.print("漢字");
  // The block holds the second half of 漢 and the first half of 字. The first comes back as a plain
  // blank, while 字 still reads because its text is kept in its first cell.
  const platform::CellBlock block = canvas.saveCells(1, 0, 2, 0);
  canvas.restoreCells(block, 10, 3);
  EXPECT_EQ(canvas.textAt(10, 3, 2), " 字");
  EXPECT_FALSE(canvas.cellAt(10, 3).continuation);
}

// The sheet's font is another face in the same cells; the window's font comes back by its name.
TEST_F(CanvasTest, TextTakesTheFontNamedForItInTheSameCells) {
  canvas.setFontSize(24);
  canvas.print("九");
  const QImage gothic = canvas.image().copy(0, 0, 24, 24);
  // cls also returns the position to (0, 0), so each face is drawn in the same place and the
  // copies can be compared pixel by pixel.
  canvas.cls();
  canvas.setFontName(platform::kSheetFontName);
  canvas.print("九");
  EXPECT_NE(canvas.image().copy(0, 0, 24, 24), gothic) << "mincho is not gothic";
  EXPECT_EQ(canvas.pos(), QPoint(24, 0)) << "two cells of 12 pixels, as in any font";
  EXPECT_EQ(canvas.textAt(0, 0, 2), "九");
  EXPECT_TRUE(canvas.font().families().contains("IPAMincho"));
  canvas.cls();
  canvas.setFontName(platform::kWindowFontName);
  canvas.print("九");
  EXPECT_EQ(canvas.image().copy(0, 0, 24, 24), gothic);
}

}  // namespace
}  // namespace sora::test
