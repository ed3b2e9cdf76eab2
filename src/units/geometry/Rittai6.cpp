// RITTAI6 "立体の表面積と体積", surface areas and volumes of solids for grade 6. Each question draws
// a solid in oblique view with its sides marked and takes its answers on the calculator: a surface
// question the base, the lateral and the total area in turn, a volume question one volume. Every
// typed value is set beside the right one on a bar before it is marked. π is 3.14; areas and
// volumes that are no whole numbers are taken to the hundredth. A question given up ends the run.
#include "units/geometry/Rittai6.h"

#include <algorithm>
#include <optional>
#include <string>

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
#include "units/kit/run_end.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace rittai6 {

using rt::ExactDecimal;

namespace {

// 3 .. 9 and 7 .. 13 from an order's 1 .. 9.
int side(int order) { return order % 7 + 3; }
int height(int order) { return order % 7 + 7; }
const Triangle& triangle(int order) { return kTriangles[size_t(order - 1)]; }
// A radius of 5 is never asked: it becomes 5 + the level.
int notFive(int r, int level) { return r == 5 ? 5 + level : r; }

const ExactDecimal kPi(314, 2);

}  // namespace

Solid solidOf(int caption, int level, Orders at, Orders next) {
  const bool firstLevels = level <= 2;
  Solid s;
  switch (caption) {
    case 1:
    case 5:
      if (firstLevels) {
        const Orders& o = caption == 1 ? next : at;
        s = {Base::Rectangle, side(o.b), side(o.c), 0, height(at.a)};
      } else {
        const Triangle& t = triangle(at.b);
        s = {Base::RightTriangle, t.a, t.b, t.c, height(at.a)};
      }
      return s;
    case 3: return {Base::Square, side(at.b), side(at.b), 0, height(at.a)};
    case 7: return {Base::Square, side(next.b), side(next.b), 0, height(at.a)};
    case 6:
      if (firstLevels) return {Base::Rhombus, side(at.b), side(at.b), 0, height(at.a)};
      s.base = Base::Circle;
      s.r = notFive(triangle(at.b).a, level);
      s.l = height(at.a);
      return s;
    case 2:
      s.base = Base::Circle;
      s.r = notFive(at.b % 8 + 2, level);
      s.l = (at.a + at.c) % 14 + 2;
      return s;
    case 4:
    case 8:
      s.base = Base::Circle;
      s.r = caption == 4 ? side(at.b) : triangle(at.b).a;
      s.l = 2 * s.r * (at.c % 2 + 1);
      return s;
    default: return s;
  }
}

std::vector<Asked> answersOf(int caption, int level, const Solid& s) {
  const long long a = s.a, b = s.b, c = s.c, h = s.h, r = s.r, l = s.l;
  switch (caption) {
    case 1: {
      if (s.base == Base::Rectangle) {
        const long long base = a * b, lateral = 2 * (a + b) * h;
        return {{base}, {lateral}, {2 * base + lateral}};
      }
      const long long base = a * b / 2, lateral = (a + b + c) * h;
      return {{base}, {lateral}, {2 * base + lateral}};
    }
    case 3: return {{a * a}, {2 * a * h}, {a * a + 2 * a * h}};
    case 5: return {{s.base == Base::Rectangle ? a * b * h : a * b * h / 2, Rule::CutThousandths}};
    case 6:
      if (level <= 2) return {{a * a * h, Rule::CutThousandths}};
      return {{kPi * (r * r * l), Rule::RoundedHundredths}};
    case 7: return {{ExactDecimal(100 * a * a * h / 3, 2), Rule::CutHundredths}};
    case 8: return {{ExactDecimal(314 * r * r * l / 3, 2), Rule::CutHundredths}};
    case 2:
    case 4: {
      // The total is the sum of the base and lateral areas as cut to hundredths (they already are).
      const ExactDecimal base = kPi * (r * r);
      const ExactDecimal lateral = caption == 2 ? kPi * (2 * r * l) : kPi * (l * r);
      const ExactDecimal total = caption == 2 ? base + base + lateral : base + lateral;
      return {{base, Rule::CutHundredths}, {lateral, Rule::CutHundredths}, {total, Rule::RoundedHundredths}};
    }
    default: return {};
  }
}

