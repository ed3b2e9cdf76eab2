// KAGEN3 "たし算とひき算": grade-three addition and subtraction. Four-digit numbers are added and
// subtracted in column form, the result typed one digit at a time from the ones up, while a panel
// shows the digits of the current place as rows of counters and marks where the answer's counters
// must end; two-digit numbers are worked in the head, the whole result typed and measured against
// bars drawn for the two numbers.
#include "units/addsub/Kagen3.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/addsub/written_common.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace kagen3 {

namespace {

using kit::eraseCells;
using kit::printAt;
using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

constexpr Kind kKindOfCaption[8] = {
    Kind::WrittenAddition,    Kind::WrittenAddition,    Kind::MentalAddition,
    Kind::WrittenAddition,    Kind::WrittenSubtraction, Kind::WrittenSubtraction,
    Kind::MentalSubtraction,  Kind::WrittenSubtraction,
};

// The place names, ones to ten-thousands.
constexpr const char* kPlaceNames[6] = {"", "一", "十", "百", "千", "万"};
constexpr std::string_view kCountingDigits = "123456789";

// A written question asks its places one after another, at most five; a mental one asks one answer.
constexpr int kMostSteps = 6;

class Run : public kit::Drill {
public:
  int caption() const { return exercise().caption; }
  int index() const { return exercise().index; }
  int level() const { return exercise().level; }

