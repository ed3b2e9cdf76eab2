// わり算の考え方: one division of a two-digit number by a one-digit number, worked in four steps from a
// picture of counters to the quotient, five ways: two sharings of the same number each (captions 1
// and 2), the times-table fact whose product is the dividend (3 and 4), halving first (5), halving
// the divisor doubles the quotient (6), and ten for each person and the rest (7 and 8).
#include "units/division/Jyo42.h"

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/counters.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/kit/timed_run.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo42 {

namespace {

using platform::kSameAsEdge;
using platform::pf;
using Kind = Check::Kind;

constexpr std::string_view kQuestionCounts =
    " 2 3 3 4 4 5 5 6 2 3 3 4 4 5 5 6 2 3 4 5 2 3 4 5 2 3 4 5 2 3 4 5";
constexpr int kEveryone = 77;

constexpr Division kPool[] = {{36, 3}, {42, 3}, {48, 3}, {48, 4}, {56, 4}, {64, 4},
                              {24, 2}, {32, 2}, {28, 2}, {36, 2}, {42, 2}, {48, 2}};

}  // namespace

Division poolRecord(int record) { return kPool[size_t(record - 1)]; }

int recordsOf(int caption) {
  if (caption >= 7) return 10;
  if (caption >= 5) return 6;
  return int(std::size(kPool));
}

int questionCount(int exercise, int pupil) {
  return pupil == kEveryone ? 1 : kit::countField(kQuestionCounts, exercise);
}

bool firstAmountRight(const std::string& typed, const Division& q) {
  const std::optional<double> a = rt::typedValue(typed);
  return a && *a == rt::intFloor(*a) && *a >= kLeastFirstAmount && *a < q.quotient();
}

std::string factOf(int dividend) {
  for (int f1 = 1; f1 <= 9; ++f1)
    if (dividend % f1 == 0 && dividend / f1 <= 9) return std::to_string(f1) + std::to_string(dividend / f1);
  return {};
}

std::optional<int> bundleOf(int f1, int f2, int divisor) {
  if (f2 % divisor == 0) return f2;
  if (f1 % divisor == 0) return f1;
  return std::nullopt;
}

std::array<Check, 4> checksOf(int caption, const Division& q, int firstAmount, int bundle) {
  const int D = q.dividend, d = q.divisor, quotient = q.quotient();
  const auto number = [](double value) { return Check{Kind::Number, value, {}}; };
  switch (caption) {
    case 1:
    case 2: {
      const int rest = D - d * firstAmount;
      return {Check{Kind::Range, double(quotient), std::to_string(quotient)}, number(rest),
              number(rest / d), number(firstAmount + rest / d)};
    }
    case 3:
    case 4: {
      const int s = bundle > 0 ? bundle : 1;
      return {Check{Kind::Fact, 0, {}}, number(s / d), number(D / s * (s / d)), number(quotient)};
    }
    case 5: return {number(D / 2), number(D / 2 / d), number(D / 2 / d), number(quotient)};
    case 6:
      return {number(D / (2 * d)), Check{Kind::Text, 0, "÷2"}, Check{Kind::Text, 0, "x2"},
              number(quotient)};
    default: {
      const int rest = D - 10 * d;
      return {number(caption == 7 ? rest : 10 * d), number(10), number(rest / d), number(quotient)};
    }
  }
}

namespace {

auto& screen() { return pf().screen(); }

division::BoxRow boxRow(int count, int left, int pitch, int bottom, int height, int color) {
  return {count, left, pitch, pitch, bottom, height, color};
}

// The next key, looking at the keyboard until one comes (no time display meanwhile).
std::string nextKey() {
  for (;;) {
    std::string key = pf().awaitKey();
    if (!key.empty()) return key;
  }
}

constexpr int kBackspace = 8;
constexpr int kLeftArrow = 29;

class Run : public kit::Drill {
  std::vector<int> order;
  Division q;
  std::array<Check, 4> checks;
  kit::Field field;  // where the step's answer is typed
  bool factEntry = false;
  // What the steps carry: the last right answer's value, the first amount and the second of
  // captions 1 and 2, the factors of a fact and its bundle size.
  double lastRight = 0;
  int firstAmount = 0, secondAmount = 0;
  int f1 = 0, f2 = 0, bundle = 0;
  // The hint's number: the last one a number step set, kept by the steps that set none.
  double hintReference = 0;

  int caption() const { return exercise().caption; }
  bool everyone() const { return shared::vars().PUPIL_NO == kEveryone; }
  int D() const { return q.dividend; }
  int d() const { return q.divisor; }
  int shareWidth() const { return 240 / d(); }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  kit::Answer answerOf(int step);
  bool readFact();
  void markWrong(const Check& check, std::optional<double> typed) const;
  void startQuestion();
  void conclude();

  void sharingStep(int step);
  void factStep(int step);
  void halvesStep(int step);
  void divisorRuleStep(int step);
  void tensStep(int step);
  void moveIntoBox(int from, int to, int box) const;
  void pileAndTwoBoxes() const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number, shared::vars().PUPIL_NO));
  setSteps(4);
  setHintMode(0);
  order = kit::mixedPlaces(recordsOf(caption()), 0);
  shared::RND0(9);
  kit::eraseBox(0, 0, 659, 479);
}

