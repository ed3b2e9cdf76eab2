// GRAPH3 "ひょうとグラフ", tables and bar graphs for grade 3. Captions 1 to 6 work on a traffic count
// of eighteen vehicles: counted into the table (caption 2 then shows the bar graph of it), each
// kind's bar raised to its count with ↑ and ↓ (captions 3 and 4), the kinds picked from the largest
// down, each pick adding its bar (captions 5 and 6). Captions 7 and 8 read a horizontal bar graph
// of pupils per class into a table, a cell one pupil, or two on caption 8's odd questions. A step
// given up ends the run at the next question.
#include "units/geometry/Graph3.h"

#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace graph3 {

namespace {

int drawn(const Draw& draw, int range) { return int(rt::intFloor(draw() * range)) + 1; }

}  // namespace

Sheet drawSheet(int level, bool withinGrid, rt::Rng& rng) {
  return drawSheet(level, withinGrid, [&rng] { return double(rng.rnd()); });
}

Sheet drawSheet(int level, bool withinGrid, const Draw& draw) {
  for (;;) {
    Sheet s;
    int limit = 5;
    for (int& kind : s.kinds) {
      if (s.counts[Ambulance] + s.counts[Motorcycle] > 3 + level) limit = 3;
      kind = drawn(draw, limit);
      ++s.counts[size_t(kind)];
    }
    bool fits = true;
    for (int row = 1; row <= 4; ++row) fits = fits && s.shown(row) <= kTallestBar;
    if (fits || !withinGrid) return s;
  }
}

Ranking rankingOf(int q, const std::array<int16_t, 101>& orderA, const std::array<int16_t, 101>& orderB,
                  const std::array<int16_t, 101>& orderC) {
  const auto at = [](const std::array<int16_t, 101>& order, int i) { return int(order[size_t(i)]); };
  Ranking r;
  const int third = at(orderB, q) % 3 + 1;
  const int second = third + at(orderC, q) % 3 + 1;
  const int first = second + at(orderA, q) % 3 + 1;
  r.asked = {0, first, second, third};
  r.counts = {0, first, second, third, at(orderB, q)};
  for (int d = 1; d <= 3; ++d) std::swap(r.counts[size_t(d)], r.counts[size_t(at(orderA, d + q) % 3 + 1)]);
  return r;
}

std::array<int, 5> drawClasses(rt::Rng& rng) { return drawClasses([&rng] { return double(rng.rnd()); }); }

std::array<int, 5> drawClasses(const Draw& draw) {
  std::array<int, 6> bins{};
  for (int i = 0; i < kVehicles; ++i) ++bins[size_t(drawn(draw, 5))];
  return {0, bins[1], bins[2], bins[3], bins[4]};
}

int pupilsPerCell(int caption, int q) { return caption == 7 ? 1 : q % 2 + 1; }

namespace {
namespace key = platform::key;

// Esc breaks off, an arrow moves `value` by one within its ends, any other key hands it in.
kit::Keyed<int> stepKey(int value, const std::string& pressed, int upBy, int low, int high) {
  using kit::KeyAct;
  if (pressed == key::kEscStr) return {value, KeyAct::BrokenOff};
  const bool up = pressed == key::str(key::kUp), down = pressed == key::str(key::kDown);
  if (!up && !down) return {value, KeyAct::HandedIn};
  const int next = value + (up ? upBy : -upBy);
  if (next < low || next > high) return {value};
  return {next, KeyAct::Changed};
}
}  // namespace

kit::Keyed<int> barKey(int height, const std::string& key) { return stepKey(height, key, 1, 0, kTallestBar); }

kit::Keyed<int> pickKey(int row, const std::string& key) { return stepKey(row, key, -1, 1, 4); }