  Kind kind = Kind::WrittenAddition;
  Question question;
  Places places;
  int place = 0;  // the place asked, 1 = ones
  int expected = 0;

private:
  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
};

int symbolColor() { return int(shared::vars().SYMBOL_COLOR); }

std::string counters(int n) { return std::string(size_t(n > 0 ? n : 0), 'o'); }

void dottedUpright(int x, int top) { pf().screen().line(x, top, x, top + 212, 15, LineStyle::Dotted); }

// --- Written questions.

void drawWrittenQuestion(Run& run) {
  auto& s = pf().screen();
  run.question = drawQuestion(run.kind, pf().rng());
  run.places = workOut(run.question);
  addsub::newQuestionScreen(run.index(), run.level(), run.number(), run.count());
  const Question& q = run.question;
  for (int p = 4; p >= 1; --p) {
    const int col = 11 - 2 * p;
    printAt(col, 3, 6, rt::toFullWidth(std::to_string(run.places.a[size_t(p)])));
    printAt(col, 5, 4, rt::toFullWidth(std::to_string(run.places.b[size_t(p)])));
  }
  printAt(1, 5, 4, q.subtract ? "－" : "＋");
  s.line(16, 216, 16 + 164, 216, 15);
}

// The carry or borrow written as a small "1" over the column, in the first caption of each kind.
void writeColumnMark(const Run& run) {
  const int p = run.place;
  if (p < 2) return;
  if (run.caption() == 1 && run.places.carryInto[size_t(p)]) printAt(11 - 2 * p, 2, 7, "1");
  if (run.caption() == 5 && run.places.borrows[size_t(p) - 1]) printAt(11 - 2 * p, 4, 7, "1");
}

// The digits of the place as counters: a's on one row, b's after them, the carried one above; the
// dotted uprights mark where the counters of a right answer end.
void drawAdditionPanel(const Run& run) {
  auto& s = pf().screen();
  const Places& pl = run.places;
  const int p = run.place;
  s.box(198, 40, 608, 304, 2, kSameAsEdge);
  if (p > 4) return;
  const int ap = pl.a[size_t(p)], bp = pl.b[size_t(p)];
  printAt(15, 3, 6, counters(ap), 1);
  printAt(15 + ap, 5, 4, counters(bp), 1);
  if (pl.carryInto[size_t(p)]) printAt(15 + ap + bp, 2, 7, "o", 1);
  const int reach = 16 * run.expected + 160 * pl.carriesOut(p);
  dottedUpright(236, 76);
  dottedUpright(243 + reach, 76);
  s.line(236, 216, 236 + reach + 8, 216, 15);
}

// The minuend's digit as counters (after a ten when the place borrows), the subtrahend's below and
// the one lent to the place on the right; the uprights mark where a right answer's counters stand.
void drawSubtractionPanel(const Run& run) {
  auto& s = pf().screen();
  const Places& pl = run.places;
  const int p = run.place;
  const int bp = pl.b[size_t(p)];
  const int lent = pl.borrows[size_t(p) - 1] ? 1 : 0;
  s.box(211, 35, 600, 320, 1, kSameAsEdge);
  int aStart = 15;
  if (pl.borrows[size_t(p)]) {
    printAt(15, 3, 14, "   １０　 ", 0);
    aStart = 25;
  }
  printAt(aStart, 3, 6, counters(pl.a[size_t(p)]), 1);
  printAt(15, 5, 4, counters(bp), 1);
  if (lent) printAt(15 + bp, 4, 7, "o", 1);
  dottedUpright(240 + 16 * (bp + lent), 66);
  dottedUpright(240 + 16 * (bp + lent + run.expected), 66);
  s.line(240, 210, 240 + 296, 210, 15);
}

void prepareWrittenPlace(Run& run) {
  ++run.place;
  eraseCells(1, 1, 10);
  printAt(1, 1, 7, std::string("[") + kPlaceNames[run.place] + "の位は]");
  run.expected = run.places.result[size_t(run.place)];
  writeColumnMark(run);
  if (run.question.subtract)
    drawSubtractionPanel(run);
  else
    drawAdditionPanel(run);
}

// The typed digit counted out on the panel's answer row, from where a right answer's counters begin.
void showWrittenTry(const Run& run, int typed) {
  auto& s = pf().screen();
  const Places& pl = run.places;
  const int p = run.place;
  const std::string counted(kCountingDigits.substr(0, size_t(typed)));
  if (run.question.subtract) {
    const int lent = pl.borrows[size_t(p) - 1] ? 1 : 0;
    printAt(15 + pl.b[size_t(p)] + lent, 7, symbolColor(), counted, 1);
    s.color(7, 0);
    return;
  }
  int start = 15;
  if (p <= 4 && pl.carriesOut(p)) {
    s.boxBy(238, 231, 162, 33, 11, kSameAsEdge);
    printAt(15, 7, 1, "   １０　  ", symbolColor());
    start = 25;
  }
  printAt(start, 7, symbolColor(), counted, 1);
  s.color(1, 0);
}

// --- Mental questions.

void drawMentalQuestion(Run& run) {
  auto& s = pf().screen();
  pf().randomizeFromClock();
  addsub::newQuestionScreen(run.index(), run.level(), run.number(), run.count());
  shared::WAKU0(20);
  s.locate(5, 2);
  s.print("あん算で計算すると");
  run.question = drawQuestion(run.kind, pf().rng());
  const Question& q = run.question;
  run.expected = q.result();
  printAt(3, 5, 6, "　" + rt::toFullWidth(std::to_string(q.a)));
  s.color(7);
  s.print(q.subtract ? "－" : "＋");
  s.color(4);
  s.print(rt::toFullWidth(std::to_string(q.b)));
  s.color(7);
  s.print("＝");
  if (q.subtract) {
    s.boxBy(61, 296, 5 * q.a, 20, 13, kSameAsEdge);
    s.boxBy(61, 336, 5 * q.b, 20, 9, kSameAsEdge);
  } else {
    s.boxBy(27, 297, 3 * q.a, 33, 13, kSameAsEdge);
    s.boxBy(27 + 3 * q.a, 297, 3 * q.b, 33, 9, kSameAsEdge);
  }
}

// The answer measured against the bars: around both bars for a sum, after the subtrahend's bar for a
// difference (a right one reaches the end of the minuend's bar).
void showMentalTry(const Run& run, int typed) {
  auto& s = pf().screen();
  if (run.question.subtract) {
    s.boxBy(62 + 5 * run.question.b, 336, 5 * typed - 1, 20, kit::tryColor(), kNoFill);
    shared::TIMER0(2);
    return;
  }
  s.boxBy(26, 296, 3 * typed + 2, 35, 0, kNoFill);
  s.boxBy(26, 296, 3 * typed + 2, 35, kit::tryColor(), kNoFill, LineStyle::Dotted);
}

// --- The run.

void Run::setUp() {
  kind = kindOfCaption(caption());
  setQuestionCount(questionCount(exercise().number));
  setSteps(kMostSteps);
  shared::RND0(9);
}

// A question given up shows no answer, only " まちがい ".
kit::Step Run::step() {
  const bool written = isWritten(kind);
  if (firstStep()) {
    place = 0;
  } else if (!written || place >= places.count) {
    return kit::Step::endQuestion();
  }
  eraseCells(20, 0, 20);
  if (firstStep()) written ? drawWrittenQuestion(*this) : drawMentalQuestion(*this);
  if (written) prepareWrittenPlace(*this);
  kit::Answer answer;
  answer.play.showsNoAnswer = "three wrong digits give the question up with まちがい";
  answer.right = expected;
  answer.read = written ? kit::oneKeyField(11 - 2 * place, 7) : kit::pushedField(22, 5, 3);
  // A mental sum's try that is no number (a key its cells do not keep) draws no box.
  answer.pictures.markTyped = [this, written](double typed) {
    written ? showWrittenTry(*this, int(typed)) : showMentalTry(*this, int(typed));
  };
  answer.marks.onRight = shared::OK0;
  return kit::Step::ask(answer);
}

void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(10);
  if (!goesOn()) pf().screen().color(7, 0);
}

