// IKUTU1 (number bonds): a pupil who reads the screen, the numbers of the questions over many
// draws, the divider, the live counts and bond boxes, the hints.
#include <array>
#include <set>
#include <string>

#include "runtime/number.h"
#include "runtime/rng.h"
#include "support/answer_pupil.h"
#include "units/numbers/Ikutu1.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

using units::kit::KeyAct;
namespace ik = units::ikutu1;

// Where the divider stands: the "▼" of row 6 in the gap after picture k.
int dividerShown(const platform::Canvas& s) {
  for (int k = 0; k <= 10; ++k)
    if (s.textAt(3 * k + 4, 6, 2) == "▼") return k;
  return -1;
}

// The whole and the given part as the sentence of row 2 shows them.
std::pair<int, int> sentence(const platform::Canvas& s) {
  const auto n = numbersIn(s.textAt(6, 2, 16));
  return {n.at(0), n.at(1)};
}

class Ikutu1Test : public NumbersUnit {
protected:
  // A pupil who answers every try of exercise n, `off` beside the part asked, handing the divider
  // in with `handIn`; returns his tries.
  int answerAll(int exercise, int off = 0, const std::string& handIn = kEnter) {
    prepareRun("IKUTU1", exercise);
    const bool figure = exercise <= 16;
    int tries = 0;
    keysBy([&, figure](std::optional<Field> cursor) -> std::string {
      const auto [a, b] = sentence(screen());
      if (figure) {
        ++tries;
        return moves(dividerShown(screen()), std::clamp(b + off, 0, a), kRight, kLeft) + handIn;
      }
      if (!cursor) return "";
      ++tries;
      cursors.push_back(*cursor);
      return std::to_string(a - b + off) + kEnter;
    });
    run();
    standUp();
    return tries;
  }
  std::vector<Field> cursors;
};

TEST_F(Ikutu1Test, APupilWhoReadsTheScreenPassesEveryCaption) {
  const std::string handIns[] = {kEnter, kUp, kDown, kEnter};
  for (int caption = 1; caption <= 8; ++caption) {
    const int level = (caption - 1) % 4 + 1;
    const int exercise = exerciseOf(caption, level);
    seed(caption * 3);
    const int buzzers = soundsOf(kBuzzerMs);
    const int tries = answerAll(exercise, 0, handIns[size_t(caption - 1) % 4]);
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    EXPECT_EQ(tries, ik::questionCount(exercise)) << "exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << "exercise " << exercise;
  }
}

// At level 4 of the number captions the form follows the order: even asks the right part (typed at
// column 18), odd the left part (typed at column 13, between "は" and "と").
TEST_F(Ikutu1Test, LevelFourAsksTheRightOrTheLeftPartByTheOrdersParity) {
  seed(21);
  answerAll(32);
  ASSERT_EQ(cursors.size(), 9u);
  std::set<int> columns;
  for (size_t i = 0; i < cursors.size(); ++i) {
    const int orderA = v.ORDER_A[i + 1];
    EXPECT_EQ(cursors[i], (Field{orderA % 2 == 0 ? 18 : 13, 2})) << "question " << i + 1;
    columns.insert(cursors[i].col);
  }
  EXPECT_EQ(columns.size(), 2u);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Ikutu1Test, APassIsBookedAsThePassOfItsExercise) {
  seed(4);
  answerAll(14);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("IKUTU1"), passRecord(14, seconds));
}

TEST_F(Ikutu1Test, ThreeWrongSplitsShowTheAnswerAndTheFailedRunIsBooked) {
  seed(5);
  prepareRun("IKUTU1", 1);
  int tries = 0, part = 0;
  keysBy([&](std::optional<Field>) -> std::string {
    if (sawInRowZero("答は")) return "";  // he reads the answer given up
    ++tries;
    part = sentence(screen()).second;
    return moves(dividerShown(screen()), part + 1, kRight, kLeft) + kEnter;
  });
  run();
  standUp();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("大きい"));
  EXPECT_TRUE(sawInRowZero("答は " + std::to_string(part)));
  EXPECT_EQ(headerQuestion(screen()), 1);
  // The lines of the three tries stay, one in each try's colour: 11, 13, 7.
  const int x = 48 * (part + 1) + 81;
  EXPECT_GT(uprightPixels(x, 240, 288, 7), 10);
  const int seconds = book();
  EXPECT_EQ(record("IKUTU1"), failRecord(seconds));
}

TEST_F(Ikutu1Test, EscAtTheDividerBreaksTheRunOff) {
  seed(6);
  prepareRun("IKUTU1", 9);
  keysBy([&](std::optional<Field>) -> std::string { return kRight + kEscKey; });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  expectFailBooked("IKUTU1");
}

// --- The questions over many draws of the orders.

TEST(Ikutu1Questions, QuestionCountsOfAllThirtyTwoExercises) {
  const std::array<int, 4> byLevel = {5, 7, 8, 9};
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(ik::questionCount(n), byLevel[size_t(n - 1) % 4]) << n;
}

