// The grid run from the pupil's side: every unit answered cell by cell off the screen and booked
// through the shell, the ways a run ends with what they leave in the records, the misses of a cell,
// the clocks of the two-minute unit, and what the counting units ask and show.
#include <algorithm>

#include "runtime/rng.h"
#include "shell/screens.h"
#include "units/grid/grid_fixture.h"
#include "units/grid/grid_units.h"

namespace sora::test {
namespace {

class EveryGridUnit : public GridTest, public ::testing::WithParamInterface<GridUnitCase> {};

// All 40 cells right, the last at 100 seconds: the slot's pass, the study time and the slot's time
// of 100 seconds per 40 right cells, and nothing else in the timing file.
TEST_P(EveryGridUnit, APupilReadingTheScreenAnswersEveryCellAndTheShellBooksTheSlot) {
  const GridUnitCase& unit = GetParam();
  startGrid(unit.code);
  EXPECT_EQ(v.RESULT, "合") << "the shell's preset";
  std::vector<int> cells;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore == 0) EXPECT_EQ(v.RESULT, "") << "the run empties the shell's preset";
    if (l.typedBefore == 39 && l.elapsed < 100.2) return std::nullopt;
    cells.push_back(cellShown());
    return std::to_string(l.right);
  });
  shell::runAndBookStep();

  ASSERT_EQ(cells.size(), 40u);
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(cells[size_t(n - 1)], n);
  EXPECT_EQ(v.RIGHT_COUNT, 40);
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.TIME_LIMIT, std::string(unit.code) == "M_NARU5" ? 120 : 240);
  EXPECT_EQ(soundsOf(kClickMs), 40);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(record(unit.code), passRecord(1, 100));
  Bytes expected(32, 0);
  expected[0] = 100;
  EXPECT_EQ(times(unit.code), expected);
  EXPECT_TRUE(othersBlank(unit.code));
}

INSTANTIATE_TEST_SUITE_P(Grid, EveryGridUnit, ::testing::ValuesIn(gridUnits()),
                         [](const auto& info) { return std::string(info.param.code); });

// --- The ways a run ends, with what the shell books from them.

enum class Booked { Pass, FailedRun, Nothing };

struct WayOut {
  const char* name;
  int pupil;
  std::function<std::optional<std::string>(const GridLook&)> plan;
  const char* result;
  std::string request;
  const char* runMode;
  int rightCells;
  Booked booked;
  int slotByte;  // byte of slot 1 in the timing file, -1 for no file
};

// Right at once for the first `n` answers, then `then` once the run is `at` seconds old.
std::function<std::optional<std::string>(const GridLook&)> rightThen(int n, double at, std::string then = "") {
  return [=](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore < n) return std::to_string(l.right);
    if (l.elapsed < at) return std::nullopt;
    return then.empty() ? std::to_string(l.right) : then;
  };
}