int drawn(float r, int range, int base) { return base + int(rt::intFloor(r * range)); }

}  // namespace

Kind kindOfCaption(int caption) { return kKindOfCaption[caption - 1]; }

bool isWritten(Kind kind) { return kind == Kind::WrittenAddition || kind == Kind::WrittenSubtraction; }

bool isSubtraction(Kind kind) { return kind == Kind::WrittenSubtraction || kind == Kind::MentalSubtraction; }

Question questionOf(Kind kind, float first, float second) {
  Question q;
  if (isWritten(kind)) {
    q.a = drawn(first, 9000, 1000);
    q.b = drawn(second, 9000, 1000);
  } else {
    q.a = drawn(first, 90, 10);
    q.b = drawn(second, 88, 10);
  }
  q.subtract = isSubtraction(kind);
  if (q.subtract && q.a < q.b) std::swap(q.a, q.b);
  return q;
}

Question drawQuestion(Kind kind, rt::Rng& random) {
  const float first = random.rnd();
  return questionOf(kind, first, random.rnd());
}

Places workOut(const Question& q) {
  Places pl;
  const int r = q.result();
  pl.count = r >= 10000 ? 5 : r >= 1000 ? 4 : r >= 100 ? 3 : r >= 10 ? 2 : 1;
  for (int p = 1, unit = 1; p <= 5; ++p, unit *= 10) {
    const size_t i = size_t(p);
    pl.a[i] = q.a / unit % 10;
    pl.b[i] = q.b / unit % 10;
    pl.result[i] = r / unit % 10;
    if (q.subtract)
      pl.borrows[i] = pl.a[i] - pl.b[i] - (pl.borrows[i - 1] ? 1 : 0) < 0;
    else
      pl.carryInto[i + 1] = pl.a[i] + pl.b[i] + (pl.carryInto[i] ? 1 : 0) > 9;
  }
  return pl;
}

}  // namespace kagen3

const UnitInfo KAGEN3_INFO = {
    .code = "KAGEN3",
    .slot = 46,
    .title = "   たし算とひき算",
    .captions = {"[1] たし算(ひっ算)1 ----", "[2] たし算(ひっ算)2 ----",
                 "[3] たし算(あん算) -----", "[4] たし算(練  習) -----",
                 "[5] ひき算(ひっ算)1 ----", "[6] ひき算(ひっ算)2 ----",
                 "[7] ひき算(あん算) -----", "[8] ひき算(練  習) -----"},
    .mode = "",
    .helpTopic = "たし算とひき算"};

void KAGEN3T() { describe(KAGEN3_INFO); }

void KAGEN3M() { kagen3::Run().run(); }

}  // namespace sora::units
