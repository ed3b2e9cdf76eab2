#pragma once
// The marks of the quiz units, which mark tries with messages of their own instead of the shared
// hints: a wrong try is buzzed after a short pause and "もう一度" (colour 6) asks for another; after
// the last allowed try "答 " and the answer stand in colour 2; a right one is the chime. An answer
// too long for the message area is moved left so that it ends in the last column, but never into
// the question header.
#include <string>

#include "units/kit/answer_loop.h"

namespace sora::units::kit {

// `answer` marked the quiz's way, given up once it has been missed more than `missesAllowed` times.
void useQuizMarks(Answer& answer, int missesAllowed);

// Where "答 " + the answer starts on row 0: at column 30, further left for a long one so that it
// ends by column 39, and not left of column 12 (a text longer than that still is cut there).
int quizAnswerColumn(const std::string& text);

// The message row after a question: from the leftmost column a shown answer may start.
void eraseQuizMessage();

}  // namespace sora::units::kit
