#pragma once
// A position that the pupil moves a step a key with two arrow keys, within 0..most: a marker along a
// line, the water in a cup, the parts of a tape. A key rule of kit/key_input.h: Esc breaks the run
// off; a step past an end leaves the position where it is (drawn again); what hands the position in
// is the slider's: every other key, or Enter and the two arrow keys left over, every other key then
// refused with the click.
#include <functional>
#include <string>

#include "units/kit/key_input.h"

namespace sora::units::kit {

struct Slider {
  char more = 0;  // the key code that adds a step
  char less = 0;  // the key code that takes one away
  int most = 0;
  // Every other key hands the position in; false: Enter and the two arrow keys left over do.
  bool othersHandIn = true;
};

Keyed<int> slide(const Slider& slider, int position, const std::string& key);

// Keys into `position` by the slider's rule, `show(before, after)` drawing each change, until the
// position is handed in (true) or the run broken off (false): an Answer's `read`.
bool readSlider(const Slider& slider, int& position, const std::function<void(int, int)>& show);
// The same as an answer's `read`, the position its value (keyInput), `place` the unit's picture of it.
Input sliderInput(const Slider& slider, int& position, std::function<void(int, int)> show, Place place = {});

}  // namespace sora::units::kit
