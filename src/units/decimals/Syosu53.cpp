// SYOSU53 "小  数 (5年生)": decimals of grade 5. A number times 10, 100 and 1000 (caption 1), a tenth,
// hundredth and thousandth of it (2) and a whole number divided by them (3), beside bars of a
// thousand units a row; a number rounded at its top digit (4), decimals multiplied (5) and divided
// (6), a division with a remainder (7), rounding to tenths and problems on multiples (8), from the
// unit's question lists, beside bars on a fixed scale. After each typed answer the unit outlines
// the typed value on the picture's scale before it judges it, so that the pupil sees how far off
// he is. The hints are those of whatever HINT_MODE stands; the third miss of a question gives it up.
#include "units/decimals/Syosu53.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/built_in_records.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace syosu53 {

namespace {

int at(const Orders& order, int i) { return order[size_t(i)]; }

// The places of a factor 10, 100 or 1000.
int placesOf(int factor) { return factor >= 1000 ? 3 : factor >= 100 ? 2 : 1; }

}  // namespace

int stepCount(int caption, int level) {
  if (caption == 7) return 2;
  if (caption <= 3 && (level == 2 || level == 3)) return level;
  return 1;
}

bool isRight(const std::string& typed, const ExactDecimal& right) {
  const std::optional<ExactDecimal> value = rt::typedDecimal(typed);
  return value && *value == right;
}

int placeFactor(int level, const Orders& A, int q) {
  if (level <= 3) return level == 1 ? 10 : level == 2 ? 100 : 1000;
  constexpr int kByOrder[] = {10, 100, 1000};
  return kByOrder[at(A, q) % 3];
}

std::vector<Shift> shiftsOf(int caption, int level, int c) {
  const int lastWidth = caption == 1 ? 8 : 10;
  if (level == 2) return {{10, 1, 12, false}, {c, 3, lastWidth, true}};
  if (level == 3) return {{10, 1, 12, false}, {100, 2, 12, false}, {c, 3, lastWidth, true}};
  return {{c, 1, lastWidth, true}};
}

ExactDecimal multiplicandOf(const Orders& C, int q, const Random& random) {
  const int places = at(C, q) % 2 == 0 ? 2 : 3;
  const ExactDecimal a(decimals::randomBelow(random, places == 2 ? 1000 : 10000), places);
  return a < ExactDecimal(1) ? a + 1 : a;
}

Divided dividedOf(int caption, const Orders& C, int q, const Random& random) {
  constexpr int kM[] = {100, 1000, 10000};
  Divided d;
  d.m = kM[at(C, q) % 3];
  const auto upTo = [&random](double n) { return static_cast<long long>(rt::intFloor(0.1 + random() * n)); };
  d.a = caption == 3 ? ExactDecimal(upTo(d.m)) : ExactDecimal(upTo(100.0 * d.m), 2);
  if (d.a < ExactDecimal(1)) d.a = d.a + 1;
  return d;
}

// --- The lists.

namespace {

ExactDecimal nextDecimal(kit::RecordReader& read) { return rt::decimalOf(read.text()); }

template <class Record, class ReadOne>
std::vector<Record> readRecords(kit::RecordBlocks list, int block, int count, ReadOne readOne) {
  kit::RecordReader read(list, block);
  std::vector<Record> records;
  for (int i = 0; i < count; ++i) records.push_back(readOne(read));
  return records;
}

constexpr int kRecordsRead = 10;
constexpr int kProblemsRead = 5;

Rounding readRounding(kit::RecordReader& read) {
  Rounding r;
  r.value = nextDecimal(read);
  r.answer = nextDecimal(read);
  return r;
}

Operands readOperands(kit::RecordReader& read) {
  Operands o;
  o.a = nextDecimal(read);
  o.b = nextDecimal(read);
  o.wholeA = nextDecimal(read);
  o.wholeB = nextDecimal(read);
  return o;
}

}  // namespace

