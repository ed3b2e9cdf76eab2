// MENSEKI4 "面積", areas for grade 4. Captions 1 to 3 draw a square, a rectangle or a right triangle
// on the centimetre grid and ask its area; caption 4 gives the area and one side of a rectangle and
// asks the other, drawing each typed length as an outline over the figure; captions 5 to 8 show how
// the units of area grow from c㎡ to k㎡ and convert areas between them, one unit a step.
#include "units/geometry/Menseki4.h"

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace menseki4 {

Figure squareOf(int orderA) {
  const int s = orderA % 7 + 1;
  return {.h = s, .w = s, .left = 40 * ((10 - s) / 2) + 120, .top = 150 + 40 * ((7 - s) / 2)};
}

Figure rectangleOf(int orderA, int orderC) {
  const int h = orderA % 6 + 1;
  int w = orderC % 10 + 1;
  if (h == w) ++w;
  return {.h = h, .w = w, .left = 40 * ((10 - w) / 2) + 120, .top = 190 + 40 * ((7 - h) / 2)};
}

Figure triangleOf(int orderA, int orderB, int orderC) {
  const int h = orderA % 7 + 1;
  const int b = (orderC % 5 + 1) * 2;
  return {.h = h, .w = b, .left = 40 * ((10 - b) / 2) + 80, .top = 150 + 40 * ((7 - h) / 2),
          .k = orderB % 4 + 1};
}

std::array<platform::Point, 3> triangleCorners(const Figure& f) {
  const platform::Point topLeft(f.left, f.top), topRight(f.left + f.width(), f.top);
  const platform::Point bottomLeft(f.left, f.top + f.height());
  const platform::Point bottomRight(f.left + f.width(), f.top + f.height());
  const std::array<platform::Point, 6> round = {topLeft, topRight, bottomLeft, bottomRight, topLeft, topRight};
  const size_t k = size_t(f.k - 1);
  return {round[k], round[k + 1], round[k + 2]};
}

Figure sidesOf(int orderA, int orderC) {
  const int h = orderA % 7 + 1;
  const int w = orderC % 10 + 1;
  return {.h = h, .w = w, .left = 40 * ((10 - w) / 2) + 80, .top = 150 + 40 * ((7 - h) / 2)};
}

int stepsOf(int caption, int q) {
  if (caption <= 4) return 1;
  if (q == 1) return 2;
  return caption <= 6 ? 1 : caption - 5;
}

namespace {

// The units of one conversion caption: the large unit as its question writes it, the side of its
// square, and the areas that square and every later question ask.
struct Conversion {
  std::string_view areaWord;     // "㎡ ", the unit converted from
  std::string_view lengthWord;   // the side of the unit square is asked in it
  double side;                   // that side in the length word's unit
  std::string_view smallUnit;    // the area of the unit square is asked in it
  double squareArea;
  struct Later {
    std::string_view mask;
    std::string_view asked;  // the unit asked, in the question's mask where it has a field
    double factor;
    int width;
  };
  std::array<Later, 3> later;
};

const Conversion& conversionOf(int caption) {
  static const std::array<Conversion, 4> kConversions = {{
      {"㎡ ", "cm", 100, "c㎡", 10000, {{{"    ##& &は何& &", "c㎡", 10000, 8}}}},
      {"a ", "ｍ", 10, "㎡", 100, {{{"    ##& &は何㎡", "㎡", 100, 8}}}},
      {"ha ", "ｍ", 100, "㎡", 10000,
       {{{"    ##& &は 何 a ", "a", 100, 8}, {"    ##& &は何㎡", "㎡", 10000, 8}}}},
      {"k㎡", "ｍ", 1000, "㎡", 1000000,
       {{{"    ##& &は 何 ha ", "ha", 100, 6},
         {"    ##& &は 何 a ", "a", 10000, 8},
         {"    ##& &は何㎡", "㎡", 1000000, 8}}}},
  }};
  return kConversions[size_t(caption - 5)];
}

std::string text(std::string_view s) { return std::string(s); }

Ask conversionAsk(int caption, int q, int step, int n) {
  const Conversion& c = conversionOf(caption);
  if (q == 1 && step == 0)
    return {.text = rt::formatUsing("1& &の正方形の一辺の長さは何&&", {text(c.areaWord), text(c.lengthWord)}),
            .right = c.side, .unit = text(c.lengthWord), .col = 33, .width = 6};
  if (q == 1)
    return {.text = rt::formatUsing("1& &の正方形の面積は何& &", {text(c.areaWord), text(c.smallUnit)}),
            .right = c.squareArea, .unit = text(c.smallUnit), .col = 28, .width = 8};
  const Conversion::Later& l = c.later[size_t(step)];
  std::vector<rt::FormatValue> values = {double(n), text(c.areaWord)};
  if (caption == 5) values.push_back(text(l.asked));
  return {.text = rt::formatUsing(l.mask, values), .right = n * l.factor, .unit = text(l.asked),
          .col = 25, .width = l.width};
}

}  // namespace

Ask askOf(int caption, int level, int q, int step, const Figure& f, int n) {
  switch (caption) {
    case 1: return {.textCol = 5, .text = "正方形の面積は？", .right = double(f.h * f.w), .unit = "c㎡ ", .col = 27};
    case 2: return {.textCol = 5, .text = "長方形の面積は？", .right = double(f.h * f.w), .unit = "c㎡ ", .col = 27};
    case 3:
      return {.textCol = 5, .text = "三角形の面積は？", .right = double(f.h * f.w / 2), .unit = "c㎡ ", .col = 27,
              .width = 4};
    case 4: {
      const bool heightAsked = level <= 2;
      return {.text = rt::formatUsing("##c㎡の四角形,&  &が##cm,&  &は    ",
                                      {double(f.h * f.w), heightAsked ? "よこ" : "たて",
                                       double(heightAsked ? f.w : f.h), heightAsked ? "たて" : "よこ"}),
              .right = double(heightAsked ? f.h : f.w), .unit = "cm", .col = 33};
    }
    default: return conversionAsk(caption, q, step, n);
  }
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

void clearDrawingArea() { eraseBox(0, 0, 639, 479); }

// The "=" lines above and below the question of captions 4 to 8.
void questionFrame() {
  printAt(2, 1, 7, std::string(36, '='));
  printAt(2, 3, 7, std::string(36, '='));
}

// The square of one unit of each size, c㎡ to k㎡, standing side by side, each ten times the side
// of the one before, divided into tenths.
void scalePicture() {
  auto& s = screen();
  struct Square {
    int left, top, right, divisionColor;
    platform::Point from, to;  // the dotted line to the next square
  };
  constexpr int kBase = 380;
  constexpr std::array<Square, 4> kSquares = {{
      {32, 364, 48, -1, {52, 364}, {112, 378}},
      {92, 320, 152, 1, {156, 324}, {196, 368}},
      {200, 260, 320, 14, {324, 264}, {356, 356}},
      {360, 140, 600, 14, {0, 0}, {0, 0}},
  }};
  s.line(48, kBase, 378, kBase, 14, LineStyle::Dotted);
  for (const Square& q : kSquares) {
    s.box(q.left, q.top, q.right, kBase, 15, 3);
    const int d = q.right - q.left;
    if (q.divisionColor >= 0)
      for (int i = 1; i <= 9; ++i) {
        const int step = i * d / 10;
        s.line(q.right - step, q.top + 2, q.right - step, q.top + 2 + d - 4, q.divisionColor, LineStyle::Solid);
        s.line(q.right - 2, kBase - step, q.right - 2 - (d - 4), kBase - step, q.divisionColor, LineStyle::Solid);
      }
    if (q.from != q.to) s.line(q.from.x(), q.from.y(), q.to.x(), q.to.y(), 14, LineStyle::Dotted);
  }
}

void scaleLabels(int caption) {
  struct Label {
    int col;
    std::string_view text;
  };
  static const std::array<std::vector<Label>, 4> kLabels = {{
      {{1, "1c㎡"}, {15, "1㎡"}},
      {{1, "1㎡"}, {7, "ａ"}},
      {{1, "1㎡"}, {7, "1ａ"}, {15, "1ha"}},
      {{1, "1㎡"}, {7, "1ａ"}, {15, "1ha"}, {28, "1k㎡"}},
  }};
  for (const Label& l : kLabels[size_t(caption - 5)]) printAt(l.col, 12, 7, std::string(l.text));
}

class Run : public kit::Drill {
  Figure figure_;
  int n_ = 0;
  int step_ = 0;  // of the current question, from 0

  int caption() const { return exercise().caption; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(3);
    shared::RND0(9);
    screen().cls();
  }

  // Every step draws the header itself, after the clearing that its figure needs.
  void header() const override {}
  void questionHeader() const { shared::NO0(exercise().index, exercise().level, number(), count()); }

  kit::Step step() override {
    if (firstStep()) {
      skipSteps(steps() - stepsOf(caption(), number()));
      step_ = 0;
      newQuestion();
    }
    eraseCells(20, 0, 20);
    const Ask ask = askOf(caption(), exercise().level, number(), step_, figure_, n_);
    drawStep(ask);
    ++step_;
    return kit::Step::ask(answerTo(ask));
  }

  void newQuestion() {
    const size_t q = size_t(number());
    const int a = vars().ORDER_A[q], b = vars().ORDER_B[q], c = vars().ORDER_C[q];
    switch (caption()) {
      case 1: figure_ = squareOf(a); break;
      case 2: figure_ = rectangleOf(a, c); break;
      case 3: figure_ = triangleOf(a, b, c); break;
      case 4: figure_ = sidesOf(a, c); break;
      default: n_ = conversionNumber(a, c); break;
    }
  }

  void drawFigure() const {
    auto& s = screen();
    if (caption() == 3) {
      const auto corners = triangleCorners(figure_);
      s.polygon({corners.begin(), corners.end()}, 11, 3);
    } else {
      s.box(figure_.left, figure_.top, figure_.left + figure_.width(), figure_.top + figure_.height(), 11, 3,
            LineStyle::Solid);
    }
  }

  void drawStep(const Ask& ask) const {
    if (caption() <= 3) {
      clearDrawingArea();
      geometry::drawGridPaper(kGrid, 14);
      questionHeader();
      shared::WAKU0(34);
      drawFigure();
      if (caption() == 3) eraseCells(5, 2, 26);
    } else if (caption() == 4 || (number() == 1 && step_ == 0)) {
      clearDrawingArea();
      questionHeader();
      questionFrame();
      if (caption() == 4) {
        drawFigure();
      } else {
        scalePicture();
        scaleLabels(caption());
      }
    } else {
      if (number() > 1) {
        questionHeader();
        eraseCells(30, 0, 10);
      }
      eraseCells(2, 2, 38);
    }
    printAt(ask.textCol, 2, 6, ask.text);
  }

  kit::Answer answerTo(const Ask& ask) const {
    kit::Answer answer = kit::answerOf(ask.right);
    answer.shown += ask.unit;
    answer.read = kit::numberField(ask.col, ask.row, ask.width, ask.unit).before([ask] {
      eraseCells(ask.col, ask.row, ask.width + 3);
    });
    answer.marks.markWrong = [right = ask.right](std::optional<double> typed) { kit::markWrongBySize(typed, right); };
    answer.marks.onRight = [] {
      shared::OK0();
      pf().wait(5);
    };
    // The hint of the give-up is the answer, whatever the units before left.
    answer.marks.beforeGiveUp = [] { vars().HINT_MODE = 0; };
    if (caption() == 4) {
      answer.pictures.markTyped = [this](double typed) { typedSide(typed); };
      answer.marks.onWrong = [](double) {
        if (vars().MISS_COUNT == 2) geometry::drawGridPaper(kGrid, 14);
      };
    }
    return answer;
  }

  // The rectangle the typed length would make, over the figure.
  void typedSide(double t) const {
    const bool heightAsked = exercise().level <= 2;
    const double w = heightAsked ? figure_.width() : 40 * t;
    const double h = heightAsked ? 40 * t : figure_.height();
    kit::typedBox(figure_.left, figure_.top, w, h, 0);
    kit::typedBox(figure_.left, figure_.top, w, h, kit::tryColor(), LineStyle::Dotted);
  }

  // The message area is cleared from column 24, where a long answer shown at a give-up begins, so
  // that no cut answer ("答は 1" of 1E+06) stays on the screen.
  void afterQuestion(kit::Outcome outcome) override {
    if (outcome == kit::Outcome::Right) pf().wait(10);
    shared::TIMER0(caption() <= 6 ? 3 : 1);
    eraseCells(24, 0, 16);
  }
};

}  // namespace

}  // namespace menseki4

const UnitInfo MENSEKI4_INFO = {
    .code = "MENSEKI4",
    .slot = 70,
    .title = "   面  積 (4年生)",
    .captions = {"[1] 正方形の面積 -------", "[2] 長方形の面積 -------", "[3] 三角形の面積 -------",
                 "[4] 面積  →  辺 -------", "[5] ㎡  →  c㎡  -------", "[6] ａ　→  ㎡   -------",
                 "[7] ha → ａ → ㎡ -----", "[8] k㎡→ha→ａ→C㎡ ---"},
    .mode = "",
    .helpTopic = "面  積 (4年生)"};

void MENSEKI4T() { describe(MENSEKI4_INFO); }

void MENSEKI4M() {
  menseki4::Run().run();
}

}  // namespace sora::units
