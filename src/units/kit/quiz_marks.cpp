/*
 * Puts the quiz's marking functions into an answer's hooks for the answer loop to call. They share
 * row 0: the miss message has a fixed place, while the answer's start depends on its width.
 */
#include "units/kit/quiz_marks.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/kit/size_hint.h"

namespace sora::units::kit {

using platform::pf;

namespace {

constexpr int kMessageColumn = 30;
constexpr int kMessageCells = 10;
constexpr int kColumns = 40;
constexpr int kHeaderCells = 12;  // the question header's box
constexpr int kWrongColor = 6;
constexpr int kAnswerColor = 2;
constexpr double kBeforeBuzzer = 2;  // tenths of a second

// The typed value goes unused, as every miss gets the same message. noteHintCells records the
// erased cells for takeHintCells to hand out.
void markWrong(std::optional<double> /*typed*/) {
  shared::TIMER0(kBeforeBuzzer);
  shared::BU0();
  shared::vars().MISS_COUNT += 1;
  eraseCells(kMessageColumn, 0, kMessageCells);
  printAt(kMessageColumn, 0, kWrongColor, "もう一度");
  noteHintCells(kMessageCells);
}

void showAnswer(const std::string& shown) {
  const std::string text = "答 " + shown;
  const int column = quizAnswerColumn(text);
  eraseCells(column, 0, std::max(kMessageCells, kColumns - column));
  printAt(column, 0, kAnswerColor, rt::left(text, kColumns - column) + "  ");
}

}  // namespace

// Width 14 starts at 26; width 6 would start at 34 and is held at 30; width 30 is held at 12,
// where showAnswer cuts it to 28.
int quizAnswerColumn(const std::string& text) {
  return std::clamp(kColumns - rt::width(text), kHeaderCells, kMessageColumn);
}

void useQuizMarks(Answer& answer, int missesAllowed) {
  answer.judging.missesAllowed = missesAllowed;
  answer.marks.onRight = shared::OK0;
  answer.marks.markWrong = markWrong;
  answer.marks.showAnswer = showAnswer;
}

void eraseQuizMessage() { eraseCells(kHeaderCells, 0, kColumns - kHeaderCells + 6); }

}  // namespace sora::units::kit