std::vector<Rounding> roundingRecords(int level) {
  return readRecords<Rounding>(kRoundingList, level, kRecordsRead, readRounding);
}

std::vector<Operands> productRecords(int level) {
  return readRecords<Operands>(kProductList, level, kRecordsRead, readOperands);
}

std::vector<Operands> quotientRecords(int level) {
  return readRecords<Operands>(kQuotientList, level, kRecordsRead, readOperands);
}

std::vector<RemainderRecord> remainderRecords(int level) {
  return readRecords<RemainderRecord>(kRemainderList, level, kRecordsRead, [](kit::RecordReader& read) {
    RemainderRecord r;
    r.operands = readOperands(read);
    r.quotient = nextDecimal(read);
    r.hintQuotient = nextDecimal(read);
    r.remainder = nextDecimal(read);
    r.hintRemainder = nextDecimal(read);
    return r;
  });
}

std::vector<Rounding> tenthsRecords(int level) {
  return readRecords<Rounding>(kTenthsList, level, kRecordsRead, readRounding);
}

std::vector<TimesProblem> timesProblems(int level) {
  return readRecords<TimesProblem>(kTimesProblems, level - 2, kProblemsRead, [](kit::RecordReader& read) {
    TimesProblem p;
    p.question = read.text();
    p.answer = nextDecimal(read);
    p.unit = read.text();
    p.a = nextDecimal(read);
    p.b = nextDecimal(read);
    return p;
  });
}

int recordAsked(int caption, int level, const Orders& A, const Orders& B, int q) {
  if (caption == 4) return at(A, q);
  if (caption == 8 && level >= 3) return at(B, q) % kProblemsRead + 1;
  return at(B, q);
}

std::string questionText(const ExactDecimal& x) { return " " + x.text(); }

// Every quotient of the list ends within three places; one that did not would be shown as the
// window's numbers show a single.
std::string hintQuotient(const Operands& record) {
  if (const std::optional<ExactDecimal> h = record.wholeA.dividedBy(record.wholeB)) return h->text();
  const float h = float(record.wholeA.toDouble() / record.wholeB.toDouble());
  return rt::numStr(h);
}

