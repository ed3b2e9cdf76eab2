// SU10 (numbers to ten) and SU7 (how many): a pupil who reads the screen, the question tables, the
// key counter, the marks of the tries, the hints as an earlier unit left them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/numbers/Su10.h"
#include "units/numbers/grade1_common.h"
#include "units/numbers/number_readers.h"
#include "units/registry.h"

namespace sora::test {
namespace {

using units::su10::Counter;
using units::su10::counterKey;
using units::kit::KeyAct;

struct Unit {
  std::string code;
  const units::su10::Design* design;
  bool oneKey;  // SU7 takes a typed answer as one key, without Enter
};
const Unit kSu10{"SU10", &units::su10::kSu10Design, false};
const Unit kSu7{"SU7", &units::su10::kSu7Design, true};

// What the question on the screen asks: the number shown, the pictures counted, or the target of
// the prompt.
int askedNumber(const platform::Canvas& s, int caption, int level) {
  if (caption <= 2) return numbersIn(s.textAt(8, 2, 10)).at(0);
  if (caption <= 4) return picturesOf(s, level, 30, 150);
  return numbersIn(s.textAt(9, 2, 20)).at(0);
}

// The keys of one try: the number typed, or the pictures made as many as asked with "+" and "-" (or
// the arrow keys) and handed in. `off` answers that much beside the number asked.
std::string keysFor(const platform::Canvas& s, const Unit& unit, int caption, int level,
                    int off = 0) {
  int n = askedNumber(s, caption, level) + off;
  if (caption <= 4) return std::to_string(n) + (unit.oneKey ? "" : kEnter);
  n = std::clamp(n, 0, 10);
  const int shown = picturesOf(s, level, 30, 150);
  switch (caption) {
    case 7: return moves(shown, n, kRight, kLeft) + kEnter;
    case 8: return moves(shown, n, kUp, kDown) + " ";
    default: return moves(shown, n, "+", "-") + kEnter;
  }
}

class Su10Test : public NumbersUnit {
protected:
  // A pupil who answers every try `off` beside the number asked; returns how many tries he made.
  // `given`, where asked for, gets the pictures of the row as the first try began.
  int answerAll(const Unit& unit, int exercise, int off = 0, int* given = nullptr) {
    prepareRun(unit.code, exercise);
    const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
    int tries = 0;
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      if (tries == 0 && given) *given = picturesOf(screen(), level, 30, 150);
      ++tries;
      return keysFor(screen(), unit, caption, level, off);
    });
    run();
    standUp();
    return tries;
  }
};

// SU7 keeps the hint mode as SU10 does: "答は" and the answer under the mode 0, " まちがい " under 1.
TEST_F(Su10Test, Su7GivesUpAsTheHintModeThatStandsSays) {
  std::vector<GiveUpCase> cases;
  for (int caption = 1; caption <= 8; caption += 3)
    for (const double hintMode : {0.0, 1.0})
      cases.push_back({exerciseOf(caption, 2), 1, hintMode, hintMode == 0 ? GiveUpShows::Answer : GiveUpShows::Mistake});
  expectGiveUps(w, cases, [this](int exercise) {
    prepareRun("SU7", exercise);
    run();
  });
}

// The unit never sets the hint mode: in every caption a give-up shows "答は" and the answer under the
// mode 0 of the program's start, and " まちがい " with the try taken away after a unit that left 1.
TEST_F(Su10Test, EveryCaptionGivesUpAsTheHintModeThatStandsSays) {
  expectGiveUps(w, giveUpsUnderTheHintModeThatStands(), [this](int exercise) {
    prepareRun("SU10", exercise);
    run();
  });
}

