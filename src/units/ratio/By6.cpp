// BY6 "倍数と約数": multiples and divisors over a number line from 0 to 100. Nine multiples of one
// number found on the product table (caption 1); common multiples and the least one over two rows of
// lines (2, 3); divisors that cut a tape into pieces (4); common divisors and the greatest one with
// ticks between two tapes (5, 6); even and odd with the numbers around listed (7); and a chain that
// asks in turn a divisor and a multiple, each answer the number of the next question (8).
#include "units/ratio/By6.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace by6 {

namespace {

using kit::px;

long whole(double typed) { return rt::roundCount(typed); }

// The marks every `typed` units along `length` units from x0 at `scale` pixels a unit; none when
// the typed number is taken as 0 or is negative.
std::vector<int> cutsOf(int length, double typed, int x0, double scale) {
  std::vector<int> cuts;
  const std::optional<long> pieces = rt::quotientOf(length, typed);
  if (!pieces || *pieces < 0) return cuts;
  for (long i = 0; i <= *pieces; ++i) cuts.push_back(px(x0 + scale * typed * double(i)));
  return cuts;
}

}  // namespace

Marking markingOf(int misses) {
  switch (misses) {
    case 0: return {11, 12};
    case 1: return {13, 0};
    default: return {5, 24};
  }
}

int multipliedNumber(int orderA1) { return orderA1 % 8 + 2; }

std::optional<int> multipleIndex(int m, double typed) {
  const long t = whole(typed);
  if (t <= 0 || t % m != 0 || t / m >= 10) return std::nullopt;
  return int(t / m);
}

Pair pairOf(int orderA, int orderB) {
  Pair p{orderB % 8 + 2, orderA % 7 + 2};
  if (p.b == p.a) ++p.b;
  return p;
}

bool isCommonMultiple(const Pair& p, double typed) {
  const long t = whole(typed);
  return t != 0 && t % p.a == 0 && t % p.b == 0;
}

// The greatest common divisor of two different numbers up to 9 is at most 4.
int leastCommonMultiple(const Pair& p) {
  int g = 1;
  for (int i = 2; i <= 4; ++i)
    if (p.a % i == 0 && p.b % i == 0) g = i;
  return p.a * p.b / g;
}

int evenOddNumber(int orderB, int level) { return orderB * (2 * level - 1); }

int evenOddAnswer(int v) { return 2 - v % 2; }

std::vector<Listed> listingAround(int v) {
  const int d = v / 10 - (v % 10 == 0 ? 1 : 0);
  std::vector<Listed> listed;
  for (int i = 1; i <= 16; ++i) {
    const int u = 10 * d + i;
    const bool odd = u % 2 != 0;
    listed.push_back({u, (i + 1) / 2 * 3 + 10, odd ? 5 : 7, u == v ? 14 : odd ? 4 : 5});
  }
  return listed;
}

Tape tapeOf(int orderA, int orderB) {
  Tape t{orderB % 8 + 2, orderA % 7 + 2, 0, 0};
  if (t.y == t.x) ++t.y;
  t.N = t.x * t.y;
  t.scale = 6 - t.N / 20;
  return t;
}

bool isDivisor(const Tape& tape, double typed) {
  const long t = whole(typed);
  return t > 1 && t != tape.N && tape.N % t == 0;
}

std::vector<int> tapeCuts(const Tape& tape, double typed) { return cutsOf(tape.N, typed, 100, tape.scale); }

Tapes tapesOf(int orderA, int orderB) {
  Tapes t{orderB % 7 + 2, orderA % 7 + 2, orderA % 8 + 2};
  if (t.y == t.x) ++t.y;
  return t;
}

bool isCommonDivisor(const Tapes& tapes, double typed) {
  const long t = whole(typed);
  return t > 1 && tapes.A() % t == 0 && tapes.B() % t == 0;
}

int greatestCommonDivisor(const Tapes& t) {
  int G = t.g;
  for (int i = 1; i <= 9; ++i)
    if (t.A() % (t.g * i) == 0 && t.B() % (t.g * i) == 0) G = t.g * i;
  return G;
}

double Tapes::scale() const { return kit::scaleWithin(8, std::max(A(), B()), 639 - 28); }

