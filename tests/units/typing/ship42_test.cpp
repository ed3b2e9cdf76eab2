// SHIP42 (the one-handed kana test): a pupil who reads the item off its panel passes an exercise of
// every caption with either hand; the hints come in stages with the misses and the fifth drops the
// item; misses never fail the test, only the time does; the hand switched in the middle of an item;
// the weak-key chart of the hand chosen last; the booking.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "support/unit_harness.h"
#include "units/registry.h"
#include "units/typing/Ship42.h"
#include "units/typing/kana_keys.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

bool onWeakKeyScreen(const platform::Canvas& s) { return rt::trim(s.textAt(10, 0, 16)) == "［苦手を練習！］"; }

// The question count Q of the header "[n]q/Q".
int headerCount(const platform::Canvas& s) {
  const std::vector<int> numbers = numbersIn(s.textAt(1, 0, 11));
  return numbers.size() == 3 ? numbers[2] : -1;
}

class Ship42Test : public TypingTest {
protected:
  // A pupil who types every key of the item with the hand the screen names; `before(n)` may type
  // other keys first at the key numbered n (from 1, over the run). At the weak-key screen he notes
  // the chart's labels and presses "0".
  void readingPupil(std::function<std::string(int)> before = [](int) { return std::string(); }) {
    keysTyped = 0;
    lastLooked = 0;
    items.clear();
    chart.clear();
    typist(
        [this, before](Field cursor) {
          if (lastLooked != keysTyped + 1) {
            lastLooked = keysTyped + 1;
            if (keysTyped == 0) questions = headerCount(screen());
            const std::string extra = before(keysTyped + 1);
            if (!extra.empty()) return extra;
          }
          ++keysTyped;
          const std::string item = testItem(screen());
          if (items.empty() || items.back() != item) items.push_back(item);
          return kanaTestKey(screen(), cursor);
        },
        [this] { return leaveWeakKeyScreen(); });
  }

  std::string leaveWeakKeyScreen() {
    if (!onWeakKeyScreen(screen())) return "";
    for (int k = 1; k <= 10; ++k) chart.push_back(text(1, k, 2));
    return "0";
  }

  int keysTyped = 0;
  int lastLooked = 0;
  int questions = 0;
  std::vector<std::string> items;
  std::vector<std::string> chart;  // the labels of the weak-key screen
};

const std::vector<std::string> kLeftChart = {"Gあ", "Fか", "Dさ", "Sた", "Aな", "Tは", "Rま", "Eや", "Wら", "Qわ"};
const std::vector<std::string> kRightChart = {"Hあ", "Jか", "Kさ", "Lた", ";な", "Yは", "Uま", "Iや", "Oら", "Pわ"};

