#pragma once
// The pupil's tries at one answer, as every unit marks them: before each try the field takes the
// colour of the misses so far; a typed answer is shown, then marked right (the hint of the misses
// before it erased, then a cue) or wrong (the shared hint and buzzer, which counts the miss; "大きい"
// or "小さい" only for a number that is so, kit/size_hint.h); after the question's third miss the
// answer is shown with "答は" and stands a while, and the question is given up; Esc breaks the run
// off. The place of the last try (every kind of answer says where it stands: Input) then shows the
// answer too, in the give-up's colour, or nothing where the give-up shows none: never the wrong try
// as if it were so.
// A typed answer is right when its value is the right number ("06" and "6." are 6, "6.5" is not).
// The misses count per question (MISS_COUNT), across all the answers one question asks. A unit that
// marks otherwise sets the variants of its Answer (the quiz units: quiz_marks.h).
#include <climits>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/exact_decimal.h"
#include "units/kit/outcome.h"
#include "units/kit/pixels.h"

namespace sora::units::kit {

// Where a try stands, as a kind of answer says it: `place(text)` shows `text` there as the input
// shows an answer, in the colour set (the give-up's), or nothing where `text` is empty; the try it
// held goes either way.
using Place = std::function<void(const std::string& text)>;
// The keys that hand `value` in at an input as it stands (a number text; the text or key of an
// answer that is one), Enter included where the input takes one; empty where it takes no such value.
// How a pupil types at it, for the test that plays every unit.
using Keys = std::function<std::string(const std::string& value)>;
// Values other than `right` that an input as it stands hands in, the nearest first, as its keys take
// them: what a wrong try can be where the input takes only some values (a pointer that moves in
// steps of 5), for the test that plays every unit. None where any value is typed.
using Others = std::function<std::vector<std::string>(const std::string& right)>;

// A kind of answer: how one try is taken, where it stands, and how a value is typed at it. The
// fields of this header fill in their place and keys themselves; a unit's own read is an Input too,
// without a place until the unit gives it one (a pointer drawn at the right value, an equation that
// echoes the try), and so is a read of two fields, which has no one place.
class Input {
public:
  Input() = default;
  template <class Read>
    requires(!std::same_as<std::decay_t<Read>, Input> && std::is_invocable_r_v<bool, Read&>)
  Input(Read read) : read_(std::move(read)) {}  // NOLINT: any read of one try is an input
  Input(std::function<bool()> read, Place place, Keys keys, Others others = {})
      : place(std::move(place)), keys(std::move(keys)), others(std::move(others)), read_(std::move(read)) {}

  // Takes one try into ANSWER; false when the pupil pressed Esc (or the run ended, see endedRun).
  bool operator()() const { return read_(); }
  explicit operator bool() const { return bool(read_); }
  // The same input with `first` done before each try (a colour set, a cell cleared) ...
  Input before(std::function<void()> first) const;
  // ... or with `then` done after each try taken, not after Esc (a hint cleared once typed).
  Input after(std::function<void()> then) const;

