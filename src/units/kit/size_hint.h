#pragma once
// The own wrong-answer mark of units that hint without the shared marking: the buzzer, one more
// miss, then the hint in the message area, in the unit's colour on the question's first miss and in
// 2 after. No right/wrong box is drawn. The hint's cells are erased first, since text paints no
// background. A unit sets it as its Answer::markWrong:
//   answer.markWrong = [right](double typed) { kit::markWrongBySize(typed, right, 3); };
namespace sora::units::kit {

enum class HintWord {
  Larger,        // "大きい": the typed value is above the right one
  Smaller,       // "小さい": it is not
  Again,         // "もういちど"
  AgainInKanji,  // "もう一度"
};

// Larger when typed is above right, else Smaller (also when they are equal).
HintWord sizeWord(double typed, double right);

// The mark with a given hint, for units that judge the size their own way (exactly, by tenths) or
// ask again without one.
void markWrongWith(HintWord word, int firstMissColor = 6);
// The mark with "大きい" or "小さい" for a typed value against the right one.
void markWrongBySize(double typed, double right, int firstMissColor = 6);

}  // namespace sora::units::kit
