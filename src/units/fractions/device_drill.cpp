/*
 * Answers questions with a count that a slider moves, either on a device the caller draws or on
 * the tenths line with its arrow.
 */
#include "units/fractions/device_drill.h"

#include <utility>

#include "units/kit/erase.h"

namespace sora::units::fractions {

kit::Answer DeviceDrill::counted(kit::Answer answer, const kit::Slider& keys, std::function<void(int, int)> show) {
  answer.read = kit::sliderInput(keys, count_, std::move(show));
  answer.value = [this] { return double(count_); };
  return answer;
}

kit::Answer DeviceDrill::onTheTenthsLine(kit::Answer answer, const kit::Slider& keys) {
  drawTenthsLineAndArrow();
  // counted() leaves count_ as it stands, so it is zeroed here to agree with the arrow just drawn
  // at 0.
  count_ = 0;
  answer = counted(std::move(answer), keys, showArrow);
  answer.pictures.showTyped = outlineTypedTenths;
  return answer;
}

void DeviceDrill::keepOutlineAtArrow() const {
  kit::eraseBox(tenthsX(0) - 8, 300, tenthsX(kArrowsMost) + 8, 324);
  outlineTypedTenths(count_);
}

}  // namespace sora::units::fractions