TEST_F(Su10Test, APupilWhoReadsTheScreenPassesEveryCaptionOfBothUnits) {
  for (const Unit& unit : {kSu10, kSu7}) {
    for (int caption = 1; caption <= 8; ++caption) {
      const int level = (caption - 1) % 4 + 1;
      const int exercise = exerciseOf(caption, level);
      seed(caption * 7 + (unit.oneKey ? 100 : 0));
      const int buzzers = soundsOf(kBuzzerMs);
      const int tries = answerAll(unit, exercise);
      EXPECT_EQ(v.RESULT, "合") << unit.code << " exercise " << exercise;
      EXPECT_EQ(v.NEXT_ACTION, "") << unit.code << " exercise " << exercise;
      EXPECT_EQ(tries, units::su10::questionCount(*unit.design, exercise))
          << unit.code << " " << exercise;
      EXPECT_EQ(soundsOf(kBuzzerMs), buzzers) << unit.code << " exercise " << exercise;
    }
  }
}

TEST_F(Su10Test, APassIsBookedAsThePassOfItsExercise) {
  for (const auto& [unit, exercise] : {std::pair{kSu10, 22}, std::pair{kSu7, 14}}) {
    seed(3);
    answerAll(unit, exercise);
    EXPECT_EQ(v.RESULT, "合") << unit.code;
    const int seconds = book();
    EXPECT_EQ(record(unit.code), passRecord(exercise, seconds)) << unit.code;
  }
}

TEST_F(Su10Test, ThreeWrongTriesShowTheAnswerAndTheFailedRunIsBooked) {
  for (const Unit& unit : {kSu10, kSu7}) {
    SCOPED_TRACE(unit.code);
    seed(5);
    forgetRowZero();
    std::vector<int> asked;
    prepareRun(unit.code, 13);  // caption 4: how many, without the strip
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      asked.push_back(askedNumber(screen(), 4, 1));
      return std::to_string(asked.back() == 1 ? 2 : asked.back() - 1) + (unit.oneKey ? "" : kEnter);
    });
    run();
    standUp();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], 1);  // level 1 counts up from 1
    EXPECT_EQ(v.RESULT, "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_TRUE(sawInRowZero("答は 1")) << (rowZeroShown().empty() ? "" : rowZeroShown().back());
    EXPECT_TRUE(sawInRowZero("大きい"));
    // The run ends before a second question; the message area is cleared after the answer was seen.
    EXPECT_EQ(headerQuestion(screen()), 1);
    EXPECT_EQ(text(30, 0, 10), std::string(10, ' '));
    expectFailBooked(unit.code);
  }
}

// The key counter's cursor stands in row 2 while the pupil counts; a give-up ends the question,
// and the cursor goes with it. "答は" names the count, and the row holds the answer's pictures,
// whether the last try held one more or one fewer: none of the pupil's count stands beside it.
TEST_F(Su10Test, AtTheGiveUpTheCursorGoesAndTheRowHoldsWhatTheQuestionGave) {
  for (const Unit& unit : {kSu10, kSu7}) {
    for (const int exercise : {17, 21, 25, 29}) {
      for (const int off : {1, -1}) {
        SCOPED_TRACE(unit.code + " exercise " + std::to_string(exercise) + " off " + std::to_string(off));
        seed(exercise);
        forgetRowZero();
        int given = -1;
        EXPECT_EQ(answerAll(unit, exercise, off, &given), 3);
        EXPECT_EQ(v.RESULT, "不");
        EXPECT_EQ(screen().rowText(2).find('_'), std::string::npos) << screen().rowText(2);
        const int caption = (exercise - 1) / 4 + 1, level = (exercise - 1) % 4 + 1;
        const int asked = askedNumber(screen(), caption, level);
        EXPECT_TRUE(sawInRowZero("答は" + rt::numText(float(asked))));
        EXPECT_EQ(picturesOf(screen(), level, 30, 150), asked);
      }
    }
  }
}