TEST(Ikutu1Questions, WholesAndPartsStayInTheirCaptionsRange) {
  shared::resetVars();
  const auto& v = shared::vars();
  const std::array<std::set<int>, 4> allowed = {
      std::set<int>{5}, std::set<int>{3, 4, 5, 6}, std::set<int>{6, 7, 8, 9}, std::set<int>{10}};
  std::array<std::set<int>, 4> wholes;
  std::set<int> captionOneParts;
  std::array<std::set<int>, 5> forms;
  rt::Rng rng{42};
  for (int draw = 0; draw < 500; ++draw) {
    shared::fillOrders(10, rt::drawText(rng.rnd()));
    for (int q = 1; q <= 9; ++q) {
      for (int caption = 1; caption <= 8; ++caption) {
        const int a = ik::wholeOf(caption, v.ORDER_B[q]);
        const int row = (caption - 1) % 4;
        ASSERT_TRUE(allowed[size_t(row)].count(a)) << "caption " << caption << " whole " << a;
        wholes[size_t(row)].insert(a);
        const int b = ik::partOf(a, v.ORDER_C[q]);
        ASSERT_GE(b, 1);
        ASSERT_LE(b, a - 1) << "caption " << caption;
        if (caption == 1) captionOneParts.insert(b);
      }
      for (int level = 1; level <= 4; ++level) {
        const int form = ik::formOf(level, v.ORDER_A[q]);
        if (level < 4) EXPECT_EQ(form, level);
        else EXPECT_EQ(form, v.ORDER_A[q] % 2 == 0 ? 2 : 3);
        forms[size_t(level)].insert(form);
      }
    }
  }
  for (size_t row = 0; row < 4; ++row) EXPECT_EQ(wholes[row], allowed[row]) << "every whole comes";
  EXPECT_EQ(captionOneParts, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(forms[4], (std::set<int>{2, 3}));
}

TEST(Ikutu1Questions, TheGivenPartIsOneWhereTheOrderIsAMultipleOfTheWhole) {
  for (int c : {1, 5, 6, 10}) EXPECT_EQ(ik::partOf(5, c), 1) << c;
  EXPECT_EQ(ik::wholeOf(2, 4), 3);
  EXPECT_EQ(ik::wholeOf(7, 8), 6);
}

struct DividerCase {
  const char* name;
  int k, a;
  std::string key;
  int after;
  KeyAct act;
};

TEST(Divider, StopsAtZeroAndAtTheWholeAndTheArrowsUpAndDownHandItIn) {
  const DividerCase cases[] = {
      {"right moves on", 2, 5, kRight, 3, KeyAct::Changed},
      {"right at the last picture stays and redraws", 5, 5, kRight, 5, KeyAct::Changed},
      {"left moves back", 2, 5, kLeft, 1, KeyAct::Changed},
      {"left at zero is ignored", 0, 5, kLeft, 0, KeyAct::None},
      {"enter hands in", 3, 5, kEnter, 3, KeyAct::HandedIn},
      {"up hands in", 3, 5, kUp, 3, KeyAct::HandedIn},
      {"down hands in", 0, 5, kDown, 0, KeyAct::HandedIn},
      {"esc breaks off", 3, 5, kEscKey, 3, KeyAct::BrokenOff},
      {"a digit is ignored", 3, 5, "4", 3, KeyAct::None},
  };
  for (const DividerCase& c : cases) {
    const auto next = ik::dividerKey(c.k, c.a, c.key);
    EXPECT_EQ(next.state, c.after) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

// --- The screens.

// Level 1 counts both sides in the sentence of row 4, level 2 in both part boxes, level 3 only the
// left part box, level 4 nothing until the divider is handed in; at levels 3 and 4 handing it in
// writes the right part beside the sentence and in its box.
TEST_F(Ikutu1Test, TheLiveCountsFollowTheDividerAsTheLevelShowsThem) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    seed(30 + level);
    prepareRun("IKUTU1", exerciseOf(3, level));
    int looks = 0;
    keysBy([&](std::optional<Field>) -> std::string {
      const auto [a, b] = sentence(screen());
      const auto field = [](int value) { return rt::formatUsing("##", {double(value)}); };
      switch (++looks) {
        case 1:
          if (level == 1)
            EXPECT_EQ(text(6, 4, 13), rt::formatUsing("## は  0 と##", {double(a), double(a)}));
          return kRight + kRight;
        case 2:
          if (level == 1)
            EXPECT_EQ(text(6, 4, 13),
                      rt::formatUsing("## は ## と##", {double(a), 2.0, double(a - 2)}));
          if (level == 2 || level == 3) EXPECT_EQ(text(27, 4, 2), " 2");
          if (level == 2) EXPECT_EQ(text(33, 4, 2), field(a - 2));
          if (level == 3) EXPECT_EQ(text(33, 4, 2), "  ");
          if (level == 4) EXPECT_EQ(text(27, 4, 2), field(b));
          if (level >= 2) EXPECT_EQ(numberAt(screen(), 30, 2, 3), a);
          EXPECT_EQ(uprightPixels(400, 50, 110, 3) > 10, level >= 2) << "the whole's box";
          w.keepScreen("numbers_ikutu1_level" + std::to_string(level));
          return b == 2 ? kLeft + kEnter : kEnter;
        default:
          EXPECT_EQ(headerQuestion(screen()), 1);
          if (level >= 3) {
            const int k = b == 2 ? 1 : 2;
            EXPECT_EQ(numberAt(screen(), 18, 2, 3), a - k);
            EXPECT_EQ(numberAt(screen(), 33, 4, 3), a - k);
          }
          return kEscKey;
      }
    });
    run();
    standUp();
    EXPECT_EQ(looks, 3);
  }
}

// A part of ten written at a try leaves no digit of it beside the shorter part of the next (wrong)
// try: the sentence and the bond box read 7, not 70.
TEST_F(Ikutu1Test, APartOfTenLeavesNoDigitBesideTheNextTrysPart) {
  struct Case {
    int exercise;
    std::vector<std::pair<int, int>> cells;  // where the part stands
  };
  const Case cases[] = {
      {15, {{18, 2}, {33, 4}}},  // the divider handed in at 0, then further on
      {30, {{33, 4}}},           // the right part typed
      {31, {{27, 4}}},           // the left part typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    seed(5);
    prepareRun("IKUTU1", c.exercise);
    const bool figure = c.exercise <= 16;
    int tries = 0, part = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!figure && !cursor) return "";
      const auto [a, b] = sentence(screen());
      switch (++tries) {
        case 1: return figure ? kEnter : "10" + kEnter;
        case 2:
          // A part of one digit that is wrong.
          part = figure ? (a - b == 7 ? 6 : 7) : (a - b == 7 || b == 7 ? 6 : 7);
          return figure ? moves(0, a - part, kRight, kLeft) + kEnter : std::to_string(part) + kEnter;
        default:
          for (const auto& [col, row] : c.cells) EXPECT_EQ(numbersIn(text(col, row, 3)), std::vector<int>{part});
          return kEscKey;
      }
    });
    run();
    standUp();
    EXPECT_EQ(tries, 3);
  }
}