std::optional<ExactDecimal> readAs(const Asked& asked, std::string_view typed) {
  const std::optional<ExactDecimal> t = rt::typedDecimal(typed);
  if (!t) return std::nullopt;
  switch (asked.rule) {
    case Rule::Equal: return t;
    case Rule::CutThousandths: return t->cutTo(3);
    case Rule::CutHundredths: return t->cutTo(2);
    case Rule::RoundedHundredths: return t->roundedTo(2);
  }
  return t;
}

bool isRight(const Asked& asked, std::string_view typed) {
  const std::optional<ExactDecimal> t = readAs(asked, typed);
  const ExactDecimal right = asked.rule == Rule::CutThousandths ? asked.right.cutTo(3) : asked.right;
  return t && *t == right;
}

double barRatio(const Asked& asked, std::string_view typed) {
  const std::optional<ExactDecimal> t = readAs(asked, typed);
  return (t ? t->toDouble() : rt::val(typed)) / asked.right.toDouble();
}

int barEnd(double ratio) { return kit::px(40 + 200 * ratio); }

namespace {

using kit::eraseCells;
using kit::printAt;
using platform::FillPattern;
using platform::LineStyle;
using platform::Point;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

using geometry::ordersAt;

std::string cm(int value) { return rt::printItem(float(value)) + "cm"; }

// --- The figures.

// Pixels per cm across and up, and the step right and up of one cm of depth.
struct Scale {
  int p = 16;
  int q = 8;
};

// A short stroke from a point, as the arrowheads of the marks are drawn.
void stroke(Point from, int dx, int dy, int color) {
  screen().line(from.x(), from.y(), from.x() + dx, from.y() + dy, color);
}

// A base face at line y: the outline in 14 and the fill in 11, in the pattern set.
void baseFace(const Solid& s, Point corner, Scale k, int y) {
  const int x = corner.x(), across = s.a * k.p, depth = s.b * k.q;
  std::vector<QPoint> v{{x, y}, {x - across, y}};
  if (s.base != Base::RightTriangle) v.push_back({x - across + depth, y - depth});
  v.push_back({x + depth, y - depth});
  screen().polygon(v, 14, 11);
  screen().line(v.back().x(), v.back().y(), x, y, 14);
}

// The sides marked under and beside the figure, and its height.
void dimensionMarks(int caption, const Solid& s, Point corner, Scale k) {
  const int x = corner.x(), y = corner.y();
  const bool triangular = s.base == Base::RightTriangle;
  if (caption != 6) {
    const int left = x - 5 - s.a * k.p, below = y + k.p;
    screen().line(x - 5, below, left, below, 14);
    stroke({x - 5, below}, -3, -3, 14);
    stroke({x - 5, below}, -3, 3, 14);
    stroke({left, below}, 3, -3, 14);
    stroke({left, below}, 3, 3, 14);
    const Point from(x + k.q + 7, y + k.p - (triangular ? 3 : 9));
    const Point to(from.x() + s.b * k.q, from.y() - s.b * k.q);
    screen().line(from.x(), from.y(), to.x(), to.y(), 14);
    stroke(from, 3, 0, 14);
    stroke(from, 0, -4, 14);
    stroke(to, 0, 4, 14);
    stroke(to, -3, 0, 14);
    printAt(4, 11, 7, cm(s.a));
    kit::printUsingAt(19, 9, 7, "## cm", {double(s.b)});
    if (caption == 3) return;
  }
  if (caption == 7)
    printAt(22, 1, 4, "高さ" + cm(s.h));
  else
    printAt(4, 1, 7, "高さ" + cm(s.h));
  if (!triangular) return;
  kit::printUsingAt(4, 3, 7, "一辺 ## cm", {double(s.c)});
  const int above = y - s.h * k.p - k.p - k.q;
  const Point right(x + s.b * k.q, above - s.b * k.q), left(x - s.a * k.p, above);
  screen().line(right.x(), right.y(), left.x(), left.y(), 14);
  stroke(right, -4, -1, 14);
  stroke(right, -3, 3, 14);
  stroke(left, 4, -4, 14);
  stroke(left, 4, 1, 14);
}

// The figures stand below the question's header, whose box (rows 0 to 33), drawn after them, would
// cut them.
constexpr int kFigureTop = 34;

// The highest row a prism's drawing reaches: its top face, and over a triangular base the mark of
// the hypotenuse p + q above it, whose right end goes b x q further up and one pixel more.
int prismTop(const Solid& s, Point corner, Scale k) {
  const int top = corner.y() - s.h * k.p - s.b * k.q;
  return s.base == Base::RightTriangle ? top - k.p - k.q - 1 : top;
}

// The scale of a prism brought down, two pixels a cm across and one in depth at a time, until the
// whole prism stands below the header row: a tall prism on a deep base would reach above the
// window (caption 5's triangular prism 13 cm high on a leg of 15 cm in depth, up to row -3) or into
// the header.
Scale fitted(const Solid& s, Point corner, Scale k) {
  while (prismTop(s, corner, k) < kFigureTop && k.p > 2) k = {k.p - 2, (k.p - 2) / 2};
  return k;
}

// A prism standing on its base, with its marks; the right angle of a triangular base hooked.
void drawPrism(int caption, const Solid& s, Point corner, Scale k) {
  k = fitted(s, corner, k);
  const int x = corner.x(), y = corner.y(), up = s.h * k.p;
  const int across = s.a * k.p, depth = s.b * k.q;
  baseFace(s, corner, k, y);
  std::vector<Point> feet{{x, y}, {x - across, y}, {x + depth, y - depth}};
  if (s.base != Base::RightTriangle) feet.push_back({x - across + depth, y - depth});
  for (const Point& f : feet) screen().line(f.x(), f.y(), f.x(), f.y() - up, 14);
  baseFace(s, corner, k, y - up);
  dimensionMarks(caption, s, corner, k);
  if (s.base == Base::RightTriangle) {
    const int top = y - up - s.h;
    screen().polyline({{x - 16, top + 8}, {x - 8, top}, {x + 8, top}}, 14);
  }
}

// A double arrow between two points, its heads 3 pixels back and 3 to each side.
void doubleArrow(Point a, Point b, int color) {
  screen().line(a.x(), a.y(), b.x(), b.y(), color);
  if (a.x() == b.x()) {
    const int d = a.y() < b.y() ? 3 : -3;
    stroke(a, -3, d, color), stroke(a, 3, d, color), stroke(b, -3, -d, color), stroke(b, 3, -d, color);
  } else {
    const int d = a.x() < b.x() ? 3 : -3;
    stroke(a, d, -3, color), stroke(a, d, 3, color), stroke(b, -d, -3, color), stroke(b, -d, 3, color);
  }
}

// The base seen from straight above, 16 pixels a cm. A right triangle whose front leg is 12 cm
// would end 13 pixels past the window's right edge from x = 460: it stands as far left as that.
void topView(const Solid& s) {
  auto& sc = screen();
  sc.setFillPattern(FillPattern::Diagonal);
  const int a = s.a;
  switch (s.base) {
    case Base::RightTriangle: {
      const int left = std::min(460, kit::Room{}.right - 16 * a);
      sc.polygon({{left, 382}, {left + 16 * a, 382}, {left + 16 * a, 382 - 16 * s.b}}, 15, 11);
      break;
    }
    case Base::Rhombus:
      sc.polygon({{348, 270}, {348 + 16 * a, 270 + 8 * a}, {348 + 32 * a, 270}, {348 + 16 * a, 270 - 8 * a}}, 15, 11);
      doubleArrow({340, 270 + 8 * a}, {340, 270 - 8 * a}, 15);
      doubleArrow({348, 366}, {348 + 32 * a, 366}, 15);
      printAt(19 + a, 10, 7, rt::printItem(float(2 * a)) + "cm ");
      kit::printUsingAt(20, 5, 7, "##cm", {double(a)});
      break;
    default: sc.box(460, 350, 460 + 16 * a, 350 - 16 * s.b, 15, 11); break;
  }
  printAt(28, 12, 5, "(真上から)");
  sc.setFillPattern(FillPattern::Solid);
}

// A square pyramid on its base at (240,350), with its height (caption 7) or the height of a side
// face (caption 3) dotted.
void drawPyramid(int caption, const Solid& s, Scale k) {
  const Point corner(240, 350);
  const int a = s.a;
  baseFace(s, corner, k, 350);
  const Point apex(240 - 2 * a, 350 - 3 * a - 12 * s.h);
  for (const Point& to : {Point(240, 350), Point(240 - a * k.p, 350), Point(240 - a * k.q, 350 - a * k.q),
                          Point(240 + a * k.q, 350 - a * k.q)})
    screen().line(apex.x(), apex.y(), to.x(), to.y(), 14);
  screen().setFillPattern(FillPattern::Solid);
  if (caption == 7) {
    screen().line(apex.x(), apex.y(), apex.x(), apex.y() + 12 * s.h + a, 9, LineStyle::Dotted);
  } else {
    screen().line(apex.x(), apex.y(), 240 + a * k.q / 2, 350 - a * k.q / 2, 9, LineStyle::Dotted);
    printAt(3, 1, 4, "側面の高さ" + cm(s.h));
  }
  dimensionMarks(caption, s, corner, k);
}

// A cylinder on the base centred at (160,350), s pixels a cm.
void drawCylinder(const Solid& s, int px) {
  auto& sc = screen();
  const int r = s.r * px, up = s.l * px;
  sc.setFillPattern(FillPattern::Cross);
  sc.disc(160, 350, r, 15, 12, 0.5);
  sc.line(160 - r, 350, 160 - r, 350 - up, 15);
  sc.line(160 + r, 350, 160 + r, 350 - up, 15);
  sc.setFillPattern(FillPattern::Diagonal);
  sc.disc(160, 350 - up, r, 12, 14, 0.5);
  sc.setFillPattern(FillPattern::Solid);
  eraseCells(22, 1, 16);
  printAt(22, 1, 5, "半径" + cm(s.r));
  printAt(22, 2, 7, "高さ" + cm(s.l));
}

// A cone on the base centred at (120,350), s pixels a cm, its apex l x (s - 1) + 4 above the base's
// centre. A cone whose apex would stand above the header row (caption 4's generatrix of 32 or 36 cm
// up to row -50, caption 8's height of 48 cm in the header) is drawn smaller, base and height at one
// scale, its apex just below the header.
void drawCone(int caption, const Solid& s, int px) {
  auto& sc = screen();
  const double scale = kit::scaleWithin(1, s.l * (px - 1) + 4, 350 - kFigureTop);
  const int r = kit::px(s.r * px * scale);
  const Point apex(120, 350 - kit::px((s.l * (px - 1) + 4) * scale));
  sc.setFillPattern(FillPattern::Cross);
  sc.disc(120, 350, r, 12, 11, 0.5);
  sc.line(120 - r, 350, apex.x(), apex.y(), 15);
  sc.line(120 + r, 350, apex.x(), apex.y(), 15);
  printAt(14, 11, 7, "半径" + cm(s.r));
  sc.setFillPattern(FillPattern::Solid);
  if (caption == 4) {
    printAt(22, 1, 7, "扇形 半径" + cm(s.l));
    printAt(22, 2, 7, "扇形" + rt::printItem(float(360 * s.r / s.l)) + "度");
  } else {
    sc.line(120, 350, apex.x(), apex.y(), 4, LineStyle::Dotted);
    printAt(22, 1, 4, "高さ" + cm(s.l));
  }
}

// The "cm³" of a volume question's prompt, behind the blank where its value is shown.
void questionUnit(int col, int row) {
  printAt(col, row, 6, "cm");
  geometry::superscriptThree(13);
}

// --- The answers: where each is asked and how its typed value is shown.

struct Prompt {
  int col = 0, row = 0;
  const char* text = "";
};
struct Shown {
  int col = 0, row = 0, cleared = 10;
  const char* mask = "";  // empty: the value as a number
  // The column of the question's own "cm³" in the cells cleared for the value (0: none there): the
  // value echoed brings its own, and where none is echoed the question's stands again.
  int questionUnit = 0;
};
// The three areas of a surface question, or the one volume.
struct AnswerPlaces {
  Point field;
  std::array<Prompt, 3> prompts;
  std::array<Shown, 3> shown;
};

const AnswerPlaces kPrismSurface{{27, 10}, {{{22, 1, "底面積は"}, {22, 3, "側面積は"}, {22, 5, "表面積は"}}},
                                 {{{30, 1}, {30, 3}, {30, 5}}}};
const AnswerPlaces kPyramidSurface{{27, 10}, {{{22, 1, "底面積は"}, {22, 3, "側面積は"}, {22, 5, "表面積は"}}},
                                   {{{31, 1}, {30, 3}, {30, 5}}}};
const AnswerPlaces kRoundSurface{{24, 10}, {{{21, 4, "底面積は"}, {21, 6, "側面積は"}, {21, 8, "表面積は"}}},
                                 {{{30, 4, 10, "###.##c㎡"}, {29, 6, 10, "####.##c㎡"}, {29, 8, 10, "####.##c㎡"}}}};
const AnswerPlaces kPrismVolume{{27, 4}, {{{22, 1, ""}}}, {{{30, 1, 10, "", 34}}}};
const AnswerPlaces kPyramidVolume{{24, 7}, {{{22, 3, "体積は"}}}, {{{28, 3, 12, "####.##cm"}}}};
const AnswerPlaces kCylinderVolume{{24, 8}, {{{22, 4, "体積は"}}}, {{{30, 4, 10, "####.##cm"}}}};
const AnswerPlaces kConeVolume{{24, 7}, {{{22, 3, "体積は"}}}, {{{28, 3, 12, "####.##cm"}}}};

class Run : public kit::Drill {
  Solid solid_;
  std::vector<Asked> answers_;
  const AnswerPlaces* places_ = &kPrismSurface;
  bool gaveUp_ = false;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int answerNumber() const { return steps() - stepsLeft(); }
  bool surface() const { return caption() <= 4; }