kit::Step Run::step() {
  kit::eraseCells(30, 0, 10);
  const int s = stepsLeft();
  if (s == 4) startQuestion();
  factEntry = false;
  switch (caption()) {
    case 1:
    case 2: sharingStep(s); break;
    case 3:
    case 4: factStep(s); break;
    case 5: halvesStep(s); break;
    case 6: divisorRuleStep(s); break;
    default: tensStep(s); break;
  }
  checks = checksOf(caption(), q, firstAmount, bundle);
  return kit::Step::ask(answerOf(s));
}

kit::Answer Run::answerOf(int step) {
  const Check check = checks[size_t(4 - step)];
  if (check.kind == Kind::Number || check.kind == Kind::Range) hintReference = check.expected;
  kit::Answer a = check.kind == Kind::Number ? kit::answerOf(check.expected) : kit::Answer{};
  if (check.kind == Kind::Range || check.kind == Kind::Text) a.shown = check.text;
  if (check.kind == Kind::Fact) a.play.showsNoAnswer = "a fact given up shows まちがい";
  a.right = check.expected;
  if (factEntry) {
    // The factors are two keys without Enter; given up, neither stands.
    a.read = kit::Input([this] { return readFact(); },
                        [](const std::string&) {
                          kit::eraseCells(7, 3, 1);
                          kit::eraseCells(11, 3, 1);
                        },
                        [](const std::string& value) {
                          const auto digit = [](char c) { return c >= '0' && c <= '9'; };
                          return value.size() == 2 && digit(value[0]) && digit(value[1]) ? value : std::string();
                        });
    a.play.typedRight = factOf(D());
  } else {
    a.read = field.read();
  }
  const auto verdict = [](bool right) { return right ? kit::Verdict::Right : kit::Verdict::Wrong; };
  switch (check.kind) {
    case Kind::Text:
      a.judging.judge = [=, text = check.text](const std::string& typed) { return verdict(typed == text); };
      break;
    case Kind::Fact: a.judging.judge = [=, this](const std::string&) { return verdict(f1 * f2 == D()); }; break;
    case Kind::Range:
      a.judging.judge = [=, this](const std::string& typed) { return verdict(firstAmountRight(typed, q)); };
      // Many first amounts are right: the wrong tries are the others its field takes.
      kit::nameTriesByRule(a, [q = q](int n) { return firstAmountRight(std::to_string(n), q); }, 0, 99);
      break;
    case Kind::Number: break;
  }
  a.marks.onRight = [this] {
    lastRight = rt::typedValue(shared::vars().ANSWER).value_or(0);
    shared::OK0();
  };
  a.marks.markWrong = [this, check](std::optional<double> typed) { markWrong(check, typed); };
  return a;
}

