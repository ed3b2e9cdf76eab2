// SU100 "100までのすう", numbers to 100 for the first grade: counting a picture of tens and ones
// (captions 1 and 2), naming the tens and the ones of a number (3 and 4), finding every number with a
// given digit in the table of 0 to 99 (5), the missing term of a counting sequence (6), the largest
// and the smallest of three numbers (7), and reading the number line (8). Every answer is marked on
// the number line along the bottom of the window as it is typed.
#include "units/numbers/Su100.h"

#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/rng.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/try_pictures.h"
#include "units/kit/written_calc.h"
#include "units/numbers/place_value_common.h"
#include "units/registry.h"

namespace sora::units {

namespace su100 {

namespace {

constexpr std::string_view kTensRanges =
    " 0 5 5 5 5 5 9 9 5 5 9 9 5 5 9 9 9 9 9 9 7 7 7 7 0 0 0 0 0 0 0 0";
// The range of the exercises 1 to 8.
constexpr std::string_view kShortTensRanges = " 0 5 5 5 5 7 9 9";

constexpr std::string_view kShownOrders = "123321231321132213";

}  // namespace

int tensRange(int exercise) {
  return kit::countField(exercise < 9 ? kShortTensRanges : kTensRanges, exercise);
}
int missesAllowed(int caption) { return caption == 7 ? 1 : 2; }

std::array<int, 11> tensTable(int range, rt::Rng& random) {
  std::array<int, 11> t{};
  if (range <= 0) return t;
  for (int k = 1; k <= range; ++k) {
    for (;;) {
      const int at = int(rt::intFloor(double(random.rnd()) * range)) + 1;
      if (t[size_t(at)] == 0) {
        t[size_t(at)] = k;
        break;
      }
    }
  }
  for (int i = range + 1; i <= 10; ++i) t[size_t(i)] = t[size_t(i - range)];
  return t;
}

int onesDigit(int orderA, int level) { return orderA > 9 ? level : orderA; }

HuntCheck checkHunt(const DigitHunt& hunt, std::optional<double> typed) {
  if (!typed || *typed != rt::intFloor(*typed)) return {HuntTry::WrongDigit, 0};
  const int x = int(*typed);
  const bool onesAsked = hunt.level <= 2;
  const int asked = onesAsked ? x % 10 : x / 10;
  const int other = onesAsked ? x / 10 : x % 10;
  if (asked != hunt.digit || other < 0 || other > 9) return {HuntTry::WrongDigit, 0};
  if (hunt.found[size_t(other)]) return {HuntTry::AlreadyFound, other};
  return {HuntTry::Found, other};
}

std::optional<int> nextToFind(const DigitHunt& hunt) {
  for (int other = 0; other <= 9; ++other)
    if (!hunt.found[size_t(other)]) return hunt.level <= 2 ? 10 * other + hunt.digit : 10 * hunt.digit + other;
  return std::nullopt;
}

std::array<int, 6> sequenceTerms(int level, int q, float r) {
  static constexpr int kDifference[] = {0, 1, -1, 2, -2};
  const int c = kDifference[level];
  std::array<int, 6> terms{};
  for (int k = 0; k <= 5; ++k) terms[size_t(k)] = int(rt::intFloor(80.0 * r + k * c)) + 10 + q;
  return terms;
}

std::array<int, 3> threeNumbers(int level, int orderA, int orderB, int orderC) {
  const int a1 = 30 + 10 * level + orderB;
  const int a2 = a1 + orderC;
  return {a1, a2, a2 + orderA};
}

std::string shownOrder(int level, int orderA, int orderC) {
  const int k = (orderA + orderC + level) % 6;
  return std::string(kShownOrders.substr(size_t(3 * k), 3));
}

LineQuestion lineQuestion(int level, int orderA, int orderB, int orderC) {
  const int sum = (orderB * orderC + orderA) % 80;
  LineQuestion q;
  if (level == 1) {
    q.x = sum + 11;
    q.expected = q.x;
    return q;
  }
  q.x = sum + 10;
  q.more = orderC >= 6;
  q.expected = q.more ? q.x + 1 : q.x - 1;
  return q;
}

// --- The drawings.

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::px;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

auto& screen() { return pf().screen(); }

int lineX(double v, int offset = 0) { return px(float(10 + offset) + 6 * float(v)); }

// The triangle pointing up at v with its apex at `top`.
void upTriangle(double v, int top, int half, int color, bool filled) {
  const std::vector<QPoint> points = {
      {lineX(v), top}, {lineX(v, -half), top + 24}, {lineX(v, half), top + 24}, {lineX(v), top}};
  filled ? screen().polygon(points, color, kSameAsEdge) : screen().polyline(points, color);
}

// Group i of the picture of tens and ones: its dotted frame and `items` items, five to a column
// from the bottom up; from the sixth group on everything stands 12 pixels further right.
void drawGroup(int i, int items) {
  const int x = 40 + 56 * i + (i >= 5 ? 12 : 0);
  screen().boxBy(x, 176, 42, 176, 14, kNoFill, LineStyle::Dotted);
  for (int n = 1; n <= items; ++n) {
    const int c = (n - 1) / 5, r = (n - 1) % 5;
    screen().box(x + 6 + 18 * c, 318 - 32 * r, x + 18 + 18 * c, 340 - 32 * r, 13, kSameAsEdge);
  }
}

}  // namespace

void drawNumberLine() {
  for (int i = 0; i <= 50; ++i) screen().box(10 + 12 * i, 374, 11 + 12 * i, 382, 14, kSameAsEdge);
  for (int i = 0; i <= 10; ++i) screen().box(10 + 60 * i, 370, 12 + 60 * i, 382, 12, kSameAsEdge);
}

void drawAnswerMark(double v, int color, bool filled) { upTriangle(v, 386, 12, color, filled); }

void drawSmallMark(double v, int color) { upTriangle(v, 400, 8, color, false); }

void drawLengthBar(double v) { screen().boxBy(10, 384, px(6 * float(v)), 29, 13); }

void drawTensAndOnes(int v) {
  const int t = v / 10, u = v % 10;
  const std::string click = "open " + shared::vars().PROGRAM_FOLDER + "\\BOX\\pi.wav alias wave0";
  for (int i = 0; i < t; ++i) {
    drawGroup(i, 10);
    // From the second group on the open fails, since the click is open already.
    pf().mci(click);
    pf().mci("play wave0 from 0 to 10 notify wait");
  }
  if (t > 0) pf().mci("close wave0");
  drawGroup(t, u);
}

void drawZoomedLine(int x, int level) {
  auto& s = screen();
  const int t = x / 10;
  // The zoom's last small tick (x 650) and, for 90, the guide to 110 run past the window's right
  // edge, where nothing is seen: the ticks within it are drawn, the guide up to the edge.
  for (int i = 0; i <= kit::lastWithin(10, 16, 40, 1); ++i) s.box(10 + 16 * i, 204, 11 + 16 * i, 212, 14, kSameAsEdge);
  for (int i = 0; i <= 3; ++i) s.box(42 + 160 * i, 200, 43 + 160 * i, 212, 12, kSameAsEdge);
  drawNumberLine();
  s.locate(1, 10);
  s.print("0");
  s.locate(36, 10);
  s.print("100");
  for (int i = 0; i <= 3; ++i) {
    s.locate(1 + 10 * i, 5);
    s.print(rt::printItem(float(zoomLabel(x, i))));
  }
  s.line(52, 220, 10 + 60 * (t - 1), 364, 3, LineStyle::Dotted);
  kit::lineWithin(kit::Room{}, {522, 220, 10 + 60 * (t + 2), 364}, 3, LineStyle::Dotted);
  drawAnswerMark(x, 5);
  const int w = zoomTicks(x);
  s.polyline({{42 + 16 * w, 220}, {26 + 16 * w, 252}, {58 + 16 * w, 252}, {42 + 16 * w, 220}}, 5);
  if (level == 1 || level == 4) s.boxBy(22 + 16 * w, 260, 40, 33, 14);
}

// --- The run.

namespace {

// The marks of the tries take the colour of the misses so far; outlines over a bar two below it.
int outlineColor() { return kit::tryColor() - 2; }

// Where a step follows in the same question (the ones after the tens, the smallest after the
// largest), the marks of its wrong tries go as it is answered: only the answer's mark stands, which
// the next step's marks build on.
void marksGoButTheRight(kit::Answer& a) { kit::rightTryPictureAlone(a, 0, 386, 639, 410); }

class Run : public kit::Drill {
  std::array<int, 11> tens{};
  int v = 0;          // the number of a question of captions 1 to 4
  int ones = 0;       // its ones digit
  int firstTyped = 0; // the tens typed last in the first step of captions 3 and 4
  DigitHunt hunt;     // caption 5
  int foundX = 0;     // the number found last
  int gap = 0;        // caption 6
  std::array<int, 3> three{};  // caption 7
  kit::Answer huntAnswer;      // caption 5: the same field after each number found

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  shared::SharedVars& vars() const { return shared::vars(); }
  int order(const std::array<int16_t, 101>& o) const { return o[size_t(number())]; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome) override;

public:
  // Caption 5 asks one question: its end mark or its give-up ends the run.
  bool goesOn() const override { return caption() != 5 && Drill::goesOn(); }

private:
  kit::Answer field(int right, int col, int row, int width = 2) const;
  kit::Answer tensAnswer(int col);
  kit::Answer onesAnswer(int col);
  kit::Answer huntAsked();
  void takeNumber();
  void drawNumber() const;
  kit::Step howMany();
  kit::Step tensAndOnes();
  kit::Step intoTensAndOnes();
  kit::Step digitHunt();
  kit::Step huntOpening();
  kit::Step huntFound();
  kit::Step missingTerm();
  kit::Step largestAndSmallest();
  kit::Step numberLine();
};

void Run::setUp() {
  const int n = exercise().number;
  setQuestionCount(questionCount(n));
  setSteps(stepCount(n));
  setHintMode(0);
  screen().cls();
  pf().randomizeFromClock();
  tens = tensTable(tensRange(n), pf().rng());
  shared::RND0(10);
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  switch (caption()) {
    case 1:
    case 2: return howMany();
    case 3: return tensAndOnes();
    case 4: return intoTensAndOnes();
    case 5: return digitHunt();
    case 6: return missingTerm();
    case 7: return largestAndSmallest();
    default: return numberLine();
  }
}

// Caption 5 ends its run as its question ends, with what the message area shows.
void Run::afterQuestion(kit::Outcome) {
  if (caption() != 5) eraseCells(30, 0, 16);
}

kit::Answer Run::field(int right, int col, int row, int width) const {
  kit::Answer a = numbers::fieldAnswer(right, col, row, width);
  a.judging.missesAllowed = missesAllowed(caption());
  return a;
}

// The number of question q of captions 1 to 4: a 10 in ORDER_A(q) becomes the level for good.
void Run::takeNumber() {
  int16_t& a = vars().ORDER_A[size_t(number())];
  a = int16_t(onesDigit(a, level()));
  ones = a;
  v = numberOf(ones, tens[size_t(number())]);
}

// The picture of tens and ones of the number, the number line and the length bars.
void Run::drawNumber() const {
  drawTensAndOnes(v);
  drawNumberLine();
  if (caption() >= 3) drawLengthBar(10 * tens[size_t(number())]);
  drawLengthBar(v);
}

// --- Captions 1 and 2.

kit::Step Run::howMany() {
  shared::WAKU0(0);
  eraseBox(0, 130, 639, 479);
  takeNumber();
  printAt(10, 2, 7, "いくつかな →");
  eraseCells(23, 2, 5);
  drawNumber();
  kit::Answer a = field(v, 26, 2);
  a.pictures.markTyped = [](double typed) { drawAnswerMark(typed, kit::tryColor()); };
  return kit::Step::ask(a);
}

// --- Captions 3 and 4: the first step asks the tens, each mark standing where its tries put it.

kit::Step Run::tensAndOnes() {
  const bool low = level() <= 2;
  const int s = stepsLeft();
  if (s == 3) {
    shared::WAKU0(0);
    eraseBox(0, low ? 130 : 140, 639, 479);
    if (low) {
      printAt(1, 1, 7, std::string(38, '='));
      printAt(1, 3, 7, std::string(38, '='));
    }
    eraseCells(3, 2, 35);
    takeNumber();
    low ? printAt(3, 2, 7, "十のくらいが_ ，") : printAt(4, 2, 7, "十が _ こと，");
    drawNumber();
    return kit::Step::ask(tensAnswer(low ? 15 : 9));
  }
  eraseCells(13, 0, 20);
  if (s == 2) {
    low ? printAt(18, 2, 7, "一のくらいが _で，") : printAt(19, 2, 7, "一が _ こで，");
    return kit::Step::ask(onesAnswer(low ? 30 : 24));
  }
  kit::Answer a = field(v, low ? 35 : 32, 2);
  a.pictures.markTyped = [](double typed) { drawAnswerMark(typed, kit::tryColor(), true); };
  marksGoButTheRight(a);
  return kit::Step::ask(a);
}

kit::Step Run::intoTensAndOnes() {
  const bool low = level() <= 2;
  if (firstStep()) {
    shared::WAKU0(0);
    eraseBox(0, 130, 639, 479);
    if (!low) {
      printAt(1, 1, 7, std::string(38, '='));
      printAt(1, 3, 7, std::string(38, '='));
    }
    eraseCells(low ? 3 : 0, 2, 40);
    takeNumber();
    printAt(low ? 3 : 0, 2, 7,
            rt::printItem(float(v)) + (low ? "は,十が _ こで，" : "は,十くらいが _ で"));
    drawNumber();
    return kit::Step::ask(tensAnswer(low ? 15 : 18));
  }
  // Levels 1 and 2 write the ones' line in the colour of the last field.
  low ? printAt(23, 2, int(vars().SYMBOL_COLOR), "一が _ こです")
      : printAt(22, 2, 7, "一くらいが _ です");
  return kit::Step::ask(onesAnswer(low ? 28 : 33));
}

// The tens of the number, each try that reads as a number marked at ten times its value.
kit::Answer Run::tensAnswer(int col) {
  kit::Answer a = field(tens[size_t(number())], col, 2);
  a.pictures.markTyped = [this](double typed) {
    firstTyped = int(typed);
    drawAnswerMark(10 * typed, kit::tryColor());
  };
  marksGoButTheRight(a);
  return a;
}

// The ones of the number, each try that reads as a number marked beside the tens typed last.
kit::Answer Run::onesAnswer(int col) {
  kit::Answer a = field(ones, col, 2);
  a.pictures.markTyped = [this](double typed) { drawAnswerMark(10 * firstTyped + typed, kit::tryColor()); };
  marksGoButTheRight(a);
  return a;
}

// --- Caption 5: one question of eleven steps, the opening and one step after each number found.

kit::Step Run::digitHunt() { return firstStep() ? huntOpening() : huntFound(); }

// The hunt's answer as asked now: the number a pupil types for it is one not found yet.
// A miss is a number without the digit in its asked place: a number beside the one asked for may
// well have it (at the tens, 35 and 36 both), and one found before is asked again, no miss.
kit::Answer Run::huntAsked() {
  const auto kindOf = [this](int n) { return checkHunt(hunt, double(n)).kind; };
  kit::nameTriesByRule(
      huntAnswer, [kindOf](int n) { return kindOf(n) == HuntTry::Found; }, 0, 99,
      [kindOf](int n) { return kindOf(n) == HuntTry::WrongDigit; });
  return huntAnswer;
}

kit::Step Run::huntOpening() {
  auto& s = screen();
  s.color(6);
  for (int x = 0; x <= 99; ++x) {
    s.locate(tableColumn(x), tableRow(x));
    s.printUsing("##", {double(x)});
  }
  drawNumberLine();
  const bool onesAsked = level() <= 2;
  printAt(3, 2, 5, onesAsked ? "一の" : "十の");
  printAt(1, 3, 5, "くらいが");
  hunt = {level(), tens[1], {}};
  printAt(2, 4, 2, rt::printItem(float(hunt.digit)) + "の");
  printAt(1, 5, 7, " かずは?");
  if (level() == 2 || level() == 4) s.box(157, 34, 625, 360, 1, kSameAsEdge);

  kit::Answer a = kit::answerOf(hunt.digit);
  a.play.showsNoAnswer = "a wrong digit turns the hints to もういちど: its give-up says まちがい";
  a.read = kit::numberField(5, 8, 2);
  a.judging.judge = [this](const std::string&) {
    const std::optional<double> typed = kit::typedAnswer();
    const HuntCheck check = checkHunt(hunt, typed);
    switch (check.kind) {
      case HuntTry::WrongDigit:
        vars().HINT_MODE = 1;
        return kit::Verdict::Wrong;
      case HuntTry::AlreadyFound:
        kit::sayAskedAgain(13, 7, "もうこたえました");
        return kit::Verdict::Again;
      case HuntTry::Found: break;
    }
    hunt.found[size_t(check.other)] = true;
    foundX = int(*typed);
    return kit::Verdict::Right;
  };
  // The time check may fire here: the question still goes on to its end.
  a.marks.onRight = [] {
    eraseCells(13, 0, 24);
    shared::PIPO0();
    shared::T0LMT();
  };
  huntAnswer = a;
  return kit::Step::ask(huntAsked());
}

// The number found shows in the table (on the covering box at levels 2 and 4), the header counts
// the number now asked for, 11/10 after the tenth, which ends the run.
kit::Step Run::huntFound() {
  auto& s = screen();
  s.color(2);
  s.locate(tableColumn(foundX), tableRow(foundX));
  s.printUsing("##", {double(foundX)});
  eraseCells(5, 0, 5);
  s.color(5);
  s.printUsing("##/10", {double(12 - stepsLeft())});
  drawAnswerMark(foundX, 10);
  if (stepsLeft() == 1) return kit::Step::endQuestion();
  return kit::Step::ask(huntAsked());
}

// --- Caption 6.

kit::Step Run::missingTerm() {
  auto& s = screen();
  gap = gapOf(order(vars().ORDER_A));
  const float r = pf().rnd(-tens[size_t(number())]);
  const std::array<int, 6> terms = sequenceTerms(level(), number(), r);
  shared::WAKU0(0);
  eraseBox(0, 140, 639, 422);
  s.color(6);
  s.boxBy(144, 66, 46, 32, 3);
  printAt(10, 2, 6, "?　は いくつ");
  drawNumberLine();
  for (int k = 0; k <= 5; ++k) {
    s.boxBy(46 + 96 * k, 156, 72, 48, 2);
    s.line(118 + 96 * k, 184, 142 + 96 * k, 184, 2, LineStyle::Dotted);
  }
  for (int k = 0; k <= 5; ++k) {
    s.locate(4 + 6 * k, 5);
    if (k == gap)
      s.print(" ?");
    else
      s.printUsing("##", {double(terms[size_t(k)])});
    s.boxBy(10, 230 + 24 * k, 6 * terms[size_t(k)], 14, 10, kSameAsEdge);
  }
  // Three places: a term may reach 107.
  kit::Answer a = field(terms[size_t(gap)], 25, 2, 3);
  a.pictures.markTyped = [this](double typed) {
    screen().boxBy(10, 230 + 24 * gap, px(6 * float(typed)), 14, outlineColor());
  };
  return kit::Step::ask(a);
}

// --- Caption 7.

kit::Step Run::largestAndSmallest() {
  auto& s = screen();
  if (firstStep()) {
    shared::WAKU0(0);
    eraseBox(0, 140, 639, 478);
    const auto& o = vars();
    three = threeNumbers(level(), order(o.ORDER_A), order(o.ORDER_B), order(o.ORDER_C));
    eraseCells(10, 2, 38);
    s.locate(10, 2);
    s.color(6);
    for (char i : shownOrder(level(), order(o.ORDER_A), order(o.ORDER_C)))
      s.print(rt::printItem(float(three[size_t(i - '1')])) + "  ");
    drawNumberLine();
    for (int j = 0; j < 3; ++j)
      s.boxBy(10, 284 + 24 * j, 6 * three[size_t(j)], 16, 10, kSameAsEdge);
    printAt(7, 5, 7, "一ばん おおきいのは →");
  } else {
    eraseCells(33, 0, 20);
    printAt(7, 7, 7, "一ばん ちいさいのは →");
  }
  // Three places: the largest may be 100.
  kit::Answer a = firstStep() ? field(three[2], 32, 5, 3) : field(three[0], 32, 7, 3);
  a.pictures.markTyped = [](double typed) { drawAnswerMark(typed, kit::tryColor()); };
  marksGoButTheRight(a);
  return kit::Step::ask(a);
}

// --- Caption 8.

kit::Step Run::numberLine() {
  auto& s = screen();
  const auto& o = vars();
  const LineQuestion q =
      lineQuestion(level(), order(o.ORDER_A), order(o.ORDER_B), order(o.ORDER_C));
  shared::WAKU0(0);
  int col = 33;
  if (level() == 1) {
    eraseBox(0, 140, 639, 478);
    s.boxBy(144, 66, 46, 32, 15);
    printAt(10, 2, 7, "   は いくつ");
    col = 25;
  } else if (level() <= 3) {
    eraseBox(0, 140, 700, 478);
    eraseCells(4, 2, 38);
    s.locate(4, 2);
    s.color(7);
    s.printUsing(q.more ? "##より##おおきい かずは →" : "##より##ちいさい かずは →",
                 {double(q.x), 1.0});
  } else {
    eraseBox(0, 140, 700, 478);
    s.boxBy(48, 66, 46, 32, 14);
    eraseCells(6, 2, 38);
    printAt(6, 2, 7,
            "より" + rt::printItem(1) + (q.more ? "おおきい かずは →" : "ちいさい かずは →"));
  }
  drawZoomedLine(q.x, level());
  kit::Answer a = field(q.expected, col, 2);
  a.pictures.markTyped = [this](double typed) {
    drawSmallMark(typed, 6 + 2 * int(vars().MISS_COUNT));
  };
  return kit::Step::ask(a);
}

}  // namespace

}  // namespace su100

const UnitInfo SU100_INFO = {
    .code = "SU100",
    .slot = 4,
    .title = "    100までのすう",
    .captions = {"[1] いくつかな(1) ------",
                 "[2] いくつかな(2) ------",
                 "[3] 十 が  一 が  ------",
                 "[4] □は 十が一が  -----",
                 "[5] □とおなじかず -----",
                 "[6] □ は い く つ -----",
                 "[7] か ず の 大 小 -----",
                 "[8] すうちょくせん -----"},
    .mode = "",
    .helpTopic = "100までのすう"};

void SU100T() { describe(SU100_INFO); }

void SU100M() { su100::Run().run(); }

}  // namespace sora::units
