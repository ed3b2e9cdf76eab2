// IKUTU1 "いくつといくつ", number bonds: how 5, 3 to 6, 6 to 9 or 10 splits into two parts. In
// the figure captions (1 to 4) the pupil splits a row of fruit with a divider moved by the arrow
// keys; in the number captions (5 to 8) he types the missing part. From level 2 on a bond diagram
// shows the whole on top and the parts below it.
#include "units/numbers/Ikutu1.h"

#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/numbers/grade1_common.h"
#include "units/registry.h"

namespace sora::units {

namespace ikutu1 {

namespace {
}  // namespace

int wholeOf(int caption, int orderB) {
  switch ((caption - 1) % 4 + 1) {
    case 1: return 5;
    case 2: return orderB % 4 + 3;
    case 3: return orderB % 4 + 6;
    default: return 10;
  }
}

int partOf(int a, int orderC) {
  const int b = orderC % a;
  return b == 0 ? 1 : b;
}

int formOf(int level, int orderA) {
  if (level <= 3) return level;
  return orderA % 2 == 0 ? 2 : 3;
}

kit::Keyed<int> dividerKey(int k, int a, const std::string& key) {
  using kit::KeyAct;
  namespace pk = platform::key;
  if (key == pk::kEscStr) return {k, KeyAct::BrokenOff};
  if (key == pk::kEnterStr || key == pk::str(pk::kUp) || key == pk::str(pk::kDown))
    return {k, KeyAct::HandedIn};
  if (key == pk::str(pk::kRight)) return {k == a ? k : k + 1, KeyAct::Changed};
  if (key == pk::str(pk::kLeft) && k > 0) return {k - 1, KeyAct::Changed};
  return {k, KeyAct::None};
}

namespace {

using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::pf;

// A part as PRINT writes it takes up to three cells (" 10").
constexpr int kPartCells = 3;

// Picture i of the row stands at (40 + 48i, 240).
constexpr int kRowX = 40;
constexpr int kRowY = 240;

auto& screen() { return pf().screen(); }

// A number as PRINT writes it, over `cells` cleared cells.
void numberAt(int col, int row, int cells, double value) {
  eraseCells(col, row, cells);
  screen().print(rt::printItem(float(value)));
}

// A number in a field of "#" characters, over as many cleared cells.
void fieldAt(int col, int row, std::string_view mask, double value) {
  eraseCells(col, row, int(mask.size()));
  screen().printUsing(mask, {value});
}

// The whole in a box on top, the two parts in boxes below it.
void drawBondDiagram() {
  auto& s = screen();
  s.boxBy(400, 50, 200, 60, 3, platform::kNoFill, LineStyle::Dotted);
  s.boxBy(400, 110, 101, 60, 3, platform::kNoFill, LineStyle::Dotted);
  s.boxBy(498, 110, 102, 60, 3, platform::kNoFill, LineStyle::Dotted);
}

// The colour of a try's dividing line: 11, 13 or 7 on the first, second or third try.
int tryLineColor() { return 2 * int(shared::vars().SYMBOL_COLOR) + 1; }

class Run : public numbers::CountingDrill {
  int a = 0;
  int b = 0;
  int k = 0;  // the divider
  int form = 1;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  bool figure() const { return caption() <= 4; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void newQuestionArea() const;
  void drawPictures() const { numbers::drawPictureRow(level(), 1, a, kRowX, kRowY); }
  kit::Answer figureQuestion();
  kit::Answer numberQuestion();
  void showDivider() const;
  void figureMark() const;
  void rightPartShown() const;
  void showGivenUpDivider(const std::string& shown);
  void numberMark(double typed) const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  setHintMode(0);
  screen().cls();
  shared::RND0(10);
}

kit::Step Run::step() {
  const auto& v = shared::vars();
  const size_t q = size_t(number());
  eraseCells(20, 0, 20);
  a = wholeOf(caption(), v.ORDER_B[q]);
  b = partOf(a, v.ORDER_C[q]);
  form = formOf(level(), v.ORDER_A[q]);
  return kit::Step::ask(figure() ? figureQuestion() : numberQuestion());
}

void Run::afterQuestion(kit::Outcome outcome) {
  screen().color(7, 0);
  CountingDrill::afterQuestion(outcome);
}

void Run::newQuestionArea() const {
  if (number() == 1)
    shared::WAKU0(18);
  else
    kit::eraseBox(0, 130, 799, 400);
}

// --- Figure captions: the divider.

kit::Answer Run::figureQuestion() {
  auto& s = screen();
  if (number() > 1) eraseCells(18, 2, kPartCells);
  newQuestionArea();
  s.color(7);
  eraseCells(6, 2, 13);
  s.printUsing("## は ## と", {double(a), double(b)});
  if (level() <= 2) numberAt(17, 2, 3, a - b);
  if (level() == 1) {
    eraseCells(6, 4, 13);
    s.printUsing("## は  0 と##", {double(a), double(a)});
  } else {
    numberAt(30, 2, 2, a);
    if (level() == 4) numberAt(27, 4, 2, b);
    if (level() <= 3) printAt(28, 4, s.textColor(), "0");
    if (level() == 2) fieldAt(33, 4, "##", a);
    drawBondDiagram();
  }
  drawPictures();
  printAt(1, 6, 5, "   ▼   ");
  printAt(1, 9, 5, "   ▲   ");
  k = 0;

  kit::Answer answer = kit::answerOf(b);
  answer.pictures.beforeTry = [] {
    auto& s = screen();
    s.locate(8, 11);
    s.print("(       でわけて   )");
    shared::vars().SYMBOL_COLOR = 15;
    const std::pair<int, void (*)()> keys[] = {
        {10, shared::LY0}, {13, shared::RY0}, {24, shared::RK0}};
    for (const auto& [col, draw] : keys) {
      s.locate(col, 11);
      shared::PT0();
      draw();
    }
  };
  answer.read = kit::keyInput(
      k, [this](int at, const std::string& key) { return dividerKey(at, a, key); },
      [this](int, int) { showDivider(); }, [](int at) { return double(at); },
      [this](const std::string& shown) { showGivenUpDivider(shown); });
  answer.value = [this] { return double(k); };
  answer.pictures.showTyped = [this](double) { figureMark(); };
  answer.play.keepsTriesRecord = true;
  return answer;
}

// The marks above and below the gap of the divider (clearing the marks of its neighbours), and the
// counts on each side as the level shows them.
void Run::showDivider() const {
  auto& s = screen();
  eraseCells(3 * k + 1, 6, 8);
  s.print("   ▼   ");
  eraseCells(3 * k + 1, 9, 8);
  s.print("   ▲   ");
  switch (level()) {
    case 1:
      fieldAt(12, 4, "##", k);
      fieldAt(17, 4, "##", a - k);
      break;
    case 2:
      fieldAt(27, 4, "##", k);
      fieldAt(33, 4, "##", a - k);
      break;
    case 3: fieldAt(27, 4, "##", k); break;
    default: break;
  }
}

// A dotted line where the divider stands; at levels 3 and 4 the right part it leaves.
void Run::figureMark() const {
  auto& s = screen();
  s.color(int(shared::vars().SYMBOL_COLOR));
  s.line(48 * k + 81, kRowY, 48 * k + 81, kRowY + 48, tryLineColor(), LineStyle::Dotted);
  if (level() >= 3) rightPartShown();
}

// The right part the divider leaves, in the sentence and in its bond box: over the three cells that
// " 10" takes, so that no digit of a longer part before stands beside a shorter one.
void Run::rightPartShown() const {
  numberAt(18, 2, kPartCells, a - k);
  numberAt(33, 4, kPartCells, a - k);
}

// Given up, the divider and the counts stand at the answer in the colour set (the lines of the
// tries stay, each in its try's colour); where no answer is shown the divider goes.
void Run::showGivenUpDivider(const std::string& shown) {
  eraseCells(3 * k + 1, 6, 8);
  eraseCells(3 * k + 1, 9, 8);
  if (shown.empty()) return;
  k = int(rt::val(shown));
  showDivider();
  if (level() >= 3) rightPartShown();
}

// --- Number captions: the missing part typed.

kit::Answer Run::numberQuestion() {
  auto& s = screen();
  newQuestionArea();
  s.color(7);
  s.boxBy(56, 208, 48 * a + 40, 100, 3, platform::kNoFill, LineStyle::Dotted);
  eraseCells(6, 2, 16);
  if (form == 3)
    s.print(rt::printItem(float(a)) + "は    と" + rt::printItem(float(b)));
  else
    s.print(rt::printItem(float(a)) + "は" + rt::printItem(float(b)) + "と");
  if (form != 1) {
    numberAt(30, 2, 2, a);
    if (form == 2) {
      s.locate(28, 4);
      s.printUsing("#", {double(b)});
      eraseCells(34, 4, 1);
      s.print("?");
    } else {
      eraseCells(28, 4, 1);
      s.print("?");
      fieldAt(34, 4, "#", b);
    }
    drawBondDiagram();
  }
  drawPictures();

  kit::Answer answer = kit::answerOf(a - b);
  answer.read = kit::numberField(form == 3 ? 13 : 18, 2, 2);
  answer.pictures.markTyped = [this](double typed) { numberMark(typed); };
  return answer;
}

// A dotted line that splits the row as the typed part says, and the part in its bond box.
void Run::numberMark(double t) const {
  auto& s = screen();
  s.color(int(shared::vars().SYMBOL_COLOR));
  if (t > 10) return;
  const int x = int(rt::roundCount(form == 3 ? 48 * t + 80 : 48 * (a - t) + 80));
  s.line(x, 212, x, 212 + 94, tryLineColor(), LineStyle::Dotted);
  if (form == 2) numberAt(33, 4, kPartCells, t);
  if (form == 3) numberAt(27, 4, kPartCells, t);
}

}  // namespace

}  // namespace ikutu1

const UnitInfo IKUTU1_INFO = {
    .code = "IKUTU1",
    .slot = 5,
    .title = "    いくつといくつ",
    .captions = {"[1] ５   は (図)  ------", "[2] 4,5,6は (図)  ------", "[3] 7,8,9は (図)  ------",
                 "[4] １０ は (図)  ------", "[5] ５   は (数)  ------", "[6] 4,5,6は (数)  ------",
                 "[7] 7,8,9は (数)  ------", "[8] １０ は (数)  ------"},
    .mode = "",
    .helpTopic = "いくつと いくつ"};

void IKUTU1T() { describe(IKUTU1_INFO); }

void IKUTU1M() { ikutu1::Run().run(); }

}  // namespace sora::units
