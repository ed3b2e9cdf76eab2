// SHIP31, SHIP32 and SHIP41 (the one-handed kana units): a pupil who reads the question off the
// screen and knows the keys of each kana passes an exercise of every caption with either hand; the
// third miss of the run (net of Backspaces) fails it; the arrows switch the hand at any key, the kana
// under way keeping its keys, and the hand holds for the next unit; the clock found over while a key
// is awaited ends the run with "［時間です］" and "RF0S", found between kana with "END9"; the
// everyone pupil finishes the kana under way; what the screen shows at a key; the caps' layouts as
// they take turns; the booking.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "support/unit_harness.h"
#include "units/typing/kana_keyboard.h"
#include "units/typing/kana_keys.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using Reader = std::string (*)(const platform::Canvas&, Field);

struct KanaUnit {
  std::string code;
  Reader key;
};
void PrintTo(const KanaUnit& unit, std::ostream* os) { *os << unit.code; }

const std::vector<KanaUnit>& kanaUnits() {
  static const std::vector<KanaUnit> units = {
      {"SHIP31", kanaLessonKey},
      {"SHIP32", kanaLessonKey},
      {"SHIP41", kanaItemKey},
  };
  return units;
}

// The header's question count, "[n]q/Q".
int headerCount(const platform::Canvas& s) {
  const std::vector<int> numbers = numbersIn(s.textAt(1, 0, 11));
  return numbers.size() == 3 ? numbers[2] : -1;
}

class KanaUnitTest : public TypingTest {
protected:
  // A pupil who reads each key; at key number n (from 1, over the run) he first types `before(n)`
  // when that is not empty.
  void readingPupil(Reader key, std::function<std::string(int)> before = [](int) { return std::string(); }) {
    keysTyped = 0;
    lastLooked = 0;
    typist([this, key, before](Field cursor) {
      if (lastLooked != keysTyped + 1) {
        lastLooked = keysTyped + 1;
        if (keysTyped == 0) questions = headerCount(screen());
        const std::string extra = before(keysTyped + 1);
        if (!extra.empty()) return extra;
      }
      ++keysTyped;
      return key(screen(), cursor);
    });
  }
  int keysTyped = 0;
  int lastLooked = 0;
  int questions = 0;
};

// A pupil's record as booked, `seconds` of study time read just before the booking read its own
// (a second may turn between the two readings).
void expectBooked(const Bytes& record, Bytes expected, int seconds) {
  ASSERT_EQ(record.size(), 10u);
  const int booked = record[4] << 8 | record[5];
  EXPECT_GE(booked, seconds);
  EXPECT_LE(booked, seconds + 1);
  expected[4] = record[4];
  expected[5] = record[5];
  EXPECT_EQ(record, expected);
}

class EachKanaUnit : public KanaUnitTest, public ::testing::WithParamInterface<KanaUnit> {};

TEST_P(EachKanaUnit, APupilWhoReadsTheScreenPassesEveryCaptionWithEitherHand) {
  const KanaUnit& unit = GetParam();
  for (const std::string hand : {"左", "右"})
    for (int caption = 1; caption <= 8; ++caption) {
      const int exercise = 4 * (caption - 1) + (caption + (hand == "右" ? 2 : 0)) % 4 + 1;
      SCOPED_TRACE(hand + " exercise " + std::to_string(exercise));
      seed(caption + 10);
      v.KATATE = hand;
      readingPupil(unit.key);
      play(unit.code, exercise);
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(v.KATATE, hand);
      EXPECT_GT(questions, 2);
      // One key a question in the finger drill, two a kana everywhere else.
      if (unit.code == "SHIP31" && caption == 1)
        EXPECT_EQ(keysTyped, questions);
      else if (unit.code != "SHIP41" || exercise <= 4)
        EXPECT_EQ(keysTyped, 2 * questions);
    }
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// A pass of exercise 14 is booked as such; the third net miss of another run fails it, a Backspace
// after each wrong key lets the run go on to a pass.
TEST_P(EachKanaUnit, TheThirdNetMissOfTheRunFailsItAndBackspaceTakesOneBack) {
  const KanaUnit& unit = GetParam();
  seed(1);
  readingPupil(unit.key);
  play(unit.code, 14);
  EXPECT_EQ(v.RESULT, "合");
  const int passSeconds = book();
  expectBooked(record(unit.code), passRecord(14, 0), passSeconds);

  seed(2);
  readingPupil(unit.key, [](int n) { return n == 2 || n == 4 || n == 6 ? std::string("1\b") : std::string(); });
  play(unit.code, 6);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 3);

  seed(3);
  readingPupil(unit.key, [](int n) { return n == 1 || n == 3 || n == 6 ? std::string("1") : std::string(); });
  play(unit.code, 6, 13);
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(keysTyped, 5);
  EXPECT_TRUE(sawInRowZero(" まちがい"));
  EXPECT_EQ(soundsOf(kBuzzerMs), 6);
  const int failSeconds = book();
  expectBooked(record(unit.code, 13), failRecord(0), failSeconds);
}

