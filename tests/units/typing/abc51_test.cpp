// ABC51 (letters finger by finger): a pupil who reads each key off the lesson row passes a lesson of
// every caption; the misses of a line, Backspace, the letter case, the guidance, the hands and the
// boxes on wrong keys; Esc and the time limit; the booking.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "support/unit_harness.h"
#include "units/typing/Abc51.h"
#include "units/typing/keyboard.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using units::abc51::lessonLines;

int keysOf(int exercise) {
  int n = 0;
  for (const std::string& line : lessonLines(exercise)) n += int(line.size());
  return n;
}

// The first pixel of a wrong-key box on key (r, c): the middle of its left edge.
QPoint boxEdge(int r, int c) { return {65 + 48 * c + 16 * r, 201 + 66 * r + 14}; }

class Abc51Test : public TypingTest {
protected:
  // A pupil who reads every key; before the key numbered in `wrongAt` (counted over the run, from
  // 1) he first types the keys given there.
  void readingPupil(std::map<int, std::string> wrongAt = {}) {
    keysTyped = 0;
    typist([this, wrongAt](Field cursor) {
      ++looks;
      std::string keys;
      const auto extra = wrongAt.find(keysTyped + 1);
      if (extra != wrongAt.end() && !extraGiven.count(keysTyped + 1)) {
        extraGiven.insert(keysTyped + 1);
        return extra->second;
      }
      ++keysTyped;
      return letterAbove(w.screen(), cursor);
    });
  }
  int keysTyped = 0;
  int looks = 0;
  std::set<int> extraGiven;
};

TEST_F(Abc51Test, APupilWhoReadsTheLessonRowPassesALessonOfEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    const int exercise = 4 * (caption - 1) + (caption - 1) % 4 + 1;
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    const int clicks = soundsOf(kClickMs);
    readingPupil();
    play("ABC51", exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(keysTyped, keysOf(exercise));
    EXPECT_EQ(soundsOf(kClickMs) - clicks, keysOf(exercise));
    EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  }
}

TEST_F(Abc51Test, APassIsBookedAndTheClickIsClosed) {
  readingPupil();
  play("ABC51", 8);
  ASSERT_EQ(v.RESULT, "合");
  // The run gave its click back: "wave1" is no longer open.
  EXPECT_EQ(w.pf().mci("close wave1"), platform::SoundSystem::kUnknownAlias);
  ASSERT_FALSE(w.host.inputMethod.empty());
  EXPECT_FALSE(w.host.inputMethod.back());
  expectPassBooked("ABC51", 8);
}

TEST_F(Abc51Test, TheHeaderCountsTheLinesOfTheLesson) {
  readingPupil();
  play("ABC51", 7);
  EXPECT_TRUE(sawInRowZero("[7]1/4"));
  EXPECT_TRUE(sawInRowZero("[7]4/4"));
  EXPECT_TRUE(sawInRowZero("== 人さし指(たて) =="));
  EXPECT_EQ(text(1, 0, 6), "[7]4/4");
}

// Five misses in a line let it go on; the sixth gives the run up after " まちがい ", and the next
// line never comes. Backspace takes one miss back.
TEST_F(Abc51Test, TheSixthNetMissOfALineGivesTheRunUp) {
  struct Case {
    std::string wrong;
    bool passes;
  };
  for (const Case& c : {Case{"xxxxx", true}, Case{"xxxxxx", false}, Case{"xxxxx\bx", true},
                        Case{"xx\b\b\bxxxxx", true}}) {
    SCOPED_TRACE(c.wrong);
    forgetRowZero();
    extraGiven.clear();
    readingPupil({{2, c.wrong}});
    play("ABC51", 1);
    EXPECT_EQ(v.RESULT, c.passes ? "合" : "不");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(sawInRowZero(" まちがい"), !c.passes);
    EXPECT_EQ(sawInRowZero("[1]2/3"), c.passes);
    if (!c.passes) {
      EXPECT_EQ(keysTyped, 1);
      expectFailBooked("ABC51");
    }
  }
}

// The misses of one line do not carry into the next: five on each line pass.
TEST_F(Abc51Test, EachLineStartsWithoutMisses) {
  readingPupil({{1, "zzzzz"}, {5, "zzzzz"}, {9, "zzzzz"}});
  play("ABC51", 1);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 15);
}

