// SU10 "10までのすう", numbers to ten: fruit in a row over a strip of the numbers 1 to 10. The pupil
// types the number the prompt shows (captions 1 and 2) or how many pictures there are (3 and 4),
// presses "＋" as often as asked (5), or adds and removes pictures with "＋" and "－" until the row
// holds the number asked (6 to 8). SU7 runs the same design with its own data (Su7.cpp).
#include "units/numbers/Su10.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/numbers/grade1_common.h"
#include "units/registry.h"

namespace sora::units {

namespace su10 {

const Design kSu10Design = {
    .questionCounts = " 5 7 7 7 6 7 8 9 5 7 7 7 6 7 8 9 4 5 6 7 6 7 8 9 5 7 7 7 6 7 8 9",
    .orderCount = 10,
    .oneKeyAnswer = false,
    .promptTail = "を おして        ",
    .enterKeyInPrompt = true,
};

int questionCount(const Design& design, int exercise) {
  return kit::countField(design.questionCounts, exercise);
}

int numberOf(int caption, int level, int q, int orderA) {
  if (caption >= 6 || level >= 3) return orderA;
  return level == 1 ? q : 9 - q;
}

int targetOf(int caption, int a) {
  if (caption != 8) return a;
  const int d = a % 3 + 1;
  return a > 5 ? a - d : a + d;
}

int startCount(int caption, int a) {
  switch (caption) {
    case 7: return 10;
    case 8: return a;
    default: return 0;
  }
}

kit::Keyed<Counter> counterKey(const Counter& counter, const std::string& key, int caption) {
  using kit::KeyAct;
  namespace k = platform::key;
  if (key == k::kEscStr) return {counter, KeyAct::BrokenOff};
  if (key == "+" || key == k::str(k::kRight) || key == k::str(k::kUp))
    return {{std::min(counter.count + 1, 10), counter.helpShown}, KeyAct::Changed};
  if (key == "-" || key == k::str(k::kLeft) || key == k::str(k::kDown))
    return {{std::max(counter.count - 1, 0), counter.helpShown}, KeyAct::Changed};
  if (key == k::kEnterStr || key == " ") return {counter, KeyAct::HandedIn};
  if (caption == 5) return {{counter.count, true}, KeyAct::Changed};
  return {counter, KeyAct::None};
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

// Picture k of the row stands at (30 + 48k, 150).
constexpr int kRowX = 30;
constexpr int kRowY = 150;

auto& screen() { return pf().screen(); }

// The 36 by 36 frame around a key named in a help line.
void keyFrame(int x, int y, int color) { screen().boxBy(x, y, 36, 36, color); }

// The Enter-key symbol at a cell, in colour 14.
void enterKeyAt(int col, int row) {
  shared::vars().SYMBOL_COLOR = 14;
  screen().locate(col, row);
  shared::PT0();
  shared::RK0();
}

class Run : public numbers::CountingDrill {
public:
  explicit Run(const Design& design) : design_(design) {}

private:
  const Design& design_;
  int a = 0;
  int target = 0;
  int cursorCol = 0;  // where the key counter shows its cursor, in row 2
  Counter counter;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int promptColor() const { return number() % 5 + 2; }

  void setUp() override;
  kit::Step step() override;

  void drawPictures(int first, int last) const {
    numbers::drawPictureRow(level(), first, last, kRowX, kRowY);
  }
  void typedPrompt() const;
  void howManyPrompt() const;
  void counterSetUp() const;
  void counterPrompt();
  kit::Answer typedAnswer() const;
  kit::Answer counterAnswer();
  void showCounter(const Counter& before, const Counter& after) const;
  void stripMark(double typed) const;
  void pressCount(double typed) const;
};

void Run::setUp() {
  keepHintModeThatStands();
  setQuestionCount(questionCount(design_, exercise().number));
  screen().cls();
  shared::RND0(design_.orderCount);
}

kit::Step Run::step() {
  eraseCells(30, 0, 10);
  if (caption() == 1) eraseBox(78, kRowY, 558, kRowY + 36);
  a = numberOf(caption(), level(), number(), shared::vars().ORDER_A[size_t(number())]);
  target = targetOf(caption(), a);
  if (caption() <= 2) {
    typedPrompt();
    return kit::Step::ask(typedAnswer());
  }
  if (caption() <= 4) {
    howManyPrompt();
    return kit::Step::ask(typedAnswer());
  }
  counterSetUp();
  counterPrompt();
  return kit::Step::ask(counterAnswer());
}

// --- Captions 1 to 4: a typed number.

void Run::typedPrompt() const {
  auto& s = screen();
  shared::WAKU0(0);
  eraseBox(0, 264, 639, 296);
  eraseCells(8, 2, 24);
  s.color(promptColor());
  s.print(rt::toFullWidth(rt::numText(float(a))) + std::string(design_.promptTail));
  if (design_.enterKeyInPrompt) {
    shared::vars().SYMBOL_COLOR = 14;
    shared::PT0();
    shared::RK0();
  }
  printAt(5, 6, 6, std::string(numbers::kNumberStrip));
  if (caption() == 2 && number() == 1) {
    s.color(7);
    drawPictures(1, 10);
  }
}

void Run::howManyPrompt() const {
  eraseBox(0, 264, 639, 296);
  eraseBox(0, 198, 639, 230);
  eraseBox(0, 132, 639, 198);
  shared::WAKU0(0);
  printAt(10, 2, promptColor(), "いくつ？");
  if (caption() == 3) printAt(5, 6, 6, std::string(numbers::kNumberStrip));
  screen().color(7);
  drawPictures(1, a);
}

kit::Answer Run::typedAnswer() const {
  kit::Answer answer = kit::answerOf(a);
  answer.read = design_.oneKeyAnswer ? kit::halfWidthKeyField(25, 2) : kit::numberField(25, 2, 2);
  // In caption 1 the pictures of the asked number come only once a number is typed: a try that is
  // none is told "もういちど" with nothing drawn.
  answer.pictures.markTyped = [this](double typed) {
    if (caption() == 1) drawPictures(1, a);
    stripMark(typed);
  };
  return answer;
}

// The "▲" under the typed number of the strip; from the second try on the strip itself, which
// captions 4, 6, 7 and 8 do not show at first. A number off the strip has no mark.
void Run::stripMark(double typed) const {
  auto& s = screen();
  const int misses = int(shared::vars().MISS_COUNT);
  s.color(4 + misses);
  if (typed > 10) return;
  if (misses == 1) printAt(5, 6, 6, std::string(numbers::kNumberStrip));
  s.locate(int(rt::roundCount(2 + 3 * typed)), 8);
  s.print("▲");
}

// --- Captions 5 to 8: the key counter.

void Run::counterSetUp() const {
  shared::WAKU0(0);
  // Rows 4 to 9, and the bottom edges of caption 5's key-help frames, which reach 3 pixels below.
  eraseBox(0, 132, 639, 331);
  screen().color(7);
  if (caption() <= 7) printAt(8, 11, 7, "(おおすぎたら → － )");
  keyFrame(397, 363, 14);
  if (caption() <= 7) keyFrame(141, 64, 14);
}

void Run::counterPrompt() {
  auto& s = screen();
  counter = {startCount(caption(), a), false};
  switch (caption()) {
    case 5:
      printAt(9, 2, 6, "＋ を");
      shared::BOX0(24, 0);
      s.print(rt::printItem(float(a)) + "かいおして          ");
      cursorCol = 30;
      break;
    case 6:
      printAt(9, 2, 6, "＋ で");
      shared::BOX0(20, 0);
      s.print(rt::printItem(float(a)) + "にして");
      enterKeyAt(24, 2);
      cursorCol = 28;
      break;
    case 7:
      printAt(9, 2, 6, "－ で");
      shared::BOX0(20, 0);
      s.print(rt::printItem(float(a)) + "にして          ");
      enterKeyAt(24, 2);
      drawPictures(1, 10);
      cursorCol = 28;
      break;
    default:
      eraseCells(9, 2, 20);
      s.color(6);
      s.print(rt::printItem(float(target)) + "にして          ");
      enterKeyAt(20, 2);
      drawPictures(1, a);
      printAt(8, 10, s.textColor(), "( おおくする  → ＋ )");
      keyFrame(397, 330, 14);
      printAt(8, 11, s.textColor(), "(すくなくする → － )");
      keyFrame(397, 363, 14);
      cursorCol = 26;
      break;
  }
}

kit::Answer Run::counterAnswer() {
  kit::Answer answer = kit::answerOf(target);
  const auto press = [this](const Counter& c, const std::string& key) { return counterKey(c, key, caption()); };
  const auto show = [this](const Counter& before, const Counter& after) { showCounter(before, after); };
  const auto valueOf = [](const Counter& c) { return double(c.count); };
  answer.read = kit::keyInput(counter, press, show, valueOf).before([this] {
    eraseCells(cursorCol, 2, 1);
    screen().print("_");
  });
  // Given up, the cursor goes with the question and the row shows the answer's pictures, as the keys
  // set it from those the question gave (in their own colours, never the give-up's): not the
  // pupil's count beside "答は"; where the give-up shows no answer, the question's pictures. Caption
  // 5 counts presses, not pictures: the count of presses is the answer's.
  answer.read.place = [this, press, show, valueOf](const std::string& shown) {
    eraseCells(cursorCol, 2, 1);
    const Counter given = {startCount(caption(), a), counter.helpShown};
    kit::settingPlace(counter, given, press, show, valueOf)(shown);
    if (caption() != 5) return;
    if (shown.empty())
      eraseCells(29, 2, 8);
    else
      pressCount(rt::val(shown));
  };
  answer.value = [this] { return double(counter.count); };
  if (caption() == 5)
    answer.pictures.showTyped = [this](double typed) { pressCount(typed); };
  else
    answer.pictures.markTyped = [this](double typed) { stripMark(typed); };
  return answer;
}

// The row is the count: a picture comes or goes with each key; no number shows the count.
void Run::showCounter(const Counter& before, const Counter& after) const {
  if (after.count > before.count) drawPictures(after.count, after.count);
  if (after.count < before.count) {
    const int x = kRowX + 48 * before.count;
    eraseBox(x, kRowY, x + 35, kRowY + 35);
  }
  if (after.helpShown && !before.helpShown) {
    printAt(7, 9, 3, "( ＋ － ↑ ↓ をおして )");
    for (int x : {141, 189, 237, 285}) keyFrame(x, 295, 5);
  }
}

// Caption 5: how many times the pupil pressed, as "n かい". The whole of the last count is cleared,
// since it may have had one digit more.
void Run::pressCount(double typed) const {
  eraseCells(29, 2, 8);
  screen().print(rt::printItem(float(typed)) + "かい");
}

}  // namespace

void run(const Design& design) { Run(design).run(); }

}  // namespace su10

const UnitInfo SU10_INFO = {
    .code = "SU10",
    .slot = 2,
    .title = "     10までのすう",
    .captions = su10::kCaptions,
    .mode = "",
    .helpTopic = "10までのすう"};

void SU10T() { describe(SU10_INFO); }

void SU10M() { su10::run(su10::kSu10Design); }

}  // namespace sora::units