std::vector<WayOut> waysOut() {
  return {
      {"AllCells", 12, rightThen(39, 100.2), "合", "", "M_4d", 40, Booked::Pass, 100},
      // Still at cell 21 when the bar runs out: the run passes at his next key, which is not judged.
      {"BarOutWithTwentyRight", 12, rightThen(20, 241.3), "合", "", "終", 20, Booked::Pass, 240},
      {"CellFinishedAt240", 12, rightThen(5, 240.2), "不", "END9", "M_4d", 6, Booked::FailedRun, 0},
      {"Esc", 12, rightThen(3, 0, kEscKey), "", kEscKey, "M_4d", 3, Booked::FailedRun, 0},
      {"EscAfterTheBarRanOut", 12, rightThen(10, 241.3, kEscKey), "合", "", "終", 10, Booked::Pass, 240},
      {"EveryoneMode", 77, rightThen(40, 0), "", "", "M_4d", 40, Booked::Nothing, -1},
  };
}

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class WaysOut : public GridTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, LeaveTheirResultAndAreBooked) {
  const WayOut& way = GetParam();
  startGrid("M_KA1", way.pupil);
  seatAtGrid(way.plan);
  run();
  EXPECT_EQ(v.RESULT, way.result);
  EXPECT_EQ(v.NEXT_ACTION, way.request);
  EXPECT_EQ(v.RUN_MODE, way.runMode);
  EXPECT_EQ(v.RIGHT_COUNT, way.rightCells);
  EXPECT_EQ(text(30, 0, 8) == "時間です", way.request == "END9");
  const int seconds = book();

  switch (way.booked) {
    case Booked::Pass: EXPECT_EQ(record("M_KA1"), passRecord(1, seconds)); break;
    case Booked::FailedRun: EXPECT_EQ(record("M_KA1"), failRecord(seconds)); break;
    case Booked::Nothing:
      EXPECT_FALSE(std::filesystem::exists(w.driveC() / "QX" / "RFn" / "M_KA1.RF"));
      EXPECT_EQ(text(1, 0, 5), "40/40") << "no end screen: the grid stays";
      break;
  }
  if (way.slotByte < 0) {
    EXPECT_TRUE(timingFile("M_KA1").empty());
  } else {
    Bytes expected(32, 0);
    expected[0] = uint8_t(way.slotByte);
    EXPECT_EQ(times("M_KA1"), expected);
    EXPECT_TRUE(othersBlank("M_KA1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Grid, WaysOut, ::testing::ValuesIn(waysOut()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A cell's tries.

// The left edge of the car on the track.
int carLeft(const platform::Canvas& s) {
  for (int x = 40; x < 550; ++x)
    for (int y = 376; y <= 405; ++y)
      if (s.point(x, y) != 0) return x;
  return -1;
}

// Three wrong keys give the cell up without showing the answer; the header text stays whole during
// the tries; the car waits for the next right answer and then jumps to its cell.
TEST_F(GridTest, ThreeMissesGiveTheCellUpWithoutAnAnswerAndTheCarJumpsOnLater) {
  startGrid("M_KA1");
  std::vector<std::string> messages;
  w.host.onPresent = [&](const platform::Canvas& s) {
    const std::string area = s.textAt(30, 0, 10);
    if (area.find_first_not_of(' ') != std::string::npos) messages.push_back(area);
  };
  std::vector<int> cars, shown;
  std::string headerAtRetry;
  bool pictureShown = false;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    cars.push_back(carLeft(screen()));
    shown.push_back(cellShown());
    if (l.typedBefore == 1) {
      headerAtRetry = text(12, 0, 16);
      pictureShown = screen().rowText(9).find("●") != std::string::npos;
    }
    return std::to_string(l.typedBefore < 3 ? (l.right + 1) % 10 : l.right);
  });
  run();

  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.RIGHT_COUNT, 39);
  EXPECT_EQ(v.HINT_MODE, 1);
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(rt::rtrim(headerAtRetry), "「たしざん１」");
  EXPECT_TRUE(pictureShown);
  EXPECT_EQ(pixel(500, 10), 0) << "no right/wrong box";
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(shown[2], 1);
  EXPECT_EQ(shown[3], 2) << "given up at the third miss";
  EXPECT_EQ(cars[3], cars[0]) << "the car stays";
  EXPECT_EQ(cars[4] - cars[0], 22) << "then jumps to cell 3";
  EXPECT_EQ(cars[5] - cars[4], 11);
}

// After a wrong answer of an arithmetic grid the title at (12,0) stands whole for every retry, every
// cell of it inked (a cell keeps its text under a box, so the pixels are read); and the counting
// picture of the wrong answer is gone, frame and all, once the next cell begins: below the question
// row nothing is left down to the car.
class ArithmeticGridRetry : public GridTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArithmeticGridRetry, KeepsTheTitleWholeAndLeavesNoPictureBehind) {
  const std::string code = GetParam();
  startGrid(code);
  const int questionRow = code == "M_JYOU1" || code == "M_JYO1" ? 6 : 7;
  std::string title;
  int retries = 0, nextCells = 0;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore == 0) title = trimmedAt(screen(), 12, 0, 20);
    if (l.typedBefore == 1 || l.typedBefore == 2) {
      ++retries;
      w.keepScreen("grid-retry-" + code);
      EXPECT_EQ(trimmedAt(screen(), 12, 0, 20), title) << "retry " << l.typedBefore;
      int col = 12;
      for (const std::string& ch : rt::chars(title)) {
        const int cells = rt::width(ch);
        bool ink = false;
        for (int x = 16 * col; x < 16 * (col + cells) && !ink; ++x)
          for (int y = 0; y < 33 && !ink; ++y) ink = pixel(x, y) != 0;
        EXPECT_TRUE(ink) << "the title's " << ch << " at retry " << l.typedBefore;
        col += cells;
      }
    }
    if (l.typedBefore == 3) {
      ++nextCells;
      w.keepScreen("grid-next-cell-" + code);
      for (int y = 33 * (questionRow + 1); y < 374; ++y)
        for (int x = 0; x < 540; ++x)
          if (pixel(x, y) != 0) {
            ADD_FAILURE() << "left at the next cell: colour " << pixel(x, y) << " at " << x << "," << y;
            return kEscKey;
          }
      return kEscKey;
    }
    // Three wrong answers give the first cell up.
    const int wrong = unit_->twoDigits ? l.right + 1 : (l.right + 1) % 10;
    return std::to_string(wrong);
  });
  run();
  EXPECT_FALSE(title.empty());
  EXPECT_EQ(retries, 2);
  EXPECT_EQ(nextCells, 1);
}

