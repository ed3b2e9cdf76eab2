// KA22 "大きな数のたしざん": written addition of two- and three-digit numbers, typed one digit at a
// time from the ones up, while the digits of the current column stand as counters (ones, "10" boxes,
// "百" boxes) over which the typed digit is framed, and a forgotten carry is pointed out. Captions 7
// and 8 are challenge runs of mixed sums listed in a grid; exercise 33 is the timed run on the same
// grid.
#include "units/addsub/Ka22.h"

#include <string>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/large_column.h"
#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace ka22 {

namespace {

using addsub::Piece;
using addsub::RunKind;
using platform::kNoFill;
using platform::LineStyle;
using platform::pf;

constexpr int kCounterTop = 360;

const kit::LargeForm& kForm = addsub::kColumnForm;

class Run : public addsub::LargeDrill {
public:
  Question question;

private:
  void setUp() override {
    setUpLarge(questionCount, 6, stepCount(exercise().number));
    setHintMode(0);
  }
  kit::Step step() override;
  int result() const override { return question.sum(); }

  void expectDigit(int at);
  void firstStep();
  void columnStep(int at);
  void gridSetUp();
  void drawTypedFrame(int typed) const;
  void showCarryHint(int typed) const;
  void writeLineOf(int at) const override;
};

void clearCounterStrip() { kit::eraseBox(0, 350, 639, 406); }

void Run::expectDigit(int at) {
  place = at;
  expected = question.digit(at);
}

// --- The column-form steps (captions 1 to 6).

// " 3 + 4 + 1": a column's two digits and, at level 1, the carry it receives.
void writeColumnSum(int row, int a, int b, bool showCarry) {
  addsub::writeWorkingLine(20, row,
                           {rt::numText(float(a)), " +" + rt::numText(float(b)), showCarry ? " + 1" : "", ""});
}

void Run::firstStep() {
  const Question& q = question = pickQuestion(caption(), addsub::entriesAt(own, number()));
  addsub::newQuestionScreen(index(), level(), number(), count());
  addsub::drawQuestionRules(12);
  kit::drawLargeForm(kForm, q.first(), q.second(), "＋");
  addsub::drawPieces(Piece::One, 1, q.a1, kCounterTop, 9);
  addsub::drawPieces(Piece::One, q.a1 + 1, q.b1, kCounterTop, 11);
  addsub::writeLargeQuestionAndOnes(q.first(), q.second(), "＋", q.a1, q.b1);
  expectDigit(0);
}

// The digits of the tens or the hundreds, and the carry the column receives.
struct Column {
  Piece piece;
  int a, b;
  int carriedIn;
};
Column columnAt(const Question& q, int place) {
  if (place == 1) return {Piece::Ten, q.a10, q.b10, q.onesCarry()};
  return {Piece::Hundred, q.a100, q.b100, q.tensCarry()};
}

// The tens or the hundreds: the digit before written again, the column's pieces with the carry they
// receive (shown at level 1), the heading and the working line.
void Run::columnStep(int at) {
  const Column c = columnAt(question, at);
  const bool showCarry = level() == 1 && c.carriedIn;
  kit::rewriteDigit(kForm, at - 1, question.digit(at - 1));
  clearCounterStrip();
  addsub::drawPieces(c.piece, 1, c.a, kCounterTop, 9);
  addsub::drawPieces(c.piece, c.a + 1, c.b, kCounterTop, 11);
  if (showCarry) addsub::drawPiece(c.piece, c.a + c.b + 1, kCounterTop, 13);
  writeColumnTexts(at);
  expectDigit(at);
}

void Run::writeLineOf(int at) const {
  const Column c = columnAt(question, at);
  writeColumnSum(2 * at + 3, c.a, c.b, level() == 1 && c.carriedIn);
}

// --- The grid steps (captions 7 and 8, and the timed run).

void Run::gridSetUp() {
  const addsub::OrderEntries entries = nextGridEntries();
  const int mixedCaption = 6 - int(rt::intFloor(4 * pf().rnd()));
  const Question& q = question = pickQuestion(mixedCaption, entries);
  showGridQuestion(q.first(), q.second(), "＋");
  expectDigit(0);
}

// The digit each step asks, from the ones up; the column form's last step writes the last digit
// again and asks none.
kit::Step Run::step() {
  const int at = steps() - stepsLeft();
  if (kind != RunKind::Column) {
    at == 0 ? gridSetUp() : expectDigit(at);
    return kit::Step::ask(digitAnswer());
  }
  if (stepsLeft() == 1) {
    kit::rewriteDigit(kForm, place, expected);
    return kit::Step::endQuestion();
  }
  at == 0 ? firstStep() : columnStep(at);
  kit::Answer answer = digitAnswer();
  answer.pictures.showTyped = [this](double typed) { drawTypedFrame(int(typed)); };
  answer.marks.onWrong = [this](double typed) { showCarryHint(int(typed)); };
  return kit::Step::ask(answer);
}

// --- Marking a digit of a column-form question.

// The typed digit framed over the counters it stands for: past the first ten slots when the column
// carries, so that a right digit ends where the column's counters end. The carry a column receives
// joins its counters here in the two-digit captions and at the hundreds; the tens of three-digit
// sums leave it for the pupil to find.
void Run::drawTypedFrame(int typed) const {
  const Question& q = question;
  auto& s = pf().screen();
  int carryOut = 0;
  if (place == 0) carryOut = q.onesCarry();
  if (place == 1) carryOut = q.tensCarry();
  if (place == 1 && caption() <= 2 && q.onesCarry())
    addsub::drawPiece(Piece::Ten, q.a10 + q.b10 + 1, kCounterTop, 13);
  if (place == 2 && q.tensCarry())
    addsub::drawPiece(Piece::Hundred, q.a100 + q.b100 + 1, kCounterTop, 13);
  const int left = addsub::slotX(1) - 2, ten = 10 * addsub::kSlotPitch;
  if (carryOut) s.boxBy(left, 350, ten, 56, kit::tryColor(), kNoFill, LineStyle::Solid);
  s.boxBy(left, 350, addsub::kSlotPitch * typed + ten * carryOut, 56, kit::tryColor(), kNoFill, LineStyle::Dotted);
}

// A wrong digit that leaves out the carry the column receives.
void Run::showCarryHint(int typed) const {
  const Question& q = question;
  const bool tensForgot = place == 1 && typed == (q.a10 + q.b10) % 10;
  const bool hundredsForgot = place == 2 && typed == q.a100 + q.b100;
  if (!tensForgot && !hundredsForgot) return;
  const int row = tensForgot ? 5 : 7;
  kit::printAt(27, row, 6, "+ 1");
  kit::printAt(24, row + 1, 6, "くりあがりは！");
  if (tensForgot)
    addsub::drawPiece(Piece::Ten, q.a10 + q.b10 + 1, kCounterTop, 13);
  else
    addsub::drawPiece(Piece::Hundred, q.a100 + q.b100 + 1, kCounterTop, 13);
}

}  // namespace

