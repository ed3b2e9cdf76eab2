// BAN1 (ordinals): a pupil who finds the pictures on the screen, the question picture's place over
// many runs, the pointer's rules, the missing number of six, the hints.
#include <set>
#include <string>

#include "runtime/number.h"
#include "support/answer_pupil.h"
#include "units/numbers/Ban1.h"
#include "units/numbers/number_readers.h"

namespace sora::test {
namespace {

using units::ban1::Pointer;
using units::kit::KeyAct;
namespace b1 = units::ban1;

int captionOf(int exercise) { return (exercise - 1) / 4 + 1; }
int levelOf(int exercise) { return (exercise - 1) % 4 + 1; }

// Where picture i of the row or the column stands.
int rowX(int i) { return 30 + 48 * i; }
int columnY(int i) { return 33 * i; }

// The place (from the left or the top) of the picture that shows icon m; 0 when none does.
int placeInRow(const platform::Canvas& s, int m, int y) {
  for (int i = 1; i <= 10; ++i)
    if (iconAt(s, rowX(i), y) == m) return i;
  return 0;
}
int placeInColumn(const platform::Canvas& s, int m) {
  for (int i = 1; i <= 10; ++i)
    if (iconAt(s, 480, columnY(i)) == m) return i;
  return 0;
}

// Where the pointer stands: its fill under picture k of the row or beside picture k of the column;
// beside no picture of the column it waits above the first (0), where the header row is and
// nothing of it is drawn.
int pointerShown(const platform::Canvas& s, bool column) {
  for (int k = column ? 1 : 0; k <= 11; ++k)
    if (column ? s.point(436, 33 * k + 16) == 3 : s.point(48 * k + 50, 226) == 3) return k;
  return column ? 0 : -1;
}

// The place of the question picture as the pupil finds it (captions 1 to 6: at the place the prompt
// names at levels 3 and 4 of captions 1 to 4), counted from the left or the top.
int placeOfQuestion(const platform::Canvas& s, int caption, int level) {
  switch (caption) {
    case 1:
    case 2:
      if (level >= 3) {
        const int n = numbersIn(s.textAt(6, 2, 20)).at(0);
        return caption == 1 ? n : 11 - n;
      }
      return placeInRow(s, iconAt(s, 240, 66), 150);
    case 3:
    case 4:
      if (level >= 3) {
        const int n = numbersIn(s.textAt(4, 3, 10)).at(0);
        return caption == 3 ? n : 11 - n;
      }
      return placeInColumn(s, iconAt(s, 180, 66));
    case 5: return placeInRow(s, iconAt(s, 80, 64), 170);
    default: return placeInColumn(s, iconAt(s, 60, 66));
  }
}

// The missing number of six counted up (caption 7) or down (8), from a neighbour of empty box p.
int missingNumber(const platform::Canvas& s, int caption, int p) {
  const int j = p == 1 ? 2 : 1;
  const int shown = numberAt(s, 5 * j + 1, 4, 3);
  return caption == 7 ? shown + (p - j) : shown - (p - j);
}

// The keys of one try of the question on the screen, `off` places beside the right one.
std::string keysFor(const platform::Canvas& s, std::optional<Field> cursor, int caption, int level,
                    int off = 0) {
  if (caption >= 7) {
    if (!cursor) return "";
    return std::to_string(missingNumber(s, caption, (cursor->col - 2) / 5) + off) + kEnter;
  }
  const int place = placeOfQuestion(s, caption, level);
  if (caption >= 5) {
    if (!cursor) return "";
    const bool fromStart = level <= 2;
    return std::to_string((fromStart ? place : 11 - place) + off) + kEnter;
  }
  const bool column = caption >= 3;
  int target = place + off;
  if (target > 10) target = place - off;
  const std::string on = column ? kDown : kRight, back = column ? kUp : kLeft;
  return moves(pointerShown(s, column), target, on, back) + kEnter;
}

class Ban1Test : public NumbersUnit {
protected:
  // A pupil who answers every try of exercise n `off` beside the right answer; returns his tries.
  int answerAll(int exercise, int off = 0) {
    prepareRun("BAN1", exercise);
    int tries = 0;
    keysBy([&, exercise](std::optional<Field> cursor) -> std::string {
      const std::string keys =
          keysFor(screen(), cursor, captionOf(exercise), levelOf(exercise), off);
      if (!keys.empty()) ++tries;
      return keys;
    });
    run();
    standUp();
    return tries;
  }
};

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Ban1Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("BAN1", exercise);
    run();
  });
}

