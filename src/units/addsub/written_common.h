#pragma once
// Small pieces that every written-calculation unit (KA21, GEN21, KA22, GEN22, KAGEN3) uses: the
// exercise number taken apart, a field of a question-count string, text and boxes at text cells, the
// unit's title entry, the head of a question's screen, the working lines of a column, and a try at
// an answer as all of them mark it.
#include <functional>
#include <string>
#include <string_view>

namespace sora::units::addsub {

// Exercise n as the question header and the unit's branches read it: index 8 - (n - 1) \ 4 (0 for
// the timed run), caption 9 - index, level n MOD 4 with 0 read as 4.
struct Exercise {
  int number = 0, index = 0, caption = 0, level = 0;
};
Exercise exerciseOf(int number);

// Field n (characters 2n - 1 and 2n) of a question-count string; 0 past its end.
int countField(std::string_view counts, int exercise);

// The digits of a sum of two two-digit numbers from three order entries A, B and C (each 1..9),
// the ones carrying or not; the tens never carry.
struct TwoDigitSum {
  int a1 = 0, a0 = 0, b1 = 0, b0 = 0;  // tens and ones of the first and of the second number
};
TwoDigitSum twoDigitSum(bool carrying, int A, int B, int C);

// A timed run (exercise 33) ends after this many questions if the time has not ended it before.
inline constexpr int kTimedQuestions = 99;

// What the title entry of a unit leaves for the shell.
struct UnitDescription {
  const char* title;
  const char* code;
  const char* const* captions;  // the eight captions of the contents screen
  const char* mode;
  const char* helpTopic;
};
void describeUnit(const UnitDescription& unit);

// Text at a cell in a text colour (and a background colour, where it shows).
void printAt(int col, int row, int color, const std::string& text);
void printAt(int col, int row, int color, const std::string& text, int background);
// Cells cleared to colour 0, the drawing position left at the first.
void clearCells(int col, int row, int cells);
// A box filled with colour 0, by its two corners.
void fillBlack(int x1, int y1, int x2, int y2);
// Typed answers are framed in 2 x SYMBOL_COLOR + 1, so that the frame tells the try.
int tryFrameColor();

// A new question starts on a black screen under its header (exercise index, level, question number
// of all).
void newQuestionScreen(int index, int level, int number, int count);
// The rules above and below the question written across in row 2.
void drawQuestionRules(int width);

// The half-width sign ("+" or "-") of a full-width one.
std::string halfWidthSign(const std::string& sign);

// The digits of one column as PRINT writes numbers, the first in colour 4, the sign and the second
// in colour 5.
void writeOnesSum(int col, int row, int first, const std::string& sign, int second);

// A column's working line: the first number's digit in colour 4, the second's with its sign in 5,
// the carried or lent one in 6, and where the line asks for it the "=" in 7. An empty part is not
// written, though its colour is still set.
struct WorkingLine {
  std::string first, second, one, equals;
};
void writeWorkingLine(int col, int row, const WorkingLine& line);

// --- A try at an answer.

enum class TryEnd { Typed, GivenUp, BrokenOff };
struct Try {
  TryEnd end = TryEnd::Typed;
  int typed = 0;  // the number typed, when end is Typed
};
// How an answer tried until right ends; a try that ended before anything was typed gave it up or
// broke it off.
enum class Outcome { Right, GivenUp, BrokenOff };
Outcome outcomeOf(const Try& endedTry);
// After the question's third miss it is given up, `answer` shown (" まちがい " when empty);
// otherwise the message line is cleared for the try, the answer field takes the symbol colour of the
// misses so far and `read` takes the answer into ANSWER, false when the pupil pressed Esc, which
// breaks the run off.
Try takeTry(const std::string& answer, const std::function<bool()>& read);
// The one-key field at a cell; false on Esc.
bool readCell(int col, int row);
// The number in ANSWER.
int typedNumber();

}  // namespace sora::units::addsub
