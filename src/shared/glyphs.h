#pragma once
// Line drawings that stand inside text lines where the font has no suitable character: key symbols,
// the litre and decilitre signs, superscripts 2 and 3, cursive x and y, and hand outlines. The
// symbols draw at PEN_X/PEN_Y (usually set with PT0 right after the text before them) in
// SYMBOL_COLOR.
#include "platform/geometry.h"

namespace sora::shared {

// Key symbols: a 30 by 30 outline with a filled arrow inside. A SYMBOL_COLOR of 0 becomes 15 (kept).
void RY0();  // right arrow
void LY0();  // left arrow
void UY0();  // up arrow
void DY0();  // down arrow
void RK0();  // the Enter key's hooked arrow

// Script l (litre) and dl (decilitre) with a 2-pixel pen; text written next continues 20 or 30
// pixels to the right of PEN_X. A SYMBOL_COLOR of 0 becomes 15 (kept).
void LL0();
void DL0();

// Superscripts 2 and 3, cursive x and y, in SYMBOL_COLOR as it is (0 included), 2-pixel pen.
void K02();
void K03();
void X0();
void Y0();

// Outlines of a left and a right hand from pixel (X, Y) in colour C, with a 3-pixel pen. The left hand
// spans X..X+233 and Y-137..Y+13, four fingers up; the right hand is its mirror image.
void YUBIL(double X, double Y, double C);
void YUBIR(double X, double Y, double C);
// The pixels that the outline of YUBIL (leftHand) or YUBIR from (X, Y) covers, its pen included: what
// a screen that draws it must wipe to take it away again.
platform::Rect handOutlineBounds(bool leftHand, double X, double Y);

}  // namespace sora::shared
