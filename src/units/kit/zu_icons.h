#pragma once
// The icons of the carried picture ZU: icon (r, k) is the 34 x 34 square at (40k + 2, 40r + 3) of
// the picture; the race car is icon (1,1).
namespace sora::platform {
class Surface;
}

namespace sora::units::kit {

// The carried picture ZU; a program without it cannot run a drill (a failure).
const platform::Surface& zuPicture();

// Icon (r, k) with its top-left corner at (x, y), one to one.
void drawIcon(int r, int k, int x, int y);

// The car of the race track: the square of `sourceSize` at (42, 43), stretched to size x size.
void drawCar(int x, int y, int size, int sourceSize = 34);
// The car's piece of width x height at (42, 43), one to one.
void drawCarPiece(int x, int y, int width, int height);

}  // namespace sora::units::kit
