// TAISEKI5 "体積と容積", volume and capacity for grade 5. Every question draws a cuboid as a stack of
// unit blocks and takes its answers on the calculator. Captions 1 and 2 ask the volume of a cube and
// of a cuboid; captions 3 to 5 ask one volume in two units, one stage after the other, with
// magnified cubes that show how many small units make a large one; captions 6 to 8 give a range of
// volumes and ask a height (caption 8 first a width) that puts the cuboid into it, building the
// cuboid up to each typed height with arrows at the lowest and highest heights allowed. A question
// given up shows its answer and the run goes on; it ends not passed.
#include "units/geometry/Taiseki5.h"

#include <cmath>
#include <optional>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/geometry/unit_signs.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace taiseki5 {

using rt::ExactDecimal;

Blocks blocksOf(int caption, int level, int q, Orders at, Orders next) {
  switch (caption) {
    case 1: {
      const int edge = level == 1 ? q : at.b;
      return {edge, edge, edge};
    }
    case 3: return {at.b, at.c, at.a};
    case 4: return {at.b, 10, at.a};
    case 2:
    case 5: {
      Blocks b{next.b, next.c, next.a};
      if (b.volume() == 1) b.w = q + 2;
      return b;
    }
    default: return {next.b, next.c, next.a};
  }
}

Stage stageOf(int caption, int level, int stage, const Blocks& blocks) {
  const long long v = blocks.volume();
  // The stage of the large unit and of the small one, and how many small units make a large one.
  const VolumeUnit large = caption == 3 ? VolumeUnit::Litre : VolumeUnit::CubicMetre;
  const VolumeUnit small = caption == 4 ? VolumeUnit::Litre : VolumeUnit::CubicCentimetre;
  const long long many = caption == 5 ? 1000000 : 1000;
  const Stage largeStage{large, v}, smallStage{small, many * v};
  // Caption 3 asks cm³ first at levels 1 and 2; captions 4 and 5 m³.
  const bool smallFirst = caption == 3 ? level <= 2 : level >= 3;
  return (stage == 0) == smallFirst ? smallStage : largeStage;
}

std::string answerText(int caption, int stage, long long right) {
  if (caption == 3 && stage == 0) return rt::numTextD(double(right));
  return rt::numText(float(right));
}

Range rangeOf(const Blocks& hidden) {
  const int v = hidden.volume();
  return {8 * v / 10, 12 * v / 10};
}

bool heightAllowed(int caption, const Range& range, int depth, const ExactDecimal& width, std::string_view typed) {
  const std::optional<ExactDecimal> t = rt::typedDecimal(typed);
  if (!t) return false;
  // Caption 7's sides are tens of cm and its range litres: the volume is a tenth of d × w × t.
  const int scale = caption == 7 ? 10 : 1;
  const ExactDecimal volume = *t * depth * width;
  return ExactDecimal(scale * range.low) <= volume && volume <= ExactDecimal(scale * range.high);
}

bool widthAllowed(std::string_view typed) {
  const std::optional<ExactDecimal> t = rt::typedDecimal(typed);
  return t && ExactDecimal(1) <= *t && *t <= ExactDecimal(12);
}

