#include "units/decimals/decimal_judge.h"

#include "runtime/number.h"
#include "shared/drill.h"

namespace sora::units::decimals {

int randomBelow(const Random& random, double n) { return int(rt::intFloor(random() * n)); }

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  return (typed + tolerance.nudge).flooredTo(tolerance.places) ==
         (right + tolerance.nudge).flooredTo(tolerance.places);
}

kit::HintWord sizeWordOf(SizeBy rule, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  const bool larger = rule == SizeBy::Tenths ? typed.flooredTo(1) > right.flooredTo(1) : typed > right;
  return larger ? kit::HintWord::Larger : kit::HintWord::Smaller;
}

kit::Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule) {
  kit::Answer answer;
  answer.right = right.toDouble();
  answer.judge = [right, rule](const std::string&) {
    const std::optional<rt::ExactDecimal> typed = kit::typedDecimalAnswer();
    return typed && agree(rule.tolerance, *typed, right) ? kit::Verdict::Right : kit::Verdict::Wrong;
  };
  answer.markWrong = [right, rule](double) {
    const rt::ExactDecimal typed = rt::decimalOf(shared::vars().ANSWER);
    kit::markWrongWith(sizeWordOf(rule.size, typed, right), rule.firstMissColor);
  };
  return answer;
}

}  // namespace sora::units::decimals
