// ROME61 and ROME62 (romaji input): a pupil who reads the kana off the screen and types their
// romaji from his own table passes an exercise of every caption of both units; letter by letter
// checking, the misses of the run, Backspace, the home-key wait, the guide limit, the line of ten and
// the words, the wrong-key marks; Esc and the time limit; the booking; the kana tables against the
// romaji rules.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/unit_harness.h"
#include "units/typing/Rome61.h"
#include "units/typing/Rome62.h"
#include "units/typing/kana_tables.h"
#include "units/typing/keyboard.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

int lettersOf(const std::vector<int>& positions, const std::vector<units::typing::KanaEntry>& table) {
  int n = 0;
  for (int p : positions) n += int(table[size_t(p)].romaji.size());
  return n;
}

class RomajiTest : public TypingTest {
protected:
  // A pupil who reads every letter, and at the letter numbered in `extraAt` (over the run, from 1)
  // first types the keys given there. He presses the home key when asked.
  void readingPupil(std::map<int, std::string> extraAt = {}) {
    lettersTyped = 0;
    given.clear();
    typist(
        [this, extraAt](Field cursor) {
          const auto extra = extraAt.find(lettersTyped + 1);
          if (extra != extraAt.end() && given.insert(lettersTyped + 1).second) return extra->second;
          ++lettersTyped;
          return romajiLetter(w.screen(), cursor);
        },
        [this] { return homeKeyAsked(w.screen()).value_or(""); });
  }
  int lettersTyped = 0;
  std::set<int> given;
};

TEST_F(RomajiTest, APupilWhoReadsTheKanaPassesAnExerciseOfEveryCaptionOfBothUnits) {
  for (const std::string code : {"ROME61", "ROME62"}) {
    for (int caption = 1; caption <= 8; ++caption) {
      const int exercise = 4 * (caption - 1) + (caption + 2) % 4 + 1;
      SCOPED_TRACE(code + " exercise " + std::to_string(exercise));
      seed(caption + 30);
      readingPupil();
      const int clicks = soundsOf(kClickMs);
      play(code, exercise);
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(soundsOf(kClickMs) - clicks, lettersTyped);
    }
  }
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_F(RomajiTest, APassIsBooked) {
  readingPupil();
  play("ROME62", 21);
  expectPassBooked("ROME62", 21);
}

TEST_F(RomajiTest, TheLevelsOfARow) {
  // Exercise 6 (か行, level 2) asks か か か き か く か け か こ き か き き き く き け き こ.
  EXPECT_EQ(units::rome61::questions(6),
            (std::vector<int>{6, 6, 6, 7, 6, 8, 6, 9, 6, 10, 7, 6, 7, 7, 7, 8, 7, 9, 7, 10}));
  EXPECT_EQ(units::rome61::questions(1), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
  EXPECT_EQ(units::rome61::questions(3).size(), 30u);
  std::vector<int> shuffled = units::rome61::questions(8);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10}));
  // ROME62: や ゆ よ わ を ん, the words with っ twice, the words with ゃ ゅ ょ.
  EXPECT_EQ(units::rome62::questions(21).size(), 18u);
  EXPECT_EQ(units::rome62::questions(23).size(), 20u);
  EXPECT_EQ(units::rome62::questions(25), (std::vector<int>{72, 73, 74, 75, 76, 72, 73, 74, 75, 76}));
  EXPECT_EQ(units::rome62::questions(31), (std::vector<int>{110, 111, 112, 113, 114, 115, 116, 117, 118}));
  EXPECT_EQ(units::rome62::questions(32).size(), 18u);
  EXPECT_EQ(units::rome62::questions(1).front(), 61);
}

// The kana tables hold exactly the romaji that the rules give (the test's own table).
TEST(RomajiTables, EveryKanaHasTheRomajiOfTheRules) {
  using namespace units::typing;
  auto check = [](const auto& entries) {
    for (const KanaEntry& e : entries) EXPECT_EQ(e.romaji, romajiOf(std::string(e.kana))) << e.kana;
  };
  for (const KanaBlock block : {KanaBlock::Single, KanaBlock::Rome62Words, KanaBlock::TwoKana,
                                KanaBlock::ThreeKana, KanaBlock::FourKana})
    check(kanaBlock(block));
  // The blocks hold as many records as the units count on.
  EXPECT_EQ(kanaBlock(KanaBlock::Single).size(), 71u);
  EXPECT_EQ(kanaBlock(KanaBlock::Rome62Words).size(), 56u);
  EXPECT_EQ(kanaBlock(KanaBlock::TwoKana).size(), 79u);
  EXPECT_EQ(kanaBlock(KanaBlock::ThreeKana).size(), 75u);
  EXPECT_EQ(kanaBlock(KanaBlock::FourKana).size(), 30u);
  EXPECT_EQ(kanaBlock(KanaBlock::Single)[11].romaji, "SI");
  EXPECT_EQ(kanaBlock(KanaBlock::Single)[70].romaji, "N");
}

