// What a typed answer draws before it is judged: KA11's and GEN11's triangles and number row,
// KAGEN1's bar on the number line, the steps that KA12's fives leave out, and what of KA12's and
// GEN12's marks of a wrong try goes with the step's right one.
#include <QImage>

#include "support/unit_harness.h"
#include "units/addsub/readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

int marksInRow(const platform::Canvas& s, int row, const std::string& mark) {
  int n = 0;
  for (int col = 0; col < 40; ++col) n += s.cellAt(col, row).ch == mark;
  return n;
}

class AnswerPictures : public UnitTest {
protected:
  // The pupil types `tries` in turn on the first question; the screen is taken as it stands when
  // the field after the last of them opens.
  platform::CellBlock afterTries(void (*title)(), void (*run)(), const char* code,
                                         int exercise, std::vector<std::string> tries,
                                         readers::Read read) {
    title();
    prepareRun(code, exercise, 77);
    Pupil pupil;
    platform::CellBlock shot;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const size_t k = size_t(pupil.fieldsSeen);
      if (k == tries.size() + 1) shot = s.saveCells(0, 0, 39, 13);
      if (k <= tries.size()) return tries[k - 1];
      if (k == tries.size() + 1) return kEscKey;
      return readers::typedFor(read(s, f));
    };
    seat(pupil);
    run();
    return shot;
  }
  static std::string rowOf(const platform::CellBlock& b, int row) {
    std::string text;
    for (int col = 0; col < b.cols; ++col) {
      const auto& c = b.cells[size_t(row * b.cols + col)];
      if (!c.continuation) text += c.ch.empty() ? " " : c.ch;
    }
    return text;
  }
};

// Up to 12 triangles for any typed value; on the second try the numbers 1 to 10 under them, but not
// in captions 6 and 8 nor at level 4.
TEST_F(AnswerPictures, Ka11CountsATypedValueInTrianglesAndNumbersThemOnTheSecondTry) {
  struct Case {
    int exercise;
    bool numberRow;
  };
  for (const Case c : {Case{5, true}, Case{17, true}, Case{25, true}, Case{8, false},
                       Case{21, false}, Case{29, false}}) {
    const auto shot = afterTries(units::KA11T, units::KA11M, "KA11", c.exercise, {"15", "0"},
                                 readers::ka11);
    const std::string marks = rowOf(shot, 8), numbers = rowOf(shot, 9);
    int triangles = 0;
    for (size_t at = 0; (at = marks.find("▲", at)) != std::string::npos; at += 3) ++triangles;
    EXPECT_EQ(triangles, 12) << "exercise " << c.exercise;
    EXPECT_EQ(numbers.find("１ ２ ３ ４ ５ ６ ７ ８ ９ 10") != std::string::npos, c.numberRow)
        << "exercise " << c.exercise << ": " << numbers;
  }
}

// GEN11 stops its picture after the twelfth mark, before the number row.
TEST_F(AnswerPictures, Gen11ShowsNoNumberRowForTwelveMarksOrMore) {
  for (const auto& [second, numberRow] : {std::pair{"11", true}, std::pair{"13", false}}) {
    const auto shot = afterTries(units::GEN11T, units::GEN11M, "GEN11", 5, {"0", second},
                                 readers::gen11);
    EXPECT_EQ(rowOf(shot, 9).find("１ ２ ３") != std::string::npos, numberRow) << second;
  }
}