TEST_F(Ban1Test, APupilWhoFindsThePicturesPassesEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    const int level = (caption - 1) % 4 + 1;
    const int exercise = exerciseOf(caption, level);
    seed(caption * 5);
    const int buzzers = soundsOf(kBuzzerMs);
    const int tries = answerAll(exercise);
    EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    EXPECT_EQ(v.NEXT_ACTION, "") << "exercise " << exercise;
    EXPECT_EQ(tries, b1::questionCount(exercise)) << "exercise " << exercise;
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << "exercise " << exercise;
  }
}

TEST_F(Ban1Test, APassIsBookedAsThePassOfItsExercise) {
  seed(2);
  answerAll(15);
  EXPECT_EQ(v.RESULT, "合");
  const int seconds = book();
  EXPECT_EQ(record("BAN1"), passRecord(15, seconds));
}

TEST_F(Ban1Test, ThreeWrongPlacesShowTheAnswerAndTheFailedRunIsBooked) {
  seed(3);
  prepareRun("BAN1", 4);  // caption 1, level 4: the place named by its number
  int tries = 0, asked = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (sawInRowZero("答は")) return "";  // he reads the answer given up
    ++tries;
    asked = numbersIn(text(6, 2, 20)).at(0);
    return keysFor(screen(), cursor, 1, 4, 1);
  });
  run();
  standUp();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("答は " + std::to_string(asked)));
  EXPECT_EQ(headerQuestion(screen()), 1);
  const int seconds = book();
  EXPECT_EQ(record("BAN1"), failRecord(seconds));
}

TEST_F(Ban1Test, EscAtThePointerBreaksTheRunOff) {
  seed(4);
  prepareRun("BAN1", 10);
  keysBy([&](std::optional<Field>) -> std::string { return kDown + kEscKey; });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  EXPECT_EQ(pointerShown(screen(), true), 1);
  expectFailBooked("BAN1");
}