  void setUp() override {
    setQuestionCount(questionCount(exercise().number));
    setSteps(surface() ? 3 : 1);
    setHintMode(1);
    setStop(kit::Stop::OnTimeLimitOnly);
    shared::RND0(9);
  }

  // The question's number is drawn with its figure.
  // The calculator leaves the background white: the question's screen is cleared on black.
  void header() const override {
    vars().SYMBOL_COLOR = 5;
    eraseCells(20, 0, 16);
    screen().color(5, 0);
  }

  // A question given up ends the run, as a break-off: a failed run with no end screen.
  void afterQuestion(kit::Outcome outcome) override {
    if (outcome == kit::Outcome::GivenUp) {
      gaveUp_ = true;
      kit::endBrokenOff();
      return;
    }
    shared::TIMER0(1);
    eraseCells(30, 0, 16);
  }
  bool goesOn() const override { return !gaveUp_ && Drill::goesOn(); }

  kit::Step step() override {
    const int n = answerNumber();
    if (n == 0) {
      drawQuestion();
    } else {
      kit::eraseBox(40, 400, 640, 416);
      const Prompt& p = places_->prompts[size_t(n)];
      printAt(p.col, p.row, 6, p.text);
    }
    return kit::Step::ask(answer(n));
  }

  void drawQuestion() {
    const int c = caption();
    solid_ = solidOf(c, level(), ordersAt(number()), ordersAt(number() + 1));
    answers_ = answersOf(c, level(), solid_);
    screen().cls();
    auto& sc = screen();
    const Scale small{16, 8};
    switch (c) {
      case 1:
        places_ = &kPrismSurface;
        sc.setFillPattern(FillPattern::Diagonal);
        printAt(22, 1, 6, "底面積は");
        drawPrism(c, solid_, {220, 350}, solid_.base == Base::Rectangle ? Scale{20, 10} : Scale{12, 6});
        sc.setFillPattern(FillPattern::Solid);
        break;
      case 3:
        places_ = &kPyramidSurface;
        sc.setFillPattern(FillPattern::Cross);
        printAt(22, 1, 6, "底面積は");
        drawPyramid(c, solid_, {24, 12});
        break;
      case 7:
        places_ = &kPyramidVolume;
        printAt(22, 3, 6, "体積は");
        sc.setFillPattern(FillPattern::Diagonal);
        drawPyramid(c, solid_, small);
        break;
      case 2:
        places_ = &kRoundSurface;
        printAt(21, 4, 6, "底面積は");
        drawCylinder(solid_, 16);
        break;
      case 4:
        places_ = &kRoundSurface;
        drawCone(c, solid_, 12);
        printAt(21, 4, 6, "底面積は");
        break;
      case 8:
        places_ = &kConeVolume;
        printAt(22, 3, 6, "体積は");
        drawCone(c, solid_, 8);
        break;
      default:  // captions 5 and 6
        printAt(22, 1, 6, "体積は");
        questionUnit(34, 1);
        if (solid_.base == Base::Circle) {
          places_ = &kCylinderVolume;
          printAt(22, 4, 6, "体積は");
          drawCylinder(solid_, 8);
        } else {
          places_ = &kPrismVolume;
          sc.setFillPattern(FillPattern::Diagonal);
          drawPrism(c, solid_, {220, 350}, small);
          topView(solid_);
        }
        break;
    }
    sc.setFillPattern(FillPattern::Solid);
    shared::NO0(exercise().index, level(), number(), count());
  }