// "1", "2", "3" in the field of two: the third key finds it full and wipes it, and Enter on the
// empty field draws it anew. Nothing was tried: no miss, no buzzer, no hint; the pupil answers at
// the empty field again and the run passes.
TEST_F(Su10Test, EnterOnAFieldWipedFullIsNoTry) {
  seed(3);
  forgetRowZero();
  prepareRun("SU10", 1);
  std::vector<std::string> fieldAtLooks;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    fieldAtLooks.push_back(text(cursor->col, cursor->row, 2));
    return fieldAtLooks.size() == 1 ? "123" + kEnter : keysFor(screen(), kSu10, 1, 1);
  });
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_FALSE(sawInRowZero("もういちど"));
  ASSERT_GE(fieldAtLooks.size(), 2u);
  EXPECT_EQ(fieldAtLooks[0], "_ ");
  EXPECT_EQ(fieldAtLooks[1], "_ ") << "the field after the wiped Enter";
  EXPECT_EQ(int(fieldAtLooks.size()), units::su10::questionCount(*kSu10.design, 1) + 1);
}

TEST_F(Su10Test, EscAtTheKeyCounterBreaksTheRunOff) {
  seed(6);
  prepareRun("SU10", 21);
  int looks = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    return ++looks == 1 ? "++" + kEscKey : "";
  });
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.ANSWER, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(picturesOf(screen(), 1, 30, 150), 2);
  const int seconds = book();
  EXPECT_EQ(record("SU10"), failRecord(seconds));
}

// --- The tables.

TEST(Su10Tables, QuestionCountsOfAllThirtyTwoExercises) {
  const std::array<int, 32> su10 = {5, 7, 7, 7, 6, 7, 8, 9, 5, 7, 7, 7, 6, 7, 8, 9,
                                    4, 5, 6, 7, 6, 7, 8, 9, 5, 7, 7, 7, 6, 7, 8, 9};
  const std::array<int, 32> su7 = {5, 5, 6, 7, 5, 5, 6, 7, 5, 6, 7, 7, 5, 6, 7, 7,
                                   4, 5, 6, 7, 5, 6, 7, 7, 5, 7, 7, 7, 6, 7, 7, 7};
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(units::su10::questionCount(units::su10::kSu10Design, n), su10[size_t(n - 1)]) << n;
    EXPECT_EQ(units::su10::questionCount(units::su10::kSu7Design, n), su7[size_t(n - 1)]) << n;
  }
}

// Both units: SU7's a = 5 asks 8 too.
TEST(Su10Tables, CaptionEightAsksTheNumberMovedByItsRemainder) {
  const std::array<int, 10> targets = {3, 5, 4, 6, 8, 5, 5, 5, 8, 8};
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(units::su10::targetOf(8, a), targets[size_t(a - 1)]) << a;
  for (int caption = 1; caption <= 7; ++caption) EXPECT_EQ(units::su10::targetOf(caption, 4), 4);
}

TEST(Su10Tables, LevelOneCountsUpLevelTwoDownFromEightTheOthersTakeTheOrder) {
  using units::su10::numberOf;
  EXPECT_EQ(numberOf(1, 1, 3, 9), 3);
  EXPECT_EQ(numberOf(5, 2, 1, 9), 8);
  EXPECT_EQ(numberOf(3, 2, 7, 9), 2);
  EXPECT_EQ(numberOf(2, 3, 1, 9), 9);
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(numberOf(6, level, 1, 4), 4);
}

struct CounterCase {
  const char* name;
  Counter before;
  std::string key;
  int caption;
  Counter after;
  KeyAct act;
};

