#pragma once
// A sign of the shared drill routines (a key symbol, the litre or the decilitre sign) drawn with its
// corner at a pixel, in a colour: PEN_X, PEN_Y and SYMBOL_COLOR are set, then the sign is drawn.
// Text printed next continues where the sign leaves the drawing position.
namespace sora::units::kit {

void signAt(int x, int y, int color, void (*sign)());

}  // namespace sora::units::kit