// "し" is typed S I: H is a miss, and the letters typed so far stay.
TEST_F(RomajiTest, ShiTypedSHIMissesAtH) {
  std::vector<std::string> rowFour;
  int look = 0;
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (screen().textAt(8, 2, 2) == "し" && cursor.col == 9 && rowFour.empty()) {
          rowFour.push_back(text(8, 4, 2));
          return "H";
        }
        if (rowFour.size() == 1 && cursor.col == 9) rowFour.push_back(text(8, 4, 2) + "/" + std::to_string(int(v.MISS_COUNT)));
        return romajiLetter(screen(), cursor);
      },
      [&] { return homeKeyAsked(screen()).value_or(""); });
  play("ROME61", 21);  // さ し す せ そ ...
  ASSERT_EQ(rowFour.size(), 2u);
  EXPECT_EQ(rowFour[0], "S_");
  EXPECT_EQ(rowFour[1], "S_/1");
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

// The misses of an exercise count over the run: two on the first kana and one on the tenth give it
// up; a wrong key and Backspace cost nothing.
TEST_F(RomajiTest, TheThirdMissOfTheRunGivesItUp) {
  seed(2);
  readingPupil({{1, "qq"}, {10, "q"}});
  play("ROME61", 1);  // あ い う え お ...: one letter a kana
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_TRUE(sawInRowZero(" まちがい"));
  EXPECT_EQ(lettersTyped, 9);
  expectFailBooked("ROME61");

  forgetRowZero();
  readingPupil({{1, "q\bq\b"}, {10, "q"}, {12, "q\b"}});
  play("ROME61", 1);
  EXPECT_EQ(v.RESULT, "合");
}

// A wrong key is boxed in the colour of the misses after it: 13, 7, 5; "「BS」なおし " stands at
// (16,0) in the expected key's finger colour until the next key is read, which clears it with a
// box: the text paints no background, so blanks would leave it showing.
TEST_F(RomajiTest, WrongKeysAreBoxedAndTheBackspaceNoteIsClearedByABox) {
  std::vector<int> colours;
  std::vector<std::string> notes;
  bool clearedAfter = false;
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look >= 2 && look <= 4) {
      colours.push_back(pixel(65 + 48 * 0 + 16 * 2, 201 + 66 * 2 + 14));  // the box on Z (2,0)
      notes.push_back(text(16, 0, 12));
    }
    if (look <= 2) return "Z";
    if (look == 3) return "\b";
    if (look == 4) return "A";  // the first kana is あ: right
    if (look == 5) {
      // The note was cleared when A was read; not a pixel of it is left.
      clearedAfter = rt::trim(text(16, 0, 12)).empty();
      for (int x = 256; x < 448; ++x)
        for (int y = 0; y < 33; ++y) clearedAfter = clearedAfter && pixel(x, y) == 0;
    }
    return romajiLetter(screen(), cursor);
  });
  play("ROME61", 1);
  EXPECT_EQ(colours, (std::vector<int>{13, 7, 7}));
  EXPECT_EQ(notes[0], "「BS」なおし");
  EXPECT_TRUE(clearedAfter);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(RomajiTest, TheThirdMissIsBoxedInColourFive) {
  int look = 0, colour = -1;
  typist([&](Field) -> std::string {
    if (++look <= 3) return "Z";
    return "";
  });
  w.host.onPresent = [&](const platform::Canvas& s) {
    if (s.point(65 + 32, 201 + 132 + 14) == 5) colour = 5;
  };
  play("ROME61", 1);
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(v.RESULT, "不");
}

// Questions 1-5 of a caption with a home key wait for it before their first letter: other keys are
// passed over without a sound, and Esc ends the run.
TEST_F(RomajiTest, TheHomeKeyWaitIgnoresOtherKeysAndEscEndsIt) {
  int waits = 0;
  std::vector<std::string> asked;
  typist([&](Field cursor) { return romajiLetter(screen(), cursor); },
         [&]() -> std::string {
           ++waits;
           asked.push_back(homeKeyAsked(screen()).value_or("?"));
           if (waits == 1) return "kq7 \r";
           if (waits == 2) return "j";  // either case
           if (waits == 3) return kEscKey;
           return "";
         });
  play("ROME61", 5);  // か行: J
  EXPECT_EQ(asked, (std::vector<std::string>{"J", "J", "J"}));
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(v.MISS_COUNT, 0);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RESULT, "合");
}

// The time limit found during the home-key wait ends the run with "不" and Esc.
TEST_F(RomajiTest, TheTimeLimitDuringTheHomeKeyWaitEndsTheRunWithEsc) {
  typist([&](Field cursor) { return romajiLetter(screen(), cursor); }, [] { return std::string(); });
  prepareRun("ROME61", 29, 12, 5);  // ら行: F
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_TRUE(sawInRowZero("時間です"));
}

