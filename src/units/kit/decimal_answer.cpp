/*
 * Judges a typed decimal by exact comparison and prepares the callbacks an Answer carries for it.
 * decimalAnswer stores the right value, has judgeWithin install the judge and the near misses,
 * then sets the marks for a wrong and a right try. The judge and the wrong mark each read the
 * typed number afresh through typedDecimalAnswer when they run.
 */
#include "units/kit/decimal_answer.h"

#include <algorithm>

#include "shared/drill.h"

namespace sora::units::kit {

bool agree(const Tolerance& tolerance, const rt::ExactDecimal& typed, const rt::ExactDecimal& right) {
  return (typed + tolerance.nudge).flooredTo(tolerance.places) ==
         (right + tolerance.nudge).flooredTo(tolerance.places);
}

std::vector<std::string> justOutside(const Tolerance& tolerance, const rt::ExactDecimal& right) {
  // What is right lies from `low` up to below `high`: the numbers whose nudged value has the right
  // one's places.
  const rt::ExactDecimal low = (right + tolerance.nudge).flooredTo(tolerance.places) - tolerance.nudge;
  // One unit of the compared place above low: for 2.2 in tenths with nudge 0.001, low is 2.199 and
  // high 2.299.
  const rt::ExactDecimal high = low + rt::ExactDecimal(1, tolerance.places);
  std::vector<std::string> values;
  const auto add = [&values](const rt::ExactDecimal& v) {
    // For a right answer of 0 the values below it are negative and are dropped here.
    if (v.sign() < 0) return;
    const std::string text = v.text();
    if (std::find(values.begin(), values.end(), text) == values.end()) values.push_back(text);
  };
  for (int places = std::max({tolerance.places, low.places(), high.places()}); places >= tolerance.places; --places) {
    // Negating around the floor rounds high up, so the value stays outside: 2.299 gives 2.3 at two
    // places.
    add(-(-high).flooredTo(places));
    const rt::ExactDecimal below = low.flooredTo(places);
    // low itself still counts as right, so a floor equal to it steps down one unit: 2.199 gives
    // 2.198.
    add(below < low ? below : low - rt::ExactDecimal(1, places));
  }
  return values;
}

void judgeWithin(Answer& answer, const Tolerance& tolerance, const rt::ExactDecimal& right) {
  // Captured by value, because the judge runs after the references passed in may be gone.
  answer.judging.judge = [right, tolerance](const std::string&) {
    const std::optional<rt::ExactDecimal> typed = typedDecimalAnswer();
    return typed && agree(tolerance, *typed, right) ? Verdict::Right : Verdict::Wrong;
  };
  answer.play.nearMisses = justOutside(tolerance, right);
}

HintWord sizeWordOf(SizeBy rule, const std::optional<rt::ExactDecimal>& typed, const rt::ExactDecimal& right) {
  if (rule == SizeBy::Value || !typed) return sizeWord(typed, right);
  return sizeWord(std::optional(typed->flooredTo(1)), right.flooredTo(1));
}

Answer decimalAnswer(const rt::ExactDecimal& right, const TypedRule& rule) {
  Answer answer;
  answer.right = right.toDouble();
  judgeWithin(answer, rule.tolerance, right);
  answer.marks.markWrong = [right, rule](std::optional<double>) {
    markWrongWith(sizeWordOf(rule.size, typedDecimalAnswer(), right), rule.firstMissColor);
  };
  answer.marks.onRight = shared::OK0;
  return answer;
}

}  // namespace sora::units::kit
