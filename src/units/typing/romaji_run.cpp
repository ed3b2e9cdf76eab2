/*
 * Runs a romaji exercise or the timed run for the unit given to runRomaji. setUp turns the
 * exercise into an ordered list of table positions, and step asks one letter at a time, so a
 * question has as many steps as its romaji has letters. Each step redraws the keyboard and hints
 * and returns a key answer whose callbacks mark a miss or put the kana in place. afterQuestion
 * sets the step count of the next question, from which step works out its letter. The free
 * functions at the end build question lists and key labels from short strings.
 */
#include "units/typing/romaji_run.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/answer_loop.h"
#include "units/kit/erase.h"
#include "units/kit/exercise.h"
#include "units/typing/item_order.h"
#include "units/typing/typing_frame.h"

namespace sora::units::typing {

using kit::eraseBox;
using kit::eraseCells;
using kit::printAt;
using platform::pf;

namespace {

constexpr std::string_view kTimedHint = "「ホームポジションにかえって」";
constexpr int kLine = 10;        // kana shown in one line
constexpr int kWordColumn = 8;   // where a word is shown and typed

shared::SharedVars& v() { return shared::vars(); }

// The home key awaited before a question's first letter: every look at the keyboard checks the
// time limit; other keys are passed over. False when the time ran out or the pupil pressed Esc.
bool awaitHomeKey(char home, int col) {
  eraseCells(col, 3, 10);
  printAt(col, 3, 6, std::string(1, home));
  pf().screen().color(7);
  pf().screen().print("←おして! ");
  printAt(10, 12, 14, " (ホームポジション)");
  kit::awaitingKey(std::string(1, home));
  // The time limit is checked in whole seconds: between them only a key wakes the run.
  for (std::string typed = pf().inkey();; typed = pf().awaitKey(pf().nextWholeSecond())) {
    // The limit is checked before the key is looked at, so a time-up ends the wait even if the
    // home key comes in the same pass.
    shared::T0LMT();
    if (v().NEXT_ACTION == shared::kTimeUp || typed == platform::key::kEscStr) return false;
    // Only the typed key is upper-cased, so `home` itself must be upper case: a typed j matches
    // 'J'.
    if (!typed.empty() && rt::upper(typed) == std::string(1, home)) return true;
  }
}

class RomajiDrill : public TypingDrill {
public:
  explicit RomajiDrill(const RomajiUnit& unit) : unit_(unit) {}

private:
  // Borrowed, and caption_ points into it, so the unit must outlive the run.
  const RomajiUnit& unit_;
  ItemOrder order_;
  int guideLimit_ = 0;
  const RomajiCaption* caption_ = nullptr;  // none in the timed run

  // Question numbers count from 1 and go through order_ to a table position, never straight into
  // the table.
  const KanaEntry& entryOf(int q) { return unit_.table[size_t(order_.at(q))]; }
  bool wordAtATime() const { return caption_ && caption_->wordAtATime; }
  // Kana stand three cells apart: question 1 starts at column 5, question 10 at 32, question 11 at
  // 5 again. showQuestions prints at 3j + 2 and must keep to the same columns.
  int startColumn(int q) const { return wordAtATime() ? kWordColumn : 3 * ((q - 1) % kLine) + 5; }

  void setUp() override {
    const int n = exercise().number;
    minuteStopsWithinQuestion = false;
    missesCountOverRun = !timedRun();
    if (timedRun()) {
      guideLimit_ = kTimedGuideLimit;
      setQuestionCount(kTimedQuestions);
      order_ = ItemOrder(unit_.timedOrder());
    }
    shared::RND0(9);
    if (!timedRun()) {
      guideLimit_ = kit::countField(kGuideLimits, n);
      caption_ = &unit_.captions[size_t(exercise().caption - 1)];
      const std::vector<int> questions = unit_.questions(n);
      order_ = ItemOrder(questions);
      setQuestionCount(int(questions.size()));
      printAt(6, 1, 4, "=== " + std::string(caption_->title) + " ===");
    }
    v().MISS_COUNT = 0;
    keyboard.build(labelMask(caption_ && !caption_->wordAtATime ? caption_->keys : ""));
    drawBackspaceBox();
    drawBackspaceLabel(7, 1);
    // Needs order_, so it comes after both branches have had their chance to fill it.
    setSteps(int(entryOf(1).romaji.size()));
  }

  // The timed run shows no question header: its record line stands there.
  void header() const override {
    if (!timedRun()) TypingDrill::header();
  }
  // Must agree with header(): where that draws nothing, this reports kNoHeader.
  kit::QuestionAt headerShows() const override { return timedRun() ? kNoHeader : TypingDrill::headerShows(); }

