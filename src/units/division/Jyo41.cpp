// わり算のきまり: the rules of division, four answers to a question. Captions 1 to 6 show two related
// divisions whose counters are dealt into share boxes, then ask how two of their numbers are related
// (x3: three times; ÷3: a third); captions 7 and 8 share tens or hundreds of sheets, first as sheets,
// then as bundles of ten or a hundred.
#include "units/division/Jyo41.h"

#include <optional>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/division/counters.h"
#include "units/kit/column_form.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/pixels.h"
#include "units/kit/size_hint.h"
#include "units/kit/written_calc.h"
#include "units/kit/timed_run.h"
#include "units/kit/try_pictures.h"
#include "units/registry.h"

namespace sora::units {

namespace jyo41 {

namespace {

using platform::kNoFill;
using platform::kSameAsEdge;
using platform::LineStyle;
using platform::pf;

// Pool 1 (captions 7 and 8): sheets (in tens) and people.
constexpr int kPool1[][2] = {{20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}, {30, 3},
                             {60, 3}, {90, 3}, {40, 4}, {80, 4}, {100, 5}};
// Pool 2 (captions 3 to 6): f3 = f1 x f5 and f4 = f2 x f5.
constexpr int kPool2[][5] = {{4, 2, 8, 4, 2},   {4, 2, 12, 6, 3},  {4, 2, 16, 8, 4},  {6, 2, 12, 4, 2},
                             {6, 2, 18, 6, 3},  {6, 2, 24, 8, 4},  {8, 2, 16, 4, 2},  {8, 2, 24, 6, 3},
                             {8, 2, 32, 8, 4},  {6, 3, 12, 6, 2},  {6, 3, 18, 9, 3},  {9, 3, 18, 6, 2},
                             {9, 3, 27, 9, 3},  {8, 4, 16, 8, 2}};
// Pool 3 (captions 1 and 2): f3 = f1 and f4 = f2 x f5.
constexpr int kPool3[][5] = {{8, 2, 8, 4, 2},    {12, 2, 12, 4, 2}, {12, 2, 12, 6, 3}, {12, 3, 12, 6, 2},
                             {16, 2, 16, 4, 2},  {18, 2, 18, 6, 3}, {18, 3, 18, 6, 2}, {18, 3, 18, 9, 3},
                             {24, 3, 24, 6, 2},  {24, 4, 24, 8, 2}, {27, 3, 27, 9, 3}, {32, 4, 32, 8, 2}};

}  // namespace

Family familyOf(int caption) {
  if (caption <= 2) return Family::SameDividend;
  if (caption <= 4) return Family::SameDivisor;
  if (caption <= 6) return Family::SameQuotient;
  return Family::TensAndHundreds;
}

int poolSize(Family family) {
  switch (family) {
    case Family::SameDividend: return int(std::size(kPool3));
    case Family::TensAndHundreds: return int(std::size(kPool1));
    default: return int(std::size(kPool2));
  }
}

std::array<int, 5> poolRecord(Family family, int record) {
  const size_t i = size_t(record - 1);
  switch (family) {
    case Family::SameDividend: {
      const auto& r = kPool3[i];
      return {r[0], r[1], r[2], r[3], r[4]};
    }
    case Family::TensAndHundreds: return {kPool1[i][0], kPool1[i][1], 0, 0, 0};
    default: {
      const auto& r = kPool2[i];
      return {r[0], r[1], r[2], r[3], r[4]};
    }
  }
}

Divisions divisionsOf(Family family, int record, bool forward) {
  const auto [f1, f2, f3, f4, f5] = poolRecord(family, record);
  if (family == Family::SameDivisor) {
    const Divisions first{f1, f1 / f2, f3, f3 / f4, f5};
    return forward ? first : Divisions{first.c, first.d, first.a, first.b, f5};
  }
  return forward ? Divisions{f1, f2, f3, f4, f5} : Divisions{f3, f4, f1, f2, f5};
}

bool forwardOrder(int exercise, int q) {
  const kit::Exercise e = kit::exerciseOf(exercise);
  const bool odd = e.caption % 2 == 1;
  if (e.level != 4) return odd;
  return (q % 2 == 1) == odd;
}

Sheets sheetsOf(int caption, int record) {
  const auto r = poolRecord(Family::TensAndHundreds, record);
  return caption == 7 ? Sheets{r[0], r[1], 10} : Sheets{10 * r[0], r[1], 100};
}

std::string relationText(bool times, int f) { return (times ? "x" : "÷") + std::to_string(f); }

namespace {
std::string division(int a, int b) { return std::to_string(a) + "÷" + std::to_string(b); }
}  // namespace

std::array<std::string, 4> answersOf(int caption, int record, bool forward) {
  const Family family = familyOf(caption);
  if (family == Family::TensAndHundreds) {
    const Sheets s = sheetsOf(caption, record);
    return {division(s.a, s.b), division(s.a / s.s, s.b), std::to_string(s.a / s.b / s.s),
            std::to_string(s.a / s.b)};
  }
  const Divisions n = divisionsOf(family, record, forward);
  const bool secondLarger = family == Family::SameQuotient ? n.b < n.d : n.a / n.b < n.c / n.d;
  return {std::to_string(n.a / n.b), std::to_string(n.c / n.d), relationText(forward, n.f),
          relationText(secondLarger, n.f)};
}

std::vector<int> recordOrder(int n) {
  std::vector<int> order = kit::mixedPlaces(n, 0);
  for (int& r : order) ++r;
  return order;
}

void drawSheets(int caption, int a) {
  auto& s = pf().screen();
  for (int e = 0; e < a; ++e) {
    if (caption == 7) {
      s.boxBy(341 + 29 * (e / 10), 304 - 28 * (e % 10), 22, 20, 13, kSameAsEdge);
    } else {
      const int x = 340 + 4 * (e / 100) + 5 * (e / 20);
      s.boxBy(x, 320 - 14 * (e % 20) - 4 * ((e + 1) % 2), 2, 7, 13, kSameAsEdge);
    }
  }
}

namespace {

auto& screen() { return pf().screen(); }

using kit::px;

// What a typed relation says: its sign ("x", "÷" or neither) and t, the value of its last byte.
struct TypedRelation {
  bool times = false;
  bool divided = false;
  int t = 0;
};
TypedRelation relationTyped(const std::string& typed) {
  TypedRelation r;
  const std::vector<std::string> chars = rt::chars(typed);
  if (!chars.empty()) {
    r.times = chars.front() == "x";
    r.divided = chars.front() == "÷";
  }
  const char last = typed.empty() ? '\0' : typed.back();
  r.t = last >= '0' && last <= '9' ? last - '0' : 0;
  return r;
}

// The hint that a wrong try gets where the hint's number would be no part of the question (a
// division typed as text): "もういちど", while a give-up still shows the answer.
void markTryAgain() { shared::markMiss(kit::hintText(kit::HintWord::Again)); }

class Run : public kit::Drill {
  Family family = Family::SameDividend;
  std::vector<int> order;
  bool forward = true;
  Divisions n;
  Sheets sheets;
  std::array<std::string, 4> answers;
  // The field and what is right in it, as the step set-ups leave them.
  double expected = 0;  // the hint's number; kept by the steps that ask a division or relation
  bool byText = false;  // a division or relation is asked, whose hint is "もういちど"
  kit::Field field;  // where the step's answer is typed