// "「BS」なおし" stands after a wrong key until the next key is read: no later key or kana shows it.
TEST_P(EachKanaUnit, TheBackspaceNoteGoesWithTheNextKey) {
  const KanaUnit& unit = GetParam();
  seed(4);
  std::vector<std::string> notes;
  int looks = 0;
  typist([&](Field cursor) -> std::string {
    notes.push_back(rt::trim(text(16, 0, 12)));
    if (++looks == 1) return "1";
    if (looks == 4) return kEscKey;
    return unit.key(screen(), cursor);
  });
  play(unit.code, 6);
  EXPECT_EQ(notes, (std::vector<std::string>{"", "「BS」なおし", "", ""}));
}

TEST_P(EachKanaUnit, EscBreaksTheRunOff) {
  readingPupil(GetParam().key, [](int n) { return n == 3 ? kEscKey : std::string(); });
  play(GetParam().code, 9);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(w.pf().mci("close wave1"), platform::SoundSystem::kUnknownAlias);
}

// The arrows switch the hand at any key without a miss: the hand's name changes at once, the kana
// under way keeps the keys of the hand it began with, the next one is typed with the new hand, and
// the hand holds for the next unit.
TEST_F(KanaUnitTest, TheArrowsSwitchTheHandForTheNextKana) {
  v.KATATE = "";
  std::vector<std::string> hands;
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    hands.push_back(rt::trim(text(34, 12, 4)));
    if (look == 2) return "\x1c";               // → at か's second key
    if (look == 3) return "G";                   // か is still F G
    return kanaLessonKey(screen(), cursor);      // then the right hand's keys
  });
  play("SHIP31", 9);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(v.KATATE, "右");
  ASSERT_GT(hands.size(), 5u);
  EXPECT_EQ(hands[0], "左手");
  EXPECT_EQ(hands[1], "左手");
  EXPECT_EQ(hands[2], "右手");
  EXPECT_EQ(hands[4], "右手");

  // SHIP41 begins with the right hand; ← in the middle of a word keeps the word's right-hand keys.
  look = 0;
  hands.clear();
  std::string word;
  typist([&](Field cursor) -> std::string {
    ++look;
    hands.push_back(rt::trim(text(34, 12, 4)));
    if (look == 1) word = rt::trim(text(8, 2, 24));
    if (look == 2) return "\x1d";
    if (rt::trim(text(8, 2, 24)) == word) return kanaItemKey(screen(), cursor, true);
    return kanaItemKey(screen(), cursor);
  });
  seed(4);
  play("SHIP41", 6);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_EQ(hands.front(), "右手");
  EXPECT_EQ(hands.back(), "左手");
  EXPECT_EQ(v.KATATE, "左");
}

// The time limit of an exercise runs out while the pupil hesitates over a key: "［時間です］" (and
// no count, which only the timed run's record line shows), and the run ends at once with "RF0S",
// booked as the end of a timed run (study time kept, no pass and no failed run). Found at the top
// of a kana (the minute ran out during the click), it is "END9".
TEST_F(KanaUnitTest, TheTimeLimitWithinAKeyReadAsksForTheSavingBetweenKanaForAFailedRun) {
  seed(5);
  int look = 0;
  // He thinks over the second kana until the time is over.
  typist([&](Field cursor) { return ++look >= 3 ? std::string() : kanaLessonKey(screen(), cursor); });
  prepareRun("SHIP31", 9, 12, 10);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
  EXPECT_EQ(digitsAt(screen(), 26, 1, 8), "") << "a count with no record line beside it";
  EXPECT_EQ(v.BEST_RECORD, 0);
  const int timedSeconds = book();
  expectBooked(record("SHIP31"), timedRecord(0, 0), timedSeconds);

  seed(6);
  look = 0;
  typist([&](Field cursor) {
    // The second key of the second kana just before the limit (within a click's length of it); its
    // click takes the run past it.
    if (look == 3 && w.host.clock() < v.START_TIME + 10 - 0.02) return std::string();
    ++look;
    return kanaLessonKey(screen(), cursor);
  });
  // Where the limit falls within a kana depends on the clock's phase at the run's start: it begins
  // on a whole second, from which the kana after that key begins past the limit.
  w.host.setClock(36000);
  prepareRun("SHIP32", 5, 13, 10);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_EQ(text(30, 0, 8), "時間です");
  const int failSeconds = book();
  expectBooked(record("SHIP32", 13), failRecord(0), failSeconds);
}