// Counted from the top, the pointer waits above the column, in the header row's place: nothing of
// it stands there, before the first move nor after it.
TEST_F(Ban1Test, ThePointerAboveTheColumnDrawsNothingInTheHeaderRow) {
  for (const int level : {1, 3}) {
    seed(8);
    prepareRun("BAN1", exerciseOf(3, level));
    int looks = 0;
    keysBy([&](std::optional<Field>) -> std::string {
      EXPECT_EQ(litPixels(screen(), 400, 0, 479, 32), 0) << "level " << level << ", look " << looks;
      return ++looks == 1 ? kDown : kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(litPixels(screen(), 400, 0, 479, 32), 0) << "level " << level;
    EXPECT_EQ(pointerShown(screen(), true), 1);
  }
}

// --- The tables and the rules.

TEST(Ban1Tables, QuestionCountsAreOneCharacterOfTheirString) {
  const int odd[] = {5, 7, 7, 7}, even[] = {6, 7, 8, 9};
  for (int n = 1; n <= 32; ++n) {
    const int level = levelOf(n);
    const int expected = captionOf(n) % 2 == 1 ? odd[level - 1] : even[level - 1];
    EXPECT_EQ(b1::questionCount(n), expected) << n;
  }
  EXPECT_EQ(b1::questionCount(0), 0);
  EXPECT_EQ(b1::questionCount(33), 0);
}

TEST(Ban1Tables, PlacesAreCountedFromTheSideTheCaptionNames) {
  EXPECT_EQ(b1::placeAsked(1, 1, 3), 3);
  EXPECT_EQ(b1::placeAsked(2, 3, 3), 8);
  EXPECT_EQ(b1::placeAsked(3, 4, 3), 3);
  EXPECT_EQ(b1::placeAsked(4, 1, 3), 8);
  EXPECT_EQ(b1::placeAsked(5, 2, 3), 3);
  EXPECT_EQ(b1::placeAsked(5, 3, 3), 8);
  EXPECT_EQ(b1::placeAsked(6, 1, 3), 3);
  EXPECT_EQ(b1::placeAsked(6, 4, 3), 8);
}

// The question picture (icon ORDER_C(q)) is picture ORDER_B(q): RND0 applies one shuffle to each
// order in turn.
TEST(Ban1Tables, TheQuestionPictureStandsAtPlaceOrderBOverManyDraws) {
  World w;
  shared::resetVars();
  const auto& v = shared::vars();
  for (int draw = 0; draw < 1000; ++draw) {
    shared::RND0(10);
    w.host.advance(0.7);
    for (int q = 1; q <= 10; ++q) ASSERT_EQ(v.ORDER_B[size_t(v.ORDER_B[q])], v.ORDER_C[q]) << draw;
  }
}

struct PointerCase {
  const char* name;
  int caption;
  Pointer before;
  std::string key;
  Pointer after;
  KeyAct act;
};

TEST(Pointer, MovesWithinThePicturesAndNeverLeavesThemAgain) {
  const PointerCase cases[] = {
      {"caption 1: right from the start: picture 1", 1, {0, 7}, kRight, {1, 1}, KeyAct::Changed},
      {"caption 1: left at the start is ignored", 1, {0, 7}, kLeft, {0, 7}, KeyAct::None},
      {"caption 1: right stops at picture 10", 1, {10, 10}, kRight, {10, 10}, KeyAct::Changed},
      {"caption 1: left stops at picture 1", 1, {1, 1}, kLeft, {1, 1}, KeyAct::Changed},
      {"caption 2: right from the start: picture 10", 2, {11, 4}, kRight, {10, 1}, KeyAct::Changed},
      {"caption 2: left from the start: picture 10", 2, {11, 4}, kLeft, {10, 1}, KeyAct::Changed},
      {"caption 2: left counts on from the right", 2, {10, 1}, kLeft, {9, 2}, KeyAct::Changed},
      {"caption 1: up moves nothing", 1, {3, 3}, kUp, {3, 3}, KeyAct::None},
      {"caption 3: down from the start: picture 1", 3, {0, 0}, kDown, {1, 1}, KeyAct::Changed},
      {"caption 3: up at the start is ignored", 3, {0, 5}, kUp, {0, 5}, KeyAct::None},
      {"caption 4: down at the start is ignored", 4, {11, 5}, kDown, {11, 5}, KeyAct::None},
      {"caption 4: up from the start: picture 10", 4, {11, 5}, kUp, {10, 1}, KeyAct::Changed},
      {"caption 4: down stops at picture 10", 4, {10, 1}, kDown, {10, 1}, KeyAct::Changed},
      {"caption 3: right moves nothing", 3, {2, 2}, kRight, {2, 2}, KeyAct::None},
      {"enter hands in the value, moved or not", 2, {11, 6}, kEnter, {11, 6}, KeyAct::HandedIn},
      {"esc breaks off", 3, {4, 4}, kEscKey, {4, 4}, KeyAct::BrokenOff},
  };
  for (const PointerCase& c : cases) {
    const auto next = b1::pointerKey(c.before, c.key, c.caption);
    EXPECT_EQ(next.state, c.after) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
  for (int caption : {1, 3}) EXPECT_EQ(b1::pointerStart(caption), 0);
  for (int caption : {2, 4}) EXPECT_EQ(b1::pointerStart(caption), 11);
}

TEST(Ban1Tables, SixNumbersCountUpOrDownWithOneMissing) {
  std::set<int> places, starts;
  for (int a = 1; a <= 10; ++a)
    for (int c = 1; c <= 10; ++c) {
      const b1::Sequence up = b1::sequenceOf(7, a, c), down = b1::sequenceOf(8, a, c);
      places.insert(up.p);
      starts.insert(up.s);
      EXPECT_EQ(up.missing(), up.p + up.s);
      EXPECT_EQ(down.missing(), 10 - down.p - down.s);
      for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(up.value(i + 1), up.value(i) + 1);
        EXPECT_EQ(down.value(i + 1), down.value(i) - 1);
      }
      EXPECT_GE(up.value(1), 1);
      EXPECT_LE(up.value(6), 9);
      EXPECT_GE(down.value(6), 1);
      EXPECT_LE(down.value(1), 9);
    }
  EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(b1::heldTyped(12), 11);
  EXPECT_EQ(b1::heldTyped(10), 10);
}

// --- The screens.

// Over many runs of captions 1 to 6 the picture the prompt shows stands at place ORDER_B(q).
TEST_F(Ban1Test, TheQuestionPictureIsFoundAtPlaceOrderBInEveryCaption) {
  int questions = 0;
  for (int caption = 1; caption <= 6; ++caption) {
    for (int s = 1; s <= 4; ++s) {
      const int level = s % 2 + 1;
      const int exercise = exerciseOf(caption, level);
      seed(100 * caption + s);
      prepareRun("BAN1", exercise);
      keysBy([&](std::optional<Field> cursor) -> std::string {
        const std::string keys = keysFor(screen(), cursor, caption, level);
        if (keys.empty()) return keys;
        const int q = headerQuestion(screen());
        EXPECT_EQ(placeOfQuestion(screen(), caption, level), v.ORDER_B[size_t(q)])
            << "exercise " << exercise << " question " << q;
        ++questions;
        return keys;
      });
      run();
      standUp();
      EXPECT_EQ(v.RESULT, "合") << "exercise " << exercise;
    }
  }
  EXPECT_GT(questions, 120);
}

// Enter before the pointer moved hands in what was handed in last (0 at the first question).
TEST_F(Ban1Test, EnterBeforeThePointerMovedHandsInThePreviousAnswer) {
  seed(6);
  prepareRun("BAN1", 1);
  int looks = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    switch (++looks) {
      case 1: return kEnter;  // 0: smaller than every place
      case 2:
        EXPECT_TRUE(sawInRowZero("小さい"));
        EXPECT_EQ(pointerShown(screen(), false), 0);
        return keysFor(screen(), cursor, 1, 1);
      case 3:
        EXPECT_EQ(headerQuestion(screen()), 2);
        EXPECT_EQ(pointerShown(screen(), false), 0);  // afresh before the row
        forgetRowZero();
        return kEnter;
      default: {
        const bool bigger = v.ORDER_B[1] > v.ORDER_B[2];
        EXPECT_TRUE(sawInRowZero(bigger ? "大きい" : "小さい"));
        EXPECT_EQ(soundsOf(kBuzzerMs), 2);
        return kEscKey;
      }
    }
  });
  run();
  EXPECT_EQ(looks, 4);
}