// A try that is no number ("5*" where 5 is right; "1*" for 10) is told "もういちど" and counts
// nothing: no triangle, no number over one, though the field shows a 5. Read as pixels below the objects (y 241 on: the
// marks' rows 8 and 9 and the foot of row 7, where GEN11's caption 4 numbers its marks), which
// nothing but the marks draws on a first try.
TEST_F(AnswerPictures, ATryThatIsNoNumberCountsNothing) {
  struct Case {
    void (*title)();
    const char* code;
    int exercise;
    readers::Read read;
  };
  const Case cases[] = {{units::KA11T, "KA11", 1, readers::ka11},   {units::KA11T, "KA11", 17, readers::ka11},
                        {units::KA11T, "KA11", 25, readers::ka11},  {units::GEN11T, "GEN11", 1, readers::gen11},
                        {units::GEN11T, "GEN11", 14, readers::gen11}, {units::GEN11T, "GEN11", 21, readers::gen11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " exercise " + std::to_string(c.exercise));
    c.title();
    prepareRun(c.code, c.exercise, 77);
    v.HINT_MODE = 0;
    QImage before;
    int changed = -1;
    std::string hint;
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      if (pupil.fieldsSeen == 1) {
        before = s.image().copy();
        return readers::typedFor(c.read(s, f)).substr(0, 1) + "*";  // the field takes two keys
      }
      changed = 0;
      for (int y = 241; y < 330; ++y)
        for (int x = 0; x < 640; ++x) changed += before.pixel(x, y) != s.image().pixel(x, y);
      hint = rt::trim(s.textAt(30, 0, 10));
      w.keepScreen(std::string("no-number-") + c.code + "-" + std::to_string(c.exercise));
      return kEscKey;
    };
    seat(pupil);
    run();
    EXPECT_EQ(pupil.fieldsSeen, 2);
    EXPECT_EQ(hint, "もういちど");
    EXPECT_EQ(changed, 0);
    standUp();
  }
}

// GEN11's caption 4 counts a try in the places after the lower row, each mark numbered above it. A
// try of 12 after a lower row of one or two reaches 10 and 11: each number keeps to the two cells of
// its mark, the cell after it blank (read as pixels: a wider glyph spills ink there while the cells
// still hold their text), and the last one stands whole within the dotted frame, whose right edge
// is at x 620.
TEST_F(AnswerPictures, Gen11sNumbersOverTheMarksStayApartAndWithinTheFrame) {
  int twoDigitNumbers = 0;
  for (int s = 1; s <= 40 && twoDigitNumbers == 0; ++s) {
    seed(s);
    units::GEN11T();
    prepareRun("GEN11", 14, 77);
    Pupil pupil;
    pupil.answer = [&](const platform::Canvas& c, Field) -> std::optional<std::string> {
      if (pupil.fieldsSeen == 1) return std::string("12");
      int d = 0;
      for (int x = 0; x < 40; ++x) {
        if (c.cellAt(x, 8).ch != "▲") continue;
        ++d;
        twoDigitNumbers += d >= 10;
        EXPECT_EQ(numberAt(c, x, 7, 2), d) << "the number over the mark at column " << x;
        EXPECT_LE(16 * (x + 2), 620) << "mark " << d << " reaches the frame's edge";
        for (int px = 16 * (x + 2); px < 16 * (x + 3) && px < 640; ++px)
          for (int py = 33 * 7; py < 33 * 8; ++py)
            if (c.point(px, py) != 0) {
              ADD_FAILURE() << "number " << d << " runs into the cell after its mark, at " << px << "," << py;
              return kEscKey;
            }
      }
      EXPECT_GE(d, 1);
      w.keepScreen("gen11-numbered-marks");
      return kEscKey;
    };
    seat(pupil);
    run();
  }
  EXPECT_GT(twoDigitNumbers, 0) << "no question left room for the marks of 10 and 11";
}

// The first try 45 lies on the number line as a bar of 270 pixels in colour 11; the second a row
// lower in colour 13.
TEST_F(AnswerPictures, Kagen1DrawsEachTryAsABarUnderTheNumberLine) {
  units::KAGEN1T();
  prepareRun("KAGEN1", 1, 77);
  Pupil pupil;
  pupil.answer = [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
    if (pupil.fieldsSeen == 1) return std::string("45");
    if (pupil.fieldsSeen == 2) {
      EXPECT_EQ(s.point(10, 390), 11);
      EXPECT_EQ(s.point(280, 398), 11);
      EXPECT_NE(s.point(282, 394), 11);
      return std::string("60");
    }
    EXPECT_EQ(s.point(370, 404), 13);
    EXPECT_NE(s.point(372, 404), 13);
    return kEscKey;
  };
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 3);
}

// A try of 0 is drawn too, as a tick at the start of its row over the edge of the first number's
// box; a negative try runs left of that start.
TEST_F(AnswerPictures, Kagen1DrawsATryOfZeroOrBelowAsWell) {
  units::KAGEN1T();
  prepareRun("KAGEN1", 1, 77);
  Pupil pupil;
  pupil.answer = [&](const platform::Canvas& s, Field) -> std::optional<std::string> {
    if (pupil.fieldsSeen == 1) return std::string("0");
    if (pupil.fieldsSeen == 2) {
      EXPECT_EQ(s.point(10, 394), 11);
      EXPECT_NE(s.point(11, 394), 11);
      return std::string("-3");
    }
    EXPECT_EQ(s.point(2, 404), 13);
    EXPECT_EQ(s.point(10, 404), 13);
    EXPECT_NE(s.point(11, 404), 13);
    return kEscKey;
  };
  seat(pupil);
  run();
  EXPECT_EQ(pupil.fieldsSeen, 3);
}