// The unit's own marking: the right/wrong box, the miss, and "大きい" or "小さい" against the number of
// the step. A fact or a relation typed wrong has no number to be told larger or smaller than: it is
// told "もういちど", as a text that is no number is. A range's number is the first amount too large.
void Run::markWrong(const Check& check, std::optional<double> typed) const {
  auto& v = shared::vars();
  screen().box(480, 0, 640, 33, 1, kSameAsEdge);
  v.MISS_COUNT += 1;
  kit::eraseCells(30, 0, 10);
  const int color = v.MISS_COUNT == 1 ? 6 : 2;
  const bool noNumber = check.kind == Kind::Fact || check.kind == Kind::Text;
  kit::HintWord word = noNumber ? kit::HintWord::Again : kit::sizeWord(typed, hintReference);
  if (check.kind == Kind::Range && typed && *typed == hintReference) word = kit::HintWord::Larger;
  kit::printAt(30, 0, color, kit::hintText(word));
  shared::BU0();
}

// The fact entry: the first factor at (7,3) with the one-key field, the second at (11,3) from the
// keyboard, no Enter. Backspace or the left arrow asks the first factor again; a key that is no
// digit is shown and passed over.
bool Run::readFact() {
  auto& v = shared::vars();
  for (;;) {
    kit::eraseCells(11, 3, 1);
    kit::printAt(1, 4, 1, "なおし[←]キー");
    screen().color(7);
    shared::IN0S(7, 3, "");
    if (v.ANSWER == rt::kEsc) return false;
    f1 = int(rt::val(v.ANSWER));
    kit::eraseCells(11, 3, 1);
    kit::printAt(11, 3, 7, "_");
    for (;;) {
      const std::string key = nextKey();
      const int code = rt::asc(key);
      if (code == kBackspace || code == kLeftArrow) break;
      if (key == rt::kEsc) {
        v.ANSWER = rt::kEsc;
        return false;
      }
      // A key that has no glyph (Enter, an arrow) leaves the cursor where it stands.
      kit::eraseCells(11, 3, 1);
      kit::printAt(11, 3, 7, code >= ' ' && code != 127 ? key : "_");
      if (code < '0' || code > ':') continue;
      f2 = int(rt::val(key));
      return true;
    }
  }
}

void Run::startQuestion() {
  kit::eraseBox(0, 0, 639, 479);
  header();
  q = everyone() ? kEveryonesDivision : poolRecord(order[size_t(number() - 1)] + 1);
  firstAmount = secondAmount = f1 = f2 = bundle = 0;
  field.width = 2;
  kit::printUsingAt(0, 1, 6, "[ ## ÷ # の計算 ]", {double(D()), double(d())});
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) {
    conclude();
    if (!everyone()) shared::TIMER0(30);
  }
  kit::eraseMessageArea();
}

// "だから" and the whole division, then the pause: 3 seconds, 10 for pupil 77. Captions 3 and 4 end
// without one.
void Run::conclude() {
  const int c = caption();
  if (c == 3 || c == 4) return;
  const int thenRow = c == 5 || c == 6 ? 8 : 9;
  kit::printAt(1, thenRow, 7, "だから");
  if (c <= 2) {
    kit::printUsingAt(2, 10, 6, "## ÷ # = ##", {double(D()), double(d()), double(firstAmount + secondAmount)});
    shared::PI0();
  } else {
    kit::printUsingAt(0, thenRow + 1, 6, " ## ÷ # = ##", {double(D()), double(d()), double(q.quotient())});
  }
  shared::TIMER0(everyone() ? 100 : 30);
}

// --- Captions 1 and 2: the same number for each person, twice.