// A number above 10 draws no line and no number in the part box.
TEST_F(Ikutu1Test, ATypedNumberAboveTenDrawsNoMark) {
  seed(8);
  prepareRun("IKUTU1", 30);  // caption 8, level 2: the right part asked in its box
  int tries = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (++tries == 1) return "11" + kEnter;
    EXPECT_EQ(text(34, 4, 1), "?");
    EXPECT_EQ(text(33, 4, 1), " ");
    EXPECT_EQ(uprightPixels(48 * (10 - 11) + 80, 212, 306, 11), 0);
    EXPECT_TRUE(sawInRowZero("大きい"));
    return kEscKey;
  });
  run();
  EXPECT_EQ(tries, 2);
}

// IKUTU1 sets the hint mode itself: whatever an earlier unit left, a wrong answer says "小さい"/"大きい"
// and the third shows "答は" with the part.
TEST_F(Ikutu1Test, HintsAreAlwaysBiggerOrSmallerWhateverAnEarlierUnitLeft) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    seed(9);
    forgetRowZero();
    prepareRun("IKUTU1", 5);
    v.HINT_MODE = float(mode);
    int part = 0;
    keysBy([&](std::optional<Field>) -> std::string {
      part = sentence(screen()).second;
      return kEnter;  // the divider still at 0
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_TRUE(sawInRowZero("小さい"));
    EXPECT_FALSE(sawInRowZero("もういちど"));
    EXPECT_TRUE(sawInRowZero("答は " + std::to_string(part)));
    EXPECT_EQ(v.HINT_MODE, 0);
  }
}

// Each question sets the hint mode 0: a give-up shows "答は" and the answer in every caption, whatever
// the unit before left.
TEST_F(Ikutu1Test, EveryCaptionGivesUpWithTheAnswerWhateverTheHintModeBefore) {
  expectGiveUps(w, giveUpsOfEveryCaption(GiveUpShows::Answer), [this](int exercise) {
    prepareRun("IKUTU1", exercise);
    run();
  });
}

// The dotted line of every try, where the divider stood or where the typed part splits the row, stays
// beside the lines of the earlier tries till the question ends: through its give-up too.
TEST_F(Ikutu1Test, TheLinesOfAQuestionsTriesStandThroughItsGiveUp) {
  std::vector<TriesRecordCase> cases;
  for (int caption = 1; caption <= 8; ++caption) cases.push_back({exerciseOf(caption, 1 + caption % 4), 1});
  expectTriesRecords(w, cases, [this](int exercise) {
    prepareRun("IKUTU1", exercise);
    run();
  });
}

}  // namespace
}  // namespace sora::test