  kit::Answer answer(int n) {
    const Asked asked = answers_[size_t(n)];
    kit::Answer answer = kit::answerOf(asked.right.toDouble());
    answer.play.showsNoAnswer = "its hints are もういちど: a question given up shows まちがい";
    answer.read = kit::calculatorField(places_->field.x(), places_->field.y());
    answer.judging.judge = [asked](const std::string& typed) { return isRight(asked, typed) ? kit::Verdict::Right : kit::Verdict::Wrong; };
    const Shown at = places_->shown[size_t(n)];
    // Given up, the echo shows the answer in the give-up's colour (or goes where none is shown).
    answer.read.place = kit::together(answer.read.place, [this, at](const std::string& shown) {
      const std::optional<double> right = rt::typedValue(shown);
      if (right)
        showValue(at, *right, screen().textColor());
      else
        showNoValue(at);
    });
    answer.pictures.showTyped = [this, asked, at](double typed) {
      showValue(at, typed);
      drawBar(barRatio(asked, vars().ANSWER));
    };
    answer.marks.onRight = shared::OK0;
    return answer;
  }

  // The typed value beside its prompt: an area in c㎡ on black, a volume in cm³ in the field's
  // colours; in `color` where given (the answer given up).
  void showValue(const Shown& at, double typed, std::optional<int> color = std::nullopt) const {
    const bool volume = !surface();
    if (color)
      screen().color(*color);
    else if (!volume)
      screen().color(7, 0);
    eraseCells(at.col, at.row, at.cleared);
    screen().locate(at.col, at.row);
    const std::string value = *at.mask ? rt::formatUsing(at.mask, {typed}) : rt::printItemD(typed) + (volume ? "cm" : "c㎡");
    // A value too wide for the rest of its row (nine digits on the calculator) is not written
    // there: it would run past the window; the calculator shows it.
    if (at.col + rt::width(value) + (volume ? 1 : 0) > 40) {
      showNoValue(at);
      return;
    }
    screen().print(value);
    if (volume) geometry::superscriptThree(15);
  }