// The live count of the column captions stays until the pointer reaches the column again; the row
// captions clear theirs at every question.
TEST_F(Ban1Test, TheColumnsLiveCountStaysIntoTheNextQuestion) {
  for (int caption : {1, 3}) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(7);
    prepareRun("BAN1", exerciseOf(caption, 1));
    int looks = 0, first = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (++looks == 1) {
        first = placeOfQuestion(screen(), caption, 1);
        return keysFor(screen(), cursor, caption, 1);
      }
      if (caption == 3) {
        EXPECT_EQ(text(0, 7, 10), "[ うえから");
        EXPECT_EQ(text(14, 7, 8), "ばんめ ]");
        EXPECT_EQ(numberAt(screen(), 11, 7, 2), first);
      } else {
        EXPECT_EQ(screen().rowText(8), "");
      }
      w.keepScreen("numbers_ban1_caption" + std::to_string(caption));
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(looks, 2);
  }
}

// Each move's count replaces the last one: "10" and then " 9" leaves no "1" of the ten.
TEST_F(Ban1Test, TheLiveCountShowsOnlyTheLastPlace) {
  for (int caption : {1, 3}) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(11);
    prepareRun("BAN1", exerciseOf(caption, 2));
    int looks = 0;
    keysBy([&](std::optional<Field>) -> std::string {
      const std::string on = caption == 1 ? kRight : kDown, back = caption == 1 ? kLeft : kUp;
      if (++looks == 1) return repeated(on, 10) + back;
      EXPECT_EQ(caption == 1 ? text(21, 8, 2) : text(11, 7, 2), " 9");
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(looks, 2);
  }
}

// At levels 3 and 4 the places are written under the row once, after the second try is handed in.
TEST_F(Ban1Test, ThePlacesAppearAfterTheSecondTry) {
  seed(8);
  prepareRun("BAN1", 7);  // caption 2, level 3: counted from the right
  int looks = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    switch (++looks) {
      case 1: return keysFor(screen(), cursor, 2, 3, 1);
      case 2:
        EXPECT_EQ(screen().rowText(8), "");
        return keysFor(screen(), cursor, 2, 3, 1);
      default:
        EXPECT_EQ(numberAt(screen(), 1 + 3 * 1, 8, 3), 10);
        EXPECT_EQ(numberAt(screen(), 1 + 3 * 10, 8, 3), 1);
        w.keepScreen("numbers_ban1_places");
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(looks, 3);
}

// Caption 5: the mark of a typed 0 stands left of the strip, at column 2; the next question erases
// it with the other marks.
TEST_F(Ban1Test, TheMarkOfATypedZeroIsGoneAtTheNextQuestion) {
  seed(8);
  prepareRun("BAN1", 17);  // caption 5, level 1: counted from the left
  int looks = 0;
  std::string markRow;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    switch (++looks) {
      case 1: return "0" + kEnter;
      case 2:
        EXPECT_EQ(screen().rowText(7), "  ▲");
        return keysFor(screen(), cursor, 5, 1);
      default:
        markRow = screen().rowText(7);
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(markRow, "");
}

// Captions 7 and 8: six numbers in a row of boxes; a typed 12 counts as 11: eleven strokes, "大きい".
TEST_F(Ban1Test, ATypedTwelveDrawsElevenStrokesAndIsTooBig) {
  for (int caption : {7, 8}) {
    SCOPED_TRACE("caption " + std::to_string(caption));
    seed(9);
    forgetRowZero();
    prepareRun("BAN1", exerciseOf(caption, 2));
    int looks = 0, p = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      if (++looks == 1) {
        p = (cursor->col - 2) / 5;
        const int missing = missingNumber(screen(), caption, p);
        std::vector<int> six;
        for (int i = 1; i <= 6; ++i)
          six.push_back(i == p ? missing : numberAt(screen(), 5 * i + 1, 4, 3));
        for (int i = 1; i < 6; ++i)
          EXPECT_EQ(six[size_t(i)] - six[size_t(i - 1)], caption == 7 ? 1 : -1);
        return "12" + kEnter;
      }
      // Eleven strokes of the first try (colour 9) in the empty box's column, none above them.
      const int x = 78 * p + 32 + 10;
      EXPECT_EQ(pixel(x, 400 - 20 * 11), 9);
      EXPECT_EQ(pixel(x, 400 - 20 * 12), 0);
      EXPECT_TRUE(sawInRowZero("大きい"));
      w.keepScreen("numbers_ban1_strokes" + std::to_string(caption));
      return kEscKey;
    });
    run();
    standUp();
    EXPECT_EQ(looks, 2);
  }
}

TEST_F(Ban1Test, HintsFollowTheModeAnEarlierUnitLeft) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    seed(10);
    forgetRowZero();
    prepareRun("BAN1", 21);
    v.HINT_MODE = float(mode);
    int asked = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      asked = placeOfQuestion(screen(), 6, 1);
      return std::to_string(asked == 10 ? 9 : asked + 1) + kEnter;
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.HINT_MODE, mode);
    EXPECT_EQ(sawInRowZero("答は " + std::to_string(asked)), mode == 0);
    EXPECT_EQ(sawInRowZero("まちがい"), mode == 1);
    EXPECT_EQ(sawInRowZero("もういちど"), mode == 1);
    EXPECT_EQ(sawInRowZero("大きい") || sawInRowZero("小さい"), mode == 0);
  }
}

