/*
 * Provides what the typing tests share: the choice of kana and item count per exercise, a track
 * whose car advances with the letters, the item panel, staged hints and a chart of counted keys.
 * TestRun ties these together: setUpTest fixes the counts, startItems draws the track and takes
 * the first item, and afterQuestion takes each later one. In between, askKey applies the miss
 * limit, moveCar places the car and strike feeds the counts that showWeakKeys can draw.
 */
#include "units/typing/test_screen.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"

namespace sora::units::typing {

using kit::printAt;
using platform::pf;

namespace {

constexpr const char* kRunMode = "CAR1m";

kit::TrackLook testTrackLook() {
  kit::TrackLook look;
  look.top = 148;
  look.sourceSize = 34;
  look.sourceHeight = 32;
  look.strip = platform::rectByCorners(40, 150, 510, 179);
  look.pole = platform::rectByCorners(539, 132, 541, 180);
  look.flag = platform::rectByCorners(527, 132, 539, 144);
  look.runMode = kRunMode;
  return look;
}

constexpr int kTrackLength = 440;
constexpr int kTrackStart = 60;

// Two characters per exercise, 1 to 32: exercise 5 reads " 8" and exercise 6 "10". Single digits
// need their leading blank, or every later field shifts.
constexpr std::string_view kItemCounts = " 4 5 6 7 810121416182022242628301010111213141516 9101112 7 8 910";
// The steps from 2 to 4, 6 and 8 fall at exercises 17, 25 and 29, the same limits at which
// testBlock changes to longer words; change both together.
constexpr std::string_view kLettersPerItem = " 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 4 4 4 4 4 4 4 4 6 6 6 6 8 8 8 8";

}  // namespace

const std::vector<KanaEntry>& testBlock(int exercise) {
  if (exercise <= 16 || exercise == kit::kTimedRunExercise) return kanaBlock(KanaBlock::Single);
  if (exercise <= 24) return kanaBlock(KanaBlock::TwoKana);
  if (exercise <= 28) return kanaBlock(KanaBlock::ThreeKana);
  return kanaBlock(KanaBlock::FourKana);
}

int testItemCount(int exercise, int timedItems) {
  return exercise == kit::kTimedRunExercise ? timedItems : kit::countField(kItemCounts, exercise);
}

// These are the letters the car's track is divided by, not the length of a particular romaji.
int testLettersPerItem(int exercise) {
  return exercise == kit::kTimedRunExercise ? 1 : kit::countField(kLettersPerItem, exercise);
}

TestTrack::TestTrack() : track_(testTrackLook(), 1) {}

void TestTrack::draw() const {
  pf().screen().line(kTrackStart, 180, 541, 180, 8);
  track_.setUp();
  carAt(kTrackStart);
}

void TestTrack::carAt(int x) const { track_.drawCarAt(x); }

// An item's start depends only on its number, so short and long items get equal stretches. Letter
// 1 of 2 in item 2 of 4 gives 60 + 440/8 + 440/4 = 225. The casts to double keep the fractions
// from being cut to 0.
int TestTrack::carX(int letter, int lettersPerItem, int item, int items) {
  const double x = kTrackStart + kTrackLength * (double(letter) / (double(items) * lettersPerItem)) +
                   kTrackLength * (double(item - 1) / items);
  return int(rt::intFloor(x));
}

void TestTrack::drawTimeBar() {
  const float second = shared::wholeSeconds();
  // Can be called as often as wanted: the bar is redrawn only when the whole second has changed.
  if (second == barSecond_) return;
  barSecond_ = second;
  const float start = shared::vars().START_TIME;
  // A second below START_TIME counts as 0, so the elapsed time is never negative.
  shared::drawTimeBar(kRunMode, second < start ? 0 : second - start);
}

void drawItemPanel(std::string_view item) {
  auto& s = pf().screen();
  // This spans the full width and so wipes the staged hints too; draw the panel before any hint.
  kit::eraseBox(0, 33, 640, 132);
  s.box(60, 33, 340, 98, 1, platform::kSameAsEdge);
  constexpr double kTwice = 2;
  // Wider text starts further left: width 2 at x 160, width 8 at 64, just inside the panel's edge
  // at 60.
  s.graphicText(16 * (12 - rt::width(item)), 33, item, 15, kTwice, kTwice);
}

// Each stage draws only its own part and erases nothing, so hints build up when the stages are
// called in turn. A stage outside 1 to 4 draws nothing.
void showStagedHint(int stage, const HintKey& key) {
  switch (stage) {
    case 1:
      key.hands();
      printAt(23, 1, key.leftHand ? 12 : 1, "<<左手");
      printAt(30, 1, key.leftHand ? 1 : 12, "右手>>");
      break;
    case 2: printAt(25, 2, 7, key.fingerName); break;
    case 3:
      printAt(25, 3, 6, key.label);
      key.fingerMark();
      break;
    case 4: key.keyLetter(); break;
    default: break;
  }
}

void eraseStagedHints() { kit::eraseBox(360, 33, 600, 132); }

void WeakKeys::strike(char upperCaseKey) {
  // Through unsigned char, a byte above 127 cannot become a negative index.
  const int code = static_cast<unsigned char>(upperCaseKey);
  if (code < int(counts_.size())) ++counts_[size_t(code)];
}

int WeakKeys::count(int code) const { return code >= 0 && code < int(counts_.size()) ? counts_[size_t(code)] : 0; }

WeakKeyChart romajiWeakKeyChart() {
  constexpr std::string_view kKeys = "AIUEOKSTNHMYRWGZDBP";
  constexpr std::string_view kKana = "あいうえおかさたなはまやらわがざだばぱ";
  // Kana take several bytes each, so they are split into characters before indexing. Both strings
  // hold 19 entries in matching order, giving labels such as "Kか".
  const std::vector<std::string> kana = rt::chars(kKana);
  WeakKeyChart chart;
  for (size_t i = 0; i < kKeys.size(); ++i) chart.rows.push_back({kKeys[i], std::string(1, kKeys[i]) + kana[i]});
  return chart;
}

void showWeakKeys(const WeakKeys& keys, const WeakKeyChart& chart) {
  auto& s = pf().screen();
  shared::vars().RUN_MODE = shared::kRunOver;
  s.box(0, 0, 640, 480, 1, platform::kSameAsEdge);
  printAt(10, 0, 6, "［苦手を練習！］", 0);
  constexpr int kRowsPerColumn = 10;
  for (size_t i = 0; i < chart.rows.size(); ++i) {
    // The division comes first and drops the remainder: rows 0 to 9 give column offset 0, row 10
    // gives columnCells and starts again at r = 1.
    const int b = int(i) / kRowsPerColumn * chart.columnCells;
    const int r = int(i) % kRowsPerColumn + 1;
    const int x = (b + chart.boxCell) * 16;
    const int y = 33 * r;
    printAt(b + 1, r, 7, chart.rows[i].label, 0);
    s.boxBy(x, y, chart.boxWidth, 30, 14);
    const int m = keys.count(chart.rows[i].key);
    if (m > 0) {
      // barCap limits only the bar's length; the number printed beside it is the full count.
      s.boxBy(x + 1, y + 1, chart.barUnit * std::min(m, chart.barCap), 28, 7, platform::kSameAsEdge);
      s.color(1, 0);
      s.locate(b + chart.countCell, r);
      s.printNumber(float(m));
    }
  }
  printAt(12, 11, 7, "(０：もどる)");
  shared::TIMER0(200);
}

// --- The run of a test.

void TestRun::setUpTest(int timedItems) {
  const int n = exercise().number;
  setQuestionCount(testItemCount(n, timedItems));
  lettersPerItem_ = testLettersPerItem(n);
  minuteStopsWithinQuestion = false;
}

void TestRun::startItems() {
  shared::vars().MISS_COUNT = 0;
  track_.draw();
  // Set before takeItem(), as afterQuestion also moves position_ before taking an item.
  position_ = 1;
  takeItem();
}

// Works on its own copy of `key` and overwrites any miss limit or drop rule the caller put in it.
kit::Step TestRun::askKey(KeyTry key) const {
  key.missesAllowed = kTestMissesAllowed;
  key.dropsQuestion = [] { return shared::vars().MISS_COUNT > kTestMissesAllowed; };
  return kit::Step::ask(keyAnswer(key));
}

void TestRun::moveCar(int letter) const {
  track_.carAt(TestTrack::carX(letter, lettersPerItem_, number(), count()));
}

// The grid holds lower-case characters while the romaji chart looks up upper-case ones; without
// the conversion its bars would stay empty.
void TestRun::strike(const Key& struck) { weak_.strike(rt::upper(std::string(1, struck.character()))[0]); }

void TestRun::finishTimedRun(bool byTime) {
  eraseStagedHints();
  TypingDrill::finishTimedRun(byTime);
}

void TestRun::afterQuestion(kit::Outcome outcome) {
  // Comes before the number() test below, so that a dropped last item is still replaced.
  if (outcome == kit::Outcome::Dropped) askSameNumberAgain();
  // Moves on even after a drop: if question 3 is dropped at position 3, number 3 is asked again
  // with position 4.
  ++position_;
  kit::eraseCells(30, 0, 16);
  platform::pf().screen().color(7, 0);
  if (number() <= count()) takeItem();
}

}  // namespace sora::units::typing