namespace {

using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// The kinds' names as the question says them, and written downwards in three pieces under a bar.
const std::array<const char*, 6> kNames{"", "乗用車", "バ  ス", "トﾗｯク", "そのた", "そのた"};
const std::array<std::array<const char*, 3>, 5> kDownwards{
    {{}, {"乗", "用", "車"}, {"バ", "  ", "ス"}, {"ト", "ﾗｯ", "ク"}, {"そ", "の", "た"}}};
const std::array<const char*, 5> kTableNames{"", "じょう用車", " バ    ス ", " トラック ", " そ の た "};

// --- The vehicle table and the bar graph of captions 1 to 6.

void tableColumnLine(int x) { screen().line(x, 82, x, 412, 15, LineStyle::Dotted); }

// The table's right border runs through the last cells of a count's field, which the field erases
// at every try and at a give-up, and the unit text of a count of two digits reaches across it. The
// table draws its line again after them: after each try, under the unit text written again over it
// (a text paints no background), so that the text stands whole on the line as on the table's other
// lines; and where the give-up shows the try's place.
constexpr int kTableRight = 284;
constexpr int kCountColumn = 13;
constexpr const char* kCountUnit = " 台";
void keepTableBorder(kit::Answer& count, int row) {
  count.pictures.showTyped = [row](double) {
    tableColumnLine(kTableRight);
    printAt(kCountColumn + rt::width(shared::vars().ANSWER), row, screen().textColor(), kCountUnit);
  };
  count.read.place = kit::together(count.read.place, [](const std::string&) { tableColumnLine(kTableRight); });
}

void drawVehicleTable() {
  auto& s = screen();
  for (int j = 0; j <= 5; ++j) s.line(12, 82 + 66 * j, kTableRight, 82 + 66 * j, 15, LineStyle::Dotted);
  for (const int x : {12, 188, kTableRight}) tableColumnLine(x);
  printAt(2, 3, 1, "しゅるい");
  printAt(13, 3, 1, "台数");
  for (int row = 1; row <= 4; ++row) printAt(1, 3 + 2 * row, 3, kTableNames[size_t(row)]);
}

// The left edge of the bar at place p (1 .. 4), and its top for a count.
int barLeft(int place) { return 268 + 80 * place; }

void drawBar(int place, int count) {
  if (count <= 0) return;
  const int x = barLeft(place);
  screen().box(x, 330, x + 35, 331 - 26 * count, 5, platform::kSameAsEdge);
}

void nameUnder(int place, int row, int color) {
  for (int i = 0; i < 3; ++i) printAt(5 * place + 17, 10 + i, color, kDownwards[size_t(row)][size_t(i)]);
}

// The graph's title: the unit of the scale, "(台)", over the scale, and the graph's name under the
// graph, on the row below the kinds' names. Written whole over the graph, the name would reach into
// the message area of row 0, where every hint and the right answer's clearing cut it.
constexpr int kLastRowOfText = 13;
void graphTitle() {
  printAt(18, 0, 7, "(台)");
  printAt(22, kLastRowOfText, 7, "しゅるいべつ台数");
}

void drawGraphFrame() {
  auto& s = screen();
  kit::eraseBox(300, 40, 639, 479);
  for (int j = 0; j <= 10; ++j) s.line(346, 71 + 26 * j, 626, 71 + 26 * j, 14, LineStyle::Solid);
  for (int j = 0; j <= 7; ++j) s.line(346 + 40 * j, 71, 346 + 40 * j, 331, 14, LineStyle::Solid);
  // The scale stands off the cells, in the grey of text colour 7.
  s.graphicText(304, 54, "10", 14);
  s.graphicText(320, 186, "5", 14);
  s.graphicText(320, 318, "0", 14);
  eraseCells(18, 0, 22);
  graphTitle();
  printAt(25, 1, 4, "(↑↓キーで)");
}

// --- The class graph of captions 7 and 8.

void drawClassTable() {
  auto& s = screen();
  for (int j = 0; j <= 5; ++j) s.line(25, 76 + 66 * j, 209, 76 + 66 * j, 15, LineStyle::Dotted);
  for (const int x : {25, 97, 209}) s.line(x, 76, x, 406, 15, LineStyle::Dotted);
  printAt(3, 3, 7, "組  人数");
}

void classLabels() {
  for (int c = 1; c <= 4; ++c) kit::printUsingAt(2, 3 + 2 * c, 7, "#組", {double(c)});
}

void drawClassGraph(const std::array<int, 5>& pupils, int perCell) {
  auto& s = screen();
  for (int j = 0; j <= 4; ++j) s.line(264, 140 + 66 * j, 552, 140 + 66 * j, 14, LineStyle::Solid);
  for (int j = 0; j <= 12; ++j) {
    const bool solid = j % 5 == 0 || j == 12;
    s.line(264 + 24 * j, 140, 264 + 24 * j, 404, 14, solid ? LineStyle::Solid : LineStyle::Dotted);
  }
  printAt(22, 1, 7, "運動のすきな人");
  kit::printUsingAt(16, 3, 7, "0      ##     ##(人)", {double(5 * perCell), double(10 * perCell)});
  for (int c = 1; c <= 4; ++c)
    if (pupils[size_t(c)] > 0) {
      const int y = 96 + 66 * c;
      s.box(265, y, 265 + 24 * pupils[size_t(c)] - 2, y + 23, 5, platform::kSameAsEdge);
    }
}

class Run : public kit::Drill {
  Sheet sheet_;
  Ranking ranking_;
  std::array<int, 5> pupils_{};
  int perCell_ = 1;
  int height_ = 0;  // the bar being set
  int pick_ = 1;    // the kind picked

