#pragma once
// The litre measures and decilitre cups of the water-volume units (KASA3, KASA2): amounts of water
// shown as measures of ten decilitres and cups of one, and the water run from measures into cups
// and back, a decilitre and a click at a time. A measure is 102 x 121 pixels, 12 pixels of height a
// decilitre; the water of a measure rises or falls by pasting bands of rows of a full or an empty
// measure's picture, drawn by code when the unit's run starts and released when it ends.
//
// Where things stand: measure slot i at x = 20 + 120 i (at the heights 70, 170 and 300); the cup
// grid of five rows of ten, decilitre k in row k \ 10 and column k MOD 10, its cups 56 pixels apart
// with a wider gap after the fifth and its rows 48 apart from a top of 200 (100 for KASA3's
// millilitres); the cups counted one by one in rows of ten from (8, 140), 58 pixels apart.
#include <QPoint>
#include <memory>

#include "platform/surface.h"

namespace sora::units::water {

// How a unit's cups look: their width, how far right their label "1dl" stands, and whether the
// unit shows 100 mL blocks in them.
struct CupLook {
  int width = 40;
  int labelOffset = 0;
  bool blocks = false;
};
inline constexpr CupLook kCupsWithBlocks{.width = 40, .labelOffset = 0, .blocks = true};  // KASA3
inline constexpr CupLook kWideCups{.width = 48, .labelOffset = 4, .blocks = false};       // KASA2

// What a cup holds besides its water: nothing, an empty or a full 100 mL block.
enum class Block { None, Empty, Full };

inline constexpr int kMeasureY = 70;    // the measures that pour and are poured into
inline constexpr int kCupGridTop = 200;
inline constexpr int kMillilitreGridTop = 100;

// The top-left of measure slot i, of the cup of decilitre k in the grid, and of counted cup i (1..n).
int measureX(int slot);
QPoint cupOf(int decilitre, int top = kCupGridTop);
QPoint countedCup(int i);

class Measures {
public:
  // The pictures of the empty and the full measure, and the unit's 100 mL blocks.
  explicit Measures(const CupLook& look);

  void litreMeasure(int x, int y, bool full) const;
  // A cup's water box (full only), outline and label; an empty cup is drawn over what is there.
  void cup(QPoint at, bool full) const;
  // A 100 mL block in the cup at `at`.
  void block(QPoint cupAt, Block kind) const;

  // n full measures in slots 0..n - 1 at height y.
  void wholeLitres(int n, int y) const;
  // An empty measure in slot s at height y, holding d decilitres (0..9).
  void partialMeasure(int slot, int d, int y) const;
  // Empty measures in slots 0..4 at height 70.
  void fiveEmptyMeasures() const;
  // All fifty cups of the grid empty, each with an empty block where `blocks`.
  void emptyCupGrid(int top, bool blocks) const;
  // The cups of decilitres 0..v - 1 full (top 200); with `blocks` each waits a moment and gets its
  // full block.
  void fullCups(int v, bool blocks) const;

  // The animations, a click a decilitre.
  // n cups filled one after another in the counting layout.
  void countCups(int n) const;
  // t decilitres run from the measures at height 70 (which must show them) into the grid's cups,
  // or (`block`) into full blocks in its cups.
  void pourOut(int t, bool blocks) const;
  // t decilitres, whole litres, run from the grid's full cups (blocks) into measures at height 70.
  void pourIn(int t, bool blocks) const;
  // The first k cups of the millilitre grid get a full block, or (`water`) water.
  void fillInPlace(int k, bool water) const;

private:
  CupLook look_;
  std::unique_ptr<platform::Picture> emptyMeasure_, fullMeasure_;
  std::unique_ptr<platform::Picture> emptyBlock_, fullBlock_;
};

}  // namespace sora::units::water