  int record() const { return order[size_t(number() - 1)]; }
  const std::string& answerText(int step) const { return answers[size_t(4 - step)]; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  void expectNumber(int step) {
    expected = rt::val(answerText(step));
    byText = false;
  }
  kit::Answer answerOf(int step);
  void markWrong(int step, std::optional<double> typed);

  void relatedStep(int step);
  void sharesStep4();
  void sharesStep3();
  void sharesStep2();
  void sharesStep1();
  void deal(int count, int boxes, int base) const;
  void quotientLevel(int step, double v) const;
  void relationPicture(int step, const std::string& typed) const;

  void sheetsStep(int step);
  void sheetsPicture(int step, double v) const;
};

void Run::setUp() {
  family = familyOf(exercise().caption);
  setQuestionCount(questionCount(exercise().number));
  setSteps(4);
  setHintMode(0);
  order = recordOrder(poolSize(family));
  shared::RND0(9);
  kit::eraseBox(0, 0, 659, 479);
}

kit::Step Run::step() {
  kit::eraseCells(30, 0, 10);
  const int s = stepsLeft();
  if (s == 4) {
    forward = forwardOrder(exercise().number, number());
    answers = answersOf(exercise().caption, record(), forward);
    if (family == Family::TensAndHundreds) {
      sheets = sheetsOf(exercise().caption, record());
    } else {
      n = divisionsOf(family, record(), forward);
    }
    field.width = 2;
  }
  family == Family::TensAndHundreds ? sheetsStep(s) : relatedStep(s);
  return kit::Step::ask(answerOf(s));
}

kit::Answer Run::answerOf(int step) {
  kit::Answer a;
  a.right = expected;
  a.shown = answerText(step);
  a.read = field.read();
  // Every answer of this unit is compared as text, numbers too: "02" where 2 is right is wrong.
  a.judging.judge = [text = answerText(step)](const std::string& typed) {
    return typed == text ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  // A relation ("x2") is drawn from its own text; a number only for a try that reads as one, so that
  // "2*", told "もういちど", draws no level or ticks of 2.
  if (family != Family::TensAndHundreds && step <= 2)
    a.pictures.showTyped = [this, step](double) { relationPicture(step, shared::vars().ANSWER); };
  else
    a.pictures.markTyped = [this, step](double v) {
      family == Family::TensAndHundreds ? sheetsPicture(step, v) : quotientLevel(step, v);
    };
  a.marks.onRight = shared::OK0;
  a.marks.markWrong = [this, step](std::optional<double> typed) { markWrong(step, typed); };
  if (family != Family::TensAndHundreds && step <= 3)
    a.play.showsNoAnswer = "a wrong relation or second quotient turns the hints to もういちど: its give-up says まちがい";
  // The levels, bars and ticks of the wrong tries go once the step is right: each told the pupil a
  // share that is not so, and the next step deals and asks over them.
  kit::rightTryPictureAlone(a, {20, 1, 39, 13});
  return a;
}

// From a wrong relation or second quotient on, captions 1 to 6 hint "もういちど" for the rest of the
// question. A division of captions 7 and 8 would be told larger or smaller than a number of another
// step: it is told "もういちど" too, and still given up with "答は" and the division.
void Run::markWrong(int step, std::optional<double> typed) {
  if (family != Family::TensAndHundreds) {
    if (step <= 3) shared::vars().HINT_MODE = 1;
    kit::markWrongShared(typed, expected);
  } else if (byText) {
    markTryAgain();
  } else {
    kit::markWrongShared(typed, expected);
  }
}

// A division given up ("答は1000÷5") begins left of the message area: it goes whole.
void Run::afterQuestion(kit::Outcome outcome) {
  if (outcome == kit::Outcome::Right) pf().wait(50);
  kit::eraseGivenUpMessage();
}

// --- Captions 1 to 6: two related divisions.

void Run::relatedStep(int step) {
  switch (step) {
    case 4: sharesStep4(); break;
    case 3: sharesStep3(); break;
    case 2: sharesStep2(); break;
    default: sharesStep1(); break;
  }
}

division::BoxRow shareBoxes(int count, int base) { return {count, 359, 24, 20, base + 1, 160, 14}; }

void Run::sharesStep4() {
  kit::eraseBox(0, 0, 639, 479);
  header();
  kit::printUsingAt(2, 2, 7, "## ÷ # ＝", {double(n.a), double(n.b)});
  expectNumber(4);
  field.at(12, 2, field.width);
  division::drawPile(40, n.a);
  division::drawBoxRow(shareBoxes(n.b, 200));
}

void Run::sharesStep3() {
  deal(n.a, n.b, 200);
  pf().wait(70);
  shared::PI0();
  kit::printUsingAt(2, 6, 7, "## ÷ # ＝", {double(n.c), double(n.d)});
  expectNumber(3);
  field.at(12, 6, 2);
  division::drawPile(40, n.c);
  division::drawBoxRow(shareBoxes(n.d, 400));
}

void Run::sharesStep2() {
  deal(n.c, n.d, 400);
  byText = true;
  if (family == Family::SameDivisor)
    screen().box(352, 202, 348, 202 - 16 * (n.a / n.b), 15, kNoFill);
  else if (family == Family::SameDividend)
    screen().box(360, 212, 356 + 24 * n.b, 216, 15, kNoFill);
  field.at(family == Family::SameDividend ? 9 : 4, 4, 3);
  division::showRuleScreen(family == Family::SameDividend ? 136 : 50);
}

void Run::sharesStep1() {
  pf().wait(50);
  if (family == Family::SameQuotient) {
    division::drawRelationArrow(136);
    shared::PI0();
    screen().box(356, 218, 356 + 24 * n.b, 214, 15, kSameAsEdge);
    field.at(10, 4, 3);
    return;
  }
  if (family == Family::SameDividend) screen().box(360, 212, 840, 236, 0, kSameAsEdge);
  division::drawRelationArrow(198);
  shared::PI0();
  screen().box(352, 202, 348, 202 - 16 * (n.a / n.b), 15, kNoFill);
  field.at(13, 4, 3);
}

// Counter e leaves the pile for box e MOD m, row e \ m from the bottom; each pass over the boxes
// starts with a click.
void Run::deal(int count, int boxes, int base) const {
  for (int e = 0; e < count; ++e) {
    division::takeFromPile(40, e);
    division::drawCounter(360 + 24 * (e % boxes), base - 16 * (e / boxes), -12);
    if (e % boxes == 0) shared::PI0();
  }
}

// The typed quotient drawn against the boxes of its division (step 4 the first, 3 the second): the
// level it would fill them to.
void Run::quotientLevel(int step, double v) const {
  kit::typedBox(357, step == 4 ? 202 : 402, 24 * (step == 4 ? n.b : n.d), -16 * v, kit::tryColor(),
                LineStyle::Default);
}

// The typed relation drawn against the boxes: the bars that it stands for.
void Run::relationPicture(int step, const std::string& typed) const {
  auto& s = screen();
  const int K = kit::tryColor();
  const double q1 = double(n.a) / n.b, q2 = double(n.c) / n.d;
  const TypedRelation r = relationTyped(typed);
  if (!r.times && !r.divided) return;
  const int t = r.t;
  const double b = n.b;
  if (step == 2) {
    switch (family) {
      case Family::SameDividend:
        if (r.times) s.box(360, 222, px(356 + 24 * b * t), 226, K, kSameAsEdge);
        else if (t != 0) s.box(360, 222, px(356 + 24 * b / t), 226, K, kSameAsEdge);
        break;
      case Family::SameDivisor:
        for (int i = 1; i <= t; ++i)
          s.box(352, 402, 348, px(402 - 16 * (r.times ? q2 : q1) * i / t), 15, kNoFill);
        break;
      default:
        for (int i = 1; i <= t - 1; ++i) {
          if (r.times)
            s.box(360 + 24 * n.b * i, 202, 356 + 24 * n.b * (i + 1), px(202 - 16 * q1), K, kNoFill);
          else
            s.box(360 + 24 * n.d * i, 402, 356 + 24 * n.d * (i + 1), px(402 - 16 * q1), K, kNoFill);
        }
        break;
    }
    return;
  }
  switch (family) {
    case Family::SameDividend:
      for (int i = 1; i <= t; ++i)
        s.box(352, 402, 348, px(402 - 16 * (r.divided ? q1 : q2) * i / t), K, kNoFill);
      break;
    case Family::SameDivisor:
      if (r.times) s.box(352, 402, 348, px(402 - 16 * q1 * t), K, kSameAsEdge);
      else if (t != 0) s.box(352, 402, 348, px(402 - 16 * n.a / (b * t)), K, kSameAsEdge);
      break;
    default:
      if (r.times) s.box(356, 228, px(356 + 24 * b * t), 224, K, kSameAsEdge);
      else if (t != 0) s.box(356, 228, px(356 + 24 * b / t), 224, K, kSameAsEdge);
      break;
  }
}

// --- Captions 7 and 8: tens and hundreds of sheets.

void Run::sheetsStep(int step) {
  const Sheets& h = sheets;
  switch (step) {
    case 4:
      kit::eraseBox(0, 0, 639, 479);
      header();
      kit::printUsingAt(0, 2, 7, "####を##人にわけると", {double(h.a), double(h.b)});
      kit::printAt(0, 3, 7, "式は");
      kit::printAt(0, 4, 7, "        ＝");
      kit::printAt(1, 11, 1, "[Ｘ]は[＊],[÷]は[／]");
      byText = true;
      field.at(1, 4, 7);
      drawSheets(exercise().caption, h.a);
      break;
    case 3:
      kit::printUsingAt(1, 7, 7, "###まいを１たばに", {double(h.s)});
      kit::printAt(0, 8, 7, "すると，たばの式は");
      kit::printAt(0, 9, 7, "　　    ＝");
      field.at(2, 9, 5);
      for (int i = 0; i < h.a / h.s; ++i) screen().box(337 + 29 * i, 328, 366 + 29 * i, 48, 14, kNoFill);
      break;
    case 2:
      kit::printAt(4, 10, 6, "一人に何たば？");
      expectNumber(2);
      field.at(11, 9, 3, "(たば)");
      break;
    default:
      kit::eraseCells(4, 10, 14);
      kit::printAt(4, 5, 6, "一人に何まい？");
      expectNumber(1);
      field.at(11, 4, 3, "(まい)");
      break;
  }
}

// Ticks under the bundles, one every v bundles, or bars across the sheets, one every v sheets: with
// the right answer they fall on the borders of the people's shares.
void Run::sheetsPicture(int step, double v) const {
  const int K = kit::tryColor();
  if (step == 2) {
    for (int i = 0; i <= sheets.b; ++i) {
      const int x = px(336 + 29 * v * i);
      screen().box(x, 332, x + 1, 340, K, kSameAsEdge);
    }
  } else if (step == 1) {
    const double w = 29 * v / sheets.s;
    for (int i = 0; i <= sheets.b; ++i) {
      const int x = px(336 + w * i);
      screen().box(x, 327, x + 1, 49, K, kSameAsEdge);
    }
  }
}

}  // namespace
}  // namespace jyo41

const UnitInfo JYO41_INFO = {
    .code = "JYO41",
    .slot = 64,
    .title = "   わり算のきまり",
    .captions = {"[1] わられる数が同じ１--", "[2]       〃        ２--", "[3] わる数が同じわり算１",
                 "[4]       〃          ２", "[5] こたえが同じわり算１", "[6]       〃          ２",
                 "[7] 何十のわり算 -------", "[8] 何百のわり算 -------"},
    .mode = "",
    .helpTopic = "わり算のきまり"};

void JYO41T() { describe(JYO41_INFO); }

void JYO41M() {
  jyo41::Run().run();
}

}  // namespace sora::units
