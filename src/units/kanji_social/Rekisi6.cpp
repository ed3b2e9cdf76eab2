// 歴史クイズ: which statement about a topic of Japanese history is wrong, and the years of five
// events of a timeline. Every run asks five questions; a question given up (after two tries) shows
// its answer and fails the run, but the run goes on to the fifth.
#include "units/kanji_social/Rekisi6.h"

#include <cmath>
#include <functional>

#include "platform/platform.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/built_in_records.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/registry.h"

namespace sora::units {

namespace rekisi6 {

namespace {

// The first statement record of exercises 1..24, the first timeline pair of 25..32.
constexpr std::array<int, 32> kFirstRecord = {1,  4,  8,  11, 14, 17, 20, 23, 26, 29, 32,
                                              35, 38, 41, 44, 47, 50, 53, 56, 59, 62, 65,
                                              68, 71, 1,  8,  13, 19, 26, 32, 38, 50};

// The six orders of three, as windows of three digits at 2k + 1.
constexpr std::string_view kOrderPattern = "123213213123123";

constexpr int kNoWrongStatement = 0;

int at(const Order& order, int i) { return order[size_t(i)]; }

}  // namespace

bool asksYears(int exercise) { return exercise > 24; }

int firstRecordOf(int exercise) { return kFirstRecord[size_t(exercise - 1)]; }

std::vector<Statement> readStatements(int first) {
  kit::RecordReader read(kStatements, first);
  std::vector<Statement> records;
  for (int k = 0; k < kStatementsRead; ++k) {
    Statement s;
    s.topic = read.text();
    for (std::string& said : s.said) said = read.text();
    s.mark = read.text();
    records.push_back(std::move(s));
  }
  return records;
}

std::vector<Event> readTimeline(int first) {
  kit::RecordReader read(kTimeline, first);
  std::vector<Event> events;
  for (int k = 0; k < kPairsRead; ++k) {
    Event e;
    e.text = read.text();
    e.year = read.text();
    events.push_back(std::move(e));
  }
  return events;
}

std::array<int, 3> arrangement(int a) {
  const int second = 4 - a == 2 ? 3 : 4 - a;
  return {a, second, 6 - a - second};
}

int statementRight(const std::array<int, 3>& shown, const std::string& mark) {
  if (mark == "0") return kNoWrongStatement;
  for (int i = 0; i < 3; ++i)
    if (shown[size_t(i)] == 1) return i + 1;
  return kNoWrongStatement;
}

// Restarting the generator at every question makes the arrangements alternate between the same
// two in every run.
int drawArrangement(int previous) {
  auto draw = [](double arg) { return int(std::floor(3 * platform::pf().rnd(arg))) + 1; };
  double arg = -1;
  int a = draw(arg);
  while (a == previous) a = draw(++arg);
  return a;
}

int statementRow(const Order& b, int q) { return at(b, q) - 1; }

std::array<int, kQuestions + 1> eventRows(const Order& a) {
  std::array<int, kQuestions + 1> r{};
  r[0] = at(a, 9) % 4;
  for (int i = 1; i <= kQuestions; ++i) r[size_t(i)] = r[size_t(i - 1)] + at(a, i) % 3 + 1;
  return r;
}

// A candidate that is the asked row is replaced by row 15, so that the asked row stands only at d.
Hint firstHint(const Order& b, int q, int askedRow) {
  constexpr int kSpareRow = 15;
  Hint h;
  for (int i = 1; i <= 5; ++i) {
    const int row = at(b, i) + q - 1;
    h.rows[size_t(i - 1)] = row == askedRow ? kSpareRow : row;
  }
  h.d = at(b, q) % 5 + 1;
  h.rows[size_t(h.d - 1)] = askedRow;
  return h;
}

std::array<int, 3> secondHint(const Hint& hint, const Order& c, int q) {
  const auto h = [&](int position) { return hint.rows[size_t(position - 1)]; };
  const std::array<int, 3> g = {h(hint.d), h((hint.d + 2) % 5 + 1), h((hint.d + 6) % 5 + 1)};
  const std::string_view order = kOrderPattern.substr(size_t(2 * (at(c, q) % 6)), 3);
  return {g[size_t(order[0] - '1')], g[size_t(order[1] - '1')], g[size_t(order[2] - '1')]};
}

namespace {

using platform::pf;

auto& screen() { return pf().screen(); }

constexpr int kPromptColor = 6;
constexpr int kStatementColor = 5;
constexpr int kHintColor = 3;
constexpr int kFrameColor = 3;
constexpr int kStatementMisses = 1;  // two tries
constexpr int kBrightMode = 4;       // the mode every unit starts in
constexpr int kPlainMode = 0;

// The message area after a question given up: "答は" and the answer, then a wait no key shortens.
void showGivenUp(const std::string& shown) {
  kit::eraseCells(30, 0, 10);
  kit::printAt(30, 0, kit::kGivenUpColor, "答は" + shown);
  pf().wait(40);
}

// A right answer: the chime, then a wait no key shortens.
void chime() {
  shared::OK0();
  pf().wait(30);
}

class Run : public kit::Drill {
private:
  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  const Order& orderA() const { return shared::vars().ORDER_A; }
  const Order& orderB() const { return shared::vars().ORDER_B; }
  const Order& orderC() const { return shared::vars().ORDER_C; }
  int askedRow() const { return rows_[size_t(number())]; }
  const std::string& yearOf(int row) const { return events_[size_t(row)].year; }