TEST_F(Ship42Test, APupilWhoReadsTheItemsPassesEveryCaptionWithEitherHand) {
  for (const std::string hand : {"左", "右"})
    for (int caption = 1; caption <= 8; ++caption) {
      const int exercise = 4 * (caption - 1) + (caption + (hand == "右" ? 2 : 0)) % 4 + 1;
      SCOPED_TRACE(hand + " exercise " + std::to_string(exercise));
      seed(caption + 30);
      v.KATATE = hand;
      readingPupil();
      prepareRun("SHIP42", exercise, 12, 60);
      run();
      standUp();
      EXPECT_EQ(v.RESULT, "合");
      EXPECT_EQ(v.NEXT_ACTION, "");
      EXPECT_EQ(v.RUN_MODE, "終");
      EXPECT_EQ(int(items.size()), questions);
      EXPECT_EQ(questions, units::typing::testItemCount(exercise, units::ship42::kTimedItems));
      for (const std::string& item : items) EXPECT_FALSE(item.empty());
      EXPECT_EQ(chart, hand == "右" ? kRightChart : kLeftChart);
    }
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_F(Ship42Test, APassIsBooked) {
  seed(3);
  readingPupil();
  prepareRun("SHIP42", 18, 12, 60);
  run();
  standUp();
  expectPassBooked("SHIP42", 18);
}

// Each miss of an item shows one stage more: the hands with the one to use, the finger's name, the
// key's name (a right-hand key's letter in front of it), the key's letter on its cap. The fifth miss
// drops the item for another under the same number; the buzzer sounds at every miss. A key of the
// lower row, which has no cap on the picture, gets no box over the reminder line below it.
TEST_F(Ship42Test, HintsComeInStagesAndTheFifthMissDropsTheItem) {
  struct Stage {
    std::string leftHand, rightHand, fingerName, keyName, capLetter;
    int leftColour = -1;
  };
  std::vector<Stage> stages;
  std::string expected, firstItem, header;
  std::optional<units::typing::KanaKey> key;
  int look = 0;
  int belowTheReminder = -1;  // where Z's box would run along the foot of the reminder line
  v.KATATE = "右";
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (look == 1) {
          expected = kanaTestKey(screen(), cursor);
          key = units::typing::kanaKey(expected);
          firstItem = testItem(screen());
          header = text(1, 0, 8);
          EXPECT_EQ(rt::trim(text(23, 1, 14)), "");  // nothing before a miss
        }
        if (look >= 2 && look <= 5)
          stages.push_back({text(23, 1, 6), text(30, 1, 6), rt::trim(text(25, 2, 10)), rt::trim(text(25, 3, 14)),
                            rt::trim(text(key->anchorColumn() + 1, key->anchorRow() - 1, 2)),
                            screen().cellAt(23, 1).color});
        if (look == 2) belowTheReminder = pixel(98, 430);
        if (look == 5) w.keepScreen("typing-ship42-fourth-hint");
        if (look <= 5) return "Z";  // a key of the lower row, never a kana's
        if (look == 6) {
          EXPECT_NE(testItem(screen()), firstItem);
          EXPECT_EQ(text(1, 0, 8), header);
        }
        return kanaTestKey(screen(), cursor);
      },
      [&] { return leaveWeakKeyScreen(); });
  seed(2);
  prepareRun("SHIP42", 2, 12, 60);
  run();
  standUp();
  ASSERT_TRUE(key);
  ASSERT_EQ(stages.size(), 4u);
  EXPECT_EQ(stages[0].leftHand, "<<左手");
  EXPECT_EQ(stages[0].rightHand, "右手>>");
  EXPECT_EQ(stages[0].leftColour, 1);  // the right hand's key: its sign is the bright one
  EXPECT_EQ(stages[0].fingerName, "");
  EXPECT_EQ(stages[1].fingerName, std::string(key->fingerName));
  EXPECT_EQ(stages[1].keyName, "");
  EXPECT_EQ(stages[2].keyName, units::ship42::hintLabel(*key));
  EXPECT_EQ(stages[2].keyName.substr(0, 2), "(" + rt::lower(expected));
  EXPECT_EQ(stages[2].capLetter, "");
  EXPECT_NE(stages[3].capLetter, "");
  EXPECT_EQ(belowTheReminder, 0);
  EXPECT_EQ(soundsOf(kBuzzerMs), 5);
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_FALSE(sawInRowZero(" まちがい"));
}

// A pupil who misses five times at every item never finishes one: only the time ends the test, with
// "END9", and no bar of the time is drawn under the track. Struck keys of the lower row are counted
// but the chart shows only the hand's ten row keys.
TEST_F(Ship42Test, MissesNeverFailTheTestOnlyTheTimeDoes) {
  int look = 0;
  bool barDrawn = false;
  typist(
      [&](Field) {
        if (++look == 30)
          for (int x = 60; x < 100; ++x) barDrawn = barDrawn || pixel(x, 182) == 11;
        return std::string("ZZZZZ");
      },
      [&] { return leaveWeakKeyScreen(); });
  seed(4);
  v.KATATE = "左";
  prepareRun("SHIP42", 9, 12, 10);
  run();
  standUp();
  EXPECT_GE(look, 2);
  EXPECT_FALSE(barDrawn);
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_FALSE(sawInRowZero(" まちがい"));
  EXPECT_EQ(chart, kLeftChart);
}

