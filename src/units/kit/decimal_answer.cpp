#include "units/kit/decimal_answer.h"

#include "shared/drill.h"

namespace sora::units::kit {

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  return (typed + tolerance.nudge).flooredTo(tolerance.places) ==
         (right + tolerance.nudge).flooredTo(tolerance.places);
}

HintWord sizeWordOf(SizeBy rule, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  const bool larger = rule == SizeBy::Tenths ? typed.flooredTo(1) > right.flooredTo(1) : typed > right;
  return larger ? HintWord::Larger : HintWord::Smaller;
}

Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule) {
  Answer answer;
  answer.right = right.toDouble();
  answer.judge = [right, rule](const std::string&) {
    const std::optional<rt::ExactDecimal> typed = typedDecimalAnswer();
    return typed && agree(rule.tolerance, *typed, right) ? Verdict::Right : Verdict::Wrong;
  };
  answer.markWrong = [right, rule](double) {
    const rt::ExactDecimal typed = rt::decimalOf(shared::vars().ANSWER);
    markWrongWith(sizeWordOf(rule.size, typed, right), rule.firstMissColor);
  };
  answer.onRight = shared::OK0;
  return answer;
}

}  // namespace sora::units::kit