  Place place;
  Keys keys;
  Others others;

private:
  std::function<bool()> read_;
};

// The keys of a line field of `width` bytes (numberField): the text and Enter.
Keys lineKeys(int width);
// The keys of an answer of several entries, each typed at an input that takes `one`'s keys, one
// after the other: the value is the entries with a blank between ("3 5 8").
Keys entriesKeys(Keys one);

// A place of `cells` cells from (col, row) (tries echoed by the unit): erased, then the text.
Place cellsPlace(int col, int row, int cells);
// `place` showing `text` whatever the give-up shows: a line that keeps its answers whatever the
// message says (a table of facts, a timeline).
Place showingAlways(Place place, std::string text);
// Both places show the text: the input's own and a picture of the unit's that shows the try too.
Place together(Place first, Place second);

// How a unit's own check judges a typed answer. Again is neither right nor wrong: the same answer
// is asked once more and no miss is counted (the unit says why, for instance that it was given).
enum class Verdict { Right, Wrong, Again };

// The word a unit's own check writes in row 0 as it asks the same answer again (Verdict::Again:
// "もうこたえました" of a number given before), in `color` from column `col`: it stands until the
// next try is judged, so that it never stands beside another try's hint.
void sayAskedAgain(int col, int color, const std::string& word);

// The `missesAllowed` of an answer that is never given up: one asked until it is right, whether its
// misses count or not.
inline constexpr int kNoMissLimit = INT_MAX;

// The `right` of an answer that no one number is right at, but any that a rule takes (a divisor, a
// common divisor): no try is above or below it, so a wrong try's hint tells no size ("もういちど").
inline constexpr double kNoOneRight = std::numeric_limits<double>::quiet_NaN();

// An answer's settings: the answer and its input at the top, the rest grouped by what they govern.
struct Answer {
  // The number that is right (and that a wrong try's hint compares with); kNoOneRight for an answer
  // that any number of a rule is right at.
  double right = 0;
  // What "答は" shows when the question is given up; empty shows " まちがい ". The place of the
  // last try (read.place) shows it too, in the give-up's colour, or nothing where " まちがい " shows.
  std::string shown;
  // Takes one try into ANSWER, and says where it stands (Input).
  Input read;
  // Asked when `read` returned false: true when the run ended while the answer was awaited (a clock
  // that the input watches ran out and the run's end is already set), which is no break-off.
  std::function<bool()> endedRun;
  // The value of the try, where the input hands it over itself (a unit's own key input,
  // kit/key_input.h, whose value the loop then leaves in ANSWER as its number text) or the unit
  // reads ANSWER its own way; none for a try that is no number. typedAnswer() when not set.
  std::function<std::optional<double>()> value;

  // How a try is judged, and how many misses the question takes.
  struct Judging {
    // The unit's own check of what was typed (ANSWER), in place of comparing its value with `right`:
    // a text that must match, or a rule such as "a multiple not given yet".
    std::function<Verdict(const std::string& typed)> judge;
    // The answer is given up once MISS_COUNT exceeds this; kNoMissLimit: never.
    int missesAllowed = 2;
    // Asked after a wrong try has been marked: true passes the question over (Outcome::Dropped).
    std::function<bool()> dropsQuestion;
  } judging;

  // What the tries draw, and in what colour.
  struct Pictures {
    // Drawn at the start of every try, before the try takes the colour of the misses (a help line
    // whose key symbols have colours of their own).
    std::function<void()> beforeTry;
    // The colour of a try from the misses so far, in place of the shared one (5, 6, 3, 2); it becomes
    // SYMBOL_COLOR before the try (and the text colour, unless keepsTextColor).
    std::function<int(int misses)> tryColor;
    // The try is typed in the text colour that stands (the one the step drew with, or the colour of
    // the last wrong-answer message) instead of the colour of the misses.
    bool keepsTextColor = false;
    // Drawn after each try is typed and before it is marked.
    std::function<void(double typed)> showTyped;
    // The mark that stands at the try's value (a triangle under its number, a line as long as it, a
    // hand at its minute), drawn after showTyped and only for a try that reads as a number: a try
    // such as "2*" is told "もういちど", and a mark at 2 would tell the pupil that 2 was wrong.
    std::function<void(double typed)> markTyped;
  } pictures;

  // How a try is told right or wrong, and how the question is given up.
  struct Marks {
    // The cue of a right answer; the chime when not set.
    std::function<void()> onRight;
    // A unit's own marking of a wrong try, in place of the shared one; it counts the miss itself. It
    // is given the try's value as the answer reads it (`value`), none for a text that is no number,
    // so that a size word comes only where one is true (size_hint.h).
    std::function<void(std::optional<double> typed)> markWrong;
    // Drawn after a wrong try has been marked (a hint of the unit's own).
    std::function<void(double typed)> onWrong;
    // Drawn at the question's last allowed miss, before the answer is shown.
    std::function<void()> beforeGiveUp;
    // Shows `shown` at the give-up in place of "答は" (a unit's own marks); the run is then not passed.
    std::function<void(const std::string& shown)> showAnswer;
  } marks;

