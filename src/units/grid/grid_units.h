#pragma once
// The ten grid units as the grid run takes them: each unit's source describes its differences here.
#include "units/grid/arithmetic_grid.h"
#include "units/grid/counting_grid.h"

namespace sora::units::grid {

extern const ArithmeticUnit M_KA1_GRID;
extern const ArithmeticUnit M_GEN1_GRID;
extern const ArithmeticUnit M_KA2_GRID;
extern const ArithmeticUnit M_GEN2_GRID;
extern const ArithmeticUnit M_JYOU1_GRID;
extern const ArithmeticUnit M_JYO1_GRID;
extern const ArithmeticUnit M_NARU10_GRID;
extern const ArithmeticUnit M_NARU5_GRID;
extern const CountingUnit M_TOBI2_GRID;
extern const CountingUnit M_TOBI5_GRID;

}  // namespace sora::units::grid
