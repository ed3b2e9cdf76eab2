// ROME63 (the romaji test): a pupil who reads the item off its panel (the graphic text) passes an
// exercise of every caption; the staged hints, the drop at the fifth miss, the car and the time
// bar, the weak-key screen after every way out, the time limit; the booking.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/unit_harness.h"
#include "platform/sound.h"
#include "units/kit/zu_icons.h"
#include "units/typing/Rome63.h"
#include "units/typing/keyboard.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using units::rome63::itemCount;

// The car of ZU (its 34 x 32 part at (42,43)) stands with its left edge at x on the track.
bool carStandsAt(const platform::Canvas& s, int x) {
  const QImage& zu = units::kit::zuPicture().image();
  for (int dy = 2; dy < 32; dy += 5)
    for (int dx = 2; dx < 34; dx += 5)
      if ((s.image().pixel(x + dx, 148 + dy) | 0xff000000u) != (zu.pixel(42 + dx, 43 + dy) | 0xff000000u))
        return false;
  return true;
}

bool onWeakKeyScreen(const platform::Canvas& s) { return rt::trim(s.textAt(10, 0, 16)) == "［苦手を練習！］"; }

class Rome63Test : public TypingTest {
protected:
  // A pupil who reads every letter; `before(n)` may type other keys first at the letter numbered n
  // (from 1, over the run). At the weak-key screen he presses "0".
  void readingPupil(std::function<std::string(int)> before = [](int) { return std::string(); }) {
    lettersTyped = 0;
    items.clear();
    typist(
        [this, before](Field cursor) {
          if (lastLooked != lettersTyped + 1) {
            lastLooked = lettersTyped + 1;
            const std::string extra = before(lettersTyped + 1);
            if (!extra.empty()) return extra;
          }
          ++lettersTyped;
          const std::string item = testItem(w.screen());
          if (items.empty() || items.back() != item) items.push_back(item);
          return testLetter(w.screen(), cursor);
        },
        [this] {
          if (!onWeakKeyScreen(w.screen())) return std::string();
          weakKeyScreenSeen = true;
          return std::string("0");
        });
  }
  int lettersTyped = 0;
  int lastLooked = 0;
  std::vector<std::string> items;
  bool weakKeyScreenSeen = false;
};

TEST_F(Rome63Test, APupilWhoReadsTheItemsPassesAnExerciseOfEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    const int exercise = 4 * (caption - 1) + caption % 4 + 1;
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(caption + 50);
    weakKeyScreenSeen = false;
    lastLooked = 0;
    readingPupil();
    prepareRun("ROME63", exercise, 12, 60);
    run();
    standUp();
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(v.RUN_MODE, "終");
    EXPECT_EQ(int(items.size()), itemCount(exercise));
    EXPECT_TRUE(weakKeyScreenSeen);
  }
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_F(Rome63Test, APassIsBooked) {
  seed(3);
  readingPupil();
  prepareRun("ROME63", 18, 12, 60);
  run();
  standUp();
  expectPassBooked("ROME63", 18);
}

// The car starts at x 60 and, in exercise 1 (4 single kana reckoned at 2 letters), stands at
// 60 + 440 x 1/8 = 115 once the first letter is typed.
TEST_F(Rome63Test, TheCarMovesWithEveryLetter) {
  std::vector<bool> at;
  int look = 0;
  typist(
      [&](Field cursor) {
        ++look;
        if (look == 1) at = {carStandsAt(screen(), 60), carStandsAt(screen(), 115)};
        if (look == 2) {
          at.push_back(carStandsAt(screen(), 115));
          at.push_back(carStandsAt(screen(), 60));
        }
        return testLetter(screen(), cursor);
      },
      [&] { return onWeakKeyScreen(screen()) ? std::string("0") : std::string(); });
  seed(1);
  play("ROME63", 1);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_TRUE(at[0]);
  EXPECT_FALSE(at[1]);
  EXPECT_TRUE(at[2]);
  EXPECT_FALSE(at[3]);
}

