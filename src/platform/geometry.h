#pragma once
// The points and rectangles of the drawing calls, in canvas pixels. Units and the shared routines
// name these rather than the toolkit's types.
#include <QPoint>
#include <QRect>

namespace sora::platform {

using Point = QPoint;
using Rect = QRect;

// A rectangle by its two corners, both included (as the drawing calls' boxes are).
inline Rect rectByCorners(int x1, int y1, int x2, int y2) { return Rect(Point(x1, y1), Point(x2, y2)); }

}  // namespace sora::platform