  // No value beside the prompt: its cells cleared, and the question's "cm³" there as the question
  // drew it, so that the question keeps its unit (a give-up that shows no answer, a value too wide
  // to echo). The text colour stands as it was.
  static void showNoValue(const Shown& at) {
    eraseCells(at.col, at.row, at.cleared);
    if (at.questionUnit == 0) return;
    const int color = screen().textColor();
    questionUnit(at.questionUnit, at.row);
    screen().color(color);
  }

  // The right value as a bar of 200 pixels from x = 40, and the typed one outlined over it in the
  // try's colour; earlier outlines stay where the bar does not cover them. The outline of a value
  // far past the right one is cut short of the figure's caption beside the bar (「(真上から)」 from
  // column 28), its far end unseen.
  static void drawBar(double ratio) {
    shared::CLE0();
    screen().box(40, 400, 240, 416, 3, platform::kSameAsEdge);
    kit::outlineWithin(kit::Room{.right = 28 * 16 - 2}, 40, 400, barEnd(ratio), 416, kit::tryColor());
  }
};

}  // namespace

}  // namespace rittai6

const UnitInfo RITTAI6_INFO = {
    .code = "RITTAI6",
    .slot = 111,
    .title = " 立体の表面積と体積",
    .captions = {"[1] 角 柱 の 表面積 --", "[2] 円 柱 の 表面積 --", "[3] 四角すい 表面積 --",
                 "[4] 円すいの 表面積 --", "[5] 角 柱 の 体  積 --", "[6] 角柱,円柱の体積 --",
                 "[7] 四角すいの 体積 --", "[8] 円すいの 体  積 --"},
    .mode = "",
    .helpTopic = "立体の表面積と体積"};

void RITTAI6T() { describe(RITTAI6_INFO); }

void RITTAI6M() {
  shared::vars().PICTURE_MODE.clear();
  rittai6::Run().run();
}

}  // namespace sora::units
