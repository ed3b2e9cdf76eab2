#pragma once
// The screen of the typing tests (ROME63 and the one-handed kana test): a fixed number of items to
// type against one minute, a car on a track that shows how far the pupil has come, the item on a
// panel above the row it is typed in, hints that come in stages as the misses of an item grow, and
// at the end of every run the weak-key screen, a chart of the keys struck in place of others; and
// the run of a test that both units take their items, their keys and their screens into.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "units/kit/race_track.h"
#include "units/typing/kana_tables.h"
#include "units/typing/typing_frame.h"

namespace sora::units::typing {

// The exercise menu's captions of both tests: the kind of item and the items per level.
inline constexpr std::array<std::string_view, 8> kTestCaptions = {
    "[1] １字 ４,５,６,７問-", "[2] １字 ８,10,12,14問-", "[3] １字 16,18,20,22問-", "[4] １字 24,26,28,30問-",
    "[5] ２字 10,10,11,12問-", "[6] ２字 13,14,15,16問-", "[7] ３字 ９,10,11,12問-", "[8] ４字 ７,８,９,10問-"};

// The items of exercise n of a test: single kana (exercises 1-16 and the timed run), words of two
// (17-24), three (25-28) or four kana (29-32).
const std::vector<KanaEntry>& testBlock(int exercise);
// The items to type in exercise n (1..32): 4 5 6 7, 8 10 12 14, 16 18 20 22, 24 26 28 30, 10 10 11
// 12, 13 14 15 16, 9 10 11 12, 7 8 9 10; `timedItems` in the timed run.
int testItemCount(int exercise, int timedItems);
// The letters (or keys) an item of exercise n is reckoned to have, which set the car's pace: 2 for
// single kana, 4, 6 and 8 for the words; 1 in the timed run.
int testLettersPerItem(int exercise);

// The track: a line from (60,180) to (541,180), the goal post and its flag, and the car (the 34 x 32
// part of ZU at (42,43)) on the strip above the line. RUN_MODE is "CAR1m" while the test runs.
class TestTrack {
public:
  TestTrack();
  // The track and the car at the start.
  void draw() const;
  // The car with its left edge at x.
  void carAt(int x) const;
  // Where the car stands once letter `letter` of item `item` (1..items) is typed, an item reckoned
  // at `lettersPerItem` letters: 60 + 440 x letter / (items x lettersPerItem) + 440 x (item - 1) /
  // items. Letter 0 is the item's start.
  static int carX(int letter, int lettersPerItem, int item, int items);
  // The time bar under the track, 8 pixels a second since START_TIME, as the shared timer display
  // draws it for "CAR1m"; it grows on past the goal post until the run ends. Drawn again only when
  // the second has changed.
  void drawTimeBar();

private:
  kit::RaceTrack track_;
  float barSecond_ = -1;
};

// The item's screen: rows 1 to 3 cleared, the panel (60,33)-(340,98) in colour 1, and the item as
// graphic text at twice the window's size in colour 15, centred on x = 192.
void drawItemPanel(std::string_view item);
// The column of row 3 where letter i (from 1) of an item of `bytes` bytes is typed, under the panel.
inline int itemColumn(int letter, int bytes) { return letter + 13 - bytes; }

// What the staged hints show of the key expected.
struct HintKey {
  bool leftHand = true;
  std::string fingerName;               // stage 2, at (25,2)
  std::string label;                    // stage 3, "(kケー)" at (25,3)
  std::function<void()> hands;          // stage 1: the hand outlines
  std::function<void()> fingerMark;     // stage 3: the finger's mark on the key
  std::function<void()> keyLetter;      // stage 4: the key's letter over its cap
};
// The hint of a stage (the misses of the item so far, 1 to 4); nothing beyond. Each stage adds to
// what the ones before showed; the next key's screen wipes them all.
void showStagedHint(int stage, const HintKey& key);
// Wipes what the stages wrote in rows 1 to 3, at every key's screen: the hand, the finger and the
// name of the key before would be false for the next.
void eraseStagedHints();

// How often each key was struck in place of another, by its character code in upper case.
class WeakKeys {
public:
  void strike(char upperCaseKey);
  int count(int code) const;

private:
  std::array<int, 100> counts_{};
};

// The chart of the weak-key screen: one row per key, in columns of ten rows.
struct WeakKeyChart {
  struct Row {
    char key;
    std::string label;  // at the row's first cell
  };
  std::vector<Row> rows;
  int columnCells = 18;  // cells from one column of the chart to the next
  int boxCell = 5;       // where a row's box starts, in cells from its column
  int boxWidth = 192;
  int barUnit = 19;      // pixels a count
  int barCap = 10;       // counts beyond this draw no longer a bar
  int countCell = 10;    // where the count is written, in cells from its column
};
// ROME63's chart: the keys A I U E O K S T N H M Y R W G Z D B P beside the kana they begin.
WeakKeyChart romajiWeakKeyChart();

// The last screen of every test run: RUN_MODE "終", the window in colour 1, "［苦手を練習！］", the
// chart, "(０：もどる)", and a pause of 20 seconds that any key ends.
void showWeakKeys(const WeakKeys& keys, const WeakKeyChart& chart);

// The misses of a test's item; the next miss drops it.
inline constexpr int kTestMissesAllowed = 4;

// The run of a test: its items one after the other from position 1, the track and the car, a key's
// tries (no buzzer of its own: the fifth miss drops the item for the next), the keys struck in place
// of others, and the weak-key screen after the run.
class TestRun : public TypingDrill {
public:
  // The weak-key screen, which follows the run whichever way it ended.
  void showWeakKeys() const { typing::showWeakKeys(weak_, weakKeyChart()); }

protected:
  // The unit's part: the chart of its weak-key screen; the item at position_ taken, its keys the
  // question's steps.
  virtual WeakKeyChart weakKeyChart() const = 0;
  virtual void takeItem() = 0;

  // The run's items (the timed run's `timedItems`) and the pace of the car, no minute's end within
  // an item; then, once the unit has its items, the track and the first item.
  void setUpTest(int timedItems);
  void startItems();
  // A key's tries, of which the fifth miss drops the item.
  kit::Step askKey(KeyTry key) const;
  // The car where letter (key) `letter` of the current item puts it.
  void moveCar(int letter) const;
  // A key struck in place of the one expected, for the weak-key screen.
  void strike(const Key& struck);

  int position_ = 1;  // items begun, typed or dropped, + 1
  TestTrack track_;

  // The minute over at the top of an item: the hints that the item before left go first, so that
  // the time's message and the count stand clear of them.
  void finishTimedRun(bool byTime) override;

private:
  // An item dropped is asked again under its number; the next item follows.
  void afterQuestion(kit::Outcome outcome) final;

  int lettersPerItem_ = 1;
  WeakKeys weak_;
};

}  // namespace sora::units::typing