// At the first key of a lesson the guidance asks for the hands on the home position.
TEST_F(Abc51Test, TheFirstKeyAsksForTheHandsOnTheHomePosition) {
  v.KEYCASE = "小";
  std::string guidance;
  typist([&](Field) {
    guidance = text(2, 12, 23);
    return kEscKey;
  });
  play("ABC51", 1);
  EXPECT_EQ(guidance, "「ホームポジションに!」");
}

// A wrong key is boxed on the keyboard in the colour of the misses before it: 11, 13, 7, then 5.
// Every miss lights the "BS" label and shows "もういちど".
TEST_F(Abc51Test, WrongKeysAreBoxedInTheColourOfTheMissesBeforeThem) {
  std::vector<int> colours;
  std::vector<int> labelColours;
  const std::string wrong = "asdg";  // the first key is F
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look >= 2 && look <= 5) {
      const auto struck = units::typing::gridKey(wrong.substr(size_t(look - 2), 1));
      const QPoint edge = boxEdge(struck->row(), struck->column());
      colours.push_back(pixel(edge.x(), edge.y()));
      labelColours.push_back(screen().cellAt(36, 5).color);
    }
    if (look <= 4) return wrong.substr(size_t(look - 1), 1);
    return letterAbove(screen(), cursor);
  });
  play("ABC51", 1);
  EXPECT_EQ(colours, (std::vector<int>{11, 13, 7, 5}));
  EXPECT_EQ(labelColours, (std::vector<int>{2, 2, 2, 2}));
  EXPECT_TRUE(sawInRowZero("もういちど"));
  EXPECT_EQ(v.RESULT, "合");
}

// A key off the grid is a miss like any other but gets no box: a digit, the space bar, Enter, a kana
// or a full-width letter (an input method that ignored the switch), as the keys come.
TEST_F(Abc51Test, KeysOffTheGridAreMissesWithoutABox) {
  const std::vector<std::string> offGrid = {"7", " ", "\r", "か", "ｆ"};
  int look = 0;
  QImage before;
  typist([&](Field cursor) -> std::string {
    ++look;
    const size_t k = size_t((look - 1) / 2);
    if (k < offGrid.size()) {
      if (look % 2 == 1) {
        before = screen().image().copy();
        return offGrid[k];
      }
      for (int i = 0; i < 30; ++i) {
        const QPoint edge = boxEdge(i / 10, i % 10);
        EXPECT_EQ(screen().image().pixel(edge), before.pixel(edge)) << offGrid[k] << " key " << i;
      }
      return kBackspace;
    }
    return letterAbove(screen(), cursor);
  });
  play("ABC51", 2);
  EXPECT_EQ(soundsOf(kBuzzerMs), 5);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Abc51Test, TheUpArrowAsTheFirstKeySwitchesToUpperCaseWithoutAMiss) {
  v.KEYCASE = "小";
  int look = 0;
  std::string row1, row2, hint;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look == 1) return kUp;
    if (look == 2) {
      row1 = text(4, 1, 8);
      row2 = text(4, 2, 8);
      hint = text(25, 12, 12);
      EXPECT_EQ(v.MISS_COUNT, 0);
    }
    if (look == 3) return kUp;  // the second key: a miss
    return letterAbove(screen(), cursor);
  });
  play("ABC51", 1);
  EXPECT_EQ(v.KEYCASE, "大");
  EXPECT_EQ(row2, "ＦＤＳＡ");
  EXPECT_EQ(row1, "ｆｄｓａ");
  EXPECT_EQ(hint, "(↑大文字↓)");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Abc51Test, TheGuidanceLettersLightTheKeyOnTheFirstTwoLinesOnly) {
  std::vector<std::string> lit;  // the cell over F's cap at each line's first key
  typist([&](Field cursor) {
    if (cursor.col == 4) lit.push_back(text(14, 8, 2) + "/" + text(14, 9, 2));
    return letterAbove(screen(), cursor);
  });
  v.KEYCASE = "小";
  play("ABC51", 1);
  EXPECT_EQ(lit, (std::vector<std::string>{"ｆ/人", "ｆ/人", "  /  "}));
}

