#include "units/fractions/device_drill.h"

#include <utility>

namespace sora::units::fractions {

kit::Answer DeviceDrill::counted(kit::Answer answer, const kit::Slider& keys, std::function<void(int, int)> show) {
  answer.read = kit::sliderInput(keys, count_, std::move(show));
  answer.value = [this] { return double(count_); };
  return answer;
}

kit::Answer DeviceDrill::onTheTenthsLine(kit::Answer answer, const kit::Slider& keys) {
  drawTenthsLineAndArrow();
  count_ = 0;
  answer = counted(std::move(answer), keys, showArrow);
  answer.showTyped = outlineTypedTenths;
  return answer;
}

}  // namespace sora::units::fractions