void Run::sharingStep(int step) {
  switch (step) {
    case 4:
      kit::printUsingAt(1, 2, 7, "#人に   こずつ", {double(d())});
      kit::printAt(2, 3, 1, "2より大きく");
      kit::printUsingAt(2, 4, 1, "##より小さい数", {double(q.quotient())});
      division::drawPile(40, D());
      division::drawBoxRow(boxRow(d(), 359, shareWidth(), 201, 160, 14));
      field.at(7, 2, 2);
      break;
    case 3: {
      firstAmount = int(lastRight);
      const int a = firstAmount;
      for (int k = 0; k < a * d(); ++k) {
        const int m = k % a;
        division::takeFromPile(40, D() - 1 - k);
        division::drawCounter(362 + 24 * (m / 10) + shareWidth() * (k / a), 187 - 16 * (m % 10));
        if (m == 0) shared::PI0();
      }
      pf().wait(70);
      shared::PI0();
      kit::eraseCells(1, 3, 14);
      kit::printAt(1, 3, 7, "のこりは？");
      kit::eraseCells(2, 4, 14);
      kit::printUsingAt(2, 4, 7, "## － ##=", {double(D()), double(d() * a)});
      field.at(12, 4, 2);
      break;
    }
    case 2: {
      const int rest = D() - d() * firstAmount;
      kit::printUsingAt(1, 5, 7, "##を##人に分けると", {double(rest), double(d())});
      kit::printUsingAt(2, 6, 7, "## ÷ # =", {double(rest), double(d())});
      division::drawBoxRow(boxRow(d(), 359, shareWidth(), 401, 160, 14));
      field.at(12, 6, 3);
      break;
    }
    default: {
      secondAmount = int(lastRight);
      const int b = secondAmount, rest = D() - d() * firstAmount;
      for (int k = 0; k < rest; ++k) {
        const int m = k % b;
        division::takeFromPile(40, rest - 1 - k);
        division::drawCounter(362 + 24 * (m / 10) + shareWidth() * (k / b), 387 - 16 * (m % 10));
        if (m == 0) shared::PI0();
      }
      pf().wait(10);
      division::clearPile(40);
      screen().graphicText(464, 204, "＋", 11);
      kit::printAt(2, 7, 7, "一人分は？");
      kit::printUsingAt(2, 8, 7, "## ＋## =", {double(firstAmount), double(b)});
      field.at(12, 8, 3);
      break;
    }
  }
}

// --- Captions 3 and 4: the times-table fact, bundles, and the quotient as a product.

void Run::factStep(int step) {
  switch (step) {
    case 4:
      kit::printUsingAt(1, 2, 7, "答えが##の九九は？", {double(D())});
      screen().locate(1, 3);
      screen().printNumber(float(D()));
      screen().print("=   x");
      division::drawPile(40, D());
      factEntry = true;
      break;
    case 3: {
      bundle = bundleOf(f1, f2, d()).value_or(d());
      const int s = bundle;
      for (int k = 0; k < D(); ++k) {
        division::takeFromPile(40, k);
        division::drawCounter(360 + 30 * (k % s), 200 - 16 * (k / s), -12);
        if (k % s == 0) shared::PI0();
      }
      pf().wait(50);
      division::drawBoxRow(boxRow(d(), 354, 30 * (s / d()), 210, 176, 11));
      shared::PI0();
      pf().wait(80);
      division::drawBoxRow({s, 356, 30, 26, 204, 160, 14});
      shared::PI0();
      kit::eraseCells(1, 4, 14);
      kit::printUsingAt(1, 4, 7, "#(たば)÷#だから", {double(s), double(d())});
      kit::eraseCells(2, 5, 14);
      kit::printUsingAt(2, 5, 7, "# ÷ # =", {double(s), double(d())});
      field.at(12, 5, 2, "(たば)");
      break;
    }
    case 2:
      kit::eraseCells(1, 6, 14);
      kit::printUsingAt(1, 6, 7, "1たばは##だから", {double(D() / bundle)});
      kit::eraseCells(2, 7, 14);
      kit::printUsingAt(2, 7, 7, "## x # =", {double(D() / bundle), double(bundle / d())});
      division::clearPile(40);
      field.at(12, 7, 2);
      break;
    default:
      kit::eraseCells(1, 9, 14);
      kit::printUsingAt(1, 9, 7, "## ÷ # =", {double(D()), double(d())});
      field.at(12, 9, 2);
      break;
  }
}

