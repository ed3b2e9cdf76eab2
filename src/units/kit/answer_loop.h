#pragma once
// The pupil's tries at one answer, as every unit marks them: before each try the message line is
// cleared and the field takes the colour of the misses so far; a typed answer is shown, then marked
// right (a cue) or wrong (the shared hint and buzzer, which counts the miss); after the question's
// third miss the answer is shown with "答は" and the question is given up; Esc breaks the run off.
// A typed answer is right when its value is the right number ("06" and "6." are 6, "6.5" is not).
// The misses count per question (MISS_COUNT), across all the answers one question asks. A unit that
// marks otherwise sets the variants of its Answer (the quiz units: quiz_marks.h).
#include <functional>
#include <optional>
#include <string>

#include "units/kit/outcome.h"

namespace sora::units::kit {

struct Answer {
  // The number that is right.
  double right = 0;
  // What "答は" shows when the question is given up; empty shows " まちがい ".
  std::string shown;
  // Takes one try into ANSWER; false when the pupil pressed Esc.
  std::function<bool()> read;
  // Drawn after each try is typed and before it is marked.
  std::function<void(double typed)> showTyped;
  // The cue of a right answer; the chime when not set.
  std::function<void()> onRight;
  // Drawn after a wrong try has been marked (a hint of the unit's own).
  std::function<void(double typed)> onWrong;

  // --- Variants, for units whose tries go otherwise (left as they are: the rules above).
  // The answer is given up once MISS_COUNT exceeds this.
  int missesAllowed = 2;
  // When set, a try is right when ANSWER is this text byte for byte, not by its value.
  std::optional<std::string> rightText;
  // Marks a wrong try in place of the shared marking (NG0); it counts the miss itself.
  std::function<void()> markWrong;
  // Shows `shown` at the give-up in place of "答は"; the run is then not passed.
  std::function<void(const std::string& shown)> showAnswer;
};

// An answer whose "答は" shows the right number as PRINT writes it.
Answer answerOf(double right);

// Where an answer is typed, as `read` functions.
// The numeric field of `width` bytes at (col, row).
std::function<bool()> numberField(int col, int row, int width);
// The numeric field whose digits enter at the right, as under a column ("押上").
std::function<bool()> pushedField(int col, int row, int width);
// The one-key field at a cell: one digit, taken at once.
std::function<bool()> oneKeyField(int col, int row);

// An answer field and the number that is right in it, as a unit sets them up step by step.
struct Field {
  int right = 0;
  int column = 0;
  int row = 0;
  int width = 2;        // bytes the pupil may type
  bool pushed = false;  // digits enter at the right, as under a column ("押上")

  void expect(int answer, int atColumn, int atRow) {
    right = answer;
    column = atColumn;
    row = atRow;
  }
  // The answer asked at the field.
  Answer answer() const;
};

struct Answered {
  Outcome outcome = Outcome::Right;
  double typed = 0;  // the last try
};

// Tries at `answer` until it is right, given up or broken off.
Answered askUntilRight(const Answer& answer);

}  // namespace sora::units::kit
