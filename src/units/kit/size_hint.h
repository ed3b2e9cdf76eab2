#pragma once
// The hint of a wrong try that tells its size: "大きい" when the typed number is above the right
// one, "小さい" when below. A try that is no number (as the unit reads numbers) or that has the right
// value all the same (written otherwise than the unit takes it: "01" where the text "1" is right) is
// neither, and gets the plain "もういちど": every size word a unit shows comes from sizeWord().
//
// The own wrong-answer mark of units that hint without the shared marking: the buzzer, one more
// miss, then the hint in the message area, in the unit's colour on the question's first miss and in
// 2 after. No right/wrong box is drawn. The hint's cells are erased first, since text paints no
// background. A unit sets it as its Answer::Marks::markWrong:
//   answer.marks.markWrong = [right](std::optional<double> typed) { kit::markWrongBySize(typed, right, 3); };
#include <optional>
#include <string>

namespace sora::units::kit {

enum class HintWord {
  Larger,        // "大きい": the typed value is above the right one
  Smaller,       // "小さい": it is below
  Again,         // "もういちど"
  AgainInKanji,  // "もう一度"
};

// Larger when typed is above right, Smaller when below; Again for a try that is no number (none) or
// equal to right. For any numbers that compare (doubles, exact decimals, fractions).
template <typename Number>
HintWord sizeWord(const std::optional<Number>& typed, const Number& right) {
  if (!typed) return HintWord::Again;
  if (*typed > right) return HintWord::Larger;
  if (*typed < right) return HintWord::Smaller;
  return HintWord::Again;
}
HintWord sizeWord(std::optional<double> typed, double right);

// The hint's text.
std::string hintText(HintWord word);

// The mark with a given hint, for units that judge the size their own way (exactly, by tenths) or
// ask again without one: its word in `firstMissColor` at the first miss of the question, else in
// `laterMissColor`.
void markWrongWith(HintWord word, int firstMissColor = 6, int laterMissColor = 2);
// "もういちど" with the buzzer and no miss counted, in the colour a miss would give it: a try that is
// no number at an answer whose wrong tries count none.
void markAgainUncounted();
// The mark with the size word of a typed value against the right one.
void markWrongBySize(std::optional<double> typed, double right, int firstMissColor = 6);

// The shared mark of a wrong try (NG0: the miss, the hint by HINT_MODE, the buzzer), whose
// "大きい"/"小さい" of HINT_MODE 0 stands only where sizeWord() finds the size; elsewhere it says
// "もういちど" as under HINT_MODE 1.
void markWrongShared(std::optional<double> typed, double right);

// A hint stands only until the try it answers is put right: the answer loop erases the cells from
// (30,0) that the marks above (and the quiz marks) wrote since it last asked, before a right try's
// cue, so that no hint stands beside a right answer or over the steps and questions after it.
// A mark of the kit notes the cells it wrote; the loop takes them (0 when none was written).
void noteHintCells(int cells);
int takeHintCells();

}  // namespace sora::units::kit