// The hands: the hand of the key reaches for it (the index finger's inner column moves it a key
// further), the other rests.
TEST_F(Abc51Test, TheHandsStartWhereTheKeyIsReached) {
  struct Seen {
    std::string key;
    QPoint left, right;
  };
  // Exercise 29 types F G F T F G F B F: F (1,3), G (1,4), T (0,4), B (2,4).
  const std::vector<Seen> expected = {
      {"f", {26, 396}, {416, 410}},
      {"g", {74, 396}, {416, 410}},
      {"t", {58, 332}, {416, 410}},
      {"b", {90, 460}, {416, 410}},
  };
  std::map<std::string, bool> checked;
  typist([&](Field cursor) {
    const std::string key = rt::lower(letterAbove(screen(), cursor));
    for (const Seen& s : expected)
      if (s.key == key && !checked[key]) {
        checked[key] = true;
        EXPECT_EQ(pixel(s.left.x(), s.left.y()), 15) << key;
        EXPECT_EQ(pixel(s.right.x(), s.right.y()), 15) << key;
      }
    return key;
  });
  play("ABC51", 29);
  EXPECT_EQ(checked.size(), 4u);
  // And a right-hand key: J (1,6) and H (1,5) in exercise 30.
  int hChecks = 0;
  typist([&](Field cursor) {
    const std::string key = rt::lower(letterAbove(screen(), cursor));
    if (key == "j" && hChecks == 0) {
      EXPECT_EQ(pixel(26, 398), 15);
      EXPECT_EQ(pixel(416, 412), 15);
      ++hChecks;
    }
    if (key == "h" && hChecks == 1) {
      EXPECT_EQ(pixel(368, 412), 15);
      ++hChecks;
    }
    return key;
  });
  play("ABC51", 30);
  EXPECT_EQ(hChecks, 2);
}

TEST_F(Abc51Test, FromTheNinthKeyTheFingerStandsLeftOfTheArrow) {
  std::map<int, std::string> rowByColumn;  // row 3 at the first key typed at a column
  typist([&](Field cursor) {
    rowByColumn.emplace(cursor.col, screen().rowText(3));
    return letterAbove(screen(), cursor);
  });
  play("ABC51", 8);  // "FRFJUJFVFJMJ": the ninth key is F, typed at column 20
  EXPECT_EQ(rowByColumn[4], "    ↓ (fエフ)人さし指");
  EXPECT_EQ(rowByColumn[18], "                  ↓ (vブイ)人さし指");
  EXPECT_EQ(rowByColumn[20], "          人さし指  ↓ (fエフ)");
}

TEST_F(Abc51Test, EscEndsTheRunAndIsBookedAsAFailedRun) {
  typist([&](Field) { return kEscKey; });
  play("ABC51", 3);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(w.pf().mci("close wave1"), platform::SoundSystem::kUnknownAlias);
  expectFailBooked("ABC51");
}

// The time limit is looked at between lines only: a line begun after it is over is never shown.
TEST_F(Abc51Test, TheTimeLimitEndsTheRunAtTheNextLine) {
  typist([&](Field cursor) {
    w.host.after(4);
    return letterAbove(screen(), cursor);
  });
  prepareRun("ABC51", 1, 12, 10);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero("時間です"));
  EXPECT_TRUE(sawInRowZero("[1]1/3"));
  EXPECT_FALSE(sawInRowZero("[1]2/3"));
}

TEST(Abc51Lessons, EveryLessonHasThreeOrFourLinesOfItsCaptionsKeys) {
  for (int n = 1; n <= 32; ++n) {
    const std::vector<std::string> lines = lessonLines(n);
    EXPECT_TRUE(lines.size() == 3 || lines.size() == 4) << n;
    const std::string mask = std::string(units::abc51::lessonMask(n));
    for (const std::string& line : lines)
      for (char c : line) {
        // Every key of a lesson is a grid key, and the mask labels it (its full-width letter).
        const auto key = units::typing::gridKey(std::string(1, c));
        ASSERT_TRUE(key) << n << " " << c;
        EXPECT_EQ(rt::chars(mask).at(size_t(key->index)), rt::toFullWidth(std::string(1, c)))
            << "exercise " << n << " key " << c;
      }
  }
  EXPECT_EQ(lessonLines(4), (std::vector<std::string>(3, "FJDKSLA;")));
  EXPECT_EQ(lessonLines(16), (std::vector<std::string>(3, "SWSLOLSXSL.L")));
}

}  // namespace
}  // namespace sora::test
