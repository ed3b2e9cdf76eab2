#include "units/typing/kana_run.h"

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/typing/romaji_run.h"

namespace sora::units::typing {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

namespace {

shared::SharedVars& v() { return shared::vars(); }

constexpr int kMissesAllowed = 2;
constexpr int kTimedQuestionCount = 200;
constexpr int kCountCellsHere = 3;
// Wrong keys are boxed on the hint picture's caps.
constexpr BoxOrigin kBoxOrigin{50, 271};
constexpr int kColumns = 40;

}  // namespace

KanaDrill::KanaDrill() { countCells = kCountCellsHere; }

void KanaDrill::setUp() {
  // A question once begun is finished: the clock is watched while its keys are awaited.
  minuteStopsWithinQuestion = false;
  missesCountOverRun = !timedRun();
  if (timedRun()) setQuestionCount(kTimedQuestionCount);
  shared::RND0(9);
  hand_ = currentHand();
  drawBackspacePanel(hand_);
  start();
  if (timedRun()) keyNameFlag = kTimedNameFlag;
  v().MISS_COUNT = 0;
  takeQuestion(1);
}

void KanaDrill::takeQuestion(int q) {
  current_ = question(q);
  setSteps(int(current_.keys.size()));
}

bool KanaDrill::goesOn() const { return !stopMark_ && TypingDrill::goesOn(); }

void KanaDrill::writeTyped(int col, const std::string& text) const {
  eraseKeyCells(col, 4, 2);
  brightText();
  printAt(col, 4, 7, text);
}

kit::Step KanaDrill::step() {
  const int q = number();
  const int k = steps() - stepsLeft() + 1;
  if (firstStep()) {
    v().SYMBOL_COLOR = 5;
    v().RUN_MODE = timedRun() ? kit::kTimedRunMode : "";
  }
  if (timedRun()) timed.drawRecordLine(kCountCellsHere);
  if (firstStep()) showQuestion(q);
  eraseBox(0, 165, clearedRight, 429);
  TypingDrill::header();
  const std::string_view layout = layoutAt(k);
  kanaKeyboard_.showHint(layout);
  const KanaKey key = *kanaKey(current_.keys.substr(size_t(k - 1), 1));
  const int arrowCol = arrowColumn(q, k);
  eraseCells(0, 3, 40);
  printAt(arrowCol, 3, 7, "↓ ");
  drawFingerHint(key, arrowCol);
  outline_.draw(key, hand_);
  eraseBox(0, 396, 592, HandOutline::lowestRow());
  drawBackspacePanel(hand_);
  if (labelsShown()) {
    drawKanaFingerMark(key);
    drawKanaKeyLabel(key, layoutCharacter(layout, key.place));
  }
  const std::string line = hint();
  printAt(17 - rt::width(line) / 2, 12, q % 7 + 1, line);
  if (stepLabelsShown()) drawStepLabels(k);

  KeyTry t;
  t.expected = std::string(1, key.letter);
  t.missesAllowed = kMissesAllowed;
  t.cell = {inputColumn(q, k), 4, Echo::HalfWidth};
  t.read = [this](const KeyCell& cell) { return readAt(cell); };
  t.endedRun = [] { return v().NEXT_ACTION == shared::kTimedRunOver; };
  t.afterRead = [this] {
    brightText();
    if (!timedRun()) eraseBackspaceNote();
  };
  t.handSwitched = [this](bool rightHand) { switchHand(rightHand); };
  t.markWrong = [this, key](const std::string& typed) { markWrong(key, typed); };
  t.afterRight = [this, q, k] { showTyped(q, k); };
  return kit::Step::ask(keyAnswer(t));
}

// The finger to use, in its colour, beside the arrow: after it as "(finger)" and the key's name, or,
// from arrow column 22 on, before it as the key's name and "(finger)" ending two cells left of it.
// Where the key's name would carry the hint past the window's edge (an index finger's long name
// near the middle of the row), the hint is the finger alone, as where the name is never shown.
void KanaDrill::drawFingerHint(const KanaKey& key, int arrowCol) const {
  const std::string finger = "(" + std::string(key.fingerName) + ")";
  const int a = arrowCol - 3;
  const bool before = a > 18;
  const int fullWidth = rt::width(finger) + rt::width(key.keyName);
  const bool fits = before ? a - fullWidth + 1 >= 0 : arrowCol + 3 + fullWidth <= kColumns;
  const std::string name = keyNameFlag == 0 || !fits ? std::string() : std::string(key.keyName);
  if (before) {
    const std::string hintText = name + finger;
    printAt(a - rt::width(hintText) + 1, 3, key.fingerColor, hintText);
  } else {
    printAt(arrowCol + 3, 3, key.fingerColor, finger + name);
  }
}

// The read of a key at row 4, the clock watched after every look at the keyboard. The cursor is the
// "_" in its own cell, which the key's echo takes away: nothing of it stands below the cell before,
// which may hold the kana just typed, to be wiped (a strip there would cut off its foot).
bool KanaDrill::readAt(const KeyCell& cell) { return readKeyUntil(cell, Case::Upper, [this] { return timeUp(); }); }

// Once the time is over: "［時間です］", and unless the pupil is everyone the count, the best and
// "RF0S", which end the read. The run stops before the next question in any case.
bool KanaDrill::timeUp() {
  if (!timed.timeIsUp()) return false;
  stopMark_ = true;
  finishTimedRun(true);
  return v().NEXT_ACTION == shared::kTimedRunOver;
}

void KanaDrill::switchHand(bool rightHand) {
  hand_ = rightHand ? Hand::Right : Hand::Left;
  setHand(hand_);
  drawHandName(hand_);
  handChanged();
}

void KanaDrill::markWrong(const KanaKey& expected, const std::string& typed) {
  v().HINT_MODE = 1;
  shared::NG0(0, 0);
  drawKanaFingerMark(expected);
  if (!timedRun()) showBackspaceNote(expected.fingerColor);
  drawWrongKanaKeyBox(typed, kBoxOrigin);
}

void KanaDrill::afterQuestion(kit::Outcome) {
  if (timedRun()) leaveTimedQuestion();
  eraseCells(30, 0, 16);
  pf().screen().color(7, 0);
  if (number() <= count()) takeQuestion(number());
}

// --- SHIP31, SHIP32.

namespace {

constexpr std::array<std::string_view, 3> kKanaLevelPatterns = {
    "012340123401234", "00010203041011121314", "202122232430313233344041424344"};
// A voiced row with the plain row before it; the base steps back five.
constexpr std::string_view kMixedPattern = "567890123456789";
constexpr int kMixedShift = -5;
constexpr int kTimedRecords = 40;
constexpr int kTimedRounds = 3;
constexpr int kLine = 10;

class LessonDrill : public KanaDrill {
public:
  explicit LessonDrill(const KanaLessonUnit& unit) : unit_(unit) {}

private:
  const KanaLessonUnit& unit_;
  ItemOrder order_;
  const KanaCaption* caption_ = nullptr;  // none in the timed run

