// JYOU31 "か け 算 (3年生)": the tables of 2 to 9. Each exercise asks the nine facts of one table, one
// line per fact, all nine left standing; after a first wrong answer the fact's chanted reading is
// shown beside its line, every wrong answer counts against the fact in the pupil's diagnosis marks
// (TABLE_MARKS), and the exercise ends with the facts that went wrong. Exercise 33 is the timed run
// over all 81 facts.
#include "units/multiplication/Jyou31.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "runtime/number.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/multiplication/table_facts.h"
#include "units/registry.h"

namespace sora::units {

namespace jyou31 {

namespace {

constexpr int kEveryone = 77;
constexpr int kTableQuestions = 9;
constexpr int kTimedQuestions = 99;
constexpr size_t kMarkCount = 96;

// The chanted readings: the table's word and the multiplier's word, but for the nine facts that
// are said otherwise.
constexpr std::array<std::string_view, 10> kTableWords = {"",   "",   "に", "さん", "し",
                                                          "ご", "ろく", "しち", "はち", "く"};
constexpr std::array<std::string_view, 10> kMultiplierWords = {"",   "いち", "に",   "さん", "し",
                                                               "ご", "ろく", "しち", "は",   "く"};
struct FixedForm {
  int t, m;
  std::string_view form;
};
constexpr std::array<FixedForm, 9> kFixedForms = {{{2, 2, "ににん"},
                                                   {2, 8, "にはち"},
                                                   {3, 3, "さざん"},
                                                   {3, 6, "さぶろく"},
                                                   {3, 8, "さんぱ"},
                                                   {5, 9, "ごっく"},
                                                   {6, 9, "ろっく"},
                                                   {8, 8, "はっぱ"},
                                                   {8, 9, "はっく"}}};

}  // namespace

int tableOf(int E) { return 10 - E; }

int multiplierOf(int level, int q, int orderA) {
  switch (level) {
    case 1: return q;
    case 2: return 10 - q;
    default: return orderA;
  }
}

std::string spokenForm(int t, int m) {
  for (const FixedForm& f : kFixedForms)
    if (f.t == t && f.m == m) return std::string(f.form);
  return std::string(kTableWords[size_t(t)]) + std::string(kMultiplierWords[size_t(m)]);
}

std::string shownForm(int t, int m) { return spokenForm(t, m) + (t * m < 10 ? "が" : ""); }

int markPosition(int t, int m) { return (t - 2) * 10 + m; }

void raiseMark(std::string& marks, int t, int m) {
  if (marks.size() < kMarkCount) marks.resize(kMarkCount, '0');
  char& mark = marks[size_t(markPosition(t, m) - 1)];
  const int count = mark >= '0' && mark <= '9' ? mark - '0' : 0;
  mark = char('0' + std::min(count + 1, 9));
}

namespace {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;


class Run : public kit::Drill {
  int t = 0;  // the table
  std::array<int, kTableQuestions + 1> multiplier{};
  std::array<bool, kTableQuestions + 1> missed{};
  multiplication::Orders orders;

  int level() const { return exercise().level; }
  bool everyone() const { return shared::vars().PUPIL_NO == kEveryone; }

  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;
  void finishTimedRun(bool byTime) override;

