// SHIP42 "かた手かな(テスト)": every exercise a test of one minute in which a given number of items is
// typed with one hand, two keys a kana, over the hint picture of the kana keyboard. The car moves with
// every right key. Nothing but the keyboard guides the pupil until he misses: each miss of an item
// (the buzzer sounds) shows one stage more of the hints (the hand, the finger, the key's name and the
// finger's mark, the key's label), and the fifth drops the item for the next one, so misses never
// fail the test; only the time does. Every run ends with the chart of the keys struck wrongly.
#include "units/typing/Ship42.h"

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/item_order.h"
#include "units/typing/kana_keyboard.h"
#include "units/typing/kana_run.h"
#include "units/typing/typing_frame.h"

namespace sora::units {

namespace ship42 {

namespace {

using kit::eraseBox;
using kit::printAt;
using platform::pf;
using namespace typing;

shared::SharedVars& v() { return shared::vars(); }

constexpr int kCountCellsHere = 3;
// Wrong keys of the two rows on the picture are boxed; every key of the three rows is counted.
constexpr BoxOrigin kBoxOrigin{52, 270};

class Run : public TestRun {
  std::vector<std::string> slots_{""};  // from 1
  ItemOrder order_;
  Hand hand_ = Hand::Left;
  std::string item_, keys_;  // the item under way, its keys for the hand it was begun with
  KanaKeyboard kanaKeyboard_;
  HandOutline outline_;

  // The chart of the keys of the hand chosen last.
  WeakKeyChart weakKeyChart() const override { return ship42::weakKeyChart(hand_); }

  void setUp() override {
    setUpTest(kTimedItems);
    countCells = kCountCellsHere;
    shared::RND0(9);
    hand_ = currentHand();
    drawBackspacePanel(hand_);
    load();
    startItems();
  }

  // The items read afresh and a new order of them (at every hand switch too); the position goes on.
  void load() {
    const std::vector<std::string> read = items(exercise().number);
    slots_.assign(1, "");
    slots_.insert(slots_.end(), read.begin(), read.end());
    order_ = ItemOrder::shuffled(int(read.size()));
  }

  void takeItem() override {
    item_ = slots_[size_t(order_.at(position_))];
    keys_ = keyString(item_, hand_);
    setSteps(int(keys_.size()));
  }

  // The header is drawn at every key.
  void header() const override {}

  kit::Step step() override {
    const int i = steps() - stepsLeft() + 1;
    const int bytes = rt::width(item_);
    if (firstStep()) {
      v().SYMBOL_COLOR = 5;
      v().RUN_MODE = "CAR1m";
    }
    eraseStagedHints();
    if (timedRun()) timed.drawCount(kCountCellsHere);
    if (firstStep()) {
      brightText();
      drawItemPanel(item_);
    }
    eraseBox(0, 198, 592, 429);
    TypingDrill::header();
    const std::string_view layout = layoutAtKey(keys_, i);
    kanaKeyboard_.showHint(layout);
    const KanaKey key = *kanaKey(keys_.substr(size_t(i - 1), 1));
    brightText();
    drawFoot();
    drawStepLabels(i % 2 == 1 ? 1 : 2);

    KeyTry t;
    t.expected = std::string(1, key.letter);
    t.cell = {itemColumn(i, bytes), 3, Echo::HalfWidth};
    t.read = [](const KeyCell& cell) { return readKey(cell, Case::Upper); };
    t.handSwitched = [this](bool rightHand) { switchHand(rightHand); };
    t.markWrong = [this, key, label = layoutCharacter(layout, key.place)](const std::string& typed) {
      markWrong(key, label, typed);
    };
    t.afterRight = [this, i, bytes] { keyTyped(i, bytes); };
    return askKey(t);
  }

  // Below the keyboard: the Backspace panel, the hand signs and the home row's reminder, on the strip
  // that hides the hand outline's palm, as every key's screen shows them.
  void drawFoot() const {
    eraseBox(0, 396, 592, HandOutline::lowestRow());
    drawBackspacePanel(hand_);
    printAt(2, 12, number() % 7 + 1, std::string(kHomeHint));
  }

  void keyTyped(int i, int bytes) {
    moveCar(i);
    if (i % 2 != 0) return;
    // The kana is written over the cell of its row key.
    const int col = itemColumn(i - 1, bytes);
    eraseKeyCells(col, 3, 2);
    printAt(col, 3, 7, rt::chars(item_)[size_t(i / 2 - 1)]);
  }

  void switchHand(bool rightHand) {
    hand_ = rightHand ? Hand::Right : Hand::Left;
    setHand(hand_);
    drawHandName(hand_);
    load();
  }

  // The marking stays the unit's own: its hints show one hand over the kana keyboard.
  void markWrong(const KanaKey& expected, const std::string& label, const std::string& typed) {
    v().HINT_MODE = 1;
    shared::NG0(0, 0);
    HintKey hint;
    hint.leftHand = expected.leftHand();
    hint.fingerName = std::string(expected.fingerName);
    hint.label = hintLabel(expected);
    // The outline's palm is hidden as on every key's screen, not drawn through the reminder.
    hint.hands = [this, expected] {
      outline_.draw(expected, hand_);
      drawFoot();
    };
    hint.fingerMark = [expected] { drawKanaFingerMark(expected); };
    // The key's letter; in an exercise the kana the key gives stands in its place.
    hint.keyLetter = [this, expected, label] {
      drawKanaKeyLabel(expected, timedRun() ? rt::toFullWidth(std::string(1, expected.letter)) : label);
      drawKanaFingerMark(expected);
    };
    showStagedHint(int(v().MISS_COUNT), hint);
    if (const std::optional<Key> struck = gridKey(typed)) {
      drawWrongKanaKeyBox(typed, kBoxOrigin);
      strike(*struck);
    }
  }
};

}  // namespace

std::vector<std::string> items(int exercise) {
  std::vector<std::string> read;
  for (const KanaEntry& entry : testBlock(exercise)) read.push_back(hiragana(entry.kana));
  if (exercise != kit::kTimedRunExercise) return read;
  std::vector<std::string> twice = read;
  twice.insert(twice.end(), read.begin(), read.end());
  return twice;
}

WeakKeyChart weakKeyChart(Hand hand) {
  WeakKeyChart chart;
  for (const char key : rowKeys(hand)) chart.rows.push_back({key, std::string(1, key) + rowName(key)});
  chart.boxWidth = 482;
  chart.barUnit = 32;
  chart.barCap = 15;
  chart.countCell = 20;
  return chart;
}

std::string hintLabel(const KanaKey& key) {
  const std::string letter = key.leftHand() ? "" : rt::lower(std::string(1, key.letter));
  return "(" + letter + std::string(key.keyName) + ")";
}

}  // namespace ship42

const UnitInfo SHIP42_INFO = {
    .code = "SHIP42",
    .slot = 100,
    .title = "  かた手かな(テスト)",
    .captions = typing::kTestCaptions,
    .mode = "33_1m",
    .helpTopic = "かた手かな(テスト)"};

void SHIP42T() { describe(SHIP42_INFO); }

void SHIP42M() {
  ship42::Run run;
  run.run();
  run.showWeakKeys();
}

}  // namespace sora::units