INSTANTIATE_TEST_SUITE_P(Grid, ArithmeticGridRetry,
                         ::testing::Values("M_KA1", "M_GEN1", "M_KA2", "M_GEN2", "M_JYOU1", "M_JYO1",
                                           "M_NARU10", "M_NARU5"),
                         [](const auto& info) { return std::string(info.param); });

// A key a two-digit cell does not take, then Enter, is no try: the cell waits on, with no miss, no
// buzzer and no picture of any value below the question.
TEST_F(GridTest, AKeyATwoDigitCellDoesNotTakeIsNoTryAndDrawsNothing) {
  for (const std::string code : {"M_KA2", "M_GEN2", "M_JYOU1"}) {
    SCOPED_TRACE(code);
    startGrid(code);
    const int questionRow = code == "M_JYOU1" ? 6 : 7;
    QImage before;
    int changed = -1, buzzers = 0;
    seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
      if (l.typedBefore == 0) {
        before = screen().image().copy();
        buzzers = soundsOf(kBuzzerMs);
        return "a";
      }
      changed = 0;
      for (int y = 33 * (questionRow + 1); y < 374; ++y)
        for (int x = 0; x < 540; ++x) changed += before.pixel(x, y) != screen().image().pixel(x, y);
      buzzers = soundsOf(kBuzzerMs) - buzzers;
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(buzzers, 0);
    EXPECT_EQ(v.MISS_COUNT, 0);
    EXPECT_EQ(changed, 0);
  }
}

// M_JYO1 writes each dividend right-aligned in two cells: a blank stands between it and "÷" whether it
// has one digit or two (read as pixels), and the question reads dividend ÷ divisor.
TEST_F(GridTest, ADivisionsDividendStandsApartFromItsSign) {
  startGrid("M_JYO1");
  int twoDigits = 0;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    const int k = (l.field.col - 6) / 3;
    const int divisor = numbersIn(text(1, l.field.row, 3)).at(0);  // at the left of the grid row
    const int dividend = numberAt(screen(), 3 * k + 2, 6, 2);
    EXPECT_EQ(dividend, l.right * divisor) << "cell " << cellShown();
    EXPECT_EQ(text(3 * k + 5, 6, 2), "÷") << "cell " << cellShown();
    EXPECT_EQ(numberAt(screen(), 3 * k + 7, 6, 3), divisor) << "cell " << cellShown();
    twoDigits += dividend >= 10;
    if (dividend >= 10) w.keepScreen("grid-two-digit-dividend");
    // The glyphs' rows only: the mark box of a cell of the grid's last row reaches row 6's top.
    for (int x = 16 * (3 * k + 4); x < 16 * (3 * k + 5); ++x)
      for (int y = 33 * 6 + 2; y < 33 * 7 - 1; ++y)
        if (pixel(x, y) != 0) {
          ADD_FAILURE() << "the dividend " << dividend << " runs into its sign at " << x << "," << y;
          return kEscKey;
        }
    return std::to_string(l.right);
  });
  run();
  EXPECT_EQ(v.RIGHT_COUNT, 40);
  EXPECT_GT(twoDigits, 0);
}