TEST(KeyCounter, NeverLeavesZeroToTen) {
  const CounterCase cases[] = {
      {"plus adds", {4}, "+", 6, {5}, KeyAct::Changed},
      {"right adds", {4}, kRight, 6, {5}, KeyAct::Changed},
      {"up adds", {4}, kUp, 6, {5}, KeyAct::Changed},
      {"plus at ten stays", {10}, "+", 7, {10}, KeyAct::Changed},
      {"minus takes", {4}, "-", 6, {3}, KeyAct::Changed},
      {"left takes", {4}, kLeft, 6, {3}, KeyAct::Changed},
      {"down takes", {4}, kDown, 6, {3}, KeyAct::Changed},
      {"minus at zero stays", {0}, "-", 5, {0}, KeyAct::Changed},
      {"enter hands in", {7}, kEnter, 8, {7}, KeyAct::HandedIn},
      {"space hands in", {7}, " ", 8, {7}, KeyAct::HandedIn},
      {"esc breaks off", {7}, kEscKey, 8, {7}, KeyAct::BrokenOff},
      {"another key shows the help in caption 5", {2}, "a", 5, {2, true}, KeyAct::Changed},
      {"another key does nothing in caption 6", {2}, "a", 6, {2}, KeyAct::None},
  };
  for (const CounterCase& c : cases) {
    const auto next = counterKey(c.before, c.key, c.caption);
    EXPECT_EQ(next.state, c.after) << c.name;
    EXPECT_EQ(next.act, c.act) << c.name;
  }
}

// --- The screens.

// SU7 asks 8 at the first question of level 2 and takes one key without Enter.
TEST_F(Su10Test, SevenAsksEightAtLevelTwo) {
  seed(9);
  prepareRun("SU7", 2);
  std::vector<std::string> prompts;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    prompts.push_back(text(10, 2, 11));
    return std::to_string(askedNumber(screen(), 1, 2));
  });
  run();
  standUp();
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[0], "８を おして");
  EXPECT_EQ(prompts[4], "４を おして");
  EXPECT_EQ(v.RESULT, "合");
  // No Enter-key symbol after SU7's prompt, which ends at column 23.
  for (int x = 16 * 23; x < 16 * 25; x += 2) EXPECT_EQ(pixel(x, 33 * 2 + 16), 0) << x;
}

TEST_F(Su10Test, CaptionSevenWithTenIsRightWithEnterAlone) {
  bool sawTen = false;
  for (int s = 1; s <= 30 && !sawTen; ++s) {
    seed(s);
    prepareRun("SU10", 25);
    const int buzzers = soundsOf(kBuzzerMs);
    keysBy([&](std::optional<Field> cursor) -> std::string {
      if (!cursor) return "";
      if (askedNumber(screen(), 7, 1) != 10) return keysFor(screen(), kSu10, 7, 1);
      sawTen = true;
      EXPECT_EQ(picturesOf(screen(), 1, 30, 150), 10);
      return kEnter;
    });
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(soundsOf(kBuzzerMs), buzzers);
  }
  EXPECT_TRUE(sawTen);
}

