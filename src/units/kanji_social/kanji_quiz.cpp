#include "units/kanji_social/kanji_quiz.h"

#include <algorithm>
#include <optional>

#include "platform/platform.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/drill.h"
#include "units/kit/erase.h"
#include "units/kit/quiz_marks.h"

namespace sora::units::kanji {

using platform::pf;

int fieldsOf(Kind kind) { return kind == Kind::Choice ? 4 : 2; }

Member choicesStrokesReadings(std::string_view dialogTitle, kit::RecordBlocks bank, int recordsPerBlock,
                              std::function<int(const kit::Exercise&)> blockOf) {
  return {.kindOfIndex = {Kind::Typed, Kind::Typed, Kind::StrokeCount, Kind::Choice, Kind::Choice,
                          Kind::Choice, Kind::Choice, Kind::Choice},
          .dialogTitle = dialogTitle,
          .strokeCounts = " 3 4 5 6",
          .typedCounts = " 3 4 5 6",
          .recordsPerBlock = recordsPerBlock,
          .bank = bank,
          .blockOf = std::move(blockOf)};
}

Kind kindOf(const Member& member, const kit::Exercise& exercise) {
  return member.kindOfIndex[size_t(std::clamp(exercise.index, 1, 8) - 1)];
}

Block readBlock(const Member& member, int block, Kind kind) {
  kit::RecordReader read(member.bank, block);
  Block b;
  const size_t fields = size_t(fieldsOf(kind));
  std::optional<int> count;
  for (int r = 1; r <= member.recordsPerBlock && !count; ++r) {
    Record record;
    for (size_t f = 0; f < fields && !count; ++f) {
      record.field[f] = read.text();
      if (record.field[f] == kEndMarker)
        count = f == 0 ? int(b.records.size()) : int(rt::roundCount(rt::val(record.field[0])));
    }
    if (!count) b.records.push_back(std::move(record));
  }
  if (b.records.empty())
    rt::fail(rt::err::kSubscript, "kanji quiz", "block " + std::to_string(block) + " has no question");
  // A count above the records read would ask records that are not there.
  const int n = int(b.records.size());
  b.count = std::clamp(count.value_or(n), 1, n);
  return b;
}

int questionCount(const Member& member, const Block& block, const kit::Exercise& exercise) {
  const Kind kind = kindOf(member, exercise);
  const int read = int(block.records.size());
  if (kind == Kind::Choice) return std::clamp(block.count, 1, read);
  const std::string_view counts = kind == Kind::StrokeCount ? member.strokeCounts : member.typedCounts;
  return std::clamp(kit::countField(counts, exercise.level), 1, read);
}

Arrangement arrangement(int a) {
  switch (a) {
    case 1: return {{2, 4, 3}, 1};
    case 2: return {{3, 4, 2}, 3};
    default: return {{4, 2, 3}, 2};
  }
}

// The clock is mixed into the running generator before every draw, never restarted from: an
// unchanged clock must not give the same draw again and again.
int drawArrangement(int previous) {
  int a = 0;
  do {
    pf().randomizeFromClock();
    a = int(rt::intFloor(pf().rnd() * 3)) + 1;
  } while (a == previous);
  return a;
}

namespace {

constexpr std::string_view kChoiceLine = "(#)  &                      &";
constexpr std::string_view kChoicePrompt = " 正しいのは 何番 ？";
constexpr std::string_view kStrokePrompt = "  画数は";
constexpr std::string_view kTypedArrow = "→ ";
constexpr int kChoiceMisses = 1;  // a choice has two tries
constexpr int kOtherMisses = 2;   // the others three
constexpr int kFrameWidth = 34;
// The question's row is erased from "[ q ]" up to the dotted frame's right edge: thirty cells would
// leave the end of a long question ("じんじゃ(におまいりする)" takes 24 cells from column 10) behind the
// next one.
constexpr int kQuestionCells = 34;
constexpr int kColumns = 40;
// The typed answer is echoed after the arrow on this row, in the colour of its try.
constexpr int kTriesRow = 5;

// "0" or "０" given as an answer breaks the run off as Esc does.
bool breaksOff(const std::string& answer) {
  return answer == rt::kEsc || answer == "0" || answer == "０";
}

auto& screen() { return pf().screen(); }

// "[ q ] " as a number is printed: a blank for its sign and one after it.
std::string numbered(int q, std::string_view after) {
  return "[" + rt::printItem(float(q)) + "]" + std::string(after);
}

class Run : public kit::Drill {
public:
  explicit Run(const Member& member) : member_(member) {}

private:
  void setUp() override;
  kit::Step step() override;
  void afterQuestion(kit::Outcome outcome) override;

  const Record& record() const { return block_.records[size_t(order_[size_t(number() - 1)] - 1)]; }
  kit::Answer choiceQuestion();
  kit::Answer strokeQuestion();
  kit::Answer typedQuestion();
  kit::Input numberField(int col, int row, int width, std::string unit) const;
  std::function<bool()> dialog(std::string textLine) const;

