#pragma once
// The pupil's tries at one answer, as every unit marks them: before each try the field takes the
// colour of the misses so far; a typed answer is shown, then marked right (the hint of the misses
// before it erased, then a cue) or wrong (the shared hint and buzzer, which counts the miss; "大きい"
// or "小さい" only for a number that is so, kit/size_hint.h); after the question's third miss the
// answer is shown with "答は" and stands a while, and the question is given up; Esc breaks the run
// off. The field the last try was typed in then shows the answer too, in the give-up's colour, or
// is left empty where the give-up shows none: never the wrong try as if it were so.
// A typed answer is right when its value is the right number ("06" and "6." are 6, "6.5" is not).
// The misses count per question (MISS_COUNT), across all the answers one question asks. A unit that
// marks otherwise sets the variants of its Answer (the quiz units: quiz_marks.h).
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "runtime/exact_decimal.h"
#include "units/kit/outcome.h"

namespace sora::units::kit {

// How a unit's own check judges a typed answer. Again is neither right nor wrong: the same answer
// is asked once more and no miss is counted (the unit says why, for instance that it was given).
enum class Verdict { Right, Wrong, Again };

struct Answer {
  // The number that is right (and that a wrong try's hint compares with).
  double right = 0;
  // What "答は" shows when the question is given up; empty shows " まちがい ". The field of the
  // last try shows it too where it is a text the field takes, and is erased otherwise.
  std::string shown;
  // Takes one try into ANSWER; false when the pupil pressed Esc (or the run ended, see endedRun).
  std::function<bool()> read;
  // Asked when `read` returned false: true when the run ended while the answer was awaited (a clock
  // that the input watches ran out and the run's end is already set), which is no break-off.
  std::function<bool()> endedRun;
  // The value of the try, where the input hands it over itself (a unit's own key input,
  // kit/key_input.h, whose value the loop then leaves in ANSWER as its number text) or the unit
  // reads ANSWER its own way; none for a try that is no number. typedAnswer() when not set.
  std::function<std::optional<double>()> value;
  // Drawn at the start of every try, before the try takes the colour of the misses (a help line
  // whose key symbols have colours of their own).
  std::function<void()> beforeTry;
  // Drawn after each try is typed and before it is marked.
  std::function<void(double typed)> showTyped;
  // The mark that stands at the try's value (a triangle under its number, a line as long as it, a
  // hand at its minute), drawn after showTyped and only for a try that reads as a number: a try
  // such as "2*" is told "もういちど", and a mark at 2 would tell the pupil that 2 was wrong.
  std::function<void(double typed)> markTyped;
  // The cue of a right answer; the chime when not set.
  std::function<void()> onRight;
  // Drawn after a wrong try has been marked (a hint of the unit's own).
  std::function<void(double typed)> onWrong;
  // A unit's own marking of a wrong try, in place of the shared one; it counts the miss itself. It
  // is given the try's value as the answer reads it (`value`), none for a text that is no number,
  // so that a size word comes only where one is true (size_hint.h).
  std::function<void(std::optional<double> typed)> markWrong;
  // Drawn at the question's last allowed miss, before the answer is shown.
  std::function<void()> beforeGiveUp;
  // The unit's own check of what was typed (ANSWER), in place of comparing its value with `right`:
  // a text that must match, or a rule such as "a multiple not given yet".
  std::function<Verdict(const std::string& typed)> judge;
  // The colour of a try from the misses so far, in place of the shared one (5, 6, 3, 2); it becomes
  // SYMBOL_COLOR before the try (and the text colour, unless keepsTextColor).
  std::function<int(int misses)> tryColor;
  // The answer is given up once MISS_COUNT exceeds this.
  int missesAllowed = 2;
  // Shows `shown` at the give-up in place of "答は" (a unit's own marks); the run is then not passed.
  std::function<void(const std::string& shown)> showAnswer;
  // Asked after a wrong try has been marked: true passes the question over (Outcome::Dropped).
  std::function<bool()> dropsQuestion;
  // The try is typed in the text colour that stands (the one the step drew with, or the colour of
  // the last wrong-answer message) instead of the colour of the misses.
  bool keepsTextColor = false;
};

// The value of the answer typed into ANSWER, as the loop judges it; none when it is no number.
std::optional<double> typedAnswer();
// The same read exactly, for a unit that judges decimals by a rule of places.
std::optional<rt::ExactDecimal> typedDecimalAnswer();
// The number the pocket calculator shows in ANSWER, as the `value` of an answer typed on it: its
// display always holds a number, also one written in exponent form ("1D+15", far from every answer),
// which a typed text in that form would not be.
std::optional<double> calculatorAnswer();

// An answer whose "答は" shows the right number as PRINT writes it.
Answer answerOf(double right);

// Where an answer is typed, as `read` functions.
// The numeric field of `width` bytes at (col, row), and the unit text shown behind the answer.
std::function<bool()> numberField(int col, int row, int width, const std::string& unit = "");
// The numeric field whose digits enter at the right, as under a column ("押上"); its last digit
// stands in column `col`.
std::function<bool()> pushedField(int col, int row, int width, const std::string& unit = "");
// The one-key field at a cell: one digit, taken at once.
std::function<bool()> oneKeyField(int col, int row);
// The same, echoed as typed in one cell (half width).
std::function<bool()> halfWidthKeyField(int col, int row);
// The field of `width` full-width characters at (col, row), each taking two cells.
std::function<bool()> fullWidthField(int col, int row, int width);
// The pocket calculator whose display stands at (col, row) (its title above, its key tape below): the
// value shown on Enter is the answer, a number text of up to 15 digits that rt::typedDecimal reads
// exactly (none for one in exponent form).
std::function<bool()> calculatorField(int col, int row);

// An answer field and the number that is right in it, as a unit sets them up step by step.
struct Field {
  int right = 0;
  int column = 0;
  int row = 0;
  int width = 2;        // bytes the pupil may type
  bool pushed = false;  // digits enter at the right, as under a column ("押上")
  std::string unit;     // the unit text shown behind the answer ("(まい)")

  void expect(int answer, int atColumn, int atRow) {
    right = answer;
    column = atColumn;
    row = atRow;
  }
  // The field alone, for an answer that the unit judges its own way.
  void at(int atColumn, int atRow, int bytes, std::string unitText = "") {
    column = atColumn;
    row = atRow;
    width = bytes;
    unit = std::move(unitText);
  }
  // Takes one try at the field.
  std::function<bool()> read() const;
  // The answer asked at the field.
  Answer answer() const;
};

// The colour of a question given up: the colour of its last hint, in which "答は" is written.
inline constexpr int kGivenUpColor = 2;
// The right answer where the given-up tries were typed, in the give-up's colour, never the last
// wrong one as if it were so: `cells` cells from (col, row) erased, then `text`. For an Answer's
// beforeGiveUp where the loop would not show it there itself: tries echoed by the unit (the kanji
// dialog's row), or a line that keeps its answers whatever the give-up's message shows (a table of
// facts, a timeline). The loop then leaves the field as the unit left it.
void showGivenUpAt(int col, int row, int cells, const std::string& text);

struct Answered {
  Outcome outcome = Outcome::Right;
  double typed = 0;  // the last try
};

// Tries at `answer` until it is right, given up or broken off. A right try's cue sounds with the
// hint of the misses before it erased (size_hint.h). What a give-up shows stands 1.5 seconds more
// after its own wait, or until a key, unless `holdsGivenUp` is false (the timed run, whose message
// stays while the next question is asked).
Answered askUntilRight(const Answer& answer, bool holdsGivenUp = true);

}  // namespace sora::units::kit