ExactDecimal scaledBelowTen(const ExactDecimal& x, int* divisions) {
  constexpr int kMostDivisions = 6;
  ExactDecimal s = x;
  int k = 0;
  for (; s >= ExactDecimal(10) && k < kMostDivisions; ++k) s = s * ExactDecimal(1, 1);
  if (divisions) *divisions = k;
  return s;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// A typed value scaled below 10 as the pictures scale their numbers.
double typedBelowTen(double t) {
  for (int k = 0; t >= 10 && k < 6; ++k) t /= 10;
  return t;
}

// A number as the window prints a number: its number text and a blank.
std::string printed(const ExactDecimal& x) { return rt::printItem(float(x.toDouble())); }

// --- The drawings several captions share.

void tickRow(int x0, int y0) {
  for (int i = 0; i <= 10; ++i) screen().line(x0 + 50 * i, y0, x0 + 50 * i, y0 + 6, 14);
}

// A value as bars of a thousand units a row, 500 pixels long, 4 high and 12 apart from the base line
// y0, going down (+1) or up (-1); the last row holds what is over the full rows.
void valueBar(double value, int y0, int direction, int outline, int fill) {
  const long r = rt::roundCount(value);
  const long full = r / 1000;
  for (long j = 1; j <= full; ++j) screen().boxBy(116, y0 + 12 * direction * int(j), 500, 4, outline, fill);
  if (r % 1000 != 0)
    screen().boxBy(116, y0 + 12 * direction * int(full + 1), kit::px(500.0 * double(r % 1000) / 1000), 4, outline, fill);
}

// The picture of captions 4 and 8: the tick row and the bar of x scaled below 10, 50 pixels a unit.
// Returns how often x was divided by 10 for it.
int scaledBar(const ExactDecimal& x) {
  tickRow(60, 180);
  int divisions = 0;
  screen().boxBy(60, 210, kit::px(50 * scaledBelowTen(x, &divisions).toDouble()), 33, 7, 5);
  return divisions;
}

// The dotted outline of a typed value: drawn solid in black first, then dotted in the colour of
// the misses so far.
// The column of caption 2's "f分の1" beside a step's bar.
constexpr int kFractionLabelColumn = 29;

// A room given keeps it clear of a label beside it.
void dottedOutline(int x, int y, double width, double height, const kit::Room& room = {}) {
  constexpr int kByMisses[] = {11, 13, 5};
  const int x2 = x + kit::px(width), y2 = y + kit::px(height);
  kit::outlineWithin(room, x, y, x2, y2, 0);
  const int misses = std::clamp(int(vars().MISS_COUNT), 0, 2);
  kit::outlineWithin(room, x, y, x2, y2, kByMisses[misses], LineStyle::Dotted);
}

// The colour of a solid outline or tick: 2 x SYMBOL_COLOR + 1.
int outlineColor() { return int(vars().SYMBOL_COLOR) * 2 + 1; }

// The answer typed at a field, right when it is the right number exactly; the hint is the shared
// routine's, by the hint mode that stands; the give-up shows " まちがい ".
kit::Answer typedAnswer(const ExactDecimal& right, int col, int row, int width, const std::string& unit = "") {
  kit::Answer a;
  a.play.showsNoAnswer = "a question given up shows まちがい";
  a.right = right.toDouble();
  a.read = kit::numberField(col, row, width, unit);
  a.judging.judge = [right](const std::string& typed) { return isRight(typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong; };
  a.marks.onRight = shared::OK0;
  return a;
}

// The orders RND0 leaves at the set-up are read where a question is picked.
class Run : public kit::Drill {
  const Random random = [] { return double(pf().rnd()); };

  // Captions 1 to 3.
  int c = 10;
  int m = 100;
  ExactDecimal a;
  std::vector<Shift> shifts;
  // The lists of captions 4 to 8, read at the start of the run.
  std::vector<Rounding> roundings;
  std::vector<Operands> operands;
  std::vector<RemainderRecord> remainders;
  std::vector<TimesProblem> problems;
  // Caption 7: the question and the scale of its bar.
  RemainderRecord division;
  double sx = 60;

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int stepNow() const { return steps() - stepsLeft(); }
  int asked() const { return recordAsked(caption(), level(), vars().ORDER_A, vars().ORDER_B, number()) - 1; }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionHeader() const { shared::NO0(exercise().index, level(), number(), count()); }
  void startScreen() const;
  void startFramedScreen() const;

  kit::Answer multiplied();
  kit::Answer divided();
  void fractionLayout(const Shift& s) const;
  kit::Answer roundedAtTop();
  kit::Answer product();
  kit::Answer quotient();
  kit::Answer quotientWithRemainder();
  kit::Answer remainder();
  kit::Answer tenths();
  kit::Answer times();
  kit::Answer withBarOutline(kit::Answer answer, double divisor) const;

  // The steps after a question's first add their rows to its picture: the band of the outlines,
  // below the rows of the fields, is kept as a step asks and put back as the next one begins, with
  // the outline of the right answer alone, so that no outline of a miss stands beside the next
  // step's tries.
  static constexpr QRect kOutlineBand{0, 200, 640, 280};
  std::unique_ptr<platform::Picture> band_;
  std::function<void()> rightOutline_;
  kit::Step asking(kit::Answer answer);
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  setSteps(stepCount(caption(), level()));
  shared::RND0(9);
  switch (caption()) {
    case 4: roundings = roundingRecords(level()); break;
    case 5: operands = productRecords(level()); break;
    case 6: operands = quotientRecords(level()); break;
    case 7: remainders = remainderRecords(level()); break;
    case 8:
      if (level() <= 2)
        roundings = tenthsRecords(level());
      else
        problems = timesProblems(level());
      break;
    default: break;
  }
}

kit::Step Run::step() {
  eraseCells(22, 0, 18);
  if (!firstStep() && band_) {
    screen().drawPicture(*band_, kOutlineBand.x(), kOutlineBand.y());
    if (rightOutline_) rightOutline_();
  }
  switch (caption()) {
    case 1: return asking(multiplied());
    case 2:
    case 3: return asking(divided());
    case 4: return asking(roundedAtTop());
    case 5: return asking(product());
    case 6: return asking(quotient());
    case 7: return asking(firstStep() ? quotientWithRemainder() : remainder());
    default: return asking(level() <= 2 ? tenths() : times());
  }
}

kit::Step Run::asking(kit::Answer answer) {
  band_ = screen().newPicture(kOutlineBand.width(), kOutlineBand.height());
  band_->drawPicture(screen(), 0, 0, kOutlineBand.x(), kOutlineBand.y(), kOutlineBand.width(),
                     kOutlineBand.height());
  rightOutline_ = answer.pictures.markTyped ? [mark = answer.pictures.markTyped, right = answer.right] { mark(right); }
                                   : std::function<void()>();
  return kit::Step::ask(answer);
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(3);
  eraseCells(30, 0, 8);
}

void Run::startScreen() const {
  eraseBox(0, 0, 639, 479);
  questionHeader();
}

void Run::startFramedScreen() const {
  eraseBox(0, 0, 639, 479);
  shared::WAKU0(34);
  questionHeader();
}

// --- Caption 1: a times 10, 100 and 1000, each product as bars going down, a thousand a row.
kit::Answer Run::multiplied() {
  if (firstStep()) {
    c = placeFactor(level(), vars().ORDER_A, number());
    shifts = shiftsOf(1, level(), c);
    a = multiplicandOf(vars().ORDER_C, number(), random);
    startScreen();
    screen().boxBy(96, 31, 250, shifts.size() > 1 ? 103 : 37, 1, kSameAsEdge);
    tickRow(116, 180);
    printAt(0, 4, 6, a.text());
    screen().boxBy(116, 150, kit::px(5 * a.toDouble() / c), 4, 13, 12);
  }
  const Shift& s = shifts[size_t(stepNow())];
  const std::string byC = "x" + rt::printItem(float(s.factor)) + "            ";
  printAt(8, s.row, 6, printed(a) + (s.byC ? byC : s.factor == 10 ? "x 10        " : "x 100      "));
  printAt(22, s.row, 6, "=");
  printAt(1, s.row + 5, 6, s.byC ? "x" + rt::numStr(float(s.factor)) : s.factor == 10 ? "x  10" : "x 100");
  const ExactDecimal right = a * s.factor;
  const int y0 = (s.row + 5) * 33;
  valueBar(right.toDouble(), y0, 1, 7, 5);
  kit::Answer answer = typedAnswer(right, 24, s.row, s.width);
  answer.pictures.markTyped = [y0](double t) {
    const double rows = std::min(4 + 12 * rt::intFloor(t / 1000), 300.0);
    dottedOutline(116, y0 + 11, t < 1000 ? t / 2 : 500, rows + 2);
  };
  return answer;
}

// --- Captions 2 and 3: a tenth, hundredth and thousandth of a, a as bars going up and each
// quotient as a bar on the same scale (m a full row).
kit::Answer Run::divided() {
  if (firstStep()) {
    c = placeFactor(level(), vars().ORDER_A, number());
    shifts = shiftsOf(caption(), level(), c);
    const Divided d = dividedOf(caption(), vars().ORDER_C, number(), random);
    m = d.m;
    a = d.a;
    startScreen();
    if (caption() == 3)
      screen().boxBy(116, 31, 224, shifts.size() > 1 ? 103 : 37, 1, kSameAsEdge);
    else
      screen().boxBy(50, 31, 300, 103, 1, kSameAsEdge);
    printAt(0, 6, 6, a.text());
    valueBar(10000 * a.toDouble() / m, 256, -1, 11, 3);
    tickRow(116, 262);
  }
  const Shift& s = shifts[size_t(stepNow())];
  if (caption() == 3) {
    const std::string byC = "÷" + rt::printItem(float(s.factor)) + "            ";
    printAt(8, s.row, 6, printed(a) + (s.byC ? byC : s.factor == 10 ? "÷ 10        " : "÷ 100      "));
    printAt(22, s.row, 6, "=");
    printAt(1, s.row + 7, 6, s.byC ? "÷" + rt::numStr(float(s.factor)) : s.factor == 10 ? "÷  10" : "÷ 100");
  } else {
    fractionLayout(s);
  }
  const ExactDecimal right = a * ExactDecimal(1, placesOf(s.factor));
  const int y0 = (s.row + 8) * 33;
  valueBar(10000 * a.toDouble() / (double(s.factor) * m), y0, -1, 7, 5);
  const bool oneRow = caption() == 2 && (level() == 1 || level() == 4);
  kit::Answer answer = typedAnswer(right, 24, oneRow ? 2 : s.row, s.width);
  // Caption 2 writes "f分の1" at the right of the row the outline runs along: a long outline passes
  // behind it, cut before its first character.
  const kit::Room room = caption() == 2 ? kit::Room{.right = 16 * kFractionLabelColumn - 3} : kit::Room{};
  answer.pictures.markTyped = [y0, m = m, room](double t) {
    dottedOutline(116, y0 - 14, std::min(5000 * t / m, 1000.0), 6, room);
  };
  return answer;
}

// Caption 2: "a の 1/f は", the fraction written again for each step, and "f分の1" beside its bar.
void Run::fractionLayout(const Shift& s) const {
  printAt(3, 2, 6, printed(a) + "の ");
  screen().locate(14, 3);
  shared::BOX0(4, 1);
  kit::printUsingAt(14, 3, 6, "####", {double(s.factor)});
  printAt(16, 1, 6, "1");
  screen().line(220, 80, 300, 80, 14);
  printAt(19, 2, 6, "は");
  printAt(kFractionLabelColumn, s.row + 7, 6, rt::numStr(float(s.factor)) + "分の1");
}

// --- Caption 4: a number rounded at its top digit, beside its bar scaled below 10.
kit::Answer Run::roundedAtTop() {
  const Rounding& r = roundings[size_t(asked())];
  startFramedScreen();
  scaledBar(r.value);
  printAt(4, 2, 5, printed(r.value) + "の上ーけたの概数は  ");
  kit::Answer answer = typedAnswer(r.answer, 30, 2, 8);
  answer.pictures.markTyped = [](double t) { dottedOutline(60, 209, 50 * typedBelowTen(t), 35); };
  return answer;
}

// --- Caption 5: a x b, with the hint a' x b' in whole numbers; b rows of a's bar, the last as long
// as b's part below one.
kit::Answer Run::product() {
  const Operands& r = operands[size_t(asked())];
  startFramedScreen();
  printAt(8, 2, 5, questionText(r.a) + " x" + questionText(r.b) + " =     ");
  printAt(8, 4, 7,
          "(ﾋﾝﾄ:" + printed(r.wholeA) + "x" + printed(r.wholeB) + "=" + printed(r.wholeA * r.wholeB) + ")        ");
  screen().color(6);
  const ExactDecimal right = r.a * r.b;
  tickRow(60, 200);
  const double w = 50 * scaledBelowTen(r.a).toDouble(), b = r.b.toDouble();
  const int n = int(rt::intFloor(b));
  for (int j = 1; j <= n; ++j) screen().boxBy(60, 210 + 20 * j, kit::px(w), 12, 7, 5);
  screen().boxBy(60, 210 + 20 * (n + 1), kit::px(w * (b - n)), 12, 7, 5);
  kit::Answer answer = typedAnswer(right, 22, 2, 8);
  answer.pictures.markTyped = [w, b, n, right = right.toDouble()](double t) {
    if (n == 0)
      kit::typedBox(60, 230, w * (b - n) * t / right, 12, outlineColor(), LineStyle::Dotted);
    else
      kit::typedBox(60, 230, w, -8 + 20 * (n + 1) * t / right, outlineColor(), LineStyle::Dotted);
  };
  return answer;
}

// --- Caption 6: a / b, with the hint a' / b' in whole numbers; a box b high and the quotient wide,
// whose grid of whole units the first answer shows.
kit::Answer Run::quotient() {
  const Operands& r = operands[size_t(asked())];
  startFramedScreen();
  printAt(7, 2, 5, questionText(r.a) + " ÷" + questionText(r.b) + " =   ");
  printAt(5, 9, 5, questionText(r.b));
  const ExactDecimal right = *r.a.dividedBy(r.b);
  const double x = right.toDouble(), b = r.b.toDouble();
  // 40 pixels a unit, a tenth or ten units across; 30 a unit, a tenth or ten units up.
  const double sx = x < 1 ? 400 : x > 10 ? 4 : 40, sy = b < 1 ? 300 : b > 10 ? 3 : 30;
  const int gx = int(rt::intFloor(x < 1 ? 10 * x : x > 10 ? x / 10 : x));
  const int gy = int(rt::intFloor(b < 1 ? 10 * b : b > 10 ? b / 10 : b));
  screen().boxBy(200, 360, kit::px(sx * x), -kit::px(sy * b), 11, 3);
  printAt(7, 4, 7, "(ﾋﾝﾄ:" + printed(r.wholeA) + "÷" + printed(r.wholeB) + "= " + hintQuotient(r) + ")");
  kit::Answer answer = typedAnswer(right, 24, 2, 8);
  // The grid stays below the hint's row, which a tall area reaches into: its lines would cut the
  // hint's characters.
  answer.pictures.showTyped = [=](double) {
    constexpr int kBelowHint = 5 * 33;
    const int top = std::max(360 - kit::px(sy * b), kBelowHint);
    for (int i = 1; i <= gx; ++i) screen().line(200 + 40 * i, 360, 200 + 40 * i, top, 0);
    for (int i = 1; i <= gy && 360 - 30 * i >= kBelowHint; ++i)
      screen().line(200, 360 - 30 * i, 200 + kit::px(sx * x), 360 - 30 * i, 0);
  };
  answer.pictures.markTyped = [=](double t) {
    constexpr double kWidest = 800;
    if (sx * t > kWidest) t = kWidest / sx;
    kit::typedBox(200, 370 + 4 * int(vars().MISS_COUNT), sx * t, 1, outlineColor());
  };
  return answer;
}

// --- Caption 7: a / b as a whole quotient, then its remainder; a's bar, the typed quotient as one
// tick for each b taken, the typed remainder as a box after the last whole b.
kit::Answer Run::quotientWithRemainder() {
  division = remainders[size_t(asked())];
  const Operands& r = division.operands;
  startFramedScreen();
  printAt(7, 2, 5, questionText(r.a) + " ÷" + questionText(r.b) + " =");
  printAt(5, 4, 7,
          "(ﾋﾝﾄ:" + printed(r.wholeA) + "÷" + printed(r.wholeB) + "=" + printed(division.hintQuotient) + "余り" +
              printed(division.hintRemainder) + ")   ");
  const double a = r.a.toDouble();
  sx = a < 1 ? 600 : a > 10 ? 6 : 60;
  // A dividend near 10 at 60 pixels a unit reaches past the window's right edge: its bar ends there.
  screen().box(60, 300, std::min(60 + kit::px(sx * a), kit::Room{}.right), 280, 11, 3);
  kit::Answer answer = typedAnswer(division.quotient, 22, 2, 8);
  answer.pictures.markTyped = [step = sx * r.b.toDouble()](double t) {
    const int y = 310 + 5 * int(vars().MISS_COUNT);
    // The ticks end at the window's right edge, however large the typed number.
    for (int i = 0; i <= t; ++i) {
      const double x = 60 + step * i;
      if (x > 639) break;
      screen().line(kit::px(x), y, kit::px(x), y + 3, outlineColor());
    }
  };
  return answer;
}

kit::Answer Run::remainder() {
  printAt(25, 2, screen().textColor(), "余り");
  questionHeader();
  kit::Answer answer = typedAnswer(division.remainder, 30, 2, 8);
  const double from = 60 + sx * division.operands.b.toDouble() * division.quotient.toDouble();
  answer.pictures.markTyped = [from, sx = sx](double t) {
    kit::typedBox(kit::px(from), 310 + 5 * int(vars().MISS_COUNT), sx * t, 3, outlineColor());
  };
  return answer;
}

// --- Caption 8: a number rounded to tenths (levels 1 and 2) and problems on multiples (3 and 4),
// beside the bar of the number scaled below 10.

void ruleRows() {
  const std::string rule(34, '=');
  printAt(3, 1, 7, rule);
  printAt(3, 3, 7, rule);
}

// The outline of a typed value on the bar's scale: the value divided as the bar's number was, at
// most 20 units.
kit::Answer Run::withBarOutline(kit::Answer answer, double divisor) const {
  answer.pictures.markTyped = [divisor](double t) { dottedOutline(60, 209, 50 * std::min(t / divisor, 20.0), 35); };
  return answer;
}

kit::Answer Run::tenths() {
  const Rounding& r = roundings[size_t(asked())];
  startFramedScreen();
  const int k = scaledBar(r.value);
  ruleRows();
  kit::printUsingAt(3, 2, 6, "##.##", {r.value.toDouble()});
  screen().print(level() == 1 ? "の小数第二位を四捨五入      " : "の小数第一位までの概数は   ");
  // The field ends with its cursor at the row's last cell: a longer number would run past the window.
  return withBarOutline(typedAnswer(r.answer, 33, 2, 6), std::pow(10, k));
}

kit::Answer Run::times() {
  const TimesProblem& p = problems[size_t(asked())];
  startFramedScreen();
  const int k = scaledBar(p.a);
  const double sb = p.b.toDouble() / std::pow(10, k);
  if (level() == 3) screen().boxBy(60, 260, kit::px(50 * sb), 33, 11, 3);
  ruleRows();
  printAt(7, 2, 7, p.question);
  // At level 3 the typed multiple is laid out on the second bar: t times its length.
  return withBarOutline(typedAnswer(p.answer, 26, 2, 8, p.unit), level() == 3 ? 1 / sb : std::pow(10, k));
}

}  // namespace
}  // namespace syosu53

const UnitInfo SYOSU53_INFO = {
    .code = "SYOSU53",
    .slot = 83,
    .title = "   小  数 (5年生)",
    .captions = {"[1] 10,100,1000倍は ---", "[2] 1000分の 1は ------", "[3] ○ ÷ 1000は ------",
                 "[4] が い 数 (1) ------", "[5] 小数の かけ算 ------", "[6] 小数の わり算 ------",
                 "[7] 余りのあるわり算 ---", "[8] がい数(2),何倍 -----"},
    .mode = "",
    .helpTopic = "小  数 (5年生)"};

void SYOSU53T() { describe(SYOSU53_INFO); }

void SYOSU53M() {
  syosu53::Run().run();
}

}  // namespace sora::units