  // What the test that plays every unit learns of the answer: how a pupil types it, and what the
  // unit's own rules keep standing or show none of.
  struct Play {
    // What a pupil types for the right answer where it is not `right` written as a number (the key
    // a typing step expects, a text the judge takes, a fraction, a value within a range of right
    // ones, several entries), as `read.keys` takes it.
    std::string typedRight;
    // What a pupil types for wrong tries, another at each miss, where the numbers beside `right` are
    // not all wrong here or not typed at this input (a range of right values, a sign and a digit,
    // several entries, a fraction), as `read.keys` takes them.
    std::vector<std::string> typedWrong;
    // The values just outside the answer's rule of what is right (the nearest wrong tries above and
    // below a tolerance of places, each as finely as it can be typed), where it takes more than the
    // right number alone; the pupil misses by them first.
    std::vector<std::string> nearMisses;
    // Every try reads as a number here (a field of one key that reads a sign or a point as 0, "なし"):
    // no try is no number.
    bool everyTryANumber = false;
    // Why the give-up shows no answer, where the unit's rules give none (" まちがい " after hints of
    // "もういちど" that its rules set, no one answer to show): the reason, said once where the unit
    // sets it. The test holds every other give-up to show the answer (a unit that keeps the hint
    // mode that stands says so to its frame instead: keepsHintModeThatStands).
    std::string showsNoAnswer;
    // The marks of the wrong tries (showTyped, onWrong) keep a record of them that stands through the
    // question and its give-up, each try in a colour of its own (the rays of the angles turned, the
    // lines where the divider stood): the give-up takes a try's picture away, never that record. The
    // test lets no other unit's try stand redrawn.
    bool keepsTriesRecord = false;
    // The give-up leaves the last try standing as the pupil made it, under a give-up that shows no
    // answer: a go of his own that no one right answer replaces, which tells why it was wrong (TANI6's
    // eight values with their bars and running average over the band they missed). Its input then
    // has no place. The test lets no other unit's last try stand.
    bool keepsTryAtGiveUp = false;
    // The boxes of pixels of the picture that the questions before this one drew and left standing
    // and that this question draws into, which the run builds a question at a time (a table that
    // grows a row, a graph a point and a line): what they drew stands there beside and under this
    // question's as the run's own. None where the question draws over nothing of the one before. The
    // test lets nothing else of the last question stand under the next's, and holds what a question
    // adds to the picture where its try's picture stands to stand at the answer.
    std::vector<Room> builtPicture;
  } play;
};

// How a pupil types the right answer, as a value for `answer.read.keys`: its typedRight, else for
// an answer judged its own way the text its give-up shows where its input takes that, else its right
// number as a pupil writes it ("7", "0.5", "8000000").
std::string rightTry(const Answer& answer);
// Values a pupil types for wrong tries, another at each miss: its typedWrong, else the numbers
// beside its right one and single digit keys, and where its input takes only some values
// (Input::others) the others it takes after them; never the right try. Those that
// `answer.read.keys` gives no keys for are not typed there.
std::vector<std::string> wrongTries(const Answer& answer);

// How the tries are typed at an answer right at any whole number from `from` to `to` that `takes`
// (a multiple not given yet, a divisor): typedRight the least of them, typedWrong the numbers
// nearest it (none below 0 or above `to`) that `refuses`, where not set those `takes` does not take
// (a number given before, asked again, is neither).
void nameTriesByRule(Answer& answer, const std::function<bool(int)>& takes, int from, int to,
                     const std::function<bool(int)>& refuses = {});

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

// Where an answer is typed, as inputs that know their place.
// The numeric field of `width` bytes at (col, row), and the unit text shown behind the answer.
Input numberField(int col, int row, int width, const std::string& unit = "");
// The numeric field whose digits enter at the right, as under a column ("押上"); its last digit
// stands in column `col`.
Input pushedField(int col, int row, int width, const std::string& unit = "");
// The same typed from the ones up ("下位"); "下の位から" is shown. Full width: each digit takes two
// cells, the last ending in column `col` + 1, and a point is taken too.
Input lowestFirstField(int col, int row, int width, bool fullWidth = false);
// Full-width digits that enter at the right.
Input fullPushedField(int col, int row, int width);
// The one-key field at a cell: one digit, taken at once.
Input oneKeyField(int col, int row, const std::string& unit = "");
// The same, echoed as typed in one cell (half width).
Input halfWidthKeyField(int col, int row);
// The field of `width` full-width characters at (col, row), each taking two cells.
Input fullWidthField(int col, int row, int width);
// The pocket calculator whose display stands at (col, row) (its title above, its key tape below): the
// value shown on Enter is the answer, a number text of up to 15 digits that rt::typedDecimal reads
// exactly (none for one in exponent form). Its display is the try's place.
Input calculatorField(int col, int row);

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
  Input read() const;
  // The answer asked at the field.
  Answer answer() const;
};