  kit::Answer statementQuestion();
  kit::Answer yearQuestion();
  // A statement question's screen shows no header; a year question's keeps question 1.
  kit::QuestionAt headerShows() const override {
    return asksYears(exercise().number) ? kit::QuestionAt{1, kQuestions} : kNoHeader;
  }
  void drawTimeline() const;
  void showSecondHint() const;

  std::vector<Statement> statements_;
  std::vector<Event> events_;
  std::array<int, kQuestions + 1> rows_{};  // r(0) .. r(5)
  Hint hint_;
  int arrangement_ = 0;  // of the question before
};

void Run::setUp() {
  const int n = exercise().number;
  auto& v = shared::vars();
  v.PICTURE_MODE.clear();
  setHintMode(1);
  setQuestionCount(kQuestions);
  setStop(kit::Stop::OnTimeLimitOnly);
  if (asksYears(n)) {
    events_ = readTimeline(firstRecordOf(n));
    shared::RND0(kQuestions);
    rows_ = eventRows(orderA());
  } else {
    statements_ = readStatements(firstRecordOf(n));
  }
  shared::RND0(9);
}

kit::Step Run::step() {
  kit::eraseCells(20, 0, 20);  // the message area and the right/wrong box
  kit::Answer answer = asksYears(exercise().number) ? yearQuestion() : statementQuestion();
  answer.shown = rt::numText(float(answer.right));

  answer.judging.missesAllowed = kStatementMisses;
  answer.marks.showAnswer = showGivenUp;
  answer.marks.onRight = chime;
  return kit::Step::ask(std::move(answer));
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(3);
  kit::eraseCells(30, 0, 16);
}

// Every statement question on a screen of its own, without the question header.
kit::Answer Run::statementQuestion() {
  screen().color(7, 0);
  screen().cls();
  screen().box(10, 40, 600, 400, kFrameColor, platform::kNoFill, platform::LineStyle::Dotted);
  screen().color(7, platform::kKeep, platform::kKeep, kPlainMode);
  kit::printAt(4, 2, 7, rt::repeat("=", 30));
  kit::printAt(4, 4, 7, rt::repeat("=", 30));
  screen().color(platform::kKeep, platform::kKeep, platform::kKeep, kBrightMode);
  kit::printAt(2, 0, kPromptColor, "まちがいは 何番 ？ (0:なし)");
  const Statement& s = statements_[size_t(statementRow(orderB(), number()))];
  kit::printAt(3, 3, kPromptColor, "[" + rt::printItem(float(number())) + "] ");
  kit::printAt(9, 3, kPromptColor, s.topic);
  arrangement_ = drawArrangement(arrangement_);
  const std::array<int, 3> shown = arrangement(arrangement_);
  for (int i = 1; i <= 3; ++i)
    kit::printAt(5, 4 + 2 * i, kStatementColor,
                 "(" + std::to_string(i) + ") " + s.said[size_t(shown[size_t(i - 1)] - 1)]);
  screen().color(7);
  kit::Answer answer;
  answer.right = statementRight(shown, s.mark);
  answer.read = kit::numberField(32, 3, 1, " 番");
  // The timeline keeps its brackets to the end of the run: the field shows the answer given up.
  kit::keepRightInPlace(answer);
  // The one key is read by its number: a sign or a point the field takes reads as 0, "なし".
  answer.play.everyTryANumber = true;
  answer.judging.judge = [right = answer.right](const std::string& typed) {
    return rt::val(typed) == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  return answer;
}

// The header keeps question 1 for the whole run, and the answers stay in their brackets.
kit::Answer Run::yearQuestion() {
  if (number() == 1) {
    screen().color(7, 0);
    screen().cls();
    drawTimeline();
  }
  shared::NO0(exercise().index, exercise().level, 1, kQuestions);
  hint_ = firstHint(orderB(), number(), askedRow());
  std::string years = "(ﾋﾝﾄ)";
  for (int row : hint_.rows) years += yearOf(row) + ",";
  kit::eraseCells(1, 11, 48);
  kit::printAt(1, 11, kHintColor, years);
  kit::Answer answer;
  answer.right = rt::val(yearOf(askedRow()));
  const int row = 2 * number() - 1;
  answer.read = kit::numberField(7, row, 4).before([this] {
    if (shared::vars().MISS_COUNT == 1) showSecondHint();
  });
  // The timeline keeps its brackets to the end of the run: the field shows the answer given up.
  kit::keepRightInPlace(answer);
  return answer;
}

void Run::drawTimeline() const {
  screen().line(10, 40, 10, 350, kFrameColor, platform::LineStyle::Dotted);
  screen().line(554, 40, 554, 350, kFrameColor, platform::LineStyle::Dotted);
  int row = 1;
  for (const std::string& ch : rt::chars("▼何年でしょう？▲")) kit::printAt(2, row++, kPromptColor, ch);
  for (int i = 1; i <= kQuestions; ++i)
    kit::printAt(6, 2 * i - 1, kPromptColor, "[    ] " + events_[size_t(rows_[size_t(i)])].text);
}

// The second try's answer is echoed in the colour this hint leaves.
void Run::showSecondHint() const {
  std::string years = "(ﾋﾝﾄ 2) ";
  for (int row : secondHint(hint_, orderC(), number())) years += yearOf(row) + ",  ";
  kit::eraseCells(1, 11, 48);
  kit::printAt(1, 11, kHintColor, years + " ");
}

}  // namespace
}  // namespace rekisi6

const UnitInfo REKISI6_INFO = {
    .code = "REKISI6",
    .slot = 115,
    .title = "   歴 史 ク イ ズ",
    .captions = {"[1] まちがいさがし ---", "[2]  〃 (貴族の世の中)", "[3]  〃 (武士の 世へ )",
                 "[4]  〃 (武士の世の中)", "[5]  〃 (明 治 か ら )", "[6]  〃 (戦後の新しい)",
                 "[7]  年    表  (1) ---", "[8]  年    表  (2) ---"},
    .mode = "",
    .helpTopic = "歴史クイズ"};

void REKISI6T() { describe(REKISI6_INFO); }

void REKISI6M() {
  rekisi6::Run().run();
}

}  // namespace sora::units
