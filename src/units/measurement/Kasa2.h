#pragma once
// KASA2, the second water-volume drill: its design of the water-volume run.
#include "units/measurement/water_drill.h"

namespace sora::units::kasa2 {

extern const water::Design kDesign;

}  // namespace sora::units::kasa2
