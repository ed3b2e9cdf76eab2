#pragma once
// Boxes, frames and pictures that the drill screens use everywhere: clearing or colouring runs of text
// cells, taking the drawing position into PEN_X/PEN_Y, the "=" frame of a unit's title, and the
// carried picture ZU.
#include "shared/write_back.h"

namespace sora::shared {

// PEN_X/PEN_Y = the current drawing position; then the text cursor goes to the cell holding it.
void PT0();

// A filled box of colour C over W cells of one text row, starting one pixel left of the drawing
// position, which is left where it was.
void BOX0(double W, double C);
// The same, one pixel lower and 30 high: it spares the top and bottom lines of a framed grid cell.
void BOX0M(double W, double C);
// The same for cells of the small font (8 by 16).
void BOX0S(double W, double C);

// Two rows of N "=" in colour 7 at cells (4,1) and (4,3); N of 0 becomes 32 (written back).
void WAKU0(double&& N);
template <WritableNumber T>
void WAKU0(T& N);

// The picture ZU made ready for the copies taken from it (its absence a failure at once); nothing of
// it is drawn.
void ZU0();
// The Enter-key icon of ZU copied to pixel (16X + 2, 33Y + 2). A is not used.
void RTN0(double X, double Y, double A = 0);

// --- Template bodies.
namespace detail {
double frameWidth(double N);
}
template <WritableNumber T>
void WAKU0(T& N) {
  const double used = detail::frameWidth(double(N));
  writeBack(N, used);
}

}  // namespace sora::shared