int layersOf(int caption, std::string_view typed) {
  const ExactDecimal perUnit = caption == 7 ? ExactDecimal(5, 1) : ExactDecimal(5);
  const std::optional<ExactDecimal> t = rt::typedDecimal(typed);
  // A value in exponent form is far above the top or below one layer.
  if (!t) return rt::val(typed) >= 2 ? kMostLayers : 0;
  const ExactDecimal layers = (*t * perUnit).flooredTo(0);
  if (layers <= ExactDecimal(0)) return 0;
  if (layers >= ExactDecimal(kMostLayers)) return kMostLayers;
  return int(*layers.wholeValue());
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::LineStyle;
using platform::Point;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

using geometry::ordersAt;

// --- The figures.

// A block's size in pixels: across and up, and the step right and up of one block of depth.
struct BlockSize {
  int across = 20;
  int depth = 10;
};

// The cuboid of unit blocks whose front face has its bottom-right corner at `corner`: the faces in
// colour 3 edged in white, the joins of the blocks in black.
void drawBlocks(const Blocks& b, Point corner, BlockSize size = {}) {
  auto& s = screen();
  const int x0 = corner.x(), y0 = corner.y();
  const int width = size.across * b.w, height = size.across * b.h, depth = size.depth * b.d;
  s.box(x0 + 1, y0, x0 - width, y0 - height - 1, 15, 3);
  s.polygon({{x0, y0},
             {x0, y0 - height},
             {x0 - width, y0 - height},
             {x0 - width + depth, y0 - height - depth},
             {x0 + depth, y0 - height - depth},
             {x0 + depth, y0 - depth}},
            15, 3);
  s.line(x0, y0 - height, x0 + depth, y0 - height - depth, 15);
  for (int i = 1; i < b.w; ++i) {
    const int x = x0 - size.across * i;
    s.line(x, y0 - height, x + depth, y0 - height - depth, 0);
    s.line(x, y0 - height, x, y0, 0);
  }
  for (int i = 1; i < b.d; ++i) {
    const int k = size.depth * i;
    s.line(x0 + k, y0 - height - k, x0 + k - width, y0 - height - k, 0);
    s.line(x0 + k, y0 - height - k, x0 + k, y0 - k, 0);
  }
  for (int i = 1; i < b.h; ++i) {
    const int y = y0 - size.across * i;
    s.line(x0, y, x0 - width, y, 0);
    s.line(x0, y, x0 + depth, y - depth, 0);
  }
}

// One block magnified: two guide lines from the block to a cube of `side` pixels cut into 10 × 10 ×
// 10 small blocks.
struct Magnifier {
  Point from1, to1, from2, to2;
  int color;
  LineStyle style;
  int side;
  Point corner;
};

void drawMagnifier(const Magnifier& m) {
  screen().line(m.from1.x(), m.from1.y(), m.to1.x(), m.to1.y(), m.color, m.style);
  screen().line(m.from2.x(), m.from2.y(), m.to2.x(), m.to2.y(), m.color, m.style);
  drawBlocks({10, 10, 10}, m.corner, {m.side / 10, m.side / 20});
}

// A block of 10 cm as 1000 cubes of 1 cm (caption 3).
const Magnifier kLitreFigure{{214, 368}, {294, 368}, {214, 346}, {294, 292}, 13, LineStyle::Dotted, 80, {380, 368}};
// A block of 1 m as 1000 litres (caption 4): first the question's, then the answer's.
const Magnifier kCubicMetreToLitres{{217, 368}, {249, 368}, {217, 358}, {249, 304}, 6, LineStyle::Solid, 60, {310, 368}};
const Magnifier kLitresInCubicMetre{{220, 368}, {300, 368}, {220, 346}, {300, 292}, 13, LineStyle::Dotted, 80, {380, 368}};
// A block of 1 m as 1000 cubes of 10 cm, one of them as 1000 cubes of 1 cm (caption 5).
const std::array<Magnifier, 2> kMillionFigure{
    Magnifier{{219, 400}, {243, 400}, {219, 376}, {243, 272}, 13, LineStyle::Dotted, 120, {360, 400}},
    Magnifier{{363, 400}, {379, 400}, {363, 384}, {379, 314}, 13, LineStyle::Dotted, 80, {456, 400}}};

void drawMillionFigure() {
  for (const Magnifier& m : kMillionFigure) drawMagnifier(m);
}

// --- The unit marks of the texts.

// "m" and the raised 3: cm³ behind a "c", m³ alone.
void cubeMark() {
  screen().color(7);
  screen().print("m");
  geometry::superscriptThree(15);
}

void unitSign(VolumeUnit unit) { unit == VolumeUnit::Litre ? geometry::litreSign() : cubeMark(); }

// --- Captions 3 to 5: where each stage asks and shows its value.

// A text with the unit's sign behind it, written over `cleared` cells cleared first.
struct Prompt {
  int col = 0, row = 1, cleared = 0;
  std::string_view text;
};
// Where the check writes the typed value, over `cleared` cells, in `color` on 0.
struct Echo {
  int col = 0, row = 1, cleared = 0, color = 7;
};
struct ConversionLayout {
  Prompt first, second;
  Echo firstEcho, secondEcho;
};

// By caption (3 to 5) and by levels (1 and 2, 3 and 4).
const std::array<std::array<ConversionLayout, 2>, 3> kConversions{{
    {{{{2, 1, 0, "直方体の体積 =        c"}, {29, 1, 0, "=     "}, {16, 1, 8, 7}, {30, 1, 0, 6}},
      {{2, 1, 0, "直方体の体積 =      "}, {25, 1, 0, "=         c"}, {16, 1, 8, 7}, {27, 1, 0, 6}}}},
    {{{{2, 1, 0, "直方体の体積 =     "}, {24, 1, 9, "=        "}, {16, 1, 5, 7}, {25, 1, 8, 7}},
      {{2, 1, 0, "直方体の体積 =        "}, {27, 1, 6, "=     "}, {16, 1, 5, 7}, {28, 1, 8, 7}}}},
    {{{{2, 1, 0, "直方体の体積 =     "}, {23, 1, 14, "=            c"}, {16, 1, 5, 7}, {24, 1, 8, 6}},
      {{2, 1, 0, "直方体の体積 =            c"}, {32, 1, 6, "=     "}, {16, 1, 5, 7}, {33, 1, 8, 6}}}},
}};

// The corner of each caption's cuboid (captions 1 to 8), and where its calculator stands.
constexpr std::array<Point, 8> kCorners{{{280, 360}, {240, 368}, {210, 368}, {216, 368},
                                         {216, 400}, {240, 400}, {240, 400}, {280, 400}}};
constexpr std::array<Point, 8> kCalculators{{{26, 10}, {26, 10}, {27, 7}, {27, 7},
                                             {27, 7}, {27, 8}, {27, 8}, {27, 9}}};

// The base line of the practice's cuboids, and the highest layer.
constexpr int kBaseLine = 400;

class Run : public kit::Drill {
  Blocks blocks_;
  Range range_;
  ExactDecimal width_;  // the practice's width in its drawing units (caption 8: the one typed)
  bool againHint_ = false;
  int echoed_ = 0;      // the cells the last typed value took

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int stage() const { return steps() - stepsLeft(); }
  Point corner() const { return kCorners[size_t(caption() - 1)]; }

  void setUp() override {
    keepHintModeThatStands();
    setQuestionCount(questionCount(exercise().number));
    const int c = caption();
    setSteps((c >= 3 && c <= 5) || c == 8 ? 2 : 1);
    setStop(kit::Stop::OnTimeLimitOnly);
    shared::RND0(9);
  }

  // Each question clears the screen and draws its header after.
  void header() const override {}

  void afterQuestion(kit::Outcome) override {
    shared::TIMER0(7);
    eraseCells(30, 0, 16);
  }

  kit::Step step() override {
    echoed_ = 0;
    if (stage() == 0) {
      againHint_ = false;
      blocks_ = blocksOf(caption(), level(), number(), ordersAt(number()), ordersAt(number() + 1));
    }
    switch (caption()) {
      case 1: return kit::Step::ask(cube());
      case 2: return kit::Step::ask(cuboid());
      case 3:
      case 4:
      case 5: return kit::Step::ask(stage() == 0 ? firstConversion() : secondConversion());
      case 8: return kit::Step::ask(stage() == 0 ? widthQuestion() : heightQuestion());
      default: return kit::Step::ask(heightQuestion());
    }
  }

  void clearedQuestion() const {
    screen().cls();
    shared::NO0(exercise().index, level(), number(), count());
  }

  // The typed value as a number, over the cells the check clears and those of the last try's value
  // (text paints no background).
  // A try too wide for the rest of its row (nine digits on the calculator) is not echoed there: its
  // digits would run past the window; the calculator shows it.
  void echo(const Echo& at, const std::string& text) {
    screen().color(7, 0);
    eraseCells(at.col, at.row, std::max({at.cleared, std::min(rt::width(text), 40 - at.col), echoed_}));
    const std::string shown = at.col + rt::width(text) <= 40 ? text : "";
    printAt(at.col, at.row, at.color, shown);
    echoed_ = rt::width(shown);
  }

  // An answer on the calculator that is right at `right`, with the caption's hint on a miss.
  kit::Answer volumeAnswer(double right, const std::string& shown) {
    kit::Answer answer = kit::answerOf(right);
    answer.shown = shown;
    const Point at = kCalculators[size_t(caption() - 1)];
    answer.read = kit::calculatorField(at.x(), at.y());
    answer.value = kit::calculatorAnswer;
    answer.marks.markWrong = [this, right](std::optional<double> typed) {
      againHint_ ? kit::markWrongWith(kit::HintWord::Again) : kit::markWrongBySize(typed, right);
    };
    answer.marks.onRight = shared::OK0;
    return answer;
  }

  // --- Captions 1 and 2: the volume of a cube and of a cuboid, typed into the question's line.

  kit::Answer cube() {
    const int d = blocks_.d;
    clearedQuestion();
    printAt(2, 1, 7, "一辺が" + rt::printItem(float(d)) + "cmの立方体の体積は?     c");
    cubeMark();
    return blocksVolume(480, 30);
  }

  kit::Answer cuboid() {
    clearedQuestion();
    printAt(2, 1, 7, "直方体の体積は?        c");
    cubeMark();
    printAt(30, 2, 7, "たて" + rt::printItem(float(blocks_.d)) + "cm");
    printAt(30, 3, 7, "よこ" + rt::printItem(float(blocks_.w)) + "cm");
    printAt(30, 4, 7, "高さ" + rt::printItem(float(blocks_.h)) + "cm");
    return blocksVolume(320, 24);
  }

  // The blocks drawn and their volume asked, typed into the question's line from pixel x; a right
  // one clears 8 cells of row 0 from `clearedCol`.
  kit::Answer blocksVolume(int x, int clearedCol) {
    drawBlocks(blocks_, corner());
    const int right = blocks_.volume();
    kit::Answer answer = volumeAnswer(right, rt::numText(float(right)));
    answer.pictures.showTyped = [x](double typed) { typedVolume(x, 30, typed, 7); };
    answer.read.place = kit::together(answer.read.place, [x](const std::string& shown) {
      typedVolume(x, 30, rt::typedValue(shown), screen().textColor());
    });
    answer.marks.onRight = [clearedCol] {
      eraseCells(clearedCol, 0, 8);
      shared::OK0();
    };
    return answer;
  }

  // The typed volume in `color` and "cm³" after it, written into the blank of the question's line
  // from pixel x; none leaves the blank as the question drew it, its "cm³" at the end (a give-up
  // that shows no answer). The unit is the question's, in its colours whatever the volume's.
  static void typedVolume(int x, int y, std::optional<double> typed, int color) {
    constexpr int kBlankCells = 5;
    // Cleared as far as the widest volume echoed reaches, its unit after it.
    constexpr int kWidestCells = 14;
    eraseBox(x, y, std::min(639, x + 16 * kWidestCells - 1), y + 33);
    // A volume too wide for the row (nine digits on the calculator) is not echoed: the calculator
    // shows it.
    const std::string volume = typed ? rt::printItemD(*typed) : "";
    if (typed && x / 16 + rt::width(volume) + 2 <= 40) {
      printAt(x / 16, 1, color, volume, 0);
      printAt(x / 16 + rt::width(volume), 1, 7, "c");
    } else {
      printAt(x / 16 + kBlankCells, 1, 7, "c");
    }
    cubeMark();
  }

  // --- Captions 3 to 5: one volume, then the same in the other unit.

  const ConversionLayout& layout() const {
    return kConversions[size_t(caption() - 3)][level() <= 2 ? 0 : 1];
  }
  Stage currentStage() const { return stageOf(caption(), level(), stage(), blocks_); }

  void prompt(const Prompt& p, VolumeUnit unit) const {
    if (p.cleared > 0) eraseCells(p.col, p.row, p.cleared);
    writePrompt(p, unit);
  }
  // Written again over itself, the text stays as it was; the sign after it comes back.
  static void writePrompt(const Prompt& p, VolumeUnit unit) {
    printAt(p.col, p.row, 7, std::string(p.text));
    unitSign(unit);
  }
  // The column after the blank of a prompt: where its last blank ends (the "c" of cm³ follows it).
  static int blankEnd(const Prompt& p) {
    return p.col + rt::width(p.text.substr(0, p.text.rfind(' ') + 1));
  }

  kit::Answer firstConversion() {
    clearedQuestion();
    eraseCells(30, 0, 8);
    prompt(layout().first, currentStage().unit);
    if (caption() == 3) {
      printAt(29, 2, 7, "たて" + rt::printItem(float(10 * blocks_.d)) + "cm");
      printAt(29, 3, 7, "よこ" + rt::printItem(float(10 * blocks_.w)) + "cm");
      printAt(29, 4, 7, "高さ" + rt::printItem(float(10 * blocks_.h)) + "cm");
    } else {
      kit::printUsingAt(29, 2, 7, "たて ## m", {double(blocks_.d)});
      kit::printUsingAt(29, 3, 7, "よこ ## m", {double(blocks_.w)});
      kit::printUsingAt(29, 4, 7, "高さ ## m", {double(blocks_.h)});
    }
    drawBlocks(blocks_, corner());
    // The magnified block of the unit asked first, where the question starts from the small unit.
    if (caption() == 3 && level() <= 2) drawMagnifier(kLitreFigure);
    if (caption() == 4 && level() >= 3) drawMagnifier(kCubicMetreToLitres);
    if (caption() == 5 && level() >= 3) drawMillionFigure();
    return conversionAnswer(layout().first, layout().firstEcho);
  }

  kit::Answer secondConversion() {
    screen().color(7);
    if (caption() <= 4) screen().color(7, 0);
    vars().SYMBOL_COLOR = 15;
    eraseCells(30, 0, 8);
    prompt(layout().second, currentStage().unit);
    if (caption() == 4 && level() <= 2) drawMagnifier(kLitresInCubicMetre);
    if (caption() == 5 && level() <= 2) drawMillionFigure();
    return conversionAnswer(layout().second, layout().secondEcho);
  }

  // Each try is written in the blank of its prompt, and the text and unit sign after the blank are
  // written again where the try fits: the clearing of the tries reaches into them. A try wider than
  // the blank (a value in the smaller unit) stands alone over them.
  kit::Answer conversionAnswer(const Prompt& p, const Echo& at) {
    const Stage s = currentStage();
    kit::Answer answer = volumeAnswer(double(s.right), answerText(caption(), stage(), s.right));
    answer.pictures.showTyped = [this, p, at, unit = s.unit](double typed) {
      const std::string text = rt::printItemD(typed);
      echo(at, text);
      if (at.col + rt::width(rt::rtrim(text)) <= blankEnd(p)) writePrompt(p, unit);
    };
    answer.read.place = kit::together(answer.read.place, [this, p, at, unit = s.unit](const std::string& shown) {
      const std::optional<double> right = rt::typedValue(shown);
      const std::string text = right ? rt::printItemD(*right) : "";
      echo({at.col, at.row, at.cleared, screen().textColor()}, text);
      if (at.col + rt::width(rt::rtrim(text)) <= blankEnd(p)) writePrompt(p, unit);
    });
    if (caption() == 3 && stage() == 0)
      answer.marks.onRight = [] {
        drawMagnifier(kLitreFigure);
        eraseCells(24, 0, 8);
        shared::OK0();
      };
    return answer;
  }

  // --- Captions 6 to 8: a height (caption 8 first a width) for a range of volumes.

  // The base's outline at line y, in its drawing units: 10 pixels right and up per unit of depth,
  // 20 across per unit of width.
  void baseOutline(int y, int color) const {
    const int x0 = corner().x();
    const int depth = 10 * blocks_.d;
    const int width = kit::px(20 * width_.toDouble());
    screen().polyline({{x0, y}, {x0 + depth, y - depth}, {x0 + depth - width, y - depth}, {x0 - width, y}, {x0, y}},
                      color);
  }

  // The outline again every 4 pixels up to the layers of the typed height, in the try's colour.
  // The stack stands below the question's row: a try higher than that is cut there.
  void layerStack(int layers) const {
    const int color = kit::tryColor();
    const int most = (kBaseLine - 10 * blocks_.d - 2 * 33) / 4;
    for (int i = 1; i <= std::min(layers, most); ++i) baseOutline(kBaseLine - 4 * i, color);
  }

  // Arrows pointing right just left of the base, at the highest and the lowest height allowed.
  void rangeArrows() const {
    const double base = blocks_.d * width_.toDouble();
    const int x = kit::px(corner().x() - 20 * width_.toDouble() - 3);
    auto& s = screen();
    for (const int bound : {range_.high, range_.low}) {
      const int y = kit::px(kBaseLine - 20 * bound / base);
      s.pset(x, y, 9);
      s.line(x, y, x - 14, y, 9);
      s.line(x, y, x - 8, y + 6, 9);
      s.line(x, y, x - 8, y - 6, 9);
    }
  }

  void practiceSetUp() {
    range_ = rangeOf(blocks_);
    width_ = blocks_.w;
    againHint_ = true;
    clearedQuestion();
    eraseCells(30, 0, 8);
    screen().color(7, 0);
    // Caption 6 writes cm³, caption 7 litres, caption 8 m³ behind the two volumes.
    if (caption() == 6) {
      kit::printUsingAt(2, 1, 7, "#### c  から#### c  の直方体", {double(range_.low), double(range_.high)});
    } else {
      kit::printUsingAt(2, 1, 7, "####   から####   の直方体", {double(range_.low), double(range_.high)});
    }
    for (const int col : caption() == 6 ? std::array{8, 20} : std::array{7, 18}) {
      screen().locate(col, 1);
      caption() == 7 ? geometry::litreSign() : cubeMark();
    }
  }

  kit::Answer widthQuestion() {
    practiceSetUp();
    printAt(29, 2, 6, "たて" + rt::printItem(float(blocks_.d)) + "m");
    const int x0 = corner().x(), depth = 10 * blocks_.d;
    screen().line(x0, kBaseLine, x0 + depth, kBaseLine - depth, 11);
    printAt(29, 3, 6, "よこは");
    printAt(32, 4, 6, "?   m");
    printAt(29, 5, 5, "(12mまで)");
    kit::Answer answer = volumeAnswer(0, "");
    answer.play.showsNoAnswer = "any width to 12 m is right: the question given up shows まちがい";
    // Any width from 1 to 12 m is right: the hidden cuboid's stands for them.
    answer.right = widthAllowed(std::to_string(blocks_.w)) ? blocks_.w : 1;
    answer.play.typedWrong = {"13", "14", "20"};
    answer.judging.judge = [this](const std::string& typed) {
      if (!widthAllowed(typed)) return kit::Verdict::Wrong;
      width_ = *rt::typedDecimal(typed);
      return kit::Verdict::Right;
    };
    // Given up (" まちがい "), the typed width goes.
    answer.read.place = kit::together(answer.read.place, [this](const std::string&) { echo({30, 4, 5, 7}, ""); });
    answer.pictures.showTyped = [this](double typed) {
      echo({30, 4, 5, 7}, rt::formatUsing("###.#", {typed}));
      if (typed > 12) {
        eraseCells(29, 5, 9);
        printAt(29, 5, 2, "(12mまで)");
      }
    };
    return answer;
  }

  // Every height whose volume lies within the range is right: the least with the fewest decimal
  // places stands for them, and whole heights above the range are wrong ones.
  void nameHeights(kit::Answer& answer) const {
    const auto allowed = [this](const std::string& t) { return heightAllowed(caption(), range_, blocks_.d, width_, t); };
    const double base = blocks_.d * width_.toDouble() / (caption() == 7 ? 10 : 1);
    const double least = range_.low / base, most = range_.high / base;
    for (int places = 0; places <= 4 && answer.right == 0; ++places) {
      const double unit = std::pow(10.0, -places);
      for (double t = std::max(unit, std::ceil(least / unit) * unit); t <= most + unit && answer.right == 0; t += unit)
        if (allowed(rt::numStr(float(t)))) answer.right = rt::val(rt::numStr(float(t)));
    }
    for (double t = std::floor(most) + 1; answer.play.typedWrong.size() < 3; ++t)
      if (!allowed(rt::numStr(float(t)))) answer.play.typedWrong.push_back(rt::numStr(float(t)));
  }

  kit::Answer heightQuestion() {
    if (caption() == 8) {
      eraseCells(30, 0, 8);
      baseOutline(kBaseLine, 11);
      eraseCells(29, 5, 10);
      printAt(29, 5, 6, "高さは");
      eraseCells(32, 6, 4);
      printAt(32, 6, 6, "?   m");
    } else {
      practiceSetUp();
      const int tens = caption() == 7 ? 10 : 1;
      kit::printUsingAt(29, 2, 6, caption() == 7 ? "たて## cm" : "たて### cm", {double(tens * blocks_.d)});
      baseOutline(kBaseLine, 11);
      kit::printUsingAt(29, 3, 6, caption() == 7 ? "よこ## cm" : "よこ### cm", {double(tens * blocks_.w)});
      printAt(29, 4, 6, "高さは");
      printAt(caption() == 7 ? 32 : 33, 5, 6, "?   cm");
    }
    if (level() == 1) rangeArrows();
    kit::Answer answer = volumeAnswer(0, "");
    answer.play.showsNoAnswer = "many heights are right: the question given up shows まちがい";
    nameHeights(answer);
    answer.judging.judge = [this](const std::string& typed) {
      return heightAllowed(caption(), range_, blocks_.d, width_, typed) ? kit::Verdict::Right : kit::Verdict::Wrong;
    };
    const Echo heightEcho = caption() == 6 ? Echo{32, 5, 8, 7} : caption() == 7 ? Echo{30, 5, 5, 7} : Echo{30, 6, 5, 7};
    // Given up (" まちがい "), the typed height goes.
    answer.read.place = kit::together(answer.read.place, [this, heightEcho](const std::string&) { echo(heightEcho, ""); });
    answer.pictures.showTyped = [this, heightEcho](double typed) {
      const std::string& text = vars().ANSWER;
      echo(heightEcho, caption() == 6 ? rt::printItemD(typed) + "cm" : rt::formatUsing("###.#", {typed}));
      layerStack(layersOf(caption(), text));
      const bool right = heightAllowed(caption(), range_, blocks_.d, width_, text);
      if (level() == 2 || level() == 3 || (level() == 4 && right)) rangeArrows();
    };
    return answer;
  }
};

}  // namespace

}  // namespace taiseki5

const UnitInfo TAISEKI5_INFO = {
    .code = "TAISEKI5",
    .slot = 86,
    .title = "     体積と容積",
    .captions = {"[1] 立  方  体 --------", "[2] 直  方  体 --------", "[3] 立方ｾﾝﾁﾒｰﾄﾙとﾘｯﾄﾙ -",
                 "[4] 立方ﾒｰﾄﾙとﾘｯﾄﾙ ----", "[5] 立方ﾒｰﾄﾙと立方ｾﾝﾁ -", "[6] 練  習  (1) -------",
                 "[7] 練  習  (2) -------", "[8] 練  習  (3) -------"},
    .mode = "",
    .helpTopic = "体積と容積"};

void TAISEKI5T() { describe(TAISEKI5_INFO); }

void TAISEKI5M() {
  taiseki5::Run().run();
}

}  // namespace sora::units