  int caption() const { return exercise().caption; }
  int stepNumber() const { return steps() - stepsLeft() + 1; }
  bool lastStep() const { return stepsLeft() == 1; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(caption() == 5 || caption() == 6 ? 3 : 4);
    shared::RND0(9);
  }

  // The header is drawn on each question's cleared screen.
  void header() const override {}

  // A completed run clears the rows of text it leaves.
  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(1);
    if (number() <= count()) return;
    for (int row = 0; row <= kLastRowOfText; ++row) eraseCells(0, row, 40);
  }

  kit::Step step() override {
    const int k = stepNumber();
    switch (caption()) {
      case 1:
      case 2: return kit::Step::ask(countStep(k));
      case 3:
      case 4: return kit::Step::ask(barStep(k));
      case 5:
      case 6: return kit::Step::ask(pickStep(k));
      default: return kit::Step::ask(classStep(k));
    }
  }

  void clearedQuestion() const {
    screen().box(0, 0, 639, 479, 0, platform::kSameAsEdge);
    shared::NO0(exercise().index, exercise().level, number(), count());
  }

  // Eighteen vehicles beside the table, three a row (caption 1 shows them one by one).
  void vehicleSheet(bool withinGrid) {
    clearedQuestion();
    drawVehicleTable();
    sheet_ = drawSheet(exercise().level, withinGrid, pf().rng());
    const platform::Picture* car = platform::carriedPicture("car");
    if (!car) throw rt::Failure(rt::err::kNotFound, "GRAPH3", "car");
    for (int d = 0; d < kVehicles; ++d) {
      screen().drawPicture(*car, 320 + 88 * (d % 3), 84 + 60 * (d / 3), 0, 40 * (sheet_.kinds[size_t(d)] - 1), 80, 40);
      if (caption() == 1) pf().wait(10);
    }
  }

  kit::Answer rightThen(double right, std::function<void()> after) const {
    kit::Answer answer = kit::answerOf(right);
    answer.shown.clear();  // a step given up shows " まちがい "
    answer.play.showsNoAnswer = "a step given up shows まちがい";
    answer.marks.onRight = [after = std::move(after)] {
      shared::OK0();
      if (after) after();
    };
    return answer;
  }

  // --- Captions 1 and 2: each kind counted into the table.

  kit::Answer countStep(int k) {
    if (k == 1) vehicleSheet(caption() == 2);
    screen().box(48, 33, 48 + 16 * 16 - 1, 65, 1, platform::kSameAsEdge);
    printAt(3, 1, 4, std::string(kNames[size_t(k)]) + "は 何台 ?  ");
    std::function<void()> after;
    if (k == 4) after = [this] { caption() == 1 ? shared::TIMER0(5) : showCountGraph(); };
    kit::Answer answer = rightThen(sheet_.shown(k), after);
    answer.read = kit::numberField(kCountColumn, 3 + 2 * k, 2, kCountUnit);
    keepTableBorder(answer, 3 + 2 * k);
    return answer;
  }

  void showCountGraph() const {
    drawGraphFrame();
    for (int p = 1; p <= 4; ++p) {
      drawBar(p, sheet_.shown(p));
      nameUnder(p, p, 5);
    }
    shared::TIMER0(30);
  }

  // --- Captions 3 and 4: each kind's bar raised to its count.

