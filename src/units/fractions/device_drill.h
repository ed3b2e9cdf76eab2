#pragma once
// The run of a grade-4 fraction unit answered on the devices of measures.h (BUNSU41, BUNSU42): the
// unit's cups in its look, and the count a device holds, which stays as the pupil left it from try to
// try. Every question draws its header on its own screen.
#include <functional>

#include "units/fractions/measures.h"
#include "units/kit/drill.h"
#include "units/kit/slider.h"

namespace sora::units::fractions {

class DeviceDrill : public kit::Drill {
protected:
  explicit DeviceDrill(CupLook look) : cups_(makeCups(look)) {}

  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  void header() const override {}

  // `answer` read off the count, moved by the device's keys and each change drawn by `show`.
  kit::Answer counted(kit::Answer answer, const kit::Slider& keys, std::function<void(int, int)> show);
  // The tenths line drawn with the arrow at 0, and `answer` read off the arrow; a miss is outlined on
  // the line.
  kit::Answer onTheTenthsLine(kit::Answer answer, const kit::Slider& keys);
  // As the arrow found right is asked again as a decimal: the outlines of the misses under the line
  // go, the one at the arrow stands, so that the decimal's tries are not read beside old misses.
  void keepOutlineAtArrow() const;

  Cups cups_;
  int count_ = 0;
};

}  // namespace sora::units::fractions
