// SYOSU52 "小数のかけ算わり算": written multiplication and division of decimals, for grade 5. In
// captions 1 and 2 the unit works out a decimal times a one- or two-digit number and the pupil
// places each product, the sum and at last the decimal point with the arrow keys ("もういちど" when a
// row stands wrong). In captions 3 to 8 he types the quotient of a long division key by key, a
// right arrow for each place before it begins; the unit writes each product under the dividend,
// what is left and the digit brought down, and marks a wrong key at once. Caption 7 then asks the
// remainder, caption 8 the quotient rounded to tenths. A question given up does not end the run: it
// goes on to its last question and is not passed.
#include "units/decimals/Syosu52.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/decimal_answer.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/written_calc.h"
#include "units/registry.h"

namespace sora::units {

namespace syosu52 {

using decimals::randomBelow;

namespace {

int at(const Orders& order, int i) { return order[size_t(i)]; }

int tenTo(int n) {
  int p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

std::string spacedDigits(const ExactDecimal& value) {
  std::string spaced;
  for (const char c : value.text()) {
    if (c == '.')
      spaced.back() = '.';
    else
      spaced += std::string{c, ' '};
  }
  return spaced;
}

Product productOf(int caption, const Orders& A, const Orders& B, const Orders& C, int q, double r) {
  Product p;
  p.m = (randomBelow([r] { return r; }, 88) + 11) * 10 + at(A, q + 1);
  p.places = at(B, q + 2) % 2 + 1;
  p.tens = caption == 2 ? at(B, q) : 0;
  p.ones = at(C, q);
  return p;
}

int rightPosition(const std::string& placed, int lastColumn) {
  return (lastColumn - (kPlacedFrom + int(placed.size()) - 2)) / 2;
}

int pointPosition(int places) { return kLastPosition - places; }

kit::Keyed<int> placingKey(int position, const std::string& key) {
  namespace k = platform::key;
  if (key == k::kEscStr) return {position, kit::KeyAct::BrokenOff};
  if (key == k::str(k::kRight)) return {std::min(position + 1, kLastPosition), kit::KeyAct::Changed};
  if (key == k::str(k::kLeft)) return {std::max(position - 1, 0), kit::KeyAct::Changed};
  return {position, kit::KeyAct::HandedIn};
}

// The quotient in its number text without the sign's blank, behind a blank for each place of the
// dividend's whole part that the quotient's whole part lacks.
std::string Division::quotientText() const {
  const auto wholeDigits = [](const ExactDecimal& x) { return int(x.cutTo(0).text().size()); };
  const int blanks = std::max(0, wholeDigits(dividend()) - wholeDigits(quotient()));
  return std::string(size_t(blanks), ' ') + quotient().text();
}

bool drawsReseeded(int caption) { return caption == 5 || caption == 8; }

double reseedArgument(const Orders& A, const Orders& C, int q) { return -100.0 * at(A, q + 1) * at(C, q); }

Division divisionOf(int caption, const Orders& A, const Orders& B, const Orders& C, int q, double r) {
  const auto below = [r](int n) { return randomBelow([r] { return r; }, n); };
  const int a = at(A, q + 1), b = at(B, q), c = at(C, q);
  const int twoDigits = 10 * b + c;
  const int oneOrTwoPlaces = at(B, q + 2) % 2 + 1;
  switch (caption) {
    case 3: return {10 * c + a, b, 1, 0};
    case 4: return {(below(8) + 1) * 10 + a, twoDigits, 1, 0};
    case 5: return {(below(18) + 11) * 10 + a, twoDigits, 2, 0};
    case 6: return {(below(28) + 11) * 10 + a, twoDigits, oneOrTwoPlaces, 0};
    case 7: return {(below(28) + 11) * 10 + a, twoDigits, oneOrTwoPlaces, b * c % (twoDigits - 1) + 1};
    default: return {(below(28) + 11) * 10 + a, twoDigits, 2, 0};
  }
}

int leftAfter(const std::string& dividendDigits, int k, int digits, const int products[3]) {
  int left = std::stoi(dividendDigits.substr(0, size_t(k)));
  for (int j = 0; j < digits; ++j) left -= products[j] * tenTo(digits - 1 - j);
  return left;
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

auto& screen() { return pf().screen(); }
shared::SharedVars& vars() { return shared::vars(); }

// --- The long division's written form. Place k of the quotient row stands over the dividend's
// k-th digit, in column 12 + 2k; working step s writes its product on row 2 + 2s and what is left
// on row 3 + 2s.

constexpr int kQuotientRow = 1;
// The eleventh wrong key of a long division gives it up.
constexpr int kMissesInDivision = 10;

int placeColumn(int k) { return 12 + 2 * k; }
int productRow(int s) { return 2 + 2 * s; }
int leftRow(int s) { return 3 + 2 * s; }

void blankWorkingRows(int s) {
  eraseCells(8, productRow(s), 24);
  eraseCells(8, leftRow(s), 24);
}

// A key of the quotient as the pupil types it: a right arrow for a blank, the point, a digit.
std::string keyOf(char asked) { return asked == ' ' ? platform::key::str(platform::key::kRight) : std::string(1, asked); }

// A number right-aligned under place k: the characters of its number text (the sign's place
// included), from the last, one every two columns going left.
void printUnderPlace(const std::string& text, int k, int row) {
  for (size_t j = 0; j < text.size(); ++j) {
    const char c = text[text.size() - 1 - j];
    if (c != ' ') printAt(placeColumn(k) - 2 * int(j), row, 7, std::string(1, c));
  }
}

// What is left is cut to its sign's place and k digits: a wrong digit's negative remainder may
// lose its last digits, so that it never reaches past the dividend.
void printLeft(int v, int k, int row) { printUnderPlace(kit::numberText(v).substr(0, size_t(k + 1)), k, row); }

struct Working {
  size_t i = 0;  // the character of the quotient text asked now
  int k = 1;     // its place
  int s = 1;     // the working step: its rows take the next product
  int g = 0;     // quotient digits taken
  int products[3] = {0, 0, 0};
  int f = 0;  // -1 while a right 0 as the second digit joins its brought-down digit to the row above
};

bool isDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

// A key against the character asked: a right arrow stands for a blank.
bool keyIsRight(const std::string& key, char asked) {
  if (asked == ' ') return key == platform::key::str(platform::key::kRight);
  return key == std::string(1, asked);
}

// The value the hint compares: a digit's; a blank, the point and every other key count as 0.
double valueOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

class LongDivision {
public:
  explicit LongDivision(const Division& question)
      : q_(question), asked_(question.quotientText()), digits_(question.digits()) {}

  Worked work();

private:
  const Division& q_;
  const std::string asked_;   // W
  const std::string digits_;  // D
  Working w_;

  std::string key_;  // the key of the last try at the character asked

  char askedNow() const { return asked_[w_.i]; }
  kit::Answer keyAnswer();
  bool readKey();
  void takeAway() const;
  // The dividend's digit after place k, brought down beside what is left; none past the last.
  void bringDown(int row) const {
    if (size_t(w_.k) < digits_.size()) printAt(placeColumn(w_.k) + 2, row, 7, std::string(1, digits_[size_t(w_.k)]));
  }
  void showKey(const std::string& key);
  void showDigit(int x);
  void takeKey(const std::string& key);
};

// Each character of the quotient is an answer of the kit's loop, its try one key: marked at once,
// right when it is the key of the character; the misses count over the whole division.
Worked LongDivision::work() {
  while (w_.i < asked_.size()) {
    switch (kit::askUntilRight(keyAnswer()).outcome) {
      case kit::Outcome::Right: break;
      case kit::Outcome::GivenUp: return Worked::GivenUp;
      default: return Worked::BrokenOff;
    }
  }
  return Worked::Done;
}

// A division given up shows " まちがい ", and the place of its last key nothing. The hint compares
// a digit's value with the character's (a blank and the point count as 0).
kit::Answer LongDivision::keyAnswer() {
  kit::Answer a;
  a.play.showsNoAnswer = "a division given up shows まちがい";
  const char asked = askedNow();
  a.right = valueOf(asked);
  a.judging.missesAllowed = kMissesInDivision;
  if (asked < '0' || asked > '9') a.play.typedRight = keyOf(asked);
  a.read = kit::Input([this] { return readKey(); }, [this](const std::string&) { takeAway(); },
                      [](const std::string& value) {
                        const bool oneKey = value.size() == 1 && (isDigit(value) || value == ".");
                        return oneKey || value == keyOf(' ') ? value : std::string();
                      });
  a.value = [this] { return isDigit(key_) ? std::optional<double>(valueOf(key_[0])) : std::nullopt; };
  a.judging.judge = [this](const std::string&) { return keyIsRight(key_, askedNow()) ? kit::Verdict::Right : kit::Verdict::Wrong; };
  a.marks.onRight = [this] {
    shared::OK0();
    eraseCells(15, 0, 15);
    takeKey(key_);
    ++w_.i;
  };
  return a;
}

// One key at the cursor, shown with its working before it is judged.
bool LongDivision::readKey() {
  printAt(placeColumn(w_.k), kQuotientRow, 7, "_");
  screen().color(6);
  key_ = kit::nextKey();
  if (key_ == platform::key::kEscStr) {
    kit::leaveEsc();
    return false;
  }
  showKey(key_);
  vars().ANSWER = key_;
  vars().HINT_MODE = askedNow() == '.' ? 1 : 0;
  return true;
}

// What a wrong key showed, taken away: its digit or point (a point taken before stays), its product
// and what was left, their "まちがい" to the row's end.
void LongDivision::takeAway() const {
  eraseCells(placeColumn(w_.k) - 1, kQuotientRow, 2);
  if (w_.i > 0 && asked_[w_.i - 1] == '.') printAt(placeColumn(w_.k) - 1, kQuotientRow, 6, ".");
  for (const int row : {productRow(w_.s), leftRow(w_.s), leftRow(w_.s) + 1})
    if (row != leftRow(w_.s) + 1 || w_.f != 0) eraseCells(8, row, 32);
}

// What a key shows before it is judged, right or wrong. A right arrow blanks the place and what a
// digit wrongly typed there before it worked out.
void LongDivision::showKey(const std::string& key) {
  if (key == platform::key::str(platform::key::kRight)) {
    eraseCells(placeColumn(w_.k), kQuotientRow, 1);
    blankWorkingRows(w_.s);
  } else if (key == ".") {
    printAt(placeColumn(w_.k) - 1, kQuotientRow, 6, ".");
    blankWorkingRows(w_.s);
  } else if (isDigit(key)) {
    eraseCells(placeColumn(w_.k), kQuotientRow, 1);
    printAt(placeColumn(w_.k), kQuotientRow, 6, key);
    showDigit(key[0] - '0');
  }
}

// A digit's working: its product under the dividend and what is left; the next digit brought down
// when the digit is right; "まちがい" where what is left turns negative. A 0 writes no product row:
// the digit brought down joins what was left before.
void LongDivision::showDigit(int x) {
  const char c = askedNow();
  const int s = w_.s;
  if (x == 0) {
    blankWorkingRows(s);
    if (c == '0') bringDown(leftRow(s) - 2);
  }
  if (c == '.') return;
  blankWorkingRows(s);
  const int product = q_.d * x;
  printUnderPlace(kit::numberText(product), w_.k, productRow(s));
  screen().line(368, 99 + 66 * s, 196, 99 + 66 * s, 14);
  if (w_.g > 2) return;
  w_.products[w_.g] = product;
  const int v = leftAfter(digits_, w_.k, w_.g + 1, w_.products);
  bool shown = true;
  if (w_.g == 1) {
    if (x == 0) blankWorkingRows(s);
    w_.f = c == '0' ? -1 : 0;
    shown = c != '0';
  }
  if (shown) printLeft(v, w_.k, leftRow(s));
  const int b = shown ? leftRow(s) : productRow(s);
  if (v < 0) printAt(placeColumn(w_.k) + 2, b - w_.f, 3, "まちがい");
  screen().color(7);
  if (x == c - '0') bringDown(b + w_.f);
}

// A right key: the cursor moves on past a blank or a digit; the point stays between two places.
void LongDivision::takeKey(const std::string& key) {
  const int col = placeColumn(w_.k);
  if (key == ".") {
    printAt(col - 1, kQuotientRow, 6, ".");
    blankWorkingRows(w_.s);
    return;
  }
  eraseCells(col, kQuotientRow, 1);
  if (isDigit(key)) {
    printAt(col, kQuotientRow, 6, key);
    ++w_.g;
    if (key != "0") ++w_.s;
  }
  ++w_.k;
}

}  // namespace

void drawDivisionForm(int caption, const Division& question) {
  kit::printUsingAt(9, 3, caption == 7 ? 7 : 5, "##   &           &",
                    {double(question.d), spacedDigits(question.dividend())});
  screen().line(365, 81, 193, 81, 14);
  kit::drawBracketArc(184, 120, 24, 14);
  printAt(4, 11, 5, "[右:");
  kit::symbolAt(128, 363, 11, shared::RY0);
  printAt(10, 11, 5, " キー,  小数点,  ０－９]");
}

Worked workDivision(const Division& question) {
  printAt(14, kQuotientRow, 6, "_");
  return LongDivision(question).work();
}

Question drawnQuestion(int caption, const Orders& A, const Orders& B, const Orders& C, int q) {
  Question question;
  if (caption <= 2) {
    question.product = productOf(caption, A, B, C, q, pf().rnd());
  } else {
    const double r = drawsReseeded(caption) ? pf().rnd(reseedArgument(A, C, q)) : pf().rnd();
    question.division = divisionOf(caption, A, B, C, q, r);
  }
  return question;
}

namespace {

// --- Captions 1 and 2: the rows of a written product placed with the arrow keys. A row's
// position p puts it at column base + 2p + 2.

struct Placing {
  int base = 0;
  int row = 0;
  std::string text;
  int position = 0;
  int right = 0;
};

// The give-up shows "答は" and the answer in the colour of the misses.
void giveUpInColour() {
  vars().HINT_MODE = 0;
  shared::CLE0();
  screen().color(int(vars().SYMBOL_COLOR));
}

// The last question of captions 7 and 8 is given up at its fourth miss.
constexpr int kFinalMisses = 3;

constexpr int kProductsFrom = 8;  // the base column of the products and the sum
constexpr int kPointFrom = 9;     // of the "^" that marks the point

class Run : public kit::Drill {
public:
  explicit Run(QuestionSource questions) : questions_(std::move(questions)) {}

private:
  QuestionSource questions_;
  Orders A{}, B{}, C{};
  Product product;
  Placing placing;
  Division division;
  bool givenUp = false;  // the long division of this question was given up

  int caption() const { return exercise().caption; }
  // The steps of captions 1 and 2 by their number in the product's working: caption 1 has no
  // partial products of tens and no sum.
  int placingStep() const;
  int pointRow() const { return caption() == 1 ? 6 : 9; }

  void setUp() override;
  void header() const override {}
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void questionHeader() const { shared::NO0(exercise().index, exercise().level, number(), count()); }
  void startScreen() const;
  kit::Step placingStepAsked();
  void drawProductQuestion() const;
  void place(int base, int row, const std::string& text, int right, int startOffset = 0);
  void drawPlaced(int position, int color = 6) const;
  kit::Answer placingAnswer();
  kit::Step divisionStep();
  kit::Answer remainderQuestion();
  kit::Answer roundingQuestion();
  kit::Answer finalAnswer(const ExactDecimal& right, int col) const;
};

void Run::setUp() {
  setQuestionCount(questionCount(exercise().number));
  setStop(kit::Stop::OnTimeLimitOnly);
  setSteps(caption() == 1 ? 3 : caption() == 2 ? 5 : caption() >= 7 ? 2 : 1);
  shared::RND0(9);
  A = vars().ORDER_A;
  B = vars().ORDER_B;
  C = vars().ORDER_C;
}

int Run::placingStep() const {
  constexpr int kCaption1[] = {0, 3, 4};
  const int n = steps() - stepsLeft();
  return caption() == 1 ? kCaption1[n] : n;
}

kit::Step Run::step() {
  eraseCells(20, 0, 20);
  return caption() <= 2 ? placingStepAsked() : divisionStep();
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (caption() >= 7 && outcome == kit::Outcome::Right && !givenUp) pf().wait(3);
  givenUp = false;
}

void Run::startScreen() const {
  eraseBox(0, 0, 639, 479);
  questionHeader();
}

// --- Captions 1 and 2.

kit::Step Run::placingStepAsked() {
  switch (placingStep()) {
    case 0: {
      product = questions_(caption(), A, B, C, number()).product;
      drawProductQuestion();
      const std::string first = spacedDigits(ExactDecimal(product.m) * product.ones);
      place(kProductsFrom, 5, first, rightPosition(first, 24));
      break;
    }
    case 1: {
      kit::printUsingAt(0, 6, 7, "###×##=  ", {double(product.m), double(product.tens)});
      const std::string tens = spacedDigits(ExactDecimal(product.m) * product.tens);
      place(kProductsFrom, 6, tens, rightPosition(tens, 22));
      break;
    }
    case 2: {
      printAt(0, 8, 7, "た し て  ");
      const std::string sum = spacedDigits(ExactDecimal(product.m) * product.multiplier());
      place(kProductsFrom, 8, sum, rightPosition(sum, 24));
      screen().line(240, 247, 412, 247, 14);
      break;
    }
    case 3:
      printAt(0, pointRow(), 7, "小数点は    ");
      place(kPointFrom, pointRow(), "^ ", pointPosition(product.places), 1);
      break;
    default: {
      const int col = placing.base + 2 * pointPosition(product.places) + 2;
      eraseCells(col, pointRow(), 2);
      printAt(col, pointRow() - 1, 7, ".");
      shared::TIMER0(4);
      return kit::Step::endQuestion();
    }
  }
  return kit::Step::ask(placingAnswer());
}

// The multiplicand over the multiplier, their last digits in column 24, the line under them, the
// first product's row and the key help.
void Run::drawProductQuestion() const {
  startScreen();
  printAt(20, 2, 7, spacedDigits(product.multiplicand()));
  printAt(16, 3, 7, "×    " + (caption() == 1 ? " " + rt::numText(float(product.ones)) : spacedDigits(product.multiplier())));
  screen().line(240, 150, 412, 150, 14);
  kit::printUsingAt(0, 5, 7, "###×##=  ", {double(product.m), double(product.ones)});
  kit::symbolAt(32, 363, 11, shared::LY0);
  kit::symbolAt(80, 363, 11, shared::RY0);
  printAt(8, 11, 5, "キーで位置を決めて ");
  kit::symbolAt(16 * (8 + rt::width("キーで位置を決めて ")), 363, 11, shared::RK0);
}

// A row to place: shown at position 0 (the point's mark one column further right), right at
// position `right`.
void Run::place(int base, int row, const std::string& text, int right, int startOffset) {
  placing = {base, row, text, 0, right};
  printAt(base + 2 + startOffset, row, 6, text);
}

void Run::drawPlaced(int position, int color) const {
  const int col = placing.base + 2 * position;
  eraseCells(col, placing.row, int(placing.text.size()) + 3);
  printAt(col + 2, placing.row, color, placing.text);
}

// The position is handed in with any key but the arrows; a wrong one is told "もういちど" and
// the row stays where the pupil left it. The give-up shows the right position ("答は 5").
kit::Answer Run::placingAnswer() {
  kit::Answer a = kit::answerOf(placing.right);
  a.read = kit::keyInput(placing.position, placingKey, [this](int, int after) { drawPlaced(after); },
                         [](int position) { return double(position); })
               .before([] {
                 vars().HINT_MODE = 1;
                 screen().color(6);
               });
  // Given up, the row stands at the right position in the give-up's colour.
  a.read.place = [this](const std::string&) {
    eraseCells(placing.base, placing.row, 2 * std::max(placing.position, placing.right) + int(placing.text.size()) + 3);
    drawPlaced(placing.right, screen().textColor());
  };
  a.value = [this] { return double(placing.position); };
  a.marks.onRight = shared::OK0;
  a.marks.beforeGiveUp = giveUpInColour;
  return a;
}

// --- Captions 3 to 8.

kit::Step Run::divisionStep() {
  if (!firstStep()) {
    if (caption() == 7) return kit::Step::ask(remainderQuestion());
    return kit::Step::ask(roundingQuestion());
  }
  division = questions_(caption(), A, B, C, number()).division;
  startScreen();
  drawDivisionForm(caption(), division);
  switch (workDivision(division)) {
    case Worked::BrokenOff: return kit::Step::breakOff();
    case Worked::GivenUp: givenUp = true; return kit::Step::endQuestion();
    case Worked::Done: break;
  }
  if (caption() >= 7) return kit::Step::skip();
  shared::TIMER0(3);
  return kit::Step::endQuestion();
}

// The key help at the foot gives way to the question.
void clearKeyHelp() {
  eraseBox(32, 363, 160, 396);
  eraseCells(2, 11, 36);
}

kit::Answer Run::remainderQuestion() {
  clearKeyHelp();
  printAt(2, 11, 7, "   あまりは   →  ");
  return finalAnswer(division.remainderValue(), 20);
}

kit::Answer Run::roundingQuestion() {
  // Four cells of row 8 within the row itself: a box of whole cells would reach down onto the line
  // under the third product.
  const int w = screen().cellWidth(), h = screen().cellHeight();
  eraseBox(12 * w, 8 * h, 16 * w - 1, 9 * h - 1);
  printAt(2, 10, 7, "小数第２位を  ");
  clearKeyHelp();
  printAt(2, 11, 7, " 四捨五入すると  →");
  return finalAnswer(division.roundedQuotient(), 24);
}

// The last question of captions 7 and 8 at a field in row 11, judged in hundredths, with four tries
// of its own: "大きい" or "小さい", and at the give-up "答は" and the answer.
kit::Answer Run::finalAnswer(const ExactDecimal& right, int col) const {
  vars().MISS_COUNT = 0;
  vars().HINT_MODE = 0;
  kit::Answer a = kit::answerOf(right.toDouble());
  a.read = kit::numberField(col, 11, 7);
  kit::judgeWithin(a, kit::kHundredths, right);
  a.judging.missesAllowed = kFinalMisses;
  a.marks.onRight = shared::OK0;
  a.marks.beforeGiveUp = giveUpInColour;
  return a;
}

}  // namespace

void runWith(const QuestionSource& questions) { Run(questions).run(); }

}  // namespace syosu52

const UnitInfo SYOSU52_INFO = {
    .code = "SYOSU52",
    .slot = 82,
    .title = " 小数のかけ算わり算",
    .captions = {"[1] １．２　×  ３ -----", "[2] ２．３５×１３ -----", "[3] ３４．５ ÷  ５ ----",
                 "[4] ２３６.８÷７４ ----", "[5] １６６.４６÷８２ --", "[6] ２４７.３５÷８５ --",
                 "[7] 余りのあるわり算 ---", "[8] 四  捨  五  入  ----"},
    .mode = "",
    .helpTopic = "小数のかけ算わり算"};

void SYOSU52T() { describe(SYOSU52_INFO); }

void SYOSU52M() { syosu52::runWith(syosu52::drawnQuestion); }

}  // namespace sora::units