  kit::Step factStep();
  kit::Step timedStep();
  void wrongAnswer(int q);
  void showMissedFacts() const;
};

void Run::setUp() {
  keepHintModeThatStands();
  t = tableOf(exercise().index);
  shared::RND0(9);
  if (timedRun()) {
    setQuestionCount(kTimedQuestions);
    timed.timeUpColumn = 25;
    orders = multiplication::Orders::fromShared();
    return;
  }
  // Every fact is asked: neither the time limit nor a fact given up ends the exercise early.
  setQuestionCount(kTableQuestions);
  setStop(kit::Stop::OnEscOnly);
  eraseBox(0, 0, 639, 469);
}

kit::Step Run::step() { return timedRun() ? timedStep() : factStep(); }

// Line q: "(q)  t  ×  m  ＝" with the product asked, or at level 4 "(q)  t  ×     ＝  product" with the
// multiplier asked.
kit::Step Run::factStep() {
  const int q = number();
  eraseCells(20, 0, 20);
  if (q == 1) eraseBox(0, 33, 639, 479);
  const int m = multiplierOf(level(), q, shared::vars().ORDER_A[size_t(q)]);
  multiplier[size_t(q)] = m;
  const bool multiplierAsked = level() == 4;
  auto& s = pf().screen();
  s.color(6);
  s.locate(11, q + 1);
  s.printUsing("(#) &&  × &&  ＝",
               {double(q), rt::numText(float(t)), multiplierAsked ? std::string() : rt::numText(float(m))});
  if (multiplierAsked) {
    s.print(" ");
    s.printNumber(float(t * m));
  }
  const int right = multiplierAsked ? m : t * m;
  const int column = multiplierAsked ? 23 : 30;
  kit::Answer answer = kit::answerOf(right);
  answer.read = kit::numberField(column, q + 1, 2);
  answer.marks.onWrong = [this, q](double) { wrongAnswer(q); };
  // The reading of a fact missed stays beside its line, as the lines stay, to the exercise's end.
  // The lines stay to the end of the exercise: a fact given up shows its product, not the last try.
  kit::keepRightInPlace(answer);
  return kit::Step::ask(answer);
}

// The fact counts one more miss in the pupil's marks (not in everyone mode), and the first miss
// shows its chanted reading beside the line (not where the multiplier is asked).
void Run::wrongAnswer(int q) {
  auto& v = shared::vars();
  const int m = multiplier[size_t(q)];
  if (!everyone()) {
    raiseMark(v.TABLE_MARKS, t, m);
    missed[size_t(q)] = true;
  }
  // The reading stands beside its line to the end of the table.
  if (v.MISS_COUNT == 1 && level() <= 3) kit::printStanding(1, q + 1, 7, shownForm(t, m));
}

void Run::afterQuestion(kit::Outcome) {
  if (!timedRun() && number() > count()) showMissedFacts();
}

// The facts that went wrong, with their readings, to be practised.
void Run::showMissedFacts() const {
  auto& s = pf().screen();
  s.cls();
  s.color(3);
  int row = 0;
  for (int q = 1; q <= kTableQuestions; ++q) {
    if (!missed[size_t(q)]) continue;
    const int m = multiplier[size_t(q)];
    s.locate(4, ++row);
    s.printUsing("&          & && ×&& =##",
                 {shownForm(t, m), rt::numText(float(t)), rt::numText(float(m)), double(t * m)});
  }
  if (row == 0) return;
  printAt(15, 0, 7, "練習しよう");
  printAt(15, 11, 7, "(0:おわり)");
  shared::TIMER0(40);
}

kit::Step Run::timedStep() {
  const kit::TimedGrid::Place place = timed.placeNextQuestion(platform::rectByCorners(0, 33, 639, 479));
  const multiplication::TimedLine line = multiplication::productLine(multiplication::timedFact(orders, timed.asked()));
  printAt(1 + place.column, place.row, 7, line.text);
  const int column = place.column + line.fieldColumn;
  kit::Answer answer = kit::answerOf(line.right);
  answer.read = kit::numberField(column, place.row, 2);
  answer.marks.onRight = shared::PI0;
  kit::keepRightInPlace(answer);
  return kit::Step::ask(answer);
}

// The shared time check comes first: its "時間です" and, for everyone mode, its "END9" stand.
void Run::finishTimedRun(bool byTime) {
  if (byTime) shared::T0LMT();
  multiplication::finishTimedRun(timed, byTime);
}

}  // namespace
}  // namespace jyou31

const UnitInfo JYOU31_INFO = {
    .code = "JYOU31",
    .slot = 41,
    .title = "   か け 算 (3年生)",
    .captions = {"[1] ２ の だ ん --------", "[2] ３ の だ ん --------", "[3] ４ の だ ん --------",
                 "[4] ５ の だ ん --------", "[5] ６ の だ ん --------", "[6] ７ の だ ん --------",
                 "[7] ８ の だ ん --------", "[8] ９ の だ ん --------"},
    .mode = "33",
    .helpTopic = "   か け 算 (3年生)"};

void JYOU31T() { describe(JYOU31_INFO); }

void JYOU31M() { jyou31::Run().run(); }

}  // namespace sora::units
