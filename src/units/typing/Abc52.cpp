// ABC52 "ＡＢＣ練習(2)": single keys drawn from an exercise's key string, repeated to the run's key
// count and shuffled, typed one by one in blocks of sixteen shown above the input row; the misses of
// the whole run count together, and the third (net of Backspaces) gives the run up. The timed run
// asks up to 200 keys of the whole alphabet against one minute.
#include "units/typing/Abc52.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/registry.h"
#include "units/typing/item_order.h"
#include "units/typing/typing_frame.h"

namespace sora::units {

namespace abc52 {

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;
using namespace typing;

constexpr std::string_view kKeyCounts = "1616162416161624161616241624162416241624162416241620222426283032";
constexpr std::string_view kGuidanceCounts =
    "1210 8161210 8161010 8161216101612161016121610161214141618201818";

constexpr std::string_view kAllLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::array<std::string_view, 32> kKeyStrings = {
    "GFDSA",          "HJKL;",          "GFDSAHJKL;",     "GFDSAHJKL;",     "TFREWFQ",
    "YJUIOJP",        "TRFEWFQYJUIJOP", "TRFEWFQYJUIJOP", "BFVCXFZ",        "NJM,.J/",
    "BVFCXFZNJM,J./", "BVFCXFZNJM,J./", "RFVUJM",         "RFVUJM",         "EDCIK,",
    "EDCIK,",         "WSXOL.",         "WSXOL.",         "QAZP;/",         "QAZP;/",
    "RFVTGB",         "UJMYHN",         "RFVTGBUJMYHN",   "RFVTGBUJMYHN",   kAllLetters,
    kAllLetters,      kAllLetters,      kAllLetters,      kAllLetters,      kAllLetters,
    kAllLetters,      kAllLetters,
};

struct Lesson {
  int lastExercise;
  std::string_view title;
  std::string_view mask;
};
// By the last exercise each applies to; the middle fingers' mask has a 31st character, not drawn.
constexpr std::array<Lesson, 9> kLessons = {{
    {4, "=ホームポジション=", "・・・・・・・・・・ＡＳＤＦＧＨＪＫＬ；・・・・・・・・・・"},
    {8, "== 上のだん ==", "ＱＷＥＲＴＹＵＩＯＰ・・・・・・・・・・・・・・・・・・・・"},
    {12, "== 下のだん ==", "・・・・・・・・・・・・・・・・・・・・ＺＸＣＶＢＮＭ，．／"},
    {14, "=人さし指(たて)=", "・・・Ｒ・・Ｕ・・・・・・Ｆ・・Ｊ・・・・・・Ｖ・・Ｍ・・・"},
    {16, "== 中指(たて) ==", "・・Ｅ・・・・Ｉ・・・・Ｄ・・・・Ｋ・・・・Ｃ・・・・，・・・"},
    {18, "== 薬指(たて) ==", "・Ｗ・・・・・・Ｏ・・Ｓ・・・・・・Ｌ・・Ｘ・・・・・・．・"},
    {20, "== 小指(たて) ==", "Ｑ・・・・・・・・ＰＡ・・・・・・・・；Ｚ・・・・・・・・／"},
    {24, "=人さし指(全部)=", "・・・ＲＴＹＵ・・・・・・ＦＧＨＪ・・・・・・ＶＢＮＭ・・・"},
    {kit::kTimedRunExercise, "== 練習(全部) ==",
     "ＱＷＥＲＴＹＵＩＯＰＡＳＤＦＧＨＪＫＬ・ＺＸＣＶＢＮＭ・・・"},
}};

const Lesson& lessonOf(int exercise) {
  for (const Lesson& lesson : kLessons)
    if (exercise <= lesson.lastExercise) return lesson;
  return kLessons.back();
}

constexpr int kBlock = 16;

class Run : public TypingDrill {
  std::vector<std::string> keys_;  // the key list
  std::vector<int> order_;
  int guidance_ = 0;

  const std::string& keyAt(int k) const { return keys_[size_t(order_[size_t(k)])]; }
  int inputColumn(int k) const { return 4 + 2 * ((k - 1) % kBlock); }

  void setUp() override {
    const int n = exercise().number;
    const int count = keyCount(n);
    guidance_ = guidanceCount(n);
    setQuestionCount(count);
    minuteStopsWithinQuestion = false;
    missesCountOverRun = !timedRun();
    timed.recordMask = "［あなたのきろくは### →    ］";
    if (shared::vars().KEYCASE.empty()) setKeyCase(Case::Lower);
    shared::RND0(9);
    keys_ = keyList(keyString(n), count);
    for (std::string& key : keys_) key = inCase(key, keyCase());
    order_.assign(size_t(count) + 1, 0);
    for (int i = 1; i <= count; ++i) order_[size_t(i)] = i;
    shuffle(order_, count);
    shared::vars().MISS_COUNT = 0;
  }