TEST_F(RomajiTest, TheTimeLimitEndsARunAtTheTopOfAQuestion) {
  typist(
      [&](Field cursor) {
        w.host.after(3);
        return romajiLetter(screen(), cursor);
      },
      [&] { return homeKeyAsked(screen()).value_or(""); });
  prepareRun("ROME61", 2, 12, 10);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
}

// From the question numbered as the guide limit on (11 in exercise 1) the key is not lit; the
// arrow, label and hands still come.
TEST_F(RomajiTest, TheGuidanceLettersStopAtTheGuideLimit) {
  std::vector<bool> lit;
  typist([&](Field cursor) {
    const std::string letter = romajiLetter(screen(), cursor);
    const auto k = units::typing::gridKey(letter);
    lit.push_back(!rt::trim(text(k->cellColumn(), k->cellRow() - 1, 2)).empty());
    EXPECT_NE(text(cursor.col, 3, 2), "  ");
    return letter;
  });
  play("ROME61", 1);
  ASSERT_EQ(lit.size(), 15u);
  EXPECT_EQ(std::count(lit.begin(), lit.begin() + 10, true), 10);
  EXPECT_EQ(std::count(lit.begin() + 10, lit.end(), true), 0);
}

// The line of ten is drawn afresh at questions 1, 11 and 21; the kana done stand under their kana.
TEST_F(RomajiTest, TheLineOfTenIsDrawnAtQuestionsOneElevenAndTwentyOne) {
  seed(4);
  std::map<int, std::string> lines;  // row 2 by the question's cursor column at its first letter
  int question = 0;
  int lastCol = 99;
  typist([&](Field cursor) {
    if (cursor.col < lastCol || cursor.col > lastCol + 1) {
      ++question;
      if (question % 10 == 1) lines[question] = screen().rowText(2);
    }
    lastCol = cursor.col;
    return romajiLetter(screen(), cursor);
  },
         [&] { return homeKeyAsked(screen()).value_or(""); });
  play("ROME61", 7);  // 30 questions
  EXPECT_EQ(question, 30);
  EXPECT_EQ((std::vector<int>{lines.begin()->first, std::next(lines.begin())->first, lines.rbegin()->first}),
            (std::vector<int>{1, 11, 21}));
  EXPECT_NE(lines[1], lines[11]);
  // After the run row 4 holds the kana of the last line typed, each under its own.
  EXPECT_EQ(text(5, 4, 2), text(5, 2, 2));
}

TEST_F(RomajiTest, AFifteenQuestionRunShowsFiveKanaOnItsSecondLine) {
  readingPupil();
  play("ROME61", 1);
  EXPECT_EQ(rt::trim(screen().rowText(2)), "あ い う え お");
}

// ROME62 shows a word at a time at (8,2), typed from column 8.
TEST_F(RomajiTest, Rome62TypesWordsOneAtATime) {
  std::vector<std::string> words;
  typist([&](Field cursor) -> std::string {
    if (cursor.col == 8) words.push_back(rt::trim(text(8, 2, 12)));
    return romajiLetter(screen(), cursor);
  });
  play("ROME62", 25);  // とっか にっき きっく やっけ ごっこ, twice
  EXPECT_EQ(words, (std::vector<std::string>{"とっか", "にっき", "きっく", "やっけ", "ごっこ", "とっか", "にっき",
                                             "きっく", "やっけ", "ごっこ"}));
  EXPECT_EQ(v.RESULT, "合");
}

// After a wrong key ROME62 marks the finger to use on the key expected, after the guide limit too.
TEST_F(RomajiTest, Rome62MarksTheFingerAfterAMissPastTheGuideLimit) {
  seed(6);
  int question = 0, lastCol = 99;
  std::vector<std::string> marks;  // on the key expected, before and after the miss
  typist(
      [&](Field cursor) -> std::string {
        if (cursor.col < lastCol || cursor.col > lastCol + 1) ++question;
        lastCol = cursor.col;
        const std::string letter = romajiLetter(screen(), cursor);
        const auto key = units::typing::gridKey(letter);
        if (question == 13 && marks.size() < 2) {
          marks.push_back(text(key->cellColumn(), key->cellRow(), 2));
          if (marks.size() == 1) return "Q";
        }
        return letter;
      },
      [&] { return homeKeyAsked(screen()).value_or(""); });
  play("ROME62", 4);  // ぱ行, shuffled; guide limit 12
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0], "  ");
  EXPECT_NE(rt::trim(marks[1]), "");
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(RomajiTest, EscEndsTheRun) {
  int look = 0;
  typist([&](Field cursor) { return ++look == 3 ? kEscKey : romajiLetter(screen(), cursor); });
  play("ROME62", 22);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  expectFailBooked("ROME62");
}

}  // namespace
}  // namespace sora::test
