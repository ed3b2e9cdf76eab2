// ROME63 "ローマ字入力(テスト)": every exercise a test of one minute in which a given number of items,
// single kana or words of two to four kana, are typed in romaji. A car runs towards the goal as
// letters are typed and a bar under the track grows with the time. There is no buzzer and no
// guidance until a miss: hints come in stages, and the fifth miss on an item drops it for the next
// one, so misses never fail the test; only the time does. Every run ends with the weak-key screen.
#include "units/typing/Rome63.h"

#include <vector>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/item_order.h"
#include "units/typing/romaji_run.h"
#include "units/typing/test_screen.h"
#include "units/typing/typing_frame.h"

namespace sora::units {

namespace rome63 {

namespace {

using kit::eraseBox;
using kit::eraseCells;
using platform::pf;
using namespace typing;

class Run : public TestRun {
  std::vector<KanaEntry> items_{KanaEntry{}};  // slots from 1
  ItemOrder order_;

  const KanaEntry& item() { return items_[size_t(order_.at(position_))]; }

  WeakKeyChart weakKeyChart() const override { return romajiWeakKeyChart(); }
  void takeItem() override { setSteps(int(item().romaji.size())); }

  void setUp() override {
    const int n = exercise().number;
    setUpTest(kTimedItems);
    // The record line stands in row 0, the time's message below it.
    timed.recordRow = 0;
    timed.timeUpRow = 1;
    // The unit draws its order without the shared orders: the clock is mixed in, so that a test
    // taken just after the program started is not the same every day.
    pf().randomizeFromClock();
    const std::vector<KanaEntry>& entries = block(n);
    items_.insert(items_.end(), entries.begin(), entries.end());
    if (timedRun()) items_.insert(items_.end(), entries.begin(), entries.end());
    order_ = ItemOrder::shuffled(int(items_.size()) - 1);
    keyboard.build(kAllLettersMask);
    startItems();
  }

  // The timed run shows no question header: its record line stands in row 0.
  void header() const override {
    if (!timedRun()) TypingDrill::header();
  }
  kit::QuestionAt headerShows() const override { return timedRun() ? kNoHeader : TestRun::headerShows(); }

  // The record line reaches into the message area, which the frame cleared as the item began: it is
  // written whole again under the time's message.
  void finishTimedRun(bool byTime) override {
    if (timedRun()) timed.drawRecordLine(kCountCells);
    TestRun::finishTimedRun(byTime);
  }

  kit::Step step() override {
    const KanaEntry entry = item();
    const int i = steps() - stepsLeft() + 1;
    const int bytes = rt::width(entry.kana);
    if (firstStep()) {
      shared::vars().SYMBOL_COLOR = 5;
      shared::vars().RUN_MODE = "CAR1m";
    }
    if (timedRun()) timed.drawRecordLine(kCountCells);
    if (firstStep()) {
      pf().screen().color(7);
      drawItemPanel(entry.kana);
    }
    header();
    eraseBox(0, 198, 623, 560);
    const int col = itemColumn(i, bytes);
    keyboard.show();
    pf().screen().color(7);
    eraseStagedHints();
    const std::string letter(entry.romaji.substr(size_t(i - 1), 1));
    const Key key = *gridKey(letter);

    KeyTry t;
    t.expected = letter;
    t.cell = {col, 3, Echo::HalfWidth};
    t.read = [this](const KeyCell& cell) { return readKey(cell, Case::Upper, [this] { track_.drawTimeBar(); }); };
    t.markWrong = [this, key](const std::string& typed) { markWrong(key, typed); };
    t.afterRight = [this, i] { moveCar(i); };
    return askKey(t);
  }

  // The marking stays the unit's own: its hints show the romaji keyboard's hands and keys.
  void markWrong(const Key& expected, const std::string& typed) {
    auto& v = shared::vars();
    v.HINT_MODE = 1;
    v.MISS_COUNT += 1;
    HintKey hint;
    hint.leftHand = expected.leftHand();
    hint.fingerName = std::string(expected.finger());
    hint.label = expected.label();
    hint.hands = [expected] { drawHands(expected); };
    hint.fingerMark = [expected] { drawFingerMark(expected); };
    hint.keyLetter = [expected] { drawKeyLetter(expected); };
    showStagedHint(int(v.MISS_COUNT), hint);
    if (const std::optional<Key> struck = gridKey(typed)) {
      drawWrongKeyBox(*struck);
      strike(*struck);
    }
  }
};

}  // namespace

const std::vector<typing::KanaEntry>& block(int exercise) { return typing::testBlock(exercise); }

int itemCount(int exercise) { return typing::testItemCount(exercise, kTimedItems); }

int lettersPerItem(int exercise) { return typing::testLettersPerItem(exercise); }

}  // namespace rome63

const UnitInfo ROME63_INFO = {
    .code = "ROME63",
    .slot = 118,
    .title = "ローマ字入力(テスト)",
    .captions = typing::kTestCaptions,
    .mode = "33_1m",
    .helpTopic = "ローマ字入力(2)"};

void ROME63T() { describe(ROME63_INFO); }

void ROME63M() {
  rome63::Run run;
  run.run();
  run.showWeakKeys();
}

}  // namespace sora::units