// The bar under the track grows 8 pixels a second while the pupil thinks, drawn as the shared timer
// display draws "CAR1m".
TEST_F(Rome63Test, TheTimeBarGrowsWhileThePupilThinks) {
  int look = 0;
  std::vector<int> barEnds;
  typist(
      [&](Field cursor) {
        ++look;
        if (look == 2 || look == 3) {
          int x = 60;
          while (pixel(x, 181) == 11 && pixel(x, 182) == 11) ++x;
          barEnds.push_back(x - 60);
        }
        if (look <= 2) w.host.after(5);
        return testLetter(screen(), cursor);
      },
      [&] { return onWeakKeyScreen(screen()) ? std::string("0") : std::string(); });
  play("ROME63", 1);
  ASSERT_EQ(barEnds.size(), 2u);
  EXPECT_GE(barEnds[0], 8 * 5);
  EXPECT_LE(barEnds[0], 8 * 6 + 1);
  EXPECT_GE(barEnds[1], 8 * 10);
}

// The hints come in stages with the misses of an item: the hands and the hand to use, the finger,
// the key's name and the finger on the key, the key's letter; Backspace takes a stage back. No
// buzzer sounds and no message is written.
TEST_F(Rome63Test, HintsComeInStagesWithTheMisses) {
  struct Stage {
    std::string leftLabel, fingerName, keyLabel;
    int leftColour = -1;
  };
  std::vector<Stage> stages;
  std::string expected;
  int look = 0;
  typist(
      [&](Field cursor) -> std::string {
        ++look;
        if (look == 1) expected = testLetter(screen(), cursor);
        if (look >= 2 && look <= 6)
          stages.push_back({text(23, 1, 6), rt::trim(text(25, 2, 10)), rt::trim(text(25, 3, 12)),
                            screen().cellAt(23, 1).color});
        if (look <= 4) return "7";    // a digit: a miss
        if (look == 5) return "\b";
        if (look == 6) return "7";
        return testLetter(screen(), cursor);
      },
      [&] { return onWeakKeyScreen(screen()) ? std::string("0") : std::string(); });
  seed(2);
  play("ROME63", 2);
  ASSERT_EQ(stages.size(), 5u);
  const auto key = units::typing::gridKey(expected);
  ASSERT_TRUE(key);
  const std::string finger(key->finger());
  EXPECT_EQ(stages[0].leftLabel, "<<左手");
  EXPECT_EQ(stages[0].leftColour, key->leftHand() ? 12 : 1);
  EXPECT_EQ(stages[0].fingerName, "");
  EXPECT_EQ(stages[1].fingerName, finger);
  EXPECT_EQ(stages[1].keyLabel, "");
  EXPECT_EQ(stages[2].keyLabel, key->label());
  // What a stage showed stands until the next letter's screen, after Backspace too.
  EXPECT_EQ(stages[3].keyLabel, key->label());
  EXPECT_EQ(stages[4].leftLabel, "<<左手");
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
  EXPECT_FALSE(sawInRowZero("もういちど"));
  EXPECT_EQ(v.RESULT, "合");
}