// The time runs out while the pupil hesitates after a wrong key, its hints standing ("もういちど",
// and outside the timed run 「BS」なおし): "［時間です］" stands alone in row 0 after the header, never
// written over what is left of them.
TEST_F(KanaUnitTest, TheTimeUpStandsAloneOverTheHintsOfAWrongKey) {
  for (const KanaUnit& unit : kanaUnits())
    for (const int exercise : {2, 33}) {
      SCOPED_TRACE(unit.code + " exercise " + std::to_string(exercise));
      seed(5);
      int look = 0;
      typist([&](Field) { return ++look == 1 ? std::string("1") : std::string(); });
      prepareRun(unit.code, exercise, 12, 10);
      run();
      standUp();
      EXPECT_EQ(v.NEXT_ACTION, "RF0S");
      EXPECT_EQ(rt::trim(text(13, 0, 27)), "［時間です］");
    }
}

// In the timed run the minute found at the top of a kana ends it as the minute does: the count kept
// as the best and the saving asked for, not a failed run.
TEST_F(KanaUnitTest, TheTimedRunsMinuteBetweenKanaKeepsTheCount) {
  seed(8);
  int keys = 0;
  typist([&](Field cursor) {
    // The last key of the fifth kana just before the minute; its click takes the run past it.
    if (keys == 9 && w.host.clock() < v.START_TIME + 60 - 0.02) return std::string();
    ++keys;
    return kanaLessonKey(screen(), cursor);
  });
  prepareRun("SHIP32", 33, 12, 60);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(keys, 10);
  EXPECT_EQ(v.BEST_RECORD, 5);
  EXPECT_EQ(text(26, 0, 12), "［時間です］");
}

// The everyone pupil (77): the time-up is written while he thinks, the kana under way is finished,
// and the run ends before the next one, with nothing asked of the shell.
TEST_F(KanaUnitTest, TheEveryonePupilFinishesTheKanaUnderWay) {
  seed(7);
  int look = 0;
  typist([&](Field cursor) {
    if (++look == 3) w.host.after(12);
    return kanaItemKey(screen(), cursor);
  });
  prepareRun("SHIP41", 1, 77, 10);
  v.BEST_RECORD = 5;
  run();
  standUp();
  EXPECT_EQ(look, 4);
  EXPECT_TRUE(sawInRowZero("［時間です］"));
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.BEST_RECORD, 5);
}

