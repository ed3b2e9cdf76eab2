#pragma once
// Small pieces that the written-calculation units (KA21, GEN21, KA22, GEN22, KAGEN3) share: the
// digits of a two-digit sum, the head of a question's screen, and the working lines of a column.
#include <string>

namespace sora::units::addsub {

// The digits of a sum of two two-digit numbers from three order entries A, B and C (each 1..9),
// the ones carrying or not; the tens never carry.
struct TwoDigitSum {
  int a1 = 0, a0 = 0, b1 = 0, b0 = 0;  // tens and ones of the first and of the second number
};
TwoDigitSum twoDigitSum(bool carrying, int A, int B, int C);

// A timed run (exercise 33) ends after this many questions if the time has not ended it before.
inline constexpr int kTimedQuestions = 99;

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

}  // namespace sora::units::addsub
