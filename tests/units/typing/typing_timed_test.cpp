// The timed runs of the typing units (exercise 33 of ABC52, ROME61, ROME62, ROME63 and the one-handed
// kana units): the minute over (the record line, the count and its colours, the best raised, "RF0S"
// and its booking), the everyone pupil (77), and every question done before the minute, which ends
// the run as the minute does so that the count is kept; a question given up or dropped is not
// counted.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/answer_pupil.h"
#include "support/unit_harness.h"
#include "units/typing/keyboard.h"
#include "units/typing/typing_pupil.h"

namespace sora::test {
namespace {

struct TimedUnit {
  std::string code;
  int questions;   // asked at most
  int recordRow;   // the record line's row
  std::string resultLeft;  // RESULT at the end
  std::function<std::string(const platform::Canvas&, Field)> letter;
  std::string wrong;  // keys that give one question up (or drop it)
  bool test = false;  // on the test screen: an item dropped is replaced, the minute is not written
  bool recordLine = true;  // the best shown beside the count
  bool header = true;  // the question header "[33]q/Q" shown
};

void PrintTo(const TimedUnit& unit, std::ostream* os) { *os << unit.code; }

const std::vector<TimedUnit>& timedUnits() {
  static const std::vector<TimedUnit> units = {
      {"ABC52", 200, 1, "", letterAbove, "111"},
      {"ROME61", 200, 1, "", romajiLetter, "111", false, true, false},
      {"ROME62", 200, 1, "", romajiLetter, "111", false, true, false},
      {"ROME63", 150, 0, "合", testLetter, "11111", true, true, false},
      {"SHIP31", 200, 1, "", [](const platform::Canvas& s, Field c) { return kanaLessonKey(s, c); }, "111"},
      {"SHIP32", 200, 1, "", [](const platform::Canvas& s, Field c) { return kanaLessonKey(s, c); }, "111"},
      {"SHIP41", 200, 1, "", [](const platform::Canvas& s, Field c) { return kanaItemKey(s, c); }, "111"},
      {"SHIP42", 200, 1, "合", [](const platform::Canvas& s, Field c) { return kanaTestKey(s, c); }, "11111", true, false},
  };
  return units;
}

class TimedRun : public TypingTest, public ::testing::WithParamInterface<TimedUnit> {
protected:
  // A pupil who types every key after `thinking` seconds, gives the question numbered `giveUp` up
  // with wrong keys, and leaves the weak-key screen with "0". He notes the count shown at each key.
  void pupilAtWork(double thinking, int giveUp = 0) {
    const TimedUnit& unit = GetParam();
    typist(
        [this, &unit, thinking, giveUp](Field cursor) {
          const std::string line = text(4, unit.recordRow, 28);
          if (line != recordLine) {
            recordLine = line;
            ++counts;
            const int shown = numberAt(screen(), 28, unit.recordRow, 4);
            countColours.push_back({shown, screen().cellAt(29, unit.recordRow).color});
          }
          if (++looks == giveUp) return unit.wrong;
          if (thinking > 0) w.host.after(thinking);
          return unit.letter(screen(), cursor);
        },
        [this] {
          return rt::trim(text(10, 0, 16)) == "［苦手を練習！］" ? std::string("0") : std::string();
        });
  }
  // Exercise 33 by a pupil, his best so far `best`.
  void runTimed(int pupilNo, int best) {
    prepareRun(GetParam().code, 33, pupilNo);
    v.BEST_RECORD = static_cast<int16_t>(best);
    run();
    standUp();
  }
  std::string recordLine;
  int counts = 0;
  int looks = 0;
  std::vector<std::pair<int, int>> countColours;  // the count shown and its colour
};

TEST_P(TimedRun, TheMinuteOverRaisesTheBestAndAsksForTheSaving) {
  const TimedUnit& unit = GetParam();
  seed(3);
  pupilAtWork(0.4);
  runTimed(12, 3);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  EXPECT_EQ(v.RESULT, unit.resultLeft);
  const int count = v.BEST_RECORD;
  EXPECT_GT(count, 20);
  EXPECT_LT(count, unit.questions);
  if (unit.recordLine) EXPECT_EQ(recordLine.rfind("［あなたのきろくは", 0), 0u) << recordLine;
  // The romaji units' timed runs show no question header: their record line stands in its place.
  EXPECT_EQ(sawInRowZero("[33]"), unit.header);
  // The count is written in colour 7 up to the best and in colour 3 once above it.
  for (const auto& [shown, colour] : countColours) EXPECT_EQ(colour, shown > 3 ? 3 : 7) << shown;
  ASSERT_GT(countColours.size(), 5u);
  EXPECT_EQ(countColours.front().first, 0);
  EXPECT_GT(countColours.back().first, 3);
  if (!unit.test) {
    EXPECT_TRUE(sawInRowZero("［時間です］"));
    EXPECT_EQ(numberAt(screen(), 28, unit.recordRow, 4), count);
  }
  const int seconds = book();
  EXPECT_EQ(record(unit.code),
            (Bytes{0, 0, 0, 0, uint8_t(seconds >> 8), uint8_t(seconds), 0, 0, uint8_t(count >> 8), uint8_t(count)}));
}

TEST_P(TimedRun, TheEveryonePupilKeepsNoBestAndAsksForNothing) {
  const TimedUnit& unit = GetParam();
  seed(4);
  pupilAtWork(0.5);
  runTimed(77, 3);
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.BEST_RECORD, 3);
  if (!unit.test) EXPECT_TRUE(sawInRowZero("［時間です］"));
  book();
  EXPECT_EQ(record(unit.code), Bytes{});
}

// Every question typed before the minute is over: the run ends as at the minute, without
// "［時間です］", with the count kept as the best and the saving asked for. A question given up (or
// dropped, in the test) does not count.
TEST_P(TimedRun, EveryQuestionDoneInTimeEndsTheRunAsTheMinuteDoes) {
  const TimedUnit& unit = GetParam();
  seed(5);
  pupilAtWork(0, 5);
  runTimed(12, 0);
  EXPECT_EQ(v.NEXT_ACTION, "RF0S");
  const int done = unit.test ? unit.questions : unit.questions - 1;
  EXPECT_EQ(v.BEST_RECORD, done);
  EXPECT_FALSE(sawInRowZero("［時間です］"));
  EXPECT_LT(shared::wholeSeconds() - v.START_TIME, 60);
  if (!unit.test) EXPECT_EQ(numberAt(screen(), 28, 1, 4), done);

  seed(5);
  pupilAtWork(0);
  runTimed(77, 0);
  EXPECT_EQ(v.NEXT_ACTION, "");
  EXPECT_EQ(v.BEST_RECORD, 0);
}

INSTANTIATE_TEST_SUITE_P(Typing, TimedRun, ::testing::ValuesIn(timedUnits()),
                         [](const auto& info) { return info.param.code; });

// The timed runs of SHIP41 and SHIP42 go on past their items with fresh shuffles of them: SHIP41's 75
// words in one order, then in another (every word twice in the first 150), SHIP42's 71 kana twice
// over in 142, then a fresh shuffle of those; never an empty item, which no key would type.
TEST_F(TypingTest, TheKanaTimedRunsGoOnWithFreshShufflesOfTheirItems) {
  struct Case {
    std::string code;
    size_t asked;     // questions in which each item stands exactly twice
    size_t distinct;  // the items
  };
  for (const Case& c : {Case{"SHIP41", 150, 75}, Case{"SHIP42", 142, 71}}) {
    SCOPED_TRACE(c.code);
    std::vector<std::string> asked;
    typist(
        [&](Field cursor) {
          if (c.code == "SHIP41") {
            if (cursor.col == 8) asked.push_back(rt::trim(text(8, 2, 24)));
            return kanaItemKey(screen(), cursor);
          }
          const std::string item = testItem(screen());
          if (cursor.col == 14 - rt::width(item)) asked.push_back(item);
          return kanaTestKey(screen(), cursor);
        },
        [this] { return rt::trim(text(10, 0, 16)) == "［苦手を練習！］" ? std::string("0") : std::string(); });
    seed(11);
    play(c.code, 33);
    EXPECT_EQ(v.NEXT_ACTION, "RF0S");
    ASSERT_EQ(asked.size(), 200u);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string()), 0);
    std::map<std::string, int> times;
    for (size_t q = 0; q < c.asked; ++q) ++times[asked[q]];
    EXPECT_EQ(times.size(), c.distinct);
    for (const auto& [item, n] : times) EXPECT_EQ(n, 2) << item;
    for (size_t q = c.asked; q < asked.size(); ++q) EXPECT_EQ(times.count(asked[q]), 1u) << q;
  }
}