// In the fives' way an addend that is 5 itself has no step: 5 + 6 asks only 6 - 5 and the sum.
TEST_F(AnswerPictures, Ka12AsksNoStepForAnAddendThatIsFive) {
  int fivesSeen = 0;
  for (int start = 0; start < 30 && fivesSeen < 2; ++start) {
    w.host.setClock(9 * 3600 + 13 * start);
    units::KA12T();
    prepareRun("KA12", 20, 77);
    Pupil pupil;
    int lastQ = 0;
    pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
      const auto header = numbersIn(s.textAt(1, 0, 8));
      const auto n = numbersIn(s.textAt(0, 2, 20));
      if (header.size() >= 2 && header[1] != lastQ && n.size() == 2) {
        lastQ = header[1];
        const Field expected = n[0] != 5 ? Field{11, 4} : n[1] != 5 ? Field{30, 4} : Field{25, 2};
        EXPECT_EQ(f.col, expected.col) << n[0] << " + " << n[1];
        EXPECT_EQ(f.row, expected.row) << n[0] << " + " << n[1];
        fivesSeen += n[0] == 5 || n[1] == 5;
      }
      return readers::typedFor(readers::ka12(s, f));
    };
    seat(pupil);
    run();
    EXPECT_EQ(v.RESULT, "合");
  }
  EXPECT_GE(fivesSeen, 2);
}

// The marks of a wrong try stand beside the next try of the step, to compare with; once the step is
// answered right, what a larger wrong try drew beyond the right marks is gone, and the screen is the
// one a pupil right at once sees: its text, and on the race track the dotted line above the track,
// which the marks' row reaches.
TEST_F(AnswerPictures, Ka12AndGen12LeaveNoMarkOfAWrongTryBeyondTheRightOnesIntoTheNextStep) {
  struct Case {
    const char* code;
    void (*title)();
    void (*run)();
    readers::Read read;
    int exercise;
  };
  const Case cases[] = {{"KA12", units::KA12T, units::KA12M, readers::ka12, 9},
                        {"KA12", units::KA12T, units::KA12M, readers::ka12, 13},
                        {"KA12", units::KA12T, units::KA12M, readers::ka12, 25},
                        {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 9},
                        {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 17},
                        {"GEN12", units::GEN12T, units::GEN12M, readers::gen12, 29}};
  constexpr int kTrackLineY = 360;
  for (const Case& c : cases) {
    // The screen as the second step is first asked, after the first step answered right at once
    // or after a try three above the answer.
    const auto secondStep = [&](bool missFirst) {
      w.host.setClock(9 * 3600);
      c.title();
      prepareRun(c.code, c.exercise, 77);
      seed(7);
      Pupil pupil;
      std::pair<platform::CellBlock, QImage> shot;
      const int secondStepField = missFirst ? 3 : 2;
      pupil.answer = [&](const platform::Canvas& s, Field f) -> std::optional<std::string> {
        if (pupil.fieldsSeen == secondStepField) {
          shot = {s.saveCells(0, 1, 39, 13), s.image().copy(0, kTrackLineY, 640, 1)};
          return kEscKey;
        }
        const int right = c.read(s, f).value_or(99);
        return std::to_string(missFirst && pupil.fieldsSeen == 1 ? right + 3 : right);
      };
      seat(pupil);
      run();
      standUp();
      return shot;
    };
    const auto [atOnce, atOnceLine] = secondStep(false);
    const auto [afterMiss, afterMissLine] = secondStep(true);
    for (int row = 0; row < atOnce.rows; ++row)
      EXPECT_EQ(rowOf(afterMiss, row), rowOf(atOnce, row)) << c.code << " exercise " << c.exercise << ", row " << row + 1;
    EXPECT_EQ(afterMissLine, atOnceLine) << c.code << " exercise " << c.exercise << ": the line above the track";
  }
}

}  // namespace
}  // namespace sora::test
