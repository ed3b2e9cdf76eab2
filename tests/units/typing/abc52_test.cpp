// ABC52 (letters by row): a pupil who reads each key off the block row passes an exercise of every
// caption; the key list and its order, the blocks of sixteen, the guidance count, the misses of the
// whole run, Backspace and the letter case; the booking.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "support/unit_harness.h"
#include "units/typing/Abc52.h"
#include "units/typing/keyboard.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

using units::abc52::keyCount;
using units::abc52::keyList;

class Abc52Test : public TypingTest {
protected:
  // A pupil who reads every key; at the key numbered in `extraAt` (from 1) he first types the keys
  // given there.
  void readingPupil(std::map<int, std::string> extraAt = {}) {
    keysTyped = 0;
    typist([this, extraAt](Field cursor) {
      const auto extra = extraAt.find(keysTyped + 1);
      if (extra != extraAt.end() && given.insert(keysTyped + 1).second) return extra->second;
      ++keysTyped;
      return letterAbove(w.screen(), cursor);
    });
  }
  int keysTyped = 0;
  std::set<int> given;
};

TEST_F(Abc52Test, APupilWhoReadsTheBlockRowPassesAnExerciseOfEveryCaption) {
  for (int caption = 1; caption <= 8; ++caption) {
    const int exercise = 4 * (caption - 1) + (caption + 1) % 4 + 1;
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    seed(caption);
    given.clear();
    readingPupil();
    play("ABC52", exercise);
    EXPECT_EQ(v.RESULT, "合");
    EXPECT_EQ(v.NEXT_ACTION, "");
    EXPECT_EQ(keysTyped, keyCount(exercise));
  }
  EXPECT_EQ(soundsOf(kBuzzerMs), 0);
}

TEST_F(Abc52Test, APassIsBooked) {
  seed(2);
  readingPupil();
  play("ABC52", 13);
  expectPassBooked("ABC52", 13);
}

// Exercise 1 ("GFDSA", 16 keys) asks F four times and G, D, S, A three times each, in an order
// that differs from run to run.
TEST(Abc52Keys, ExerciseOnesSixteenKeys) {
  const std::vector<std::string> list = keyList(units::abc52::keyString(1), keyCount(1));
  const std::vector<std::string> keys(list.begin() + 1, list.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"F", "D", "S", "A", "G", "F", "D", "S", "A", "G", "F",
                                            "D", "S", "A", "G", "F"}));
  EXPECT_EQ(keyCount(4), 24);
  EXPECT_EQ(keyCount(33), 200);
  EXPECT_EQ(units::abc52::guidanceCount(3), 8);
  EXPECT_EQ(units::abc52::guidanceCount(33), 0);
}

TEST_F(Abc52Test, TheRunAsksTheSixteenKeysInAShuffledOrder) {
  std::map<std::string, int> asked;
  std::vector<std::string> firstOrders;
  for (int s = 1; s <= 4; ++s) {
    seed(s * 11);
    std::string order;
    typist([&](Field cursor) {
      const std::string key = rt::upper(letterAbove(screen(), cursor));
      ++asked[key];
      order += key;
      return key;
    });
    play("ABC52", 1);
    firstOrders.push_back(order);
  }
  EXPECT_EQ(asked, (std::map<std::string, int>{{"A", 12}, {"D", 12}, {"F", 16}, {"G", 12}, {"S", 12}}));
  std::sort(firstOrders.begin(), firstOrders.end());
  EXPECT_NE(std::unique(firstOrders.begin(), firstOrders.end()), firstOrders.begin() + 1);
}

// The block rows: sixteen keys in both cases, the second block of a 24-key exercise holds keys 17
// to 24 and eight empty places; the header counts to [4]24/24.
TEST_F(Abc52Test, TheKeysStandInBlocksOfSixteen) {
  v.KEYCASE = "小";
  seed(3);
  std::map<int, std::pair<std::string, std::string>> blocks;  // by key number: rows 1 and 2
  int k = 0;
  typist([&](Field cursor) {
    ++k;
    if (k == 1 || k == 17) blocks[k] = {text(4, 1, 34), text(4, 2, 34)};
    return letterAbove(screen(), cursor);
  });
  play("ABC52", 4);
  ASSERT_EQ(blocks.size(), 2u);
  const auto& [upper1, lower1] = blocks[1];
  EXPECT_EQ(rt::width(rt::rtrim(lower1)), 32);
  EXPECT_EQ(rt::toHalfWidth(upper1), rt::upper(rt::toHalfWidth(lower1)));
  EXPECT_EQ(rt::toHalfWidth(lower1), rt::lower(rt::toHalfWidth(lower1)));
  EXPECT_EQ(rt::width(rt::rtrim(blocks[17].second)), 16);
  EXPECT_TRUE(sawInRowZero("[4]24/24"));
}

