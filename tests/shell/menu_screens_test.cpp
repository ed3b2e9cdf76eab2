// The pupil-number screen, the exercise menu, the grid time chart and the end screens, drawn from
// the shell's variables as a visit leaves them.
#include "shell/screens.h"

#include "runtime/text.h"
#include "shell/state.h"
#include "shell_test.h"

namespace sora::test {
namespace {

using shell::shellState;

// Each test sets the shell's shared variables by hand, calls one or more screen functions directly
// and reads the result back from the canvas as text at a column and row, as single pixels, or from
// the variables the call wrote. No visit is played and no key is typed, so a screen sees just what
// the constructor and the test put there. Text positions count columns, a full-width character
// taking two, while pixel checks use screen coordinates.
class MenuScreensTest : public ShellTest {
protected:
  // GRADE (4) and LEARN_GRADE (3) differ, so a screen that reads the wrong one shows it.
  // EXERCISE_STATUS holds one character for each exercise, '1' for passed, with exercise n at
  // index n - 1.
  MenuScreensTest() {
    session.GRADE = "4";
    session.CLASS = "2";
    session.LEARN_GRADE = "3";
    session.EXERCISE_STATUS = std::string(32, '0');
    session.PUPIL_NAME = "たろう";
    shellState().SEC_LABEL = " 秒 ";
    shellState().TIME_BASE = 120;
    v.PUPIL_NO = 5;
    v.UNIT_TITLE = "  たしざん (1)";
  }
  std::string text(int col, int row, int n) { return w.screen().textAt(col, row, n); }
  // Some pixel of the box holds colour c.
  bool anyPixel(int x1, int y1, int x2, int y2, int c) {
    // Both corners belong to the box. Corners given in the wrong order search nothing and return
    // false, which would let an EXPECT_FALSE pass without looking.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (w.screen().point(x, y) == c) return true;
    return false;
  }
  // References to the state the screens themselves read, so an assignment in a test takes effect
  // at the next call.
  records::Session& session = records::session();
  shared::SharedVars& v = shared::vars();
};

// One row of inputs to the time limit and the limit expected; mode goes to UNIT_MODE.
struct LimitCase {
  float base;
  float extra;
  int16_t pace;
  const char* mode;
  int16_t limit;
};

TEST_F(MenuScreensTest, TimeLimitRoundsHalvesToEvenAndStaysWithinSixteenBits) {
  // The ordinary rows fit (base + extra) * (1 + pace / 20): 150 * 1.25 = 187.5 gives 188, but 130
  // * 1.25 = 162.5 gives 162, the even neighbour. Mode "33_1m" gives 60 where "33" with the same
  // numbers keeps 270. The rows with extra 32767 and -32768 would leave 16 bits and stop at its
  // ends.
  const LimitCase cases[] = {
      {120, 30, 5, "", 188},          {120, 10, 5, "", 162},        {120, 0, 25, "", 270},
      {120, 0, 25, "33_1m", 60},      {120, 0, 25, "33", 270},      {0, 0, 0, "", 0},
      {120, 32767, 25, "", 32767},    {120, -32768, 25, "", -32768}, {600, 0, 0, "", 600},
  };
  for (const LimitCase& c : cases) {
    shellState().TIME_BASE = c.base;
    session.EXTRA_TIME = c.extra;
    session.PACE_LEVEL = c.pace;
    v.UNIT_MODE = c.mode;
    shell::EXMENU0();
    EXPECT_EQ(v.TIME_LIMIT, c.limit) << c.base << "+" << c.extra << " pace " << c.pace << " " << c.mode;
  }
}

TEST_F(MenuScreensTest, EveryoneGetsFourHundredExtraSecondsAndNoStars) {
  // Number 77 stands for the whole class: 120 + 400 = 520. The status is all '1' here, so the
  // plain numbers and the zero count show that passes are ignored for it.
  v.PUPIL_NO = 77;
  session.EXERCISE_STATUS = std::string(32, '1');
  shell::EXMENU0();
  EXPECT_EQ(v.TIME_LIMIT, 520);
  EXPECT_EQ(text(10, 0, 12), "[ みなさん ]");
  EXPECT_EQ(text(30, 0, 8), " 520 秒 ");
  EXPECT_EQ(text(27, 2, 12), " 1, 2, 3, 4,");
  EXPECT_EQ(shellState().STAR_COUNT, 0);
}

TEST_F(MenuScreensTest, PassedCellsBecomeStars) {
  // Four exercises stand in a row, three columns each: exercise n is at column 27 + 3 * ((n - 1) %
  // 4), row 2 + (n - 1) / 4. Index 5 is exercise 6, so column 30, row 3.
  session.EXERCISE_STATUS[0] = session.EXERCISE_STATUS[5] = session.EXERCISE_STATUS[31] = '1';
  shell::EXMENU0();
  EXPECT_EQ(text(27, 2, 2), "★");
  EXPECT_EQ(text(30, 3, 2), "★");
  EXPECT_EQ(text(36, 9, 2), "★");
  EXPECT_EQ(text(27, 3, 3), " 5,");
  EXPECT_EQ(text(33, 9, 3), "31,");
  EXPECT_EQ(shellState().STAR_COUNT, 3);
}

TEST_F(MenuScreensTest, APupilWithoutANameIsCalledByHisNumber) {
  // A blank name is spaces, not an empty string. The name made from the number is also written to
  // NAME_TABLE under grade, class and number.
  session.PUPIL_NAME = rt::spaces(18);
  shell::EXMENU0();
  EXPECT_EQ(shellState().DISPLAY_NAME, "５ばんさん");
  EXPECT_EQ(text(9, 0, 14), "[ ５ばんさん ]");
  EXPECT_EQ(session.NAME_TABLE.of(session.GRADE, session.CLASS, 5), "５ばんさん");

  // Nine kana are 18 bytes; the cut leaves eight whole ones.
  session.PUPIL_NAME = "あいうえおかきくけ";
  v.PUPIL_NO = 6;
  shell::EXMENU0();
  EXPECT_EQ(shellState().DISPLAY_NAME, "あいうえおかきく") << "cut to 16 bytes";
  EXPECT_EQ(session.NAME_TABLE.of(session.GRADE, session.CLASS, 6), "")
      << "a named pupil leaves the list alone";
}

TEST_F(MenuScreensTest, LabelsFollowTheLearningGradeButTheQuestionTheLoggedInGrade) {
  session.LEARN_GRADE = "2";
  shellState().SEC_LABEL = " びょう ";
  shell::NUMBER0();
  EXPECT_EQ(text(13, 8, 12), "4 ねん 2 くみ");
  EXPECT_EQ(text(9, 11, 20), "(0:もどる 99:きろく)");
  EXPECT_EQ(text(10, 10, 19), "あなたの ばんごうは");
  shell::EXMENU0();
  // The seconds end at the same column whatever the label: 26 + 12 here, 30 + 8 with the kanji
  // label.
  EXPECT_EQ(text(2, 11, 8), " 何  番 ");
  EXPECT_EQ(text(26, 0, 12), " 120 びょう ");
  EXPECT_EQ(text(2, 0, 4), "4の2");
  EXPECT_EQ(text(4, 1, 16), "「たしざん (1)」");
}

TEST_F(MenuScreensTest, GridMenuHasTheEnterSignAndTheChartOfStoredTimes) {
  shellState().GRID_MODE = "マス計算";
  // GRID_TIMES is indexed by the slot number itself, the status string from 0, so slots 1 and 32
  // are its first and last characters.
  session.EXERCISE_STATUS = "1" + std::string(30, '0') + "1";
  session.GRID_TIMES[1] = 93;
  session.GRID_TIMES[32] = 240;
  // A time at a slot not passed (the timing file outlives a clearing of the records) is no time of his.
  session.GRID_TIMES[5] = 50;
  // The menu comes first because the chart is drawn over it; the last check needs its captions to
  // have been there.
  shell::EXMENU0();
  shell::GRIDCHART0();
  EXPECT_EQ(text(8, 11, 10), "(0:もどる)");
  EXPECT_EQ(v.SYMBOL_COLOR, 11);
  // Slot n has its bar at x = 30 + 12 * (n - 1), one pixel high for each second above y = 320: 320
  // - 93 = 227, and 320 - 240 = 80 for slot 32. The pixel just above must stay clear, or the bar
  // is too tall.
  EXPECT_EQ(w.screen().point(30, 227), 11) << "slot 1 reaches 93 pixels above the bottom line";
  EXPECT_EQ(w.screen().point(35, 320), 11);
  EXPECT_NE(w.screen().point(30, 226), 11);
  EXPECT_EQ(w.screen().point(402, 80), 11) << "slot 32 reaches the top line";
  EXPECT_EQ(w.screen().point(126, 320), 11) << "an empty slot is a mark on the bottom line";
  EXPECT_NE(w.screen().point(126, 319), 11);
  EXPECT_EQ(w.screen().point(78, 320), 11) << "slot 5, not passed";
  EXPECT_NE(w.screen().point(78, 319), 11) << "slot 5, not passed";
  EXPECT_EQ(w.screen().point(122, 100), 1) << "the grid line between the first two columns";
  EXPECT_EQ(text(2, 4, 10), rt::spaces(10)) << "the captions are covered";
}

TEST_F(MenuScreensTest, PassScreenInKanjiWithOneStarForAPupilWithoutPasses) {
  session.KANJI_LABELS = 1;
  session.NUMBER_LABEL = " 番 ";
  shellState().DISPLAY_NAME = "みなさん";
  v.EXERCISE_NO = 5;
  // The second argument is the number of earlier passes; 0 still draws one star, for this run.
  shell::PASS0(75, 0);
  EXPECT_EQ(text(15, 3, 7), " 5  番 ");
  EXPECT_EQ(text(14, 7, 10), " 合格 です");
  EXPECT_EQ(text(15, 5, 10), "[みなさん]");
  EXPECT_EQ(text(15, 9, 8), " 75  秒 ");
  EXPECT_TRUE(anyPixel(306, 20, 337, 52, 13)) << "star 1";
  EXPECT_FALSE(anyPixel(340, 22, 371, 54, 13)) << "no star 2";
  EXPECT_TRUE(anyPixel(322, 58, 326, 62, 9)) << "the top of the circle";
}

TEST_F(MenuScreensTest, NotPassedScreenSaysWhichRunAndKeepsLongTimesWhole) {
  session.NUMBER_LABEL = " ばん ";
  shellState().SEC_LABEL = " びょう ";
  shellState().DISPLAY_NAME = "あいうえおかきく";
  v.EXERCISE_NO = 33;
  // 1234 does not fit three digits, so "%" goes before it and no digit is lost. Exercise 33 is
  // praised even on this screen, while exercise 7 below is told to try again.
  shell::FAIL0(1234);
  EXPECT_EQ(text(14, 2, 9), " 33  ばん");
  EXPECT_EQ(text(8, 6, 18), "[あいうえおかきく]");
  EXPECT_EQ(text(13, 8, 11), "%1234 びょう");
  EXPECT_EQ(text(10, 4, 14), "がんばりました");
  v.EXERCISE_NO = 7;
  shell::FAIL0(1234);
  EXPECT_EQ(text(10, 4, 14), "また がんばろう");
}

// The seconds of a run at every width their format gives them: the not-passed screen's "###" right-
// aligns up to 999 and marks only a wider number with "%"; the pass screen prints the number whole.
struct SecondsCase {
  float seconds;
  const char* notPassed;  // from (13,8)
  const char* passed;     // from (15,9)
};

TEST_F(MenuScreensTest, EndScreensShowTheSecondsAtEveryWidthOfTheirFormat) {
  const SecondsCase cases[] = {
      {9, "  9 秒 ", " 9  秒 "},
      {99, " 99 秒 ", " 99  秒 "},
      {100, "100 秒 ", " 100  秒 "},
      {999, "999 秒 ", " 999  秒 "},
      {1000, "%1000 秒 ", " 1000  秒 "},
  };
  v.EXERCISE_NO = 5;
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    shell::FAIL0(c.seconds);
    const std::string notPassed = c.notPassed;
    // The width is measured from the expected text, since "%1000" makes the row two columns longer
    // than "999"; the next check then starts right after the label.
    EXPECT_EQ(text(13, 8, int(rt::width(notPassed))), notPassed);
    EXPECT_EQ(text(13 + int(rt::width(notPassed)), 8, 2), "  ") << "nothing after the label";
    shell::PASS0(c.seconds, 0);
    const std::string passed = c.passed;
    EXPECT_EQ(text(15, 9, int(rt::width(passed))), passed);
  }
}

TEST_F(MenuScreensTest, MarkOfTheTimedRunStandsOnItsThirtyThree) {
  // 33 lies beyond the 32 status characters but continues the menu's grid: 32 / 4 = 8 rows below
  // row 2, at column 27. Exercise 32 ends the row above, at column 36.
  v.EXERCISE_NO = 33;
  shell::MARK0();
  EXPECT_EQ(text(27, 10, 2), "★");
  v.EXERCISE_NO = 32;
  shell::MARK0();
  EXPECT_EQ(text(36, 9, 2), "★");
}

}  // namespace
}  // namespace sora::test