  kit::Step step() override {
    const int q = number();
    // stepsLeft() counts down, so for KYU the values 3, 2, 1 give letters 1, 2, 3.
    const int i = steps() - stepsLeft() + 1;
    const KanaEntry entry = entryOf(q);
    if (firstStep()) v().SYMBOL_COLOR = 5;
    if (timedRun()) timed.drawRecordLine(kCountCells);
    if (firstStep()) showQuestions(q);
    const int col = startColumn(q) + i - 1;
    header();
    eraseBox(0, 198, 623, 560);
    // Read after header(), so the label takes whatever text colour is current at that point.
    const int labelColor = pf().screen().textColor();
    printAt(36, 6, labelColor, "な");
    printAt(36, 7, labelColor, "お");
    printAt(36, 8, labelColor, "し");
    keyboard.show();
    eraseCells(0, 3, 40);
    // Two steps left means the first letter of a two-letter kana: KA waits before its K, while a
    // lone A never waits.
    if (caption_ && caption_->homeKey && q < 6 && stepsLeft() == 2 && !awaitHomeKey(caption_->homeKey, col))
      return kit::Step::breakOff();
    const std::string letter(entry.romaji.substr(size_t(i - 1), 1));
    // Dereferenced without a test, so a romaji may hold only characters found in kKeyGrid, in
    // either case.
    const Key key = *gridKey(letter);
    eraseCells(col, 3, 10);
    drawArrowAndLabel(key, col, 3);
    // Also clears the home position note that awaitHomeKey leaves on this row.
    eraseCells(0, 12, 40);
    // The colour cycles through 1 to 7 and is never 0: question 6 gives 7, question 7 gives 1.
    printAt(7, 12, q % 7 + 1, std::string(caption_ ? caption_->hint : kTimedHint));
    drawHands(key);
    // The limit is exclusive: the timed run's 20 guides questions 1 to 19.
    if (q < guideLimit_) drawGuidance(key, Case::Upper);

    KeyTry t;
    t.expected = letter;
    t.cell = {col, 4, Echo::HalfWidth};
    t.read = [](const KeyCell& cell) { return readKey(cell, Case::Upper); };
    if (!timedRun()) t.afterRead = eraseBackspaceNote;
    t.markWrong = [this, key](const std::string& typed) { markWrong(key, typed); };
    if (stepsLeft() == 1)
      t.afterRight = [entry, col] {
        // The kana takes the place of its romaji's last two letters.
        const int from = entry.romaji.size() == 1 ? col : col - 1;
        // For KA begun at column 5 the A is at 6, so the kana starts at 5; a lone A at 5 is
        // replaced where it stands.
        eraseCells(from, 4, 2);
        printAt(from, 4, pf().screen().textColor(), std::string(entry.kana));
      };
    return kit::Step::ask(keyAnswer(t));
  }

  void afterQuestion(kit::Outcome) override {
    if (timedRun()) leaveTimedQuestion();
    eraseCells(30, 0, 16);
    pf().screen().color(7, 0);
    // number() is already the coming question here; past the last one there is no entry to look
    // up.
    if (number() <= count()) setSteps(int(entryOf(number()).romaji.size()));
  }

  // The line of ten kana from question q on (a new one at questions 1, 11, 21 ...), or the word of
  // question q.
  void showQuestions(int q) {
    if (wordAtATime()) {
      eraseCells(0, 4, 40);
      eraseCells(kWordColumn, 2, 30);
      printAt(kWordColumn, 2, 5, std::string(entryOf(q).kana));
      return;
    }
    if (q % kLine != 1) return;
    eraseBox(0, 66, 608, 165);
    eraseCells(0, 2, 40);
    // Stops at the question count: with 15 questions, the line drawn at question 11 holds five
    // kana.
    for (int j = 1; j <= kLine && q + j - 1 <= count(); ++j)
      printAt(3 * j + 2, 2, 5, std::string(entryOf(q + j - 1).kana));
  }

  void markWrong(const Key& expected, const std::string& typed) {
    v().HINT_MODE = 1;
    shared::NG0(0, 0);
    if (unit_.fingerMarkOnMiss) drawFingerMark(expected);
    pf().screen().color(expected.fingerColor());
    if (!timedRun()) showBackspaceNote(expected.fingerColor());
    // A typed key outside the grid has no cap to frame, so it gets no box.
    if (const std::optional<Key> struck = gridKey(typed)) drawWrongKeyBox(*struck);
  }
};

}  // namespace

void runRomaji(const RomajiUnit& unit) { RomajiDrill(unit).run(); }

std::vector<int> patternQuestions(std::string_view pattern, int rowStart, bool shuffled) {
  // Slot 0 is a filler that keeps the questions at 1 to n for shuffle; the return drops it.
  std::vector<int> questions(pattern.size() + 1, 0);
  // One digit is one question: with rowStart 5, "123" gives positions 6, 7, 8.
  for (size_t i = 0; i < pattern.size(); ++i) questions[i + 1] = rowStart + (pattern[i] - '0');
  if (shuffled) shuffle(questions, int(pattern.size()));
  return {questions.begin() + 1, questions.end()};
}

// `level` must be 1 to 4, since it indexes the three patterns directly.
std::vector<int> rowQuestions(int level, int rowStart) {
  return level == 4 ? patternQuestions(kLevelPatterns[0], rowStart, true)
                    : patternQuestions(kLevelPatterns[size_t(level - 1)], rowStart, false);
}

std::string labelMask(std::string_view keys) {
  if (keys.empty()) return std::string(kAllLettersMask);
  std::string mask;
  // Walking the grid keeps mask character k on key k: "FJ" gives thirteen dots, Ｆ, two dots, Ｊ and
  // thirteen dots. Lower-case letters in `keys` would match nothing.
  for (char c : kKeyGrid) {
    const std::string upper = rt::upper(std::string(1, c));
    mask += keys.find(upper[0]) != std::string_view::npos ? rt::toFullWidth(upper) : "・";
  }
  return mask;
}

}  // namespace sora::units::typing