// The guidance letters light the key for the keys numbered below the guidance count: 1 to 11 in
// exercise 1.
TEST_F(Abc52Test, TheGuidanceLettersStopAtTheGuidanceCount) {
  seed(5);
  std::vector<bool> lit;
  typist([&](Field cursor) {
    const std::string key = letterAbove(screen(), cursor);
    const auto k = units::typing::gridKey(key);
    lit.push_back(!rt::trim(text(k->cellColumn(), k->cellRow() - 1, 2)).empty());
    return key;
  });
  play("ABC52", 1);
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, true,
                                    false, false, false, false, false}));
}

// The misses of a normal exercise count over the whole run: the third gives it up, even on three
// different keys; Backspace takes one back.
TEST_F(Abc52Test, TheThirdMissOfTheRunGivesItUp) {
  struct Case {
    std::map<int, std::string> extra;
    bool passes;
  };
  const std::vector<Case> cases = {
      {{{1, "z"}, {5, "z"}, {9, "z"}}, false},
      {{{1, "zz"}, {5, "\b"}, {9, "z"}}, true},
      {{{2, "zz\bz"}}, true},
      {{{2, "zz"}, {16, "z"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases.data());
    seed(7);
    forgetRowZero();
    given.clear();
    readingPupil(c.extra);
    play("ABC52", 5);
    EXPECT_EQ(v.RESULT, c.passes ? "合" : "不");
    if (!c.passes) {
      EXPECT_TRUE(sawInRowZero(" まちがい"));
      EXPECT_LT(keysTyped, 16);
    }
    if (&c == &cases.front()) {
      expectFailBooked("ABC52");
    }
  }
}

// The up arrow as the first key switches the letters to upper case and starts again with the same
// keys in the same order; as any later key it is a miss.
TEST_F(Abc52Test, TheUpArrowSwitchesTheCaseAndKeepsTheKeys) {
  v.KEYCASE = "小";
  seed(9);
  std::string before, after;
  int look = 0;
  typist([&](Field cursor) -> std::string {
    ++look;
    if (look == 1) {
      before = text(4, 2, 32);
      return kUp;
    }
    if (look == 2) after = text(4, 2, 32);
    if (look == 3) return kUp;
    return letterAbove(screen(), cursor);
  });
  play("ABC52", 25);
  EXPECT_EQ(v.KEYCASE, "大");
  EXPECT_EQ(after, units::typing::inCase(before, units::typing::Case::Upper));
  EXPECT_EQ(soundsOf(kBuzzerMs), 1);
  EXPECT_EQ(v.RESULT, "合");
}

TEST_F(Abc52Test, EscEndsTheRun) {
  seed(1);
  int look = 0;
  typist([&](Field cursor) { return ++look == 4 ? kEscKey : letterAbove(screen(), cursor); });
  play("ABC52", 10);
  EXPECT_EQ(v.NEXT_ACTION, kEscKey);
  expectFailBooked("ABC52");
}


// The box behind the Backspace label is drawn once, at the first key, and stands through the run at
// every key, a miss before it or not; the arrow and the words of a miss go with their key: at every
// key the row of the arrow holds its one arrow and the message area is empty.
TEST_F(Abc52Test, TheBackspaceBoxStandsThroughTheRunAndEachKeysArrowGoesWithIt) {
  seed(11);
  const QRgb boxColor = platform::kDrawingTable[14];
  int k = 0;
  bool missed = false, retried = false;
  std::vector<std::string> faults;
  typist([&](Field cursor) {
    // The look after his miss is the same key's retry, under the words of the miss.
    const bool retry = missed && !retried;
    if (retry) retried = true;
    else ++k;
    const QImage shot = screen().image();
    // Left of the label and right of it, inside the box: no character is written there.
    for (const QPoint p : {QPoint(571, 168), QPoint(609, 194)})
      if (shot.pixel(p) != boxColor) faults.push_back("key " + std::to_string(k) + ": no box at the label");
    const std::string arrowRow = text(0, 3, 40);
    int arrows = 0;
    for (const std::string& ch : rt::chars(arrowRow)) arrows += ch == "↓";
    if (arrows != 1 || text(cursor.col, 3, 1) != "↓") faults.push_back("key " + std::to_string(k) + ": " + arrowRow);
    if (!retry && !rt::trim(text(30, 0, 10)).empty())
      faults.push_back("key " + std::to_string(k) + ": " + text(30, 0, 10));
    // At the third key he first types a wrong one.
    if (k == 3 && !missed) {
      missed = true;
      return std::string("z");
    }
    return letterAbove(screen(), cursor);
  });
  play("ABC52", 4);
  EXPECT_EQ(k, 24);
  EXPECT_TRUE(missed);
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

}  // namespace
}  // namespace sora::test
