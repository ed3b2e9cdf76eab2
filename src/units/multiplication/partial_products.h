#pragma once
// The reasoning of a two- or three-digit multiplicand a times a two-digit multiplier b by partial
// products (JYOU33 captions 3 to 5, JYOU34 captions 1 to 3): the question written across, arrows
// from it to two stages, a × b1 and a × b10, each written as its product row and split by the
// places of a into rows of their own under a bracket; the split row being worked stands highlighted
// with "=", a sum line closes each stage, its result joins its product row, and the two results are
// gathered into the total. Where the pieces stand is each unit's table (PartialProductsLook); when
// the total is drawn, and what else a step shows or sounds, stays in the unit's own steps.
#include <array>
#include <cstdint>
#include <string_view>

#include "units/multiplication/written_steps.h"

namespace sora::units::written {

// The result of a stage: its sum written at (sumCol, the row under its split rows) by `sumMask`,
// then its product row written again in colour 7 and followed by `resultMask`.
struct StageResultLook {
  int sumCol = 0;
  std::string_view sumMask;
  std::string_view resultMask;
};

struct PartialProductsLook {
  int places = 2;           // of the multiplicand
  int acrossRow = 0;        // the question across from column 0, in colour 5
  std::string_view times;   // its sign between a and b
  // Stage 1's product row (from column 5); its split rows follow it, and stage 2 stands five rows
  // lower.
  int firstRow = 0;
  int currentColor = 0;     // the split row being worked
  Path toFirstStage, toSecondStage, bracket, connector;
  int sumLineX = 0, sumLineLength = 0;  // over each stage's sum, colour 14
  int sumColor = 0;                     // of the stages' sums
  std::array<StageResultLook, 2> results{};
  // The total: both results and the product in `totalMask` from (totalCol, totalRow) down, "+"
  // before the second, the line over the third, and "=" before it in `equalsColor`.
  int totalCol = 0, totalRow = 0;
  std::string_view totalMask;
  int totalLineX = 0, totalLineLength = 0;
  int equalsColor = 0;
};

class PartialProducts {
public:
  PartialProducts(const PartialProductsLook& look, int32_t a, int32_t b)
      : look_(look), a_(a), b_(b) {}

  // Step s of the working up to the total, the last step, which the unit shows itself: the rows
  // (step 1), the split rows of stage 1 one by one, its sum line, its result (a wait of 0.7 second)
  // with stage 2's first split row, stage 2's split rows and its sum line.
  void show(int s) const;
  int totalStep() const { return 2 * look_.places + 3; }

  // A question's working: the question across, the arrows to both stages, their product rows and
  // split rows in colour 1 (the first split row of stage 1 being worked) and the brackets.
  void drawRows() const;
  // Split row `place` (0 the ones of a) of `stage` (0 for b1, 1 for b10) being worked.
  void current(int stage, int place) const;
  void sumLine(int stage) const;
  void stageResult(int stage) const;
  // Both stages' results written over the total, with the "+", the line, the "=" and the connector.
  void totalRows() const;
  void product(int color) const;

private:
  int productRow(int stage) const { return look_.firstRow + 5 * stage; }
  int sumRow(int stage) const { return productRow(stage) + look_.places + 1; }
  int digitOfA(int place) const;
  int factorOfStage(int stage) const;  // b1, or b10 that the row writes as "#0"
  int32_t stageValue(int stage) const;
  void productRowText(int stage, int color) const;
  void splitRow(int stage, int place, int color) const;

  const PartialProductsLook& look_;
  int32_t a_ = 0, b_ = 0;
};

}  // namespace sora::units::written