  const Member& member_;
  Kind kind_ = Kind::Choice;
  Block block_;
  std::vector<int> order_;  // record numbers, question by question
  int arrangement_ = 0;     // of the question before
};

void Run::setUp() {
  kind_ = kindOf(member_, exercise());
  const int block = member_.blockOf ? member_.blockOf(exercise()) : exercise().number;
  block_ = readBlock(member_, block, kind_);
  const int read = int(block_.records.size());
  shared::RND0(read);
  const int count = questionCount(member_, block_, exercise());
  for (int q = 1; q <= count; ++q) order_.push_back(shared::vars().ORDER_A[size_t(q)]);
  setQuestionCount(count);
}

kit::Step Run::step() {
  kit::Answer answer;
  switch (kind_) {
    case Kind::Choice: answer = choiceQuestion(); break;
    case Kind::StrokeCount: answer = strokeQuestion(); break;
    case Kind::Typed: answer = typedQuestion(); break;
  }
  kit::useQuizMarks(answer, kind_ == Kind::Choice ? kChoiceMisses : kOtherMisses);
  return kit::Step::ask(std::move(answer));
}

// Three answers to choose from, in one of three orders, the right one never under the same number
// as on the question before.
kit::Answer Run::choiceQuestion() {
  const Record& r = record();
  kit::eraseBox(10, 160, 639, 479);
  screen().box(16, 100, 600, 400, 1, platform::kNoFill, platform::LineStyle::Dotted);
  kit::eraseCells(22, 0, 14);
  kit::eraseCells(3, 4, kQuestionCells);
  kit::printAt(3, 4, 6, numbered(number(), " "));
  kit::eraseCells(22, 1, 22);
  kit::printAt(10, 4, 6, r.field[0]);
  arrangement_ = drawArrangement(arrangement_);
  const Arrangement shown = arrangement(arrangement_);
  kit::printAt(2, 1, 7, std::string(kChoicePrompt));
  for (int k = 1; k <= 3; ++k) {
    const std::string& text = r.field[size_t(shown.fieldAt[size_t(k - 1)] - 1)];
    kit::printAt(5, 4 + 2 * k, 5, rt::formatUsing(kChoiceLine, {double(k), text}));
  }
  kit::Answer answer = kit::answerOf(shown.rightNumber);
  answer.read = numberField(26, 1, 1, " 番");
  return answer;
}

// The kanji asked stay listed, one row below the other, each with the count typed for it.
kit::Answer Run::strokeQuestion() {
  const Record& r = record();
  const int row = 4 + number();
  shared::WAKU0(kFrameWidth);
  kit::eraseCells(5, 2, 30);
  kit::printAt(5, 2, 7, std::string(kStrokePrompt));
  kit::eraseCells(7, row, 30);
  kit::printAt(7, row, 7, numbered(number(), "  ") + r.field[0]);
  kit::Answer answer = kit::answerOf(float(rt::val(r.field[1])));
  answer.read = numberField(22, row, 2, " 画  ");
  return answer;
}

kit::Answer Run::typedQuestion() {
  const Record& r = record();
  kit::eraseBox(0, 0, 639, 479);
  header();
  shared::WAKU0(kFrameWidth);
  kit::printAt(5, 2, 6, numbered(number(), "  ") + r.field[0]);
  kit::printAt(8, kTriesRow, 2, std::string(kTypedArrow));
  kit::Answer answer;
  // Byte for byte: no blanks trimmed; full and half width, hiragana and katakana are apart.
  answer.judging.judge = [right = r.field[1]](const std::string& typed) {
    return typed == right ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  answer.shown = r.field[1];
  answer.read = dialog(r.field[0]);
  // The row of the tries shows the right answer after a give-up, as "答" does, not the last wrong one.
  answer.read.place = kit::showingAlways(kit::cellsPlace(12, kTriesRow, kColumns - 12), r.field[1]);
  return answer;
}

// "0" is no try here but the way out of the run: no keys hand it in as an answer.
kit::Input Run::numberField(int col, int row, int width, std::string unit) const {
  const kit::Input field = kit::numberField(col, row, width, unit);
  const kit::Keys keys = [typed = field.keys](const std::string& value) {
    return breaksOff(value) ? std::string() : typed(value);
  };
  return {[field] { return field() && !breaksOff(shared::vars().ANSWER); }, field.place, keys};
}

// The answer typed in the dialog, with the input method on in hiragana mode, and shown after the
// arrow in the colour of the try. The row is erased to its end, so that no longer answer of a try
// before shows its tail behind a shorter one. The dialog opens again at once after a miss: it stands
// below the tries' row, so that the pupil sees the question, his try and its colour while he types
// the next.
std::function<bool()> Run::dialog(std::string textLine) const {
  return [this, textLine] {
    auto& v = shared::vars();
    auto& s = screen();
    const int top = (kTriesRow + 1) * s.cellHeight();
    const platform::Rect belowTheTries(0, top, s.viewSize().width(), s.viewSize().height() - top);
    pf().setInputMethod(true);
    v.ANSWER = pf().inputBox(std::string(member_.dialogTitle), textLine, "",
                             platform::Platform::Entry::Kana, belowTheTries);
    kit::eraseCells(12, kTriesRow, kColumns - 12);
    if (v.ANSWER != rt::kEsc) kit::printAt(12, kTriesRow, int(v.SYMBOL_COLOR), v.ANSWER);
    return !breaksOff(v.ANSWER);
  };
}

void Run::afterQuestion(kit::Outcome) {
  shared::TIMER0(5);
  kit::eraseQuizMessage();
  screen().color(7, 0);
}

}  // namespace

void runQuiz(const Member& member) {
  Run(member).run();
  screen().color(7, 0);
}

}  // namespace sora::units::kanji