// What the screen shows at a key of か with the left hand: the layout on the caps, the key's label
// and the finger's mark on the key's cap, the arrow with the finger and the key's name, the steps,
// the Backspace panel and the hand signs; the kana over its two keys once typed. From arrow column 22
// on, the hint stands left of the arrow. A wrong key is boxed on its cap, the right hand's too;
// a key of the lower row or a digit is not.
TEST_F(KanaUnitTest, WhatTheScreenShowsAtAKey) {
  v.KATATE = "左";
  int look = 0;
  std::vector<std::string> seenText;
  auto capHasColour = [&](int place, int colour) {
    const int r = place / 10, c = place % 10;
    const int x0 = 48 * c + 16 * r + 42 + 7, y0 = 66 * r + 257 + 5;
    for (int y = y0; y < y0 + 32; ++y)
      for (int x = x0; x < x0 + 32; ++x)
        if (pixel(x, y) == colour) return true;
    return false;
  };
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look == 1) {
      EXPECT_EQ(text(1, 0, 8), "[9]1/15 ");
      EXPECT_EQ(rt::trim(text(6, 1, 24)), "=== 「か行」の練習 ===");
      EXPECT_EQ(text(4, 3, 2), "↓");
      EXPECT_EQ(rt::trim(text(7, 3, 20)), "(人さし指)Ｆfエフ");
      EXPECT_EQ(text(5, 4, 1), "_");
      EXPECT_EQ(text(13, 10, 2), "か");           // F's label: the row it chooses
      EXPECT_EQ(screen().cellAt(13, 10).color, 10);
      EXPECT_EQ(text(13, 11, 2), "人");
      EXPECT_EQ(screen().cellAt(13, 11).color, 2);
      EXPECT_EQ(text(35, 7, 2), "BS");
      EXPECT_EQ(text(35, 8, 2) + text(35, 9, 2) + text(35, 10, 2), "なおし");
      EXPECT_EQ(text(34, 12, 4), "左手");
      EXPECT_EQ(pixel(560, 226), 14);
      for (const auto& t : screen().graphicTexts())
        if (t.topLeft.y() == 186) seenText.push_back(t.text + std::to_string(t.color));
      w.keepScreen("typing-ship31-first-key");
      return "F";
    }
    if (look == 2) {
      EXPECT_EQ(text(16, 10, 2), "か");           // G gives か now
      EXPECT_EQ(text(16, 11, 2), "人");
      for (int place = 0; place < 20; ++place) {
        const std::string kana = units::typing::layoutCharacter(units::typing::characterLayout('F'), place);
        EXPECT_TRUE(capHasColour(place, units::typing::labelColor(place))) << place << kana;
      }
      for (const auto& t : screen().graphicTexts())
        if (t.topLeft.y() == 186) seenText.push_back(t.text + std::to_string(t.color));
      return "i";                                 // a key of the right hand: boxed
    }
    if (look == 3) {
      EXPECT_GT(uprightPixels(48 * 7 + 50, 272, 298, 13), 20);
      EXPECT_EQ(text(16, 0, 12), "「BS」なおし");
      EXPECT_EQ(screen().cellAt(16, 0).color, 2);
      w.keepScreen("typing-ship31-wrong-key");
      return "z\b\b";                             // the lower row: no box
    }
    if (look == 4) {
      EXPECT_EQ(uprightPixels(48 * 1 + 16 * 2 + 50, 272 + 132, 298 + 132, 7), 0);
      return "G";
    }
    if (look == 5) {
      EXPECT_EQ(text(5, 4, 2), "か");
      EXPECT_EQ(rt::trim(text(8, 3, 24)), "(人さし指)Ｆfエフ");
    }
    // The seventh kana, き, at arrow column 22: "Ｆfエフ(人さし指)" ends two cells left of it.
    if (look == 15) {
      EXPECT_EQ(text(22, 3, 2), "↓");
      EXPECT_EQ(text(3, 3, 17), "Ｆfエフ(人さし指)");
      return kEscKey;
    }
    return kanaLessonKey(screen(), cursor);
  });
  play("SHIP31", 9);
  EXPECT_EQ(seenText, (std::vector<std::string>{"1:行は？13", "2:字は？12", "1:行は？12", "2:字は？13"}));
}

// The caps show the layout of the step, however the layouts take turns from key to key, in the
// colours the drawing table holds as it is shown.
TEST_F(KanaUnitTest, TheCapsShowEachStepsLayoutInTheColoursOfTheTable) {
  using units::typing::KanaKeyboard;
  const KanaKeyboard keyboard;
  const QRect caps(KanaKeyboard::kWindowX, KanaKeyboard::kWindowY, 512, 166);
  const auto shown = [&](std::string_view layout) {
    keyboard.showHint(layout);
    return screen().image().copy(caps);
  };
  const std::string_view rows = units::typing::layoutAtKey("FG", 1);
  const std::string_view ka = units::typing::characterLayout('F'), sa = units::typing::characterLayout('D');
  const QImage rowsShown = shown(rows), kaShown = shown(ka), saShown = shown(sa);
  EXPECT_NE(rowsShown, kaShown);
  EXPECT_NE(kaShown, saShown);
  EXPECT_NE(rowsShown, saShown);
  EXPECT_EQ(shown(ka), kaShown);
  EXPECT_EQ(shown(rows), rowsShown);
  EXPECT_EQ(shown(sa), saShown);
  EXPECT_EQ(shown(rows), rowsShown);
  const auto holds = [](const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    return false;
  };
  const QRgb another = qRgb(1, 2, 3);
  screen().setDrawingColor(units::typing::labelColor(0), qRed(another), qGreen(another), qBlue(another));
  EXPECT_FALSE(holds(rowsShown, another));
  EXPECT_TRUE(holds(shown(rows), another)) << "the labels in the table's new colour";
  EXPECT_TRUE(holds(shown(ka), another));
}