// A cell given up shows its answer where the tries stood, in the colour of a give-up, so that the
// finished grid holds no wrong result: one-key cells and two-digit cells alike.
TEST_F(GridTest, ACellGivenUpShowsItsAnswerInTheGiveUpsColour) {
  for (const char* code : {"M_KA1", "M_JYO1", "M_JYOU1"}) {
    SCOPED_TRACE(code);
    startGrid(code);
    const bool twoDigits = gridUnit(code).twoDigits;
    std::optional<GridLook> givenUp;
    int shownThere = -1, colorThere = -1;
    seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
      if (l.typedBefore < 3) {
        givenUp = l;
        return twoDigits ? (l.right == 99 ? "98" : "99") : std::to_string((l.right + 1) % 10);
      }
      const Field f = givenUp->field;
      w.keepScreen(std::string("grid-given-up-") + code);
      shownThere = twoDigits ? gridread::shownNumber(screen(), f.col - 1, f.row, 2)
                             : gridread::shownNumber(screen(), f.col, f.row, 1);
      colorThere = screen().cellAt(f.col, f.row).color;
      return kEscKey;
    });
    run();
    ASSERT_TRUE(givenUp);
    EXPECT_EQ(v.RIGHT_COUNT, 0);
    EXPECT_EQ(shownThere, givenUp->right);
    EXPECT_EQ(colorThere, 2);
    standUp();
  }
}

// ":" reads as 0: right where the answer is 0.
TEST_F(GridTest, AColonIsRightWhereTheAnswerIsZero) {
  seed(3);
  startGrid("M_NARU10");
  int colons = 0;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    colons += l.right == 0;
    return l.right == 0 ? ":" : std::to_string(l.right);
  });
  run();
  EXPECT_GE(colons, 1);
  EXPECT_EQ(v.RIGHT_COUNT, 40);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// In a two-digit field a key on a full field clears it and is lost, and Backspace takes the last
// digit back; neither reaches the run.
TEST_F(GridTest, TwoDigitFieldsClearWhenFullAndTakeBackspace) {
  startGrid("M_KA2");
  seatAtGrid([](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore == 0) return "12" "3" "5\b" + std::to_string(l.right);
    return std::to_string(l.right);
  });
  run();
  EXPECT_EQ(v.RIGHT_COUNT, 40);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// The two-minute unit fails at the first time check after 120 seconds, with its bar at about half
// its length.
TEST_F(GridTest, FiveMakersTimeIsUpAfterTwoMinutesWhileItsBarRunsOverFour) {
  startGrid("M_NARU5");
  seatAtGrid(rightThen(10, 120.3));
  run();
  EXPECT_EQ(v.TIME_LIMIT, 120);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RIGHT_COUNT, 11);
  EXPECT_EQ(text(30, 0, 8), "時間です");
  EXPECT_EQ(pixel(80 + 2 * 120 - 1, 408), 11);
  EXPECT_NE(pixel(80 + 2 * 125, 408), 11);
}

// A result left by an earlier run does not end a grid run: it begins undecided.
TEST_F(GridTest, AFailedResultOfAnEarlierRunDoesNotEndTheGrid) {
  startGrid("M_JYO1");
  v.RESULT = "不";
  rightPupil();
  run();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.RIGHT_COUNT, 40);
}

// Of the title entries, the subtraction unit's also sets the grid's run mode.
TEST_F(GridTest, TheFirstSubtractionTitleAlsoSetsTheGridMode) {
  units::M_GEN1T();
  EXPECT_EQ(v.RUN_MODE, "M_4d");
  EXPECT_EQ(v.UNIT_TITLE, "  ひきざん１ (マス)");
}

// --- The counting units.

// Blocks of the chart filled with colour 13.
int filledBlocks(const platform::Canvas& s) {
  int n = 0;
  for (int m = 1; m <= 100; ++m) n += s.point(98 + 48 * ((m - 1) / 10), 214 - 18 * ((m - 1) % 10)) == 13;
  return n;
}

