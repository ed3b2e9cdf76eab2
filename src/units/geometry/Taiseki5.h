#pragma once
// TAISEKI5 "体積と容積", volume and capacity for grade 5: cubes and cuboids of unit blocks, volumes
// converted between cm³, litres and m³ in two stages, and the practice of choosing a height (or a
// width and a height) that puts a cuboid's volume into a range. The questions and the checks of the
// values typed on the calculator, apart from the screen.
#include <string>
#include <string_view>

#include "runtime/exact_decimal.h"
#include "units/geometry/orders.h"
#include "units/kit/exercise.h"

namespace sora::units::taiseki5 {

inline constexpr auto questionCount =
    kit::countTable<" 2 3 4 5 2 3 4 5 2 3 3 4 3 4 5 6 3 4 5 6 2 3 4 5 2 3 4 5 2 3 3 4">;

using geometry::Orders;

// A cuboid of unit blocks: d deep, w wide, h high.
struct Blocks {
  int d = 1;
  int w = 1;
  int h = 1;
  int volume() const { return d * w * h; }
  bool operator==(const Blocks&) const = default;
};

// The cuboid question q asks about, from the orders at q (`at`) and at q + 1 (`next`). Caption 1 a
// cube of edge q (level 1) or ORDER_B(q); captions 2 and 5 a cuboid whose width becomes q + 2 where
// it would be one block; caption 4 one 10 wide; captions 6 to 8 the hidden cuboid whose volume the
// range is made from.
Blocks blocksOf(int caption, int level, int q, Orders at, Orders next);

// --- Captions 3 to 5: one volume in two units. At levels 1 and 2 the first stage asks cm³ (caption
// 3) or m³ (captions 4 and 5) and the second the other unit; at levels 3 and 4 the other way round.
enum class VolumeUnit { CubicCentimetre, Litre, CubicMetre };
struct Stage {
  VolumeUnit unit = VolumeUnit::CubicCentimetre;
  long long right = 0;
};
Stage stageOf(int caption, int level, int stage, const Blocks& blocks);
// What "答は" shows for the right value of a stage: its number text in single precision, so that a
// million and more stands in exponent form (" 7.29E+08"), and in double precision at caption 3's
// first stage.
std::string answerText(int caption, int stage, long long right);

// --- Captions 6 to 8: a range of volumes and the height that puts a cuboid into it.

// The volumes shown, 0.8 V and 1.2 V of the hidden cuboid cut to whole numbers. The range of a
// cuboid below 10 blocks is narrow, as it is (a volume of 1 gives 0 to 1).
struct Range {
  int low = 0;
  int high = 0;
};
Range rangeOf(const Blocks& hidden);
// A typed height is right when the volume it gives lies within the range, both ends in: d × w × t
// in cm³ or m³ (captions 6 and 8), d × w × t / 10 in litres for sides of tens of cm (caption 7).
// Judged exactly on the typed decimal; a text that is no number is wrong.
bool heightAllowed(int caption, const Range& range, int depth, const rt::ExactDecimal& width,
                   std::string_view typed);
// Caption 8's first stage: a width from 1 to 12 m, both in.
bool widthAllowed(std::string_view typed);
// The layers a typed height stacks, 4 pixels each: five a cm or m (caption 7 one every 2 cm), cut
// to a whole number; none for a height of 0 or less, and at most 88, where the stack meets the top
// of the figure's area.
int layersOf(int caption, std::string_view typed);
inline constexpr int kMostLayers = 88;

}  // namespace sora::units::taiseki5
