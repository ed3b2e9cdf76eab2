#pragma once
// The window's two colour tables. Colour codes 0..15 index them.
#include <QColor>
#include <array>

namespace sora::platform {

using ColorTable = std::array<QRgb, 16>;

// Lines, boxes, circles, graphic text, flood fill and the background of text.
inline constexpr ColorTable kDrawingTable = {
    qRgb(0, 0, 0),       qRgb(128, 128, 128), qRgb(0, 0, 128),   qRgb(0, 0, 255),
    qRgb(128, 0, 0),     qRgb(255, 0, 0),     qRgb(128, 0, 128), qRgb(255, 0, 255),
    qRgb(0, 128, 0),     qRgb(0, 255, 0),     qRgb(0, 128, 128), qRgb(0, 255, 255),
    qRgb(128, 128, 0),   qRgb(255, 255, 0),   qRgb(192, 192, 192), qRgb(255, 255, 255)};

// Characters.
inline constexpr ColorTable kTextTable = {
    qRgb(128, 128, 128), qRgb(0, 0, 128),   qRgb(128, 0, 0),   qRgb(128, 0, 128),
    qRgb(0, 128, 0),     qRgb(0, 128, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(0, 0, 0),       qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(255, 0, 255),
    qRgb(0, 255, 0),     qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

}  // namespace sora::platform