  kit::Answer barStep(int k) {
    if (k == 1) {
      vehicleSheet(true);
      for (int row = 1; row <= 4; ++row) kit::printUsingAt(12, 3 + 2 * row, 3, "##台", {double(sheet_.shown(row))});
      shared::TIMER0(5);
      drawGraphFrame();
      for (int p = 1; p <= 4; ++p) nameUnder(p, p, 5);
    }
    printAt(1, 1, 10, std::string(kNames[size_t(k)]) + "のｸﾞﾗﾌは ?");
    height_ = 0;
    screen().line(barLeft(k), 330, barLeft(k) + 35, 330, 5);
    kit::Answer answer = rightThen(sheet_.shown(k), lastStep() ? std::function<void()>([] { shared::TIMER0(7); }) : nullptr);
    // Given up (" まちがい "), the pupil's bar is taken down again, cell by cell (the key input's place).
    answer.read = kit::keyInput(
        height_, barKey, [k](int before, int after) { showHeight(k, before, after); },
        [](int height) { return double(height); });
    answer.value = [this] { return double(height_); };
    return answer;
  }

  // A raised bar grows one cell; a lowered one loses its top cell and the grid lines around it.
  static void showHeight(int place, int before, int after) {
    const int x = barLeft(place);
    if (after > before) {
      drawBar(place, after);
      return;
    }
    const int top = 331 - 26 * after;
    screen().box(x, top, x + 35, top - 25, 0, platform::kSameAsEdge);
    screen().line(x, top - 26, x + 35, top - 26, 14);
    screen().line(x, top, x + 35, top, 14);
  }

  // --- Captions 5 and 6: the kinds picked from the largest down.

  kit::Answer pickStep(int k) {
    if (k == 1) {
      clearedQuestion();
      drawVehicleTable();
      const auto& v = vars();
      ranking_ = rankingOf(number(), v.ORDER_A, v.ORDER_B, v.ORDER_C);
      drawGraphFrame();
      pick_ = 1;
      showList();
    }
    eraseCells(1, 1, 15);
    kit::printUsingAt(1, 1, 6, "#番目に多いのは", {double(k)});
    kit::Answer answer = rightThen(ranking_.asked[size_t(k)], [this, k] { addPickedBar(k); });
    answer.read = kit::keyInput(pick_, pickKey, [this](int, int) { showList(); },
                                [this](int pick) { return double(ranking_.counts[size_t(pick)]); });
    answer.value = [this] { return double(ranking_.counts[size_t(pick_)]); };
    return answer;
  }

  void showList() const {
    for (int d = 1; d <= 4; ++d) {
      const int color = d == pick_ ? 11 : 3;
      eraseCells(1, 3 + 2 * d, 10);
      printAt(1, 3 + 2 * d, color, kTableNames[size_t(d)]);
      eraseCells(12, 3 + 2 * d, 5);
      kit::printUsingAt(12, 3 + 2 * d, color, "##台 ", {double(ranking_.counts[size_t(d)])});
    }
  }

  // The picked kind's bar at the place of its rank; after the third, the others' bar last.
  void addPickedBar(int k) const {
    nameUnder(k, pick_, 5);
    drawBar(k, ranking_.counts[size_t(pick_)]);
    if (k < 3) return;
    shared::TIMER0(5);
    nameUnder(4, 4, 5);
    drawBar(4, ranking_.counts[4]);
    shared::TIMER0(10);
  }

  // --- Captions 7 and 8: the class graph read into the table.

  kit::Answer classStep(int k) {
    if (k == 1) {
      perCell_ = pupilsPerCell(caption(), number());
      clearedQuestion();
      pupils_ = drawClasses(pf().rng());
      drawClassTable();
      drawClassGraph(pupils_, perCell_);
    }
    eraseCells(2, 1, 12);
    kit::printUsingAt(2, 1, 6, "#組は 何人 ?", {double(k)});
    classLabels();
    kit::Answer answer = rightThen(pupils_[size_t(k)] * perCell_, nullptr);
    answer.read = kit::numberField(7, 3 + 2 * k, 2, " 人 ");
    return answer;
  }
};

}  // namespace

}  // namespace graph3

const UnitInfo GRAPH3_INFO = {
    .code = "GRAPH3",
    .slot = 47,
    .title = "   ひょうとグラフ",
    .captions = {"[1] しりょうの整理  ----", "[2] ぼ う グ ラ フ  ----", "[3] グラフに表す(1) ----",
                 "[4] グラフに表す(2) ----", "[5] 大きいのは(1) ------", "[6] 大きいのは(2) ------",
                 "[7] グラフを読む(1) ----", "[8] グラフを読む(2) ----"},
    .mode = "",
    .helpTopic = "ひょうとグラフ"};

void GRAPH3T() { describe(GRAPH3_INFO); }

void GRAPH3M() {
  graph3::Run().run();
}

}  // namespace sora::units