// The colour of a question given up: the colour of its last hint, in which "答は" is written.
inline constexpr int kGivenUpColor = 2;

// The place of `answer` shows its right number at the give-up whatever the message shows: a line
// that keeps its answers (a table of facts, a timeline).
void keepRightInPlace(Answer& answer);

// `answer` asked again until it is right, with no miss counted and no limit: a wrong number gets
// `wrongNumber` (the buzzer, or nothing), a try that is no number "もういちど" with the buzzer, as
// every field tells it.
void askAgainUntilRight(Answer& answer, std::function<void()> wrongNumber = {});

// A step that waits for one key before it asks (the home key of a typing lesson), other keys passed
// over, says which: the observer (answer_observer.h) sees KeyAwaited with `key` as the typedRight of
// an answer of its own.
void awaitingKey(const std::string& key);

// The frame of a run says when a question begins (before the clearing and the checks at its top),
// and which of how many its header then shows, so that the observer of the answers knows what each
// question drew and what its header must say (the test that plays every unit).
struct QuestionAt {
  int number = 0;  // from 1
  int count = 0;   // the run's questions
};
void questionBegins(const QuestionAt& at);

// A text that a drawing to stand writes, at the cell where it begins, as it reads there.
struct StandingText {
  int col = 0, row = 0;
  std::string text;
};

// What a step or a mark draws to stand past its answer as the question's or the run's own, under
// the pictures of the steps and questions after it: the race track, a frame and a row of pictures
// drawn at the first question, the box behind a key's label, a missed fact's chanted reading beside
// its line of the table, the tally of a question's misses that it is passed over at. `draw` drawn
// now, writing `texts` and no other text, and the observer told that it stands so, with the texts
// it writes, begun (true) and done (false). Never a hint of a try (大きい, 小さい, もういちど, an
// arrow), which goes as the next step is asked.
void drawStanding(const std::vector<StandingText>& texts, const std::function<void()>& draw);
// A picture drawn to stand that writes no text.
void drawStanding(const std::function<void()>& draw);
// A text written to stand: `text` at (col, row) in `color`.
void printStanding(int col, int row, int color, const std::string& text);

// How long a step's own hint for the answer it asks stands.
enum class HintStands {
  ItsStep,       // through that step: the step after it takes it away ("←" at the sum to type)
  ToTheNextOne,  // until a later step draws the next one in its place, which a step between them
                 // may leave standing, or asks an answer typed in another row, and never past its
                 // question (the arrow from the digit of the multiplier to the digit it multiplies:
                 // the step of a carry in its row keeps it, the total asked below the rows does not)
};
// What a step draws as its own hint: `draw` drawn now, and the observer told, begun (true) and done
// (false), so that the test that plays every unit holds it to go when it says.
void drawStepHint(HintStands stands, const std::function<void()>& draw);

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