// The pile, and the two boxes it is parted into: the halves (caption 5), or the tens and the rest
// (captions 7 and 8).
void Run::pileAndTwoBoxes() const {
  division::drawPile(40, D());
  pf().wait(30);
  shared::PI0();
  division::drawBoxRow(boxRow(2, 354, 120, 210, 176, 11));
  pf().wait(30);
  shared::PI0();
}

// --- Caption 5: the dividend halved first.

void Run::halvesStep(int step) {
  const int half = D() / 2;
  switch (step) {
    case 4:
      pileAndTwoBoxes();
      for (int k = 0; k < D(); ++k) {
        const int j = k % half;
        division::takeFromPile(40, k);
        division::drawCounter(360 + 30 * (j / 10) + 120 * (k / half), 200 - 16 * (j % 10), -12);
        if (j == half - 1) shared::PI0();
      }
      kit::printUsingAt(1, 2, 7, "##を2つに分けると", {double(D())});
      kit::printUsingAt(1, 3, 7, "## ÷ 2 =", {double(D())});
      field.at(12, 3, 2);
      break;
    case 3:
      kit::printUsingAt(5, 4, 7, "## ÷ # =", {double(half), double(d())});
      kit::printUsingAt(5, 5, 7, "## ÷ # =", {double(half), double(d())});
      screen().graphicText(0, 150, rt::numText(float(D())), 15);
      screen().polyline({{72, 146}, {56, 162}, {72, 178}}, 15);
      division::clearPile(40);
      division::drawBoxRow(boxRow(d(), 354, shareWidth(), 410, 176, 11));
      field.at(15, 4, 2);
      break;
    case 2:
    case 1: {
      // Step 2 shares the left half, step 1 the right one, each u to a share box.
      const int u = int(lastRight);
      const int shift = step == 2 ? 0 : 120, across = step == 2 ? 362 : 390;
      for (int k = 0; k < half; ++k) {
        const int j = k % u;
        division::takeCounter(360 + shift + 30 * (k / 10), 200 - 16 * (k % 10), -12, 13);
        division::drawCounter(across + 24 * (j / 10) + shareWidth() * (k / u), 387 - 16 * (j % 10));
        if (j == 0) shared::PI0();
      }
      if (step == 2) {
        field.at(15, 5, 2);
        break;
      }
      kit::printUsingAt(1, 6, 7, "#が2つだから", {double(half / d())});
      kit::printUsingAt(2, 7, 7, "# x 2 =", {double(half / d())});
      field.at(11, 7, 2);
      break;
    }
  }
}

// --- Caption 6: half the divisor, twice the quotient.

void Run::divisorRuleStep(int step) {
  switch (step) {
    case 4:
      kit::printUsingAt(2, 2, 7, "## ÷ # =", {double(D()), double(2 * d())});
      kit::printUsingAt(2, 6, 7, "## ÷ # =", {double(D()), double(d())});
      division::drawPile(360, D());
      pf().wait(30);
      shared::PI0();
      division::drawBoxRow({2 * d(), 359, 24, 20, 201, 160, 14});
      field.at(12, 2, 2);
      break;
    case 3:
      for (int k = 0; k < D(); ++k) {
        division::takeFromPile(360, k);
        division::drawCounter(360 + 24 * (k % (2 * d())), 200 - 16 * (k / (2 * d())), -12);
        if (k % d() == 0) shared::PI0();
      }
      kit::printAt(0, 7, 7, " わられる数が同じとき");
      kit::printAt(0, 8, 7, " わる数の関係は？");
      division::drawRelationArrow(136);
      division::showRuleScreen(136);
      field.at(9, 4, 4);
      break;
    case 2:
      division::drawBoxRow(boxRow(d(), 357, 48, 205, 168, 11));
      kit::eraseCells(0, 8, 18);
      kit::printAt(0, 8, 7, " 答えの関係は？");
      division::drawRelationArrow(198);
      division::showRuleScreen(198);
      field.at(13, 4, 4);
      break;
    default:
      kit::eraseCells(0, 7, 22);
      kit::printAt(0, 7, 7, " 答えは？");
      kit::eraseCells(0, 8, 18);
      field.at(12, 6, 2);
      break;
  }
}