int Question::digit(int place) const { return kit::digitAt(sum(), place); }

Question pickQuestion(int caption, const addsub::OrderEntries& e) {
  Question q;
  if (caption == 1 || caption == 2) {  // two digits: caption 1 no carry, 2 a carry from the ones
    const addsub::TwoDigitSum d = addsub::twoDigitSum(caption == 2, e.A, e.B, e.C);
    q.a10 = d.a1;
    q.a1 = d.a0;
    q.b10 = d.b1;
    q.b1 = d.b0;
    return q;
  }
  // Three digits: caption 3 no carry, 4 from the ones, 5 from the tens, 6 from both.
  const bool onesCarry = caption == 4 || caption == 6;
  const bool tensCarry = caption >= 5;
  if (onesCarry) {
    q.a1 = e.B;
    q.b1 = 9 - e.C % q.a1;
  } else {
    q.a1 = e.B % 9 + 1;
    q.b1 = e.C % (10 - q.a1);
  }
  if (tensCarry) {
    q.a10 = e.D;
    q.b10 = 9 - e.E % q.a10;
  } else if (onesCarry) {  // the carried one must still fit
    q.a10 = e.D % 8 + 1;
    q.b10 = e.E % (9 - q.a10);
  } else {
    q.a10 = e.D % 9 + 1;
    q.b10 = e.E % (10 - q.a10);
  }
  q.a100 = e.F % 7 + 1;
  q.b100 = e.G % (8 - q.a100) + 1;
  return q;
}

}  // namespace ka22

const UnitInfo KA22_INFO = {
    .code = "KA22",
    .slot = 27,
    .title = "  大きな数のたしざん",
    .captions = {"[1]  ７１ ＋ ６８ ＝ ---", "[2]  ５８ ＋ ６７ ＝ ---",
                 "[3] １６３＋２３４＝ ---", "[4] ３１８＋４２７＝ ---",
                 "[5] １７４＋３６５＝ ---", "[6] ２４８＋１８６＝ ---",
                 "[7] ちょうせん（１）----", "[8] ちょうせん（２）----"},
    .mode = "33",
    .helpTopic = "大きな数のたしざん",
    .writtenCode = "KAN22"};

void KA22T() { describe(KA22_INFO); }

void KA22M() { ka22::Run().run(); }

}  // namespace sora::units
