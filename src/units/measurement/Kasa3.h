#pragma once
// KASA3, volumes of water of grade 3: its design of the water-volume run.
#include "units/measurement/water_drill.h"

namespace sora::units::kasa3 {

extern const water::Design kDesign;

}  // namespace sora::units::kasa3