std::vector<int> cutsAlong(const Tapes& t, int length, double typed) { return cutsOf(length, typed, 28, t.scale()); }

int chainStart(int orderB5) { return 35 * orderB5; }

std::optional<int> chainStep(int m, int q, double typed) {
  const long t = whole(typed);
  if (t <= 1 || t == m) return std::nullopt;
  if (q % 2 != 0) return m % t == 0 ? std::optional<int>(int(m / t)) : std::nullopt;
  return t % m == 0 ? std::optional<int>(int(t)) : std::nullopt;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using kit::printUsingAt;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& v() { return shared::vars(); }

// Caption 1's multiples are typed, and its own mark shown, in this colour.
constexpr int kMultiplesColor = 3;

std::string item(double n) { return rt::printItem(float(n)); }

// A check of the typed number as the answer loop's judge: no number is wrong.
std::function<kit::Verdict(const std::string&)> judgedBy(std::function<bool(double)> right) {
  return [right](const std::string&) {
    const std::optional<double> t = kit::typedAnswer();
    return t && right(*t) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
}

// Text at the cursor in a colour, the cursor moving on.
void say(int color, const std::string& text) {
  screen().color(color);
  screen().print(text);
}

// The number line from 0 to 100 under the figures, 5 pixels a unit from x 60.
void numberLine() {
  auto& s = screen();
  for (int i = 0; i <= 50; ++i) s.line(60 + 10 * i, 378, 60 + 10 * i, 370, 14);
  for (int i = 0; i <= 10; ++i) s.line(60 + 50 * i, 380, 60 + 50 * i, 360, 11);
  printAt(2, 11, 5, "0");
  printAt(36, 11, 5, "100");
}

int lineX(double value) { return px(60 + 5 * value); }

// The large triangle under the line at a value (captions 1 and 8) and the small one (2 and 3). The
// chain of caption 8 runs past 100 and below 0, where the line's scale places a triangle beyond the
// window: what lies within it stands.
void largeTriangle(double value, int color) {
  const int x = lineX(value);
  kit::outlineWithin(kit::Room{}, {{x - 2, 390}, {x - 14, 422}, {x + 10, 422}}, color, platform::LineStyle::Default);
}
void smallTriangle(double value, int color) {
  const int x = lineX(value);
  kit::outlineWithin(kit::Room{}, {{x, 390}, {x - 6, 406}, {x + 6, 406}}, color, platform::LineStyle::Default);
}

// The text colour a try is typed in: the caption's own, after a miss the colour of the shared hint
// (caption 1's own mark leaves the colour as it is).
int typingColor(int caption, int own) {
  const float misses = v().MISS_COUNT;
  if (caption == 1 || misses < 1) return own;
  return misses < 2 ? 6 : 2;
}

class Run : public kit::Drill {
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  int orderA() const { return v().ORDER_A[size_t(number())]; }
  int orderB() const { return v().ORDER_B[size_t(number())]; }

  // Caption 1.
  int m_ = 0;
  std::array<bool, 10> answered_{};
  double lastMultiple_ = 0;  // as typed
  int lastIndex_ = 0;
  // Captions 2, 3 and 7.
  Pair pair_;
  int evenOdd_ = 0;
  // Captions 4 to 6.
  Tape tape_;
  Tapes tapes_;
  // Caption 8: the chain's number asked now.
  int chain_ = 0;

  void setUp() override;
  kit::Step step() override;
  // Each caption draws the header itself, after its own clearing (caption 1 once for the run, where
  // it keeps question 1).
  void header() const override {}
  kit::QuestionAt headerShows() const override {
    return exercise().caption == 1 ? kit::QuestionAt{1, count()} : Drill::headerShows();
  }
  void afterQuestion(kit::Outcome outcome) override;
  // The question header, drawn where the unit's steps need it.
  void drawHeader() const { Drill::header(); }
  // A question on a screen of its own: the window cleared, the header, the rules around the title.
  void newScreen() const {
    eraseBox(0, 0, 639, 479);
    drawHeader();
    shared::WAKU0(34);
  }

  kit::Answer typed(double right, int col, int row, int width, int ownColor) const;

  kit::Step multiples();
  void productTable() const;
  kit::Step commonMultiples();
  kit::Step evenOdd();
  kit::Step divisors();
  kit::Step commonDivisors();
  kit::Step chain();
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  shared::RND0(9);
  const int c = caption();
  if (c == 2 || c == 3 || c == 7 || c == 8) setHintMode(1);
}

kit::Step Run::step() {
  switch (caption()) {
    case 1: return multiples();
    case 2:
    case 3: return commonMultiples();
    case 4: return divisors();
    case 5:
    case 6: return commonDivisors();
    case 7: return evenOdd();
    default: return chain();
  }
}

// Caption 1 ends at once at its third miss in a row, " まちがい " standing; the others clear the
// message line after every question.
void Run::afterQuestion(kit::Outcome outcome) {
  if (caption() == 1 && outcome == kit::Outcome::GivenUp) return;
  eraseCells(18, 0, 22);
}

// A try typed at a field; the message line is cleared once it is typed. Given up, it shows
// " まちがい ".
kit::Answer Run::typed(double right, int col, int row, int width, int ownColor) const {
  kit::Answer a = kit::answerOf(right);
  a.shown.clear();
  a.play.showsNoAnswer = "many numbers are right: a question given up shows まちがい";
  a.read = kit::numberField(col, row, width)
               .before([ownColor, c = caption()] { screen().color(typingColor(c, ownColor)); })
               .after([] { eraseCells(18, 0, 22); });
  a.marks.onRight = shared::OK0;
  return a;
}

// --- Caption 1: nine multiples of m. The header says 1 of 10 for the whole run; each later
// question shows the multiple accepted before on the table and the line, and the tenth ends it.

void Run::productTable() const {
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) printUsingAt(8 + 3 * c, r, 6, "##", {double(c * r)});
}

kit::Step Run::multiples() {
  if (number() == 1) {
    productTable();
    numberLine();
    m_ = multipliedNumber(v().ORDER_A[1]);
    drawHeader();
    printAt(0, 2, 5, " " + item(m_) + "の");
    printAt(0, 4, 5, " 倍数は");
    printUsingAt(0, 8, 1, "(##以下)", {double(9 * m_ + 1)});
    answered_ = {};
    // Row 1 begins at y 33, but that line goes with every clearing of the message row above it.
    if (level() >= 3) screen().box(136, 34, 638, 330, 2, platform::kSameAsEdge);
  } else {
    // Text paints no background: the cells are cleared so that the multiple shows over the cover.
    eraseCells(8 + 3 * lastIndex_, m_, 2);
    printUsingAt(8 + 3 * lastIndex_, m_, 2, "##", {lastMultiple_});
    largeTriangle(lastMultiple_, 5);
    if (number() == count()) {
      shared::TIMER0(4);
      return kit::Step::endQuestion();
    }
  }
  kit::Answer a = typed(0, 3, 6, 2, kMultiplesColor);
  // Each question adds the multiple found before to the table and the line, its triangle beside
  // and over those of the others.
  a.play.builtPicture = {{.left = 136, .top = 33, .right = 639, .bottom = 330}, {.top = 355, .bottom = 425}};
  kit::nameTriesByRule(
      a, [this](int n) {
        const std::optional<int> k = multipleIndex(m_, n);
        return k && !answered_[size_t(*k)];
      },
      1, 99, [this](int n) { return !multipleIndex(m_, n); });
  a.judging.judge = [this](const std::string&) {
    const std::optional<double> t = kit::typedAnswer();
    const std::optional<int> k = t ? multipleIndex(m_, *t) : std::nullopt;
    if (!k) return kit::Verdict::Wrong;
    if (answered_[size_t(*k)]) {
      shared::OK0();
      v().MISS_COUNT = 0;
      kit::sayAskedAgain(18, screen().textColor(), "もう こたえました");
      return kit::Verdict::Again;
    }
    answered_[size_t(*k)] = true;
    lastIndex_ = *k;
    lastMultiple_ = *t;
    return kit::Verdict::Right;
  };
  // The buzzer and "もう一度", no box, in the caption's colour at every miss: caption 1 takes no hint
  // of NG0, whose colour a later miss would give it.
  a.marks.markWrong = [](std::optional<double>) {
    kit::markWrongWith(kit::HintWord::AgainInKanji, kMultiplesColor, kMultiplesColor);
  };
  return kit::Step::ask(a);
}

// --- Captions 2 and 3: common multiples of a and b, their multiples as two rows of lines.

kit::Step Run::commonMultiples() {
  newScreen();
  pair_ = pairOf(orderA(), orderB());
  numberLine();
  screen().locate(4, 2);
  say(4, item(pair_.a));
  say(7, "と");
  say(5, item(pair_.b));
  say(7, "の");
  say(7, caption() == 2 ? "公倍数は ?" : "最小公倍数は ?");
  const struct {
    int n, row, color, top, lineColor;
  } rows[] = {{pair_.a, 4, 4, 244, 9}, {pair_.b, 5, 5, 304, 11}};
  for (const auto& r : rows) {
    printAt(0, r.row, r.color, item(r.n) + "の倍数→");
    if (level() == 1) {
      for (int i = 1; i <= 8; ++i) printUsingAt(3 * i + 8, r.row, r.color, "##", {double(r.n * i)});
      say(r.color, " ･･･");
    }
    for (int i = 0; i <= 50; ++i) {
      const int x = 60 + 5 * r.n * i;
      screen().line(x, r.top, x, r.top + 32, r.lineColor);
      if (x > 530) break;
    }
  }
  const bool least = caption() == 3;
  kit::Answer a = typed(least ? leastCommonMultiple(pair_) : 0, 30, 2, 2, 5);
  a.pictures.markTyped = [](double t) {
    smallTriangle(t, markingOf(int(v().MISS_COUNT)).color);
    shared::TIMER0(3);
  };
  if (!least) {
    a.judging.judge = judgedBy([this](double t) { return isCommonMultiple(pair_, t); });
    kit::nameTriesByRule(a, [this](int n) { return isCommonMultiple(pair_, n); }, 1, 99);
  }
  return kit::Step::ask(a);
}

// --- Caption 7: even or odd; the first try lists the numbers around v.

kit::Step Run::evenOdd() {
  newScreen();
  evenOdd_ = evenOddNumber(orderB(), level());
  printAt(4, 2, 6, item(evenOdd_));
  say(7, "は偶数? 奇数? →");
  printAt(2, 5, 7, "奇数→１番");
  printAt(2, 7, 7, "偶数→２番");
  kit::Answer a = typed(evenOddAnswer(evenOdd_), 25, 2, 1, 7);
  a.pictures.showTyped = [this](double) {
    if (v().MISS_COUNT != 0) return;
    for (const Listed& u : listingAround(evenOdd_)) printUsingAt(u.col, u.row, u.color, "##", {double(u.value)});
    shared::TIMER0(3);
  };
  return kit::Step::ask(a);
}

// --- Caption 4: divisors of N; every try that is a number cuts the tape into pieces of the typed
// length.

kit::Step Run::divisors() {
  newScreen();
  tape_ = tapeOf(orderA(), orderB());
  const int N = tape_.N, W = tape_.width();
  printAt(3, 2, 7, item(N) + "の約数は(1と" + rt::right(rt::numText(float(N)), 2) + "を除く) ?");
  screen().box(100, 248, 100 + W, 312, 3, platform::kSameAsEdge);
  screen().polyline({{100, 200}, {100 + W, 200}}, 14);
  screen().polyline({{108, 192}, {100, 200}, {108, 208}}, 14);
  screen().polyline({{92 + W, 192}, {100 + W, 200}, {92 + W, 208}}, 14);
  printAt(W / 16 + 5, 5, 7, item(N));
  // Any divisor is right: no try is too large or too small.
  kit::Answer a = typed(kit::kNoOneRight, 33, 2, 2, 7);
  a.pictures.markTyped = [this](double t) {
    const int c = markingOf(int(v().MISS_COUNT)).color;
    for (int x : tapeCuts(tape_, t)) screen().line(x, 248, x, 312, c);
    if (isDivisor(tape_, t)) {
      const long whole = rt::roundCount(t);
      printAt(6, 10, 6, item(double(whole)) + "が" + item(double(tape_.N / whole)) + "こ");
    }
    shared::TIMER0(3);
  };
  a.judging.judge = judgedBy([this](double t) { return isDivisor(tape_, t); });
  kit::nameTriesByRule(a, [this](int n) { return isDivisor(tape_, n); }, 2, 99);
  return kit::Step::ask(a);
}

// --- Captions 5 and 6: common divisors of A and B; each try that is a number ticks the gap between
// the tapes, a right one cuts both.

kit::Step Run::commonDivisors() {
  newScreen();
  tapes_ = tapesOf(orderA(), orderB());
  const int A = tapes_.A(), B = tapes_.B();
  const bool greatest = caption() == 6;
  screen().locate(3, 2);
  say(4, item(A));
  say(7, "と");
  say(5, item(B));
  say(7, greatest ? "の最大公約数は ?" : "の公約数は ?");
  printAt(10, 4, 7, "(１を除く)");
  screen().box(28, 208, 28 + px(tapes_.scale() * A), 268, 9, platform::kSameAsEdge);
  screen().box(28, 340, 28 + px(tapes_.scale() * B), 400, 3, platform::kSameAsEdge);
  const int G = greatestCommonDivisor(tapes_);
  kit::Answer a = typed(greatest ? G : kit::kNoOneRight, 30, 2, 2, 7);
  const auto right = [this, greatest, G](double t) {
    return greatest ? rt::roundCount(t) == G : isCommonDivisor(tapes_, t);
  };
  a.pictures.markTyped = [this, right](double t) {
    const Marking m = markingOf(int(v().MISS_COUNT));
    for (int x : cutsAlong(tapes_, std::max(tapes_.A(), tapes_.B()), t))
      screen().line(x, 296 + m.drop, x, 280 + m.drop, m.color);
    if (right(t)) {
      for (int x : cutsAlong(tapes_, tapes_.A(), t)) screen().line(x, 208, x, 268, 0, platform::LineStyle::Dotted);
      for (int x : cutsAlong(tapes_, tapes_.B(), t)) screen().line(x, 340, x, 400, 0, platform::LineStyle::Dotted);
    }
    shared::TIMER0(3);
  };
  a.judging.judge = judgedBy(right);
  kit::nameTriesByRule(a, right, 2, 99);
  return kit::Step::ask(a);
}

// --- Caption 8: the chain. It stays on the screen: row 7 and the triangles on the line grow.

kit::Step Run::chain() {
  const int q = number();
  if (q == 1) {
    chain_ = chainStart(v().ORDER_B[5]);
    eraseBox(0, 0, 319, 239);
  }
  drawHeader();
  shared::WAKU0(34);
  eraseCells(4, 2, 34);
  printAt(4, 2, 7, item(chain_) + "の" + (q % 2 != 0 ? "約数は ?" : "倍数は ?"));
  eraseCells(4, 5, 34);
  printAt(4, 5, 1, "( 1 と" + item(chain_) + "をのぞく)  ");
  numberLine();
  kit::Answer a = typed(0, 30, 2, 3, 5);
  kit::nameTriesByRule(a, [this, q](int n) { return chainStep(chain_, q, n).has_value(); }, 2, 999);
  a.judging.judge = [this, q](const std::string&) {
    const std::optional<double> t = kit::typedAnswer();
    const std::optional<int> next = t ? chainStep(chain_, q, *t) : std::nullopt;
    if (!next) return kit::Verdict::Wrong;
    printUsingAt((q - 1) * 4 + 1, 7, q, "###", {double(*next)});
    largeTriangle(*next, 2 * q + 1);
    chain_ = *next;
    return kit::Verdict::Right;
  };
  return kit::Step::ask(a);
}

}  // namespace

}  // namespace by6

const UnitInfo BY6_INFO = {
    .code = "BY6",
    .slot = 101,
    .title = "     倍数と約数",
    .captions = {"[1] 倍      数  -------", "[2] 公  倍  数  -------", "[3] 最小公倍数  -------",
                 "[4] 約      数  -------", "[5] 公  約  数  -------", "[6] 最大公約数  -------",
                 "[7] 偶数と奇数  -------", "[8] 倍数と約数  -------"},
    .mode = "",
    .helpTopic = "倍数と約数"};

void BY6T() { describe(BY6_INFO); }

void BY6M() {
  by6::Run().run();
}

}  // namespace sora::units
