#include "units/kit/decimal_answer.h"

#include "shared/drill.h"

namespace sora::units::kit {

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  return (typed + tolerance.nudge).flooredTo(tolerance.places) ==
         (right + tolerance.nudge).flooredTo(tolerance.places);
}

HintWord sizeWordOf(SizeBy rule, const std::optional<rt::ExactDecimal>& typed, const rt::ExactDecimal& right) {
  if (rule == SizeBy::Value || !typed) return sizeWord(typed, right);
  return sizeWord(std::optional(typed->flooredTo(1)), right.flooredTo(1));
}

Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule) {
  Answer answer;
  answer.right = right.toDouble();
  answer.judge = [right, rule](const std::string&) {
    const std::optional<rt::ExactDecimal> typed = typedDecimalAnswer();
    return typed && agree(rule.tolerance, *typed, right) ? Verdict::Right : Verdict::Wrong;
  };
  answer.markWrong = [right, rule](std::optional<double>) {
    markWrongWith(sizeWordOf(rule.size, typedDecimalAnswer(), right), rule.firstMissColor);
  };
  answer.onRight = shared::OK0;
  return answer;
}

}  // namespace sora::units::kit