// The finger drill's exercise 3 with the left hand: F before and after each other key, nineteen
// questions, each named by its row and finger.
TEST_F(KanaUnitTest, Ship31sThirdFingerDrillAsksFBetweenTheOtherKeys) {
  v.KATATE = "左";
  std::string header, keys;
  std::vector<std::string> texts;
  typist([&](Field cursor) {
    if (header.empty()) header = text(1, 0, 8);
    texts.push_back(rt::trim(text(8, 2, 24)));
    const std::string key = kanaLessonKey(screen(), cursor);
    keys += key;
    return key;
  });
  play("SHIP31", 3);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(header, "[3]1/19 ");
  EXPECT_EQ(keys, "FDFSFAFGFRFEFWFQFTF");
  ASSERT_EQ(texts.size(), 19u);
  EXPECT_EQ(texts[0], "中だん 人さし指");
  EXPECT_EQ(texts[1], "中だん 中指");
  EXPECT_EQ(texts[7], "中だん 人さし指/左");
  EXPECT_EQ(texts[17], "上だん 人さし指/左");
}

// Every finger named beside the arrow, in the finger drill's question or in the caption's line that
// names a hand names the one that types, as the hand sign does: あ行 (all on G or H) and the drill
// that asks G and T, or H and Y, with either hand.
TEST_F(KanaUnitTest, AFingerHintNamesTheHandInUse) {
  for (const std::string hand : {"左", "右"}) {
    for (const int exercise : {5, 3}) {
      v.KATATE = hand;
      std::set<std::string> hands;
      typist([&](Field cursor) {
        for (const int row : {2, 3, 12}) {
          const std::string line = screen().rowText(row);
          for (size_t at = line.find("指/"); at != std::string::npos; at = line.find("指/", at + 1))
            hands.insert(line.substr(at + std::string("指/").size(), hand.size()));
        }
        w.keepScreen("typing-finger-hint-" + std::to_string(exercise));
        return kanaLessonKey(screen(), cursor);
      });
      play("SHIP31", exercise);
      EXPECT_EQ(v.RESULT, "合") << exercise;
      EXPECT_EQ(hands, std::set<std::string>{hand}) << hand << "手, exercise " << exercise;
    }
  }
}

// SHIP32's timed run shows neither the finger's mark nor the key's label on the caps; SHIP31's does.
TEST_F(KanaUnitTest, OnlyShip31LabelsTheKeysInTheTimedRun) {
  for (const std::string code : {"SHIP31", "SHIP32"}) {
    bool labelled = false;
    typist([&](Field cursor) -> std::string {
      const std::string key = kanaLessonKey(screen(), cursor);
      const auto k = units::typing::kanaKey(key);
      labelled = !rt::trim(text(k->anchorColumn() + 1, k->anchorRow(), 2)).empty();
      return kEscKey;
    });
    play(code, 33);
    EXPECT_EQ(labelled, code == "SHIP31") << code;
    EXPECT_EQ(rt::trim(text(4, 1, 18)), "［あなたのきろくは");
  }
}

// SHIP41 types a word's kana over their two keys, and leaves the key's name out of the finger hint
// at level 4.
TEST_F(KanaUnitTest, Ship41WritesEachKanaOverItsKeys) {
  v.KATATE = "左";
  int look = 0;
  std::string word;
  std::vector<std::string> hints;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look == 1) word = rt::trim(text(8, 2, 24));
    hints.push_back(rt::trim(text(cursor.col + 3, 3, 24)));
    if (look == 3) EXPECT_EQ(text(8, 4, 2), rt::chars(word)[0]);
    if (look == 5) {
      EXPECT_EQ(text(10, 4, 2), rt::chars(word)[1]);
      return kEscKey;
    }
    return kanaItemKey(screen(), cursor);
  });
  seed(9);
  play("SHIP41", 12);
  ASSERT_EQ(hints.size(), 5u);
  for (const std::string& hint : hints) EXPECT_EQ(hint.find("(") == 0 && hint.back() == ')', true) << hint;
}

INSTANTIATE_TEST_SUITE_P(Typing, EachKanaUnit, ::testing::ValuesIn(kanaUnits()),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace sora::test