// --- Captions 7 and 8: ten for each person, and the rest.

// Pile counters from .. to - 1 into the tens box (0) or the rest box (1), a click after every tenth.
void Run::moveIntoBox(int from, int to, int box) const {
  for (int k = from, j = 0; k < to; ++k, ++j) {
    division::takeFromPile(40, k);
    division::drawCounter(360 + 120 * box + 30 * (j / 10), 200 - 16 * (j % 10), -12);
    if (j % 10 == 9) shared::PI0();
  }
}

void Run::tensStep(int step) {
  const int tens = 10 * d(), rest = D() - tens;
  const bool restFirst = caption() == 7;
  switch (step) {
    case 4:
      kit::printUsingAt(1, 2, 7, "##を分けると", {double(D())});
      pileAndTwoBoxes();
      if (restFirst) {
        kit::printUsingAt(1, 3, 7, "## = #0 +", {double(D()), double(d())});
        moveIntoBox(0, tens, 0);
        field.at(11, 3, 2);
      } else {
        kit::printUsingAt(1, 3, 7, "## =    + ##", {double(D()), double(rest)});
        moveIntoBox(tens, D(), 1);
        field.at(6, 3, 2);
      }
      break;
    case 3:
      restFirst ? moveIntoBox(tens, D(), 1) : moveIntoBox(0, tens, 0);
      shared::PI0();
      kit::printUsingAt(1, 4, 7, "#で割ると", {double(d())});
      kit::printUsingAt(1, 5, 7, "## ÷ # =", {double(tens), double(d())});
      division::clearPile(40);
      division::drawBoxRow(boxRow(d(), 354, shareWidth(), 410, 176, 11));
      field.at(11, 5, 2);
      break;
    case 2:
      screen().graphicText(442, 214, "↓", 15, 2, 0);
      for (int k = 0; k < tens; ++k) {
        division::takeCounter(360 + 30 * (k / 10), 188 - 16 * (k % 10));
        division::drawCounter(360 + shareWidth() * (k / 10), 400 - 16 * (k % 10), -12);
        if (k % 10 == 0) shared::PI0();
      }
      kit::printUsingAt(1, 6, int(shared::vars().SYMBOL_COLOR), "## ÷ # =", {double(rest), double(d())});
      field.at(11, 6, 2);
      break;
    default: {
      const int u = int(lastRight);
      for (int k = 0; k < rest; ++k) {
        division::takeCounter(480 + 30 * (k / 10), 188 - 16 * (k % 10));
        division::drawCounter(390 + shareWidth() * (k / u), 400 - 16 * (k % u), -12);
        if (k % 10 == 0) shared::PI0();
      }
      kit::printAt(1, 7, 7, "合わせると");
      kit::printUsingAt(1, 8, 7, "10 ＋ # =", {double(rest / d())});
      field.at(11, 8, 2);
      break;
    }
  }
}

}  // namespace
}  // namespace jyo42

const UnitInfo JYO42_INFO = {
    .code = "JYO42",
    .slot = 65,
    .title = "   わり算の考え方",
    .captions = {"[1] ○こずつ取って(1)---", "[2]       〃      (2)---", "[3] ○になる九九は(1)---",
                 "[4]       〃      (2)---", "[5] ○に分けて ---------", "[6] わり算のきまりで ---",
                 "[7] 10のかたまりで(1)---", "[8]       〃      (2)---"},
    .mode = "",
    .helpTopic = "わり算の考え方"};

void JYO42T() { describe(JYO42_INFO); }

void JYO42M() {
  jyo42::Run().run();
}

}  // namespace sora::units