// The minute over at the top of a test's item, the hints of the item before standing (a miss before
// every key): "［時間です］" stands whole (ROME63's under its record line in row 0, SHIP42's in row 0
// above its count), and so does the count at (28, its row), clear of the hints.
TEST_F(TypingTest, ATestsTimeUpStandsWholeWithItsCount) {
  struct Case {
    std::string code;
    std::function<std::string(const platform::Canvas&, Field)> letter;
    int timeUpRow, countRow;
  };
  const Case cases[] = {
      {"ROME63", testLetter, 1, 0},
      {"SHIP42", [](const platform::Canvas& s, Field f) { return kanaTestKey(s, f); }, 0, 1},
  };
  // A run before, given up while its note to correct with BS stood, leaves no part of the record
  // line to be erased as that note.
  {
    AnswerPupil earlier(w, {{1, {AnswerPlay::kGiveUp}}}, 1);
    prepareRun("SHIP31", 1);
    run();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    seed(21);
    int keys = 0;
    typist(
        [&](Field cursor) {
          w.host.after(3);
          return ++keys % 2 == 1 ? std::string("1") : c.letter(screen(), cursor);
        },
        [this] { return rt::trim(text(10, 0, 16)) == "［苦手を練習！］" ? std::string("0") : std::string(); });
    // The screen held before the weak-key screen.
    std::string timeRow, countCells, recordLine;
    int countShown = -1;
    watching = [&](const platform::Canvas& s) {
      if (rt::trim(s.textAt(10, 0, 16)) == "［苦手を練習！］") return;
      timeRow = s.rowText(c.timeUpRow);
      countCells = rt::trim(s.textAt(22, c.countRow, 18));
      recordLine = s.textAt(4, c.countRow, 30);
      countShown = numberAt(s, 28, c.countRow, 4);
    };
    prepareRun(c.code, 33, 12);
    v.BEST_RECORD = 0;
    run();
    standUp();
    watching = nullptr;
    EXPECT_EQ(v.NEXT_ACTION, "RF0S");
    const int count = v.BEST_RECORD;
    EXPECT_GT(count, 2);
    EXPECT_NE(timeRow.find("［時間です］"), std::string::npos) << timeRow;
    EXPECT_EQ(timeRow.find("手"), std::string::npos) << timeRow;
    EXPECT_EQ(countShown, count);
    if (c.code == "ROME63") {
      EXPECT_EQ(recordLine.rfind("［あなたのきろくは  0 →", 0), 0u) << recordLine;
      EXPECT_EQ(rt::trim(recordLine).substr(rt::trim(recordLine).size() - 3), "］") << recordLine;
    } else {
      EXPECT_EQ(countCells, std::to_string(count)) << "row 1 from column 22: " << countCells;
    }
  }
}

// The timed run of ABC52 counts its header to 200 and lights no key; the record line stands on
// row 1 in place of the lower-case row.
TEST_F(TypingTest, Abc52sTimedRunShowsNoGuidance) {
  seed(6);
  std::vector<bool> lit;
  int look = 0;
  typist([&](Field cursor) {
    const std::string key = letterAbove(screen(), cursor);
    const auto k = units::typing::gridKey(key);
    if (++look <= 20) lit.push_back(!rt::trim(text(k->cellColumn(), k->cellRow() - 1, 2)).empty());
    return look == 20 ? kEscKey : key;
  });
  play("ABC52", 33);
  EXPECT_TRUE(sawInRowZero("[33]1/200"));
  EXPECT_TRUE(sawInRowZero("[33]19/200"));
  EXPECT_EQ(std::count(lit.begin(), lit.end(), true), 0);
  EXPECT_EQ(text(4, 1, 18), "［あなたのきろくは");
}

}  // namespace
}  // namespace sora::test