// The arrow switches the hand in the middle of an item: the item keeps the keys it began with, the
// next is typed with the new hand, and the chart at the end shows the hand chosen last. Wrong keys
// struck twenty times draw a bar that stops at fifteen (480 pixels) beside the full count.
TEST_F(Ship42Test, TheChartShowsTheHandChosenLastWithBarsCappedAtFifteen) {
  std::string firstItem;
  int look = 0;
  std::string heavyCount;
  std::vector<int> barEnd;
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (look == 1) {
          firstItem = testItem(screen());
          // Twenty strikes of P, each taken back: no item is dropped.
          std::string strikes;
          for (int i = 0; i < 20; ++i) strikes += "P\b";
          return strikes;
        }
        if (look == 2) return "\x1c";  // → at the first key still
        if (testItem(screen()) == firstItem) return kanaTestKey(screen(), cursor, false);
        return kanaTestKey(screen(), cursor, true);
      },
      [&]() -> std::string {
        if (!onWeakKeyScreen(screen())) return "";
        for (int k = 1; k <= 10; ++k) chart.push_back(text(1, k, 2));
        heavyCount = rt::trim(text(20, 10, 4));  // Pわ, the tenth row
        barEnd = {pixel(81 + 32 * 15 - 2, 33 * 10 + 15), pixel(570, 33 * 10 + 15)};
        w.keepScreen("typing-ship42-weak-keys");
        return "0";
      });
  seed(5);
  v.KATATE = "左";
  prepareRun("SHIP42", 1, 12, 60);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.KATATE, "右");
  EXPECT_EQ(soundsOf(kBuzzerMs), 20);
  EXPECT_EQ(chart, kRightChart);
  EXPECT_EQ(heavyCount, "20");
  EXPECT_EQ(barEnd, (std::vector<int>{7, 1}));
}

// More items dropped than the block holds: the test goes on with a fresh shuffle of the same items,
// never an empty one, and the pupil still passes with the items he types.
TEST_F(Ship42Test, AnOrderUsedUpByDropsGoesOnWithTheSameItems) {
  constexpr int kDrops = 75;  // the single kana are 71
  int dropped = 0;
  std::vector<std::string> asked;
  typist(
      [&](Field cursor) -> std::string {
        const std::string item = testItem(screen());
        if (cursor.col != 14 - rt::width(item)) return kanaTestKey(screen(), cursor);
        asked.push_back(item);
        if (dropped++ < kDrops) return "ZZZZZ";
        return kanaTestKey(screen(), cursor);
      },
      [&] { return leaveWeakKeyScreen(); });
  seed(6);
  prepareRun("SHIP42", 1, 12, 3000);
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_EQ(v.NEXT_ACTION, "");
  ASSERT_EQ(asked.size(), size_t(kDrops + 4));
  EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string()), 0);
  const std::set<std::string> firstRound(asked.begin(), asked.begin() + 71);
  EXPECT_EQ(firstRound.size(), 71u);
  for (size_t q = 71; q < asked.size(); ++q) EXPECT_EQ(firstRound.count(asked[q]), 1u) << q;
}

// Choosing the unit sets no run marker: one set there would stay until the next run, and the class
// screen's timer would meanwhile draw its bar over the class table and set "終" and "不". The run sets
// "CAR1m" with its track and leaves "終".
TEST_F(Ship42Test, TheRunMarkerIsSetByTheRunNotByTheChoiceOfTheUnit) {
  v.RUN_MODE = "";
  units::SHIP42T();
  EXPECT_EQ(v.RUN_MODE, "");
  std::string during;
  typist(
      [&](Field) {
        during = v.RUN_MODE;
        return kEscKey;
      },
      [&] { return leaveWeakKeyScreen(); });
  play("SHIP42", 1);
  EXPECT_EQ(during, "CAR1m");
  EXPECT_EQ(v.RUN_MODE, "終");
}

TEST_F(Ship42Test, EscEndsTheTestAfterTheWeakKeyScreen) {
  readingPupil([](int n) { return n == 3 ? kEscKey : std::string(); });
  play("SHIP42", 5);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RUN_MODE, "終");
  EXPECT_EQ(chart.size(), 10u);
  EXPECT_EQ(w.pf().mci("close wave1"), platform::SoundSystem::kUnknownAlias);
}

}  // namespace
}  // namespace sora::test
