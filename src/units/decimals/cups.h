#pragma once
// The measuring cups of the decimal drills, drawn by code into pictures that a run makes at its
// start and that go with the run. Each cup is a pair of pictures, empty and full; water rises or
// falls on the screen by copying bands of rows of one of them over the cup where it stands.
#include <memory>

#include "platform/surface.h"

namespace sora::units::decimals {

struct Cup {
  std::unique_ptr<platform::Picture> empty;
  std::unique_ptr<platform::Picture> full;
};

// The small cup of one decilitre, 88 x 122: an outline open at the top, ten ticks 12 pixels apart
// from the bottom at row 120 and a longer one at the half. The same drawing is the measure of one
// litre whose ticks are decilitres.
Cup smallCup();
// The measure of one decilitre, 30 x 122: a narrow tube on a foot, its ticks hundredths of a litre.
Cup tube();

// The big cup of three decilitres, 140 x 350: 11 pixels a tenth from the bottom at row 346, a
// longer tick at each half and whole decilitre. The narrow cup stands 80 pixels wide and bare; the
// wide one is 137 pixels wide with 0 to 3 and the decilitre sign beside its ticks.
enum class BigCupLook { Narrow, Labelled };
// Drawn on the screen at (0, 0), where the text of the labels is drawn, and copied from there: the
// run clears the screen afterwards.
Cup bigCup(BigCupLook look);

// Rows `first` to `first + rows - 1` of a cup picture, put over the cup that stands with its
// top-left at (x, y).
void showRows(const platform::Picture& cup, int x, int y, int first, int rows);

}  // namespace sora::units::decimals