// What the first question draws to stand for the whole run: the frame (the two rows of "=" of
// captions 1, 2, 5, 7 and 8; the column frame of captions 3, 4 and 6) and the ten pictures of the
// row or the column. At the next questions they stand as the first drew them, while what a miss of
// the question before drew goes with it: its words, the places written after a second try (row 8,
// the column beside the pictures), the marks of a typed place (row 7, column 26).
TEST_F(Ban1Test, TheFrameAndThePicturesStandThroughTheRunAndTheMarksOfAMissGo) {
  struct Case {
    int caption;
    QRect pictures;  // none in captions 7 and 8
    std::vector<Field> cleared;
  };
  std::vector<Field> row8, placeColumn, row7, column26;
  for (int col = 0; col < 40; ++col) row8.push_back({col, 8}), row7.push_back({col, 7});
  for (int row = 1; row <= 10; ++row) placeColumn.push_back({34, row}), placeColumn.push_back({35, row});
  for (int row = 1; row <= 12; ++row) column26.push_back({26, row});
  const QRect row150(rowX(1), 150, 48 * 9 + 34, 34), row170(rowX(1), 170, 48 * 9 + 34, 34);
  const QRect column(480, columnY(1), 34, 33 * 9 + 34);
  const std::vector<Case> cases = {
      {1, row150, row8}, {2, row150, row8}, {3, column, placeColumn}, {4, column, placeColumn},
      {5, row170, row7}, {6, column, column26}, {7, {}, {}},          {8, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("caption " + std::to_string(c.caption));
    seed(c.caption);
    // A miss at each of the first two questions; the places come after the second try at level 3.
    const std::vector<AnswerSeen> seen = answersPlayed(
        w, exerciseOf(c.caption, 3), {{1, {1}}, {2, {1}}}, 3, 0,
        [this](int exercise) {
          prepareRun("BAN1", exercise);
          run();
        },
        3);
    if (seen.size() < 3) continue;
    const AnswerSeen& first = seen[0];
    const auto cell = [](const AnswerSeen& a, int col, int row) {
      return a.firstTryBegunCells[size_t(row * 40 + col)];
    };
    for (const AnswerSeen& a : {seen[1], seen[2]}) {
      SCOPED_TRACE("question " + std::to_string(a.number));
      ASSERT_FALSE(a.firstTryBegunCells.empty());
      std::string frame;
      if (c.pictures.x() == 480)
        for (const int row : {1, 5})
          for (int col = 3; col <= 17; ++col) frame += cell(a, col, row);
      else
        for (const int row : {1, 3})
          for (int col = 4; col <= 35; ++col) frame += cell(a, col, row);
      EXPECT_EQ(frame, rt::repeat("=", c.pictures.x() == 480 ? 30 : 64));
      if (!c.pictures.isNull()) {
        int lit = 0, unlike = 0;
        for (int y = c.pictures.top(); y <= c.pictures.bottom(); ++y)
          for (int x = c.pictures.left(); x <= c.pictures.right(); ++x) {
            lit += a.firstTryBegunScreen.pixel(x, y) != qRgb(0, 0, 0);
            unlike += a.firstTryBegunScreen.pixel(x, y) != first.firstTryBegunScreen.pixel(x, y);
          }
        EXPECT_GT(lit, 34 * 34 * 5) << "the pictures are gone";
        EXPECT_EQ(unlike, 0) << "the pictures are not as the first question drew them";
      }
      std::string left;
      for (const Field& f : c.cleared) left += cell(a, f.col, f.row);
      for (int col = 30; col < 40; ++col) left += cell(a, col, 0);
      EXPECT_EQ(rt::trim(left), "") << "the question before left " << left;
    }
  }
}

}  // namespace
}  // namespace sora::test