  bool fingerDrill() const { return unit_.fingerDrill && exercise().caption == 1 && !timedRun(); }

  void start() override {
    const int n = exercise().number;
    if (timedRun()) {
      order_ = kanaTimedOrder();
      return;
    }
    keyNameFlag = kit::countField(unit_.nameFlags, n);
    caption_ = &unit_.captions[size_t(exercise().caption - 1)];
    const std::vector<int> questions = unit_.questions(n);
    order_ = ItemOrder(questions);
    setQuestionCount(int(questions.size()));
    printAt(6, 1, 4, "=== " + std::string(caption_->title) + " ===");
  }

  // The question list stays; its records are read for the new hand as each question begins.
  void handChanged() override {}

  KanaQuestion question(int q) override {
    const KeyRecord record = keyRecord(order_.at(q), hand());
    return {record.text, record.keys};
  }

  void showQuestion(int q) override {
    if (fingerDrill()) {
      eraseCells(0, 2, 40);
      printAt(8, 2, 5, current().text);
      eraseCells(0, 4, 40);
      return;
    }
    if (q % kLine != 1) return;
    eraseCells(0, 2, 40);
    const int b = q / kLine * kLine;
    for (int j = 1; j <= kLine && b + j <= count(); ++j)
      printAt(2 + 3 * j, 2, 5, keyRecord(order_.at(b + j), hand()).text);
    eraseCells(0, 4, 40);
  }

  int arrowColumn(int q, int k) const override { return fingerDrill() ? 7 : (q - 1) % kLine * 3 + k + 3; }
  int inputColumn(int q, int k) const override { return arrowColumn(q, k) + 1; }

  void showTyped(int q, int k) override {
    if (fingerDrill())
      writeTyped(7, current().text);
    else if (k == int(current().keys.size()))
      writeTyped(arrowColumn(q, k), current().text);
  }

  std::string_view layoutAt(int k) const override {
    return fingerDrill() ? keyLetterLayout() : KanaDrill::layoutAt(k);
  }
  std::string hint() const override {
    return caption_ ? withHandNamed(caption_->hint, hand()) : std::string(kHomeHint);
  }
  bool labelsShown() const override { return !timedRun() || unit_.labelsInTimedRun; }
  bool stepLabelsShown() const override { return !fingerDrill(); }
};

}  // namespace

void runKanaLessons(const KanaLessonUnit& unit) { LessonDrill(unit).run(); }

std::vector<int> kanaPatternQuestions(std::string_view pattern, int base, bool shuffled) {
  return patternQuestions(pattern, base, shuffled);
}

std::vector<int> kanaRowQuestions(int level, int base, bool mixed) {
  if (level == 4 && mixed) return kanaPatternQuestions(kMixedPattern, base + kMixedShift, true);
  if (level == 4) return kanaPatternQuestions(kKanaLevelPatterns[0], base, true);
  return kanaPatternQuestions(kKanaLevelPatterns[size_t(level - 1)], base, false);
}

int kanaBase(std::string_view bases, int index) { return kit::countField(bases, index); }

ItemOrder kanaTimedOrder() {
  std::vector<int> records;
  for (int t = 0; t < kTimedRounds; ++t)
    for (int i = 0; i < kTimedRecords; ++i) records.push_back(i);
  return ItemOrder::shuffled(records);
}

}  // namespace sora::units::typing