  // "[n]k/Q" over a cleared box of nine cells, which spares the lesson title beside it; a longer one
  // (the hundredth key of the timed run) clears its own width.
  void header() const override {
    const std::string text =
        "[" + std::to_string(exercise().number) + "]" + std::to_string(number()) + "/" + std::to_string(count());
    eraseBox(0, 0, std::max(143, 16 * (1 + rt::width(text)) - 1), 32);
    printAt(1, 0, 5, text);
  }

  kit::Step step() override {
    const int k = number();
    shared::vars().SYMBOL_COLOR = 5;
    if (timedRun()) timed.drawRecordLine(kCountCells);
    keySetUp(k);
    KeyTry key;
    key.expected = keyAt(k);
    key.cell = {inputColumn(k), 4, Echo::FullWidth};
    key.read = [](const KeyCell& cell) { return readKey(cell, keyCase()); };
    if (!timedRun()) key.afterRead = [] { eraseCells(30, 0, 12); };
    if (k == 1)
      key.caseSwitched = [this] {
        // The keys start again from the first, the same keys in the same order, in the new case.
        header();
        keySetUp(1);
      };
    key.markWrong = markWrongLetterKey;
    return kit::Step::ask(keyAnswer(key));
  }

  void afterQuestion(kit::Outcome) override {
    if (timedRun()) leaveTimedQuestion();
    eraseCells(30, 0, 16);
    pf().screen().color(7, 0);
  }

  void keySetUp(int k) {
    if (k == 1) {
      const Lesson& lesson = lessonOf(exercise().number);
      if (!timedRun()) printAt(10, 0, 4, std::string(lesson.title));
      keyboard.build(inCase(lesson.mask, keyCase()));
      // The box behind the label stands through the run; the label is written on it at every key.
      kit::drawStanding(drawBackspaceBox);
    }
    if ((k - 1) % kBlock == 0) drawBlock(k);
    eraseBox(0, 198, 623, 560);
    drawBackspaceLabel(7, 5);
    const Key key = *gridKey(keyAt(k));
    const int col = inputColumn(k);
    keyboard.show();
    eraseCells(0, 3, 40);
    drawArrowAndLabel(key, col, 3);
    drawHomeReminder(k, k == 1);
    drawHands(key);
    if (k < guidance_) drawGuidance(key, keyCase());
  }

  // The sixteen keys of the block of key k above the row they are typed in; in an exercise also in
  // the other case on the row above (in the timed run that row holds the record line).
  void drawBlock(int k) {
    const int first = k - (k - 1) % kBlock;
    std::string block;
    for (int j = first; j < first + kBlock && j <= count(); ++j) block += keyAt(j);
    eraseBox(0, 66, 607, 164);
    printAt(4, 2, 5, rt::toFullWidth(inCase(block, keyCase())));
    if (timedRun()) return;
    eraseCells(4, 1, 34);
    printAt(4, 1, 1, rt::toFullWidth(inCase(block, otherCase(keyCase()))));
  }
};

}  // namespace

int keyCount(int exercise) {
  return exercise == kit::kTimedRunExercise ? kTimedKeys : kit::countField(kKeyCounts, exercise);
}

int guidanceCount(int exercise) {
  return exercise == kit::kTimedRunExercise ? 0 : kit::countField(kGuidanceCounts, exercise);
}

std::string_view keyString(int exercise) {
  if (exercise < 1 || exercise > int(kKeyStrings.size())) return kAllLetters;
  return kKeyStrings[size_t(exercise - 1)];
}

std::string_view lessonTitle(int exercise) {
  return exercise == kit::kTimedRunExercise ? std::string_view() : lessonOf(exercise).title;
}

std::string_view lessonMask(int exercise) { return lessonOf(exercise).mask; }

std::vector<std::string> keyList(std::string_view keys, int count) {
  std::vector<std::string> list(size_t(count) + 1);
  const int m = int(keys.size());
  for (int i = 1; i <= count; ++i) list[size_t(i)] = std::string(1, keys[size_t(i % m)]);
  return list;
}

}  // namespace abc52

const UnitInfo ABC52_INFO = {
    .code = "ABC52",
    .slot = 92,
    .title = "    ＡＢＣ練習(2)",
    .captions = {"[1] 中 の だ ん -------", "[2] 上 の だ ん -------", "[3] 下 の だ ん -------",
                 "[4] 人さし指,中指 -----", "[5] 薬 指, 小 指 ------", "[6] 人さし指(二列) ----",
                 "[7] 総 合 練 習 (1) ---", "[8] 総 合 練 習 (2) ---"},
    .mode = "33",
    .helpTopic = "ＡＢＣ練習(2)"};

void ABC52T() { describe(ABC52_INFO); }

void ABC52M() { abc52::Run().run(); }

}  // namespace sora::units