// The fifth miss on an item drops it without a word; the next item takes its place under the same
// number, and misses never fail the test.
TEST_F(Rome63Test, TheFifthMissDropsTheItemAndNeverFailsTheTest) {
  seed(8);
  readingPupil([](int letter) { return letter == 1 ? std::string("QQQQQ") : std::string(); });
  prepareRun("ROME63", 5, 12, 60);  // 8 single kana
  run();
  standUp();
  EXPECT_EQ(v.RESULT, "合");
  EXPECT_FALSE(sawInRowZero(" まちがい"));
  EXPECT_TRUE(sawInRowZero("[5]1/8"));
  EXPECT_EQ(int(items.size()), 8);
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

// An order used up by drops goes on with the same items shuffled afresh: no item is empty. Exercise
// 29 asks 7 of the 30 four-kana words; the pupil drops 35 before he types.
TEST_F(Rome63Test, AnOrderUsedUpByDropsGoesOnWithTheSameItems) {
  seed(9);
  int drops = 0;
  std::vector<std::string> dropped;
  // At an item's first look he drops it, until 35 are gone.
  typist(
      [&](Field cursor) -> std::string {
        if (drops < 35) {
          dropped.push_back(testItem(screen()));
          ++drops;
          return "QQQQQ";
        }
        items.push_back(testItem(screen()));
        return testLetter(screen(), cursor);
      },
      [&] { return onWeakKeyScreen(screen()) ? std::string("0") : std::string(); });
  play("ROME63", 29);
  EXPECT_EQ(v.RESULT, "合");
  ASSERT_EQ(dropped.size(), 35u);
  for (const std::string& item : dropped) EXPECT_EQ(rt::width(item), 8) << item;
  EXPECT_EQ(std::set<std::string>(dropped.begin(), dropped.begin() + 30).size(), 30u);
}

// Where key i of the chart (A I U E O K S T N H M Y R W G Z D B P) stands: its column's first cell
// and its row.
std::pair<int, int> chartPlace(char key) {
  const int i = int(std::string_view("AIUEOKSTNHMYRWGZDBP").find(key));
  return {i / 10 * 18, i % 10 + 1};
}

// The weak-key screen: how often each of nineteen keys was struck in place of another, bars no
// longer than ten and the full count beside them; a digit or the space bar is not counted.
TEST_F(Rome63Test, TheWeakKeyScreenChartsTheWrongKeys) {
  int look = 0;
  char heavy = 'D', light = 'A';
  std::string heavyLabel, heavyCount, lightCount;
  std::vector<int> barEnds;
  typist(
      [&](Field cursor) -> std::string {
        if (++look == 1) {
          const char expected = testLetter(screen(), cursor)[0];
          if (expected == heavy) heavy = 'K';
          if (expected == light) light = 'I';
        }
        if (look <= 12) return std::string(1, heavy) + "\b";
        if (look == 13) return "7\b \b" + std::string(1, light) + "\b";
        return testLetter(screen(), cursor);
      },
      [&]() -> std::string {
        if (!onWeakKeyScreen(screen())) return "";
        const auto [b, r] = chartPlace(heavy);
        heavyLabel = text(b + 1, r, 3);
        heavyCount = rt::trim(text(b + 10, r, 4));
        lightCount = rt::trim(text(chartPlace(light).first + 10, chartPlace(light).second, 4));
        // The bar's last row, below the count's digits.
        const int x0 = (b + 5) * 16 + 1;
        barEnds = {pixel(x0 + 190, 33 * r + 29), pixel(x0 + 191, 33 * r + 29)};
        return "0";
      });
  seed(21);
  prepareRun("ROME63", 1, 12, 60);
  run();
  standUp();
  EXPECT_EQ(heavyLabel, std::string(1, heavy) + (heavy == 'D' ? "だ" : "か"));
  EXPECT_EQ(heavyCount, "12");
  EXPECT_EQ(lightCount, "1");
  // Ten counts at most, however many more: 19 x 10 pixels and no further.
  EXPECT_EQ(barEnds, (std::vector<int>{7, 14}));
  EXPECT_EQ(text(12, 11, 12), "(０：もどる)");
}

// Esc ends the test; the weak-key screen still follows, for 20 seconds unless a key ends it.
TEST_F(Rome63Test, EscEndsTheTestAfterTheWeakKeyScreen) {
  bool shown = false;
  typist([&](Field) { return kEscKey; },
         [&] {
           shown = shown || onWeakKeyScreen(screen());
           return std::string();
         });
  const double start = w.host.clock();
  play("ROME63", 3);
  EXPECT_TRUE(shown);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  EXPECT_EQ(v.RUN_MODE, "終");
  EXPECT_GE(w.host.clock() - start, 20);
  EXPECT_EQ(w.pf().mci("close wave1"), platform::SoundSystem::kUnknownAlias);
}

// The minute is looked at when an item starts: an item begun in time is finished, and the run ends
// at the next one with "END9".
TEST_F(Rome63Test, TheMinuteEndsTheTestAtTheNextItem) {
  int look = 0;
  typist(
      [&](Field cursor) {
        if (++look == 1) w.host.after(62);
        return testLetter(screen(), cursor);
      },
      [&] { return onWeakKeyScreen(screen()) ? std::string("0") : std::string(); });
  seed(4);
  prepareRun("ROME63", 9, 12, 60);
  run();
  standUp();
  EXPECT_EQ(v.NEXT_ACTION, "END9");
  EXPECT_EQ(v.RESULT, "不");
  EXPECT_GE(soundsOf(kClickMs), 1);  // the item begun in time was typed to its end
}

}  // namespace
}  // namespace sora::test
