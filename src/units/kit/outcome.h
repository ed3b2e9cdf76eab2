#pragma once

namespace sora::units::kit {

// How a question (or one answer of it) ended.
enum class Outcome {
  Right,      // answered right
  GivenUp,    // the last allowed miss: the answer was shown
  BrokenOff,  // the pupil pressed Esc: the run ends at once
  RunOver,    // the run ended while the question stood (a timed run's minute)
  Dropped,    // passed over after the unit's own last miss: not right, yet the run goes on
};

}  // namespace sora::units::kit