// "+" beyond ten and "-" below nothing change the row; the count handed in stays within 0..10. The
// mark of each try stays, and the strip comes with the second try.
TEST_F(Su10Test, TheCounterRowHoldsNoMoreThanTenPictures) {
  seed(10);
  prepareRun("SU10", 21);  // caption 6: the row starts empty
  int tries = 0, second = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    switch (++tries) {
      case 1: {
        const int asked = askedNumber(screen(), 6, 1);
        EXPECT_NE(asked, 10) << "another seed";
        second = asked == 9 ? 8 : 9;
        return "---" + repeated("+", 13) + kEnter;
      }
      case 2:
        EXPECT_EQ(picturesOf(screen(), 1, 30, 150), 10);
        EXPECT_EQ(iconAt(screen(), 30 + 48 * 11, 150), 0);
        EXPECT_EQ(text(32, 8, 2), "▲");
        EXPECT_EQ(screen().cellAt(32, 8).color, 4);
        EXPECT_EQ(screen().rowText(6), "");
        return repeated("-", 10 - second) + kEnter;
      default:
        EXPECT_EQ(picturesOf(screen(), 1, 30, 150), second);
        EXPECT_EQ(text(32, 8, 2), "▲");
        EXPECT_EQ(text(2 + 3 * second, 8, 2), "▲");
        EXPECT_EQ(screen().cellAt(2 + 3 * second, 8).color, 6);
        EXPECT_EQ(text(5, 6, 29), std::string(units::numbers::kNumberStrip));
        w.keepScreen("numbers_su10_counter_marks");
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(tries, 3);
}

// A typed value above 10 draws no "▲"; a negative one stands left of the strip, half outside the
// window, and nothing fails.
TEST_F(Su10Test, NumbersOffTheStripDrawNoMarkOnIt) {
  seed(11);
  prepareRun("SU10", 9);  // caption 3 with the strip
  int tries = 0, asked = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    switch (++tries) {
      case 1: asked = askedNumber(screen(), 3, 1); return "12" + kEnter;
      case 2:
        EXPECT_EQ(screen().rowText(8), "");
        EXPECT_TRUE(sawInRowZero("大きい"));
        return "-1" + kEnter;
      default:
        EXPECT_EQ(screen().rowText(8).find("▲"), std::string::npos);
        EXPECT_EQ(screen().cellAt(0, 8).ch, "");
        EXPECT_NE(pixel(4, 8 * 33 + 20), 0);  // the half of the mark inside the window
        w.keepScreen("numbers_su10_marks");
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(asked, 1);
}

// The count of caption 5 is written as "n かい"; a count of one digit less leaves none of the last.
TEST_F(Su10Test, PressCountOfCaptionFiveReplacesTheLastOne) {
  seed(12);
  prepareRun("SU10", 17);  // caption 5, level 1: press once
  int tries = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    switch (++tries) {
      case 1: return repeated("+", 10) + kEnter;
      case 2:
        EXPECT_EQ(text(31, 2, 6), "0 かい");
        return "-" + kEnter;
      default:
        EXPECT_EQ(text(31, 2, 6), " かい ");
        EXPECT_EQ(*cursor, (Field{30, 2}));
        EXPECT_EQ(soundsOf(kBuzzerMs), 2);
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(tries, 3);
}

TEST_F(Su10Test, AKeyOtherThanTheCounterKeysShowsTheKeyHelpInCaptionFive) {
  seed(13);
  prepareRun("SU10", 17);
  int looks = 0;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    if (++looks == 1) return "a";
    EXPECT_EQ(screen().rowText(9), "       ( ＋ － ↑ ↓ をおして )");
    EXPECT_EQ(pixel(141, 300), 5);
    return kEscKey;
  });
  run();
  EXPECT_EQ(looks, 2);
}

// The help's key frames reach below its row: the next question erases them with it.
TEST_F(Su10Test, TheKeyHelpOfCaptionFiveIsGoneAtTheNextQuestion) {
  seed(13);
  prepareRun("SU10", 17);  // level 1: press once at the first question
  int looks = 0, leftOver = -1;
  keysBy([&](std::optional<Field> cursor) -> std::string {
    if (!cursor) return "";
    switch (++looks) {
      case 1: return "a";
      case 2: return "+" + kEnter;
      default:
        leftOver = 0;
        for (int y = 33 * 9; y < 33 * 10 + 2; ++y)
          for (int x = 0; x < 640; ++x) leftOver += pixel(x, y) != 0;
        return kEscKey;
    }
  });
  run();
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(leftOver, 0);
}

// --- The hints follow the mode an earlier unit left: neither unit sets it.

TEST_F(Su10Test, HintsFollowTheModeAnEarlierUnitLeft) {
  for (int mode : {0, 1}) {
    for (const Unit& unit : {kSu10, kSu7}) {
      SCOPED_TRACE(unit.code + " mode " + std::to_string(mode));
      seed(14);
      forgetRowZero();
      answerAll(unit, 1, 1);  // caption 1: always one more than asked
      EXPECT_EQ(v.RESULT, "不");
      EXPECT_EQ(v.HINT_MODE, mode);
      EXPECT_EQ(sawInRowZero("大きい"), mode == 0);
      EXPECT_EQ(sawInRowZero("答は 1"), mode == 0);
      EXPECT_EQ(sawInRowZero("もういちど"), mode == 1);
      EXPECT_EQ(sawInRowZero("まちがい"), mode == 1);
    }
    v.HINT_MODE = 1;
  }
}

}  // namespace
}  // namespace sora::test