TEST_F(GridTest, CountingByFivesAsksOnThenBackAndTheChartFollowsTheQuestion) {
  startGrid("M_TOBI5");
  std::vector<std::string> questions;
  std::vector<int> filled;
  bool zeroMarked = false;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore == 30) zeroMarked = pixel(98, 226) == 11 && pixel(86, 232) == 11;
    questions.push_back(text(18, 0, 12));
    filled.push_back(filledBlocks(screen()));
    return std::to_string(l.right);
  });
  run();

  ASSERT_EQ(questions.size(), 40u);
  EXPECT_EQ(questions[0], " 0 のつぎは ");
  EXPECT_EQ(filled[0], 0) << "an empty chart";
  for (size_t i = 0; i < 40; ++i) {
    EXPECT_NE(questions[i].find(i < 20 ? "のつぎは" : "のまえは"), std::string::npos) << i;
    EXPECT_EQ(filled[i], numbersIn(questions[i]).at(0)) << i;
    if (i % 10 != 0 && i >= 20) EXPECT_EQ(filled[i], filled[i - 1] - 5) << "shrinks cell by cell";
  }
  EXPECT_TRUE(zeroMarked) << "cell 30's 0 marked one block below the first column";
  EXPECT_EQ(v.RIGHT_COUNT, 40);
  EXPECT_EQ(filledBlocks(screen()), numbersIn(questions[39]).at(0) - 5) << "at the end: up to the last answer";
}

// Counting back by fives may start from 100: it is written whole.
TEST_F(GridTest, CountingBackFromAHundredWritesTheHundredWhole) {
  // The second starting number comes from a restart at half the clock's seconds: find a start that
  // gives 100 (the draw times 9 + 11 rounds to 20).
  double clock = 36000;
  bool found = false;
  for (int i = 0; i < 1000 && !found; ++i, clock += 2) {
    rt::Rng rng;
    rng.reseed(clock / 2);
    found = rt::roundCount(rng.rnd() * 9 + 11) == 20;
  }
  ASSERT_TRUE(found);
  clock -= 2;
  startGrid("M_TOBI5");
  w.host.setClock(clock + 0.2);
  std::string cell31;
  seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
    if (l.typedBefore == 30) cell31 = text(18, 0, 12);
    return std::to_string(l.right);
  });
  run();
  EXPECT_EQ(cell31, "100 のまえは");
  EXPECT_EQ(v.RIGHT_COUNT, 40);
}

// A retry of a counting cell keeps its question whole beside the chart, in both units: the pupil who
// missed still reads what he is asked. (Row 0 was blanked at every entry but for the last column,
// half of "は".) Pixels, since a box over half a glyph leaves its cell's text.
TEST_F(GridTest, ARetryOfACountingCellKeepsTheChartAndTheQuestion) {
  for (const char* code : {"M_TOBI2", "M_TOBI5"}) {
    SCOPED_TRACE(code);
    startGrid(code);
    std::string asked, atRetry;
    int filledAtRetry = -1;
    bool questionAloneAtRetry = false;
    seatAtGrid([&](const GridLook& l) -> std::optional<std::string> {
      if (l.typedBefore == 4) asked = text(16, 0, 13);
      if (l.typedBefore == 5) {
        atRetry = text(16, 0, 13);
        filledAtRetry = filledBlocks(screen());
        questionAloneAtRetry = cellsShowOnlyTheirText(screen(), 16, 0, 13);
        w.keepScreen(std::string("grid-counting-retry-") + code);
      }
      return std::to_string(l.typedBefore == 4 ? l.right + 1 : l.right);
    });
    run();
    EXPECT_NE(asked.find("のつぎは"), std::string::npos) << asked;
    EXPECT_EQ(atRetry, asked);
    EXPECT_TRUE(questionAloneAtRetry);
    EXPECT_EQ(filledAtRetry, numbersIn(asked).at(0)) << "the chart up to the question's number";
    EXPECT_EQ(v.RIGHT_COUNT, 40);
  }
}

}  // namespace
}  // namespace sora::test
