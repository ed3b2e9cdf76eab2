// BAN1 "なんばんめ", ordinals: ten different pictures stand in a row or a column in a random order.
// In captions 1 to 4 the pupil moves a pointer with the arrow keys to the picture the prompt names
// (by its picture at levels 1 and 2, by its place at 3 and 4) and hands it in with Enter; in
// captions 5 and 6 he types the place of the picture shown; in 7 and 8 the number missing from six
// counted up or down.
//
// Picture i shows icon ORDER_B(i) and the question picture icon ORDER_C(q). Since RND0 applies one
// shuffle to each order in turn, ORDER_C(q) = ORDER_B(ORDER_B(q)): the question picture stands at
// place ORDER_B(q), which the expected values rest on.
#include "units/numbers/Ban1.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/numbers/grade1_common.h"
#include "units/registry.h"

namespace sora::units {

namespace ban1 {

namespace {
constexpr std::string_view kQuestionCounts =
    " 5,7,7,7 6,7,8,9 5,7,7,7 6,7,8,9 5,7,7,7 6,7,8,9 5,7,7,7 6,7,8,9";

bool countsFromStart(int caption, int level) {
  switch (caption) {
    case 1:
    case 3: return true;
    case 5:
    case 6: return level <= 2;
    default: return false;
  }
}
}  // namespace

int questionCount(int exercise) {
  const size_t at = size_t(2 * exercise - 1);
  if (exercise < 1 || at >= kQuestionCounts.size()) return 0;
  return int(rt::val(kQuestionCounts.substr(at, 1)));
}

int placeAsked(int caption, int level, int orderB) {
  return countsFromStart(caption, level) ? orderB : 11 - orderB;
}

Sequence sequenceOf(int caption, int orderA, int orderC) {
  return {orderA % 6 + 1, orderC % 4, caption == 8};
}

double heldTyped(double typed) { return typed > 10 ? 11 : typed; }

int pointerStart(int caption) { return caption == 2 || caption == 4 ? 11 : 0; }

kit::Keyed<Pointer> pointerKey(const Pointer& pointer, const std::string& key, int caption) {
  using kit::KeyAct;
  namespace pk = platform::key;
  if (key == pk::kEscStr) return {pointer, KeyAct::BrokenOff};
  if (key == pk::kEnterStr) return {pointer, KeyAct::HandedIn};
  const bool column = caption >= 3;
  const std::string on = pk::str(column ? pk::kDown : pk::kRight);
  const std::string back = pk::str(column ? pk::kUp : pk::kLeft);
  int k = pointer.k;
  if (key == on) {
    if (column && k == 11) return {pointer, KeyAct::None};
    k = std::min(k + 1, 10);
  } else if (key == back) {
    if (k == 0) return {pointer, KeyAct::None};
    k = std::max(k - 1, 1);
  } else {
    return {pointer, KeyAct::None};
  }
  return {{k, caption == 1 || caption == 3 ? k : 11 - k}, KeyAct::Changed};
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

constexpr std::string_view kColumnFrame = "  ===============";

// The two rows of "=" that WAKU0(0) draws around the title, from column 4.
std::vector<kit::StandingText> titleFrame() {
  const std::string row(32, '=');
  return {{4, 1, row}, {4, 3, row}};
}

auto& screen() { return pf().screen(); }

// A key symbol with its corner at pixel (x, y), in colour 15.
void keyAt(int x, int y, void (*draw)()) {
  auto& v = shared::vars();
  v.SYMBOL_COLOR = 15;
  v.PEN_X = int16_t(x);
  v.PEN_Y = int16_t(y);
  draw();
}

// The Enter-key symbol where the text written last ends.
void enterKeyHere() {
  shared::PT0();
  shared::RK0();
}

// The pointers point at picture k from below (row) or from the left (column).
constexpr int kPointerEdge = 14;
constexpr int kPointerFill = 3;
void rowPointer(int k, int edge = kPointerEdge, int fill = kPointerFill) {
  screen().polygon({{48 * k + 50, 210}, {48 * k + 34, 234}, {48 * k + 66, 234}}, edge, fill);
}
// The column's first picture stands in row 1: the pointer that waits above it would stand in the
// header row, and is not drawn; its strip is erased from row 1 down.
constexpr int kColumnStripTop = 33;
void columnPointer(int k, int edge = kPointerEdge, int fill = kPointerFill) {
  if (k < 1) return;
  screen().polygon({{430, 33 * k}, {454, 33 * k + 16}, {430, 33 * k + 32}}, edge, fill);
}

class Run : public numbers::CountingDrill {
  Pointer pointer;  // its value stays from question to question
  int expected = 0;
  Sequence sequence;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  bool firstQuestion() const { return number() == 1; }
  bool counting() const { return level() <= 2; }  // levels 1 and 2 show the live count
  const shared::SharedVars& v() const { return shared::vars(); }
  int orderB(int i) const { return v().ORDER_B[size_t(i)]; }

  void setUp() override;
  kit::Step step() override;

  void questionPicture(int x, int y) const {
    numbers::drawFirstRowIcon(v().ORDER_C[size_t(number())], x, y);
  }
  void pictureRow(int y) const {
    for (int i = 1; i <= 10; ++i) numbers::drawFirstRowIcon(orderB(i), 30 + 48 * i, y);
  }
  void pictureColumn() const {
    for (int i = 1; i <= 10; ++i) numbers::drawFirstRowIcon(orderB(i), 480, 33 * i);
  }
  static std::vector<kit::StandingText> columnFrameTexts() {
    return {{1, 1, std::string(kColumnFrame)}, {1, 5, std::string(kColumnFrame)}};
  }
  void columnFrame() const {
    for (const kit::StandingText& t : columnFrameTexts()) printAt(t.col, t.row, 7, t.text);
  }

  void rowPointerQuestion();
  void columnPointerQuestion();
  kit::Answer pointerAnswer();
  // The pointer at its place, and the place it names at levels 1 and 2; in one colour where `color`
  // is given (the answer given up), only erased where it is 0.
  void showPointer(const Pointer& p, std::optional<int> color = std::nullopt) const;
  void placeNumbers() const;
  void typedPlaceMark(double t, bool column, bool fromStart,
                      const std::function<void()>& places) const;
  kit::Answer rowQuestion();
  kit::Answer columnQuestion();
  kit::Answer sequenceQuestion();
  void strokes(int box, int count, int color, int shift) const;
};

void Run::setUp() {
  keepHintModeThatStands();
  setQuestionCount(questionCount(exercise().number));
  screen().cls();
  shared::RND0(10);
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  expected = placeAsked(caption(), level(), orderB(number()));
  switch (caption()) {
    case 1:
    case 2: rowPointerQuestion(); return kit::Step::ask(pointerAnswer());
    case 3:
    case 4: columnPointerQuestion(); return kit::Step::ask(pointerAnswer());
    case 5: return kit::Step::ask(rowQuestion());
    case 6: return kit::Step::ask(columnQuestion());
    default: return kit::Step::ask(sequenceQuestion());
  }
}

// --- Captions 1 and 2: the pointer under the row.

void Run::rowPointerQuestion() {
  auto& s = screen();
  const bool fromLeft = caption() == 1;
  if (counting()) {
    eraseBox(0, 210, 600, 234);
    header();
    if (firstQuestion()) kit::drawStanding(titleFrame(), [] { shared::WAKU0(0); });
    keyAt(140, 68, fromLeft ? shared::RY0 : shared::LY0);
    printAt(12, 2, 6, "で");
    printAt(19, 2, 6, "をさして ");
    enterKeyHere();
    questionPicture(240, 66);
  } else {
    header();
    if (firstQuestion()) kit::drawStanding(titleFrame(), [] { shared::WAKU0(0); });
    keyAt(56, 68, fromLeft ? shared::RY0 : shared::LY0);
    printAt(6, 2, 6, fromLeft ? "でひだりから" : "でみぎから");
    shared::BOX0(2, 0);
    s.printUsing("##ばんめをさして", {double(expected)});
    enterKeyHere();
  }
  eraseCells(4, 8, 40);
  eraseBox(0, 210, 600, 234);
  if (firstQuestion()) kit::drawStanding([this] { pictureRow(150); });
  s.locate(8, 11);
  s.print("(  もどすとき →　   )");
  keyAt(408, 364, fromLeft ? shared::LY0 : shared::RY0);
  pointer.k = pointerStart(caption());
  rowPointer(pointer.k);
}

// --- Captions 3 and 4: the pointer beside the column.

void Run::columnPointerQuestion() {
  auto& s = screen();
  auto& vars = shared::vars();
  const bool fromTop = caption() == 3;
  header();
  if (firstQuestion()) kit::drawStanding(columnFrameTexts(), [this] { columnFrame(); });
  if (counting()) {
    keyAt(72, 66, fromTop ? shared::DY0 : shared::UY0);
    printAt(8, 2, 7, "で");
    printAt(14, 2, 7, "を");
    printAt(6, 4, 7, "さして");
    questionPicture(180, 66);
    vars.PEN_X = 210;
    vars.PEN_Y = 134;
  } else {
    keyAt(58, 66, fromTop ? shared::DY0 : shared::UY0);
    printAt(6, 2, 7, fromTop ? "で うえから" : "で したから");
    eraseCells(4, 3, 14);
    s.color(6);
    s.print(rt::printItem(float(expected)) + "ばんめを ");
    printAt(7, 4, 7, "さして");
    vars.PEN_X = 220;
    vars.PEN_Y = 134;
  }
  shared::RK0();
  for (int row = 1; row <= 10; ++row) eraseCells(34, row, 2);
  if (firstQuestion()) kit::drawStanding([this] { pictureColumn(); });
  eraseBox(430, kColumnStripTop, 454, 480);
  eraseBox(544, 33, 576, 363);
  s.locate(2, 10);
  s.print("( もどす →　   )");
  keyAt(232, 330, fromTop ? shared::UY0 : shared::DY0);
  pointer.k = pointerStart(caption());
  columnPointer(pointer.k);
}

kit::Answer Run::pointerAnswer() {
  kit::Answer answer = kit::answerOf(expected);
  const auto press = [this](const Pointer& p, const std::string& key) { return pointerKey(p, key, caption()); };
  // Given up, the pointer stands at the answer in the give-up's colour, or goes where none is shown.
  const auto givenUp = [this](const std::string& shown) {
    const int place = int(rt::val(shown));
    if (shown.empty() || place < 1 || place > 10) {
      showPointer({0, 0}, 0);
      return;
    }
    const int k = caption() == 1 || caption() == 3 ? place : 11 - place;
    showPointer({k, place}, screen().textColor());
  };
  answer.read = kit::keyInput(
      pointer, press, [this](const Pointer&, const Pointer& after) { showPointer(after); },
      [](const Pointer& p) { return double(p.value); }, givenUp);
  answer.value = [this] { return double(pointer.value); };
  answer.pictures.showTyped = [this](double) {
    if (!counting() && v().MISS_COUNT == 1) placeNumbers();
  };
  return answer;
}

// The pointer at its new place, and at levels 1 and 2 the place it names.
void Run::showPointer(const Pointer& p, std::optional<int> color) const {
  const int k = p.k;
  const bool row = caption() <= 2;
  const bool erasedOnly = color == 0;
  if (row)
    eraseBox(0, 210, 600, 234);
  else
    eraseBox(430, kColumnStripTop, 454, 480);
  if (!erasedOnly)
    (row ? rowPointer : columnPointer)(k, color.value_or(kPointerEdge), color.value_or(kPointerFill));
  if (!counting()) return;
  if (erasedOnly) {
    if (row)
      eraseCells(8, 8, 24);
    else
      eraseCells(0, 7, 22);
    return;
  }
  if (k < 1 || k > 10) return;
  auto& s = screen();
  if (row) {
    printAt(8, 8, 4, caption() == 1 ? "[ ひだりから    ばんめ ]" : "[ みぎ　から　　ばんめ ]");
    eraseCells(21, 8, 2);
  } else {
    printAt(0, 7, 4, caption() == 3 ? "[ うえから    ばんめ ]" : "[ したから　　ばんめ ]");
    eraseCells(11, 7, 2);  // the count of the move before stands here
  }
  s.color(color.value_or(7));
  s.printUsing("##", {double(p.value)});
}

// Levels 3 and 4, after the second try: the place of every picture as the caption counts.
void Run::placeNumbers() const {
  auto& s = screen();
  const bool fromStart = caption() == 1 || caption() == 3;
  for (int i = 1; i <= 10; ++i) {
    if (caption() <= 2)
      s.locate(1 + 3 * i, 8);
    else
      s.locate(33, i);
    s.print(rt::printItem(float(fromStart ? i : 11 - i)));
  }
}

// --- Captions 5 and 6: the place typed.

// The mark of a typed place, under the row ("▲") or beside the column ("→"), in the colour of the
// try; with the second try the places themselves. A place above 10 has no mark.
void Run::typedPlaceMark(double t, bool column, bool fromStart,
                         const std::function<void()>& places) const {
  auto& s = screen();
  const int misses = int(v().MISS_COUNT);
  s.color(5 - misses);
  if (t > 10) return;
  const double place = fromStart ? t : 11 - t;
  if (column)
    s.locate(26, int(rt::roundCount(place)));
  else
    s.locate(int(rt::roundCount(2 + 3 * place)), 7);
  s.print(column ? "→" : "▲");
  if (misses == 1) places();
}

// Caption 5: the row, counted from the left at levels 1 and 2, from the right at 3 and 4.
kit::Answer Run::rowQuestion() {
  const bool fromLeft = level() <= 2;
  const std::string_view strip = fromLeft ? numbers::kNumberStrip : numbers::kNumberStripFromRight;
  auto& s = screen();
  header();
  if (firstQuestion())
    kit::drawStanding(titleFrame(), [] { shared::WAKU0(0); });
  else
    eraseCells(5, 4, 36);
  questionPicture(80, 64);
  printAt(8, 2, 7, std::string("は") + (fromLeft ? " ひだりから" : " みぎから") + "なんばんめ");
  shared::BOX0(10, 0);
  // The whole mark row: a typed 0 puts its mark left of the strip, at column 2.
  eraseCells(0, 7, 40);
  if (firstQuestion()) kit::drawStanding([this] { pictureRow(170); });
  if (level() % 2 == 1) printAt(5, 4, s.textColor(), std::string(strip));

  kit::Answer answer = kit::answerOf(expected);
  answer.read = kit::numberField(33, 2, 2);
  answer.pictures.markTyped = [this, fromLeft, strip](double t) {
    typedPlaceMark(t, false, fromLeft,
                   [strip] { printAt(5, 4, screen().textColor(), std::string(strip)); });
  };
  return answer;
}

// Caption 6: the column, counted from the top at levels 1 and 2, from the bottom at 3 and 4.

kit::Answer Run::columnQuestion() {
  const bool fromTop = level() <= 2;
  auto placeColumn = [fromTop] {
    auto& s = screen();
    for (int r = 1; r <= 10; ++r) {
      s.locate(34, r);
      s.printUsing("##", {double(fromTop ? r : 11 - r)});
    }
  };
  header();
  if (firstQuestion())
    kit::drawStanding(columnFrameTexts(), [this] { columnFrame(); });
  else
    for (int row = 1; row <= 10; ++row) eraseCells(34, row, 2);
  printAt(6, 2, 7, fromTop ? "は うえから" : "は したから");
  printAt(5, 4, 7, "なんばんめ");
  shared::BOX0(10, 0);
  questionPicture(60, 66);
  for (int row = 1; row <= 12; ++row) eraseCells(26, row, 2);
  if (firstQuestion()) kit::drawStanding([this] { pictureColumn(); });
  if (level() % 2 == 1) placeColumn();

  kit::Answer answer = kit::answerOf(expected);
  answer.read = kit::numberField(16, 4, 2);
  answer.pictures.markTyped = [this, fromTop, placeColumn](double t) {
    typedPlaceMark(t, true, fromTop, placeColumn);
  };
  return answer;
}

// --- Captions 7 and 8: the missing number of six.

// `count` strokes rising under sequence box `box`, `shift` pixels right of the box's own column.
void Run::strokes(int box, int count, int color, int shift) const {
  for (int j = 1; j <= count; ++j)
    screen().boxBy(78 * box + 32 + shift, 400 - 20 * j, 32, 2, color, platform::kSameAsEdge);
}

kit::Answer Run::sequenceQuestion() {
  auto& s = screen();
  header();
  if (firstQuestion())
    kit::drawStanding(titleFrame(), [] { shared::WAKU0(0); });
  else
    eraseBox(60, 180, 600, 444);
  s.locate(12, 2);
  s.print("□に はいるのは");
  sequence = sequenceOf(caption(), v().ORDER_A[size_t(number())], v().ORDER_C[size_t(number())]);
  for (int i = 1; i <= 6; ++i) {
    if (i != sequence.p) {
      eraseCells(5 * i + 1, 4, 3);
      s.color(7);
      s.printUsing("## ", {double(sequence.value(i))});
      strokes(i, sequence.value(i), 15, 0);
    }
    s.boxBy(80 * i + 10, 128, 62, 43, 3);
    s.line(80 * i + 72, 151, 80 * i + 90, 151, 3, platform::LineStyle::Dotted);
  }
  expected = sequence.missing();

  kit::Answer answer = kit::answerOf(expected);
  answer.read = kit::numberField(5 * sequence.p + 2, 4, 2);
  answer.value = []() -> std::optional<double> {
    const std::optional<double> typed = kit::typedAnswer();
    if (!typed) return std::nullopt;
    return heldTyped(*typed);
  };
  answer.pictures.markTyped = [this](double t) {
    const int misses = int(v().MISS_COUNT);
    strokes(sequence.p, int(t), 9 - 2 * misses, 4 * misses);
  };
  return answer;
}

}  // namespace

}  // namespace ban1

const UnitInfo BAN1_INFO = {
    .code = "BAN1",
    .slot = 3,
    .title = "    なんばんめ",
    .captions = {"[1] ひ だ り か ら -----", "[2] み ぎ か ら --------", "[3] う え か ら --------",
                 "[4] し た か ら --------", "[5] なんばんめ(1) ------", "[6] なんばんめ(2) ------",
                 "[7] □は なに?(1) ------", "[8] □は なに?(2) ------"},
    .mode = "",
    .helpTopic = "なんばんめ"};

void BAN1T() { describe(BAN1_INFO); }

void BAN1M() { ban1::Run().run(); }

}  // namespace sora::units
