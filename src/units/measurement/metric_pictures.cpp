#include "units/measurement/metric_pictures.h"

#include <QPoint>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shared/drill.h"
#include "units/kit/erase.h"
#include "units/measurement/texts.h"

namespace sora::units::metric {

using platform::LineStyle;
using platform::pf;

namespace {

auto& screen() { return pf().screen(); }

constexpr int kJoint = 14;     // the dotted joints and the edges of the squares' cells
constexpr int kSignColor = 15;

void dotted(int x1, int y1, int x2, int y2) { screen().line(x1, y1, x2, y2, kJoint, LineStyle::Dotted); }
void solid(int x1, int y1, int x2, int y2, int color) { screen().line(x1, y1, x2, y2, color, LineStyle::Solid); }

// A label at a cell in the text colour in force.
void label(int col, int row, const std::string& text) { measurement::printHere(col, row, text); }
// A label followed by a sign (the litre, decilitre or cubed sign).
void labelWithSign(int col, int row, const std::string& text, void (*sign)()) {
  label(col, row, text);
  shared::vars().SYMBOL_COLOR = kSignColor;
  measurement::signHere(sign);
}

// --- The blocks.

struct Block {
  int x, y, s, w, h, d, fill;
};
constexpr Block kTonne{560, 400, 14, 10, 10, 10, 3};   // 1 t, or 1 kL / 1 m³
constexpr Block kKilogram{350, 400, 10, 10, 10, 10, 3};  // 1 kg, or 1 L
constexpr Block kGram{180, 400, 6, 10, 10, 10, 3};
constexpr Block kMilligram{80, 400, 6, 1, 1, 1, 3};
constexpr Block kLitreBox{180, 400, 100, 1, 1, 1, 0};  // 1 L, empty ...
constexpr Block kLitreLayer{180, 400, 10, 10, 1, 10, 3};  // ... with its bottom tenth, 1 dL, filled
constexpr Block kMillilitre{50, 400, 10, 1, 1, 1, 3};   // 1 mL or 1 cm³

void draw(const Block& b) { cubeBlock(b.x, b.y, b.s, b.w, b.h, b.d, b.fill); }

void litreBox() {
  draw(kLitreBox);
  draw(kLitreLayer);
}

// The kilogram (or litre) block magnified from a cube of the tonne (or kilolitre) block.
void kilogramIntoTonne() {
  draw(kKilogram);
  draw(kTonne);
  dotted(357, 305, 417, 381);
  dotted(357, 400, 417, 400);
}

// --- The length brackets, from x = 80.

void bracket(int y, int length, int color) {
  screen().polyline({{80, y}, {80, y + 8}, {80 + length, y + 8}, {80 + length, y}}, color, false, LineStyle::Solid);
}
void tenthTicks(int y0, int y1, int step, int color) {
  for (int i = 1; i <= 9; ++i) solid(80 + step * i, y0, 80 + step * i, y1, color);
}
void coloredLabel(int col, int row, int color, const std::string& text) {
  screen().color(color);
  label(col, row, text);
}

void lengthPicture(Picture p) {
  switch (p) {
    case Picture::Length1:
      coloredLabel(1, 10, 5, "1 m");
      bracket(347, 200, 11);
      dotted(80, 357, 80, 377);
      dotted(280, 357, 84, 377);
      coloredLabel(1, 11, 1, "1km");
      bracket(380, 420, 3);
      break;
    case Picture::Length2:
      coloredLabel(1, 10, 5, "1 m");
      bracket(347, 200, 11);
      tenthTicks(349, 353, 20, 11);
      dotted(80, 325, 80, 345);
      dotted(120, 325, 84, 345);
      coloredLabel(1, 9, 1, "1cm");
      bracket(315, 40, 3);
      solid(100, 320, 100, 324, 3);
      break;
    default:
      coloredLabel(1, 9, 1, "1cm");
      bracket(315, 40, 3);
      tenthTicks(319, 323, 4, 3);
      dotted(80, 295, 80, 315);
      dotted(100, 295, 82, 315);
      coloredLabel(1, 8, 1, "1mm");
      bracket(283, 20, 3);
      break;
  }
}

// The chain of squares an area picture draws and the names at row 12 under it.
struct AreaLook {
  int from, to;
  std::vector<std::pair<int, std::string>> labels;  // column, name
};

AreaLook areaLook(Picture p) {
  switch (p) {
    case Picture::Area1: return {1, 4, {{3, "c㎡"}, {18, "㎡"}}};
    case Picture::Area2: return {4, 6, {{29, "a"}}};
    case Picture::Area3: return {4, 6, {{18, "㎡"}, {30, "a"}}};
    case Picture::Land1: return {4, 6, {{18, "ha"}, {30, "k㎡"}}};
    case Picture::Land2: return {2, 4, {{9, "a"}, {18, "ha"}}};
    default: return {1, 2, {{4, "㎡"}, {9, "a"}}};
  }
}

void areaPicture(Picture p) {
  const AreaLook look = areaLook(p);
  squareChain(look.from, look.to);
  for (const auto& [col, name] : look.labels) label(col, 12, name);
}

void volumePicture(Picture p, VolumeNames names, bool litreBoxDrawn) {
  switch (p) {
    case Picture::Volume1:
      if (names == VolumeNames::Litres)
        labelWithSign(26, 6, "k", shared::LL0);
      else
        labelWithSign(26, 6, "m", shared::K03);
      labelWithSign(20, 6, "", shared::LL0);
      kilogramIntoTonne();
      break;
    case Picture::Volume2:
      labelWithSign(10, 6, "", shared::DL0);
      labelWithSign(20, 6, "", shared::LL0);
      draw(kKilogram);
      litreBox();
      solid(180, 400, 180, 300, kJoint);
      solid(130, 340, 130, 250, kJoint);
      dotted(187, 400, 247, 400);
      dotted(187, 300, 247, 300);
      dotted(237, 250, 297, 250);
      break;
    default:
      if (!litreBoxDrawn) litreBox();
      draw(kMillilitre);
      dotted(57, 400, 77, 400);
      dotted(57, 390, 77, 390);
      labelWithSign(2, 6, "m", shared::LL0);
      break;
  }
}

void weightPicture(Picture p) {
  switch (p) {
    case Picture::Weight1:
      label(27, 6, "t");
      label(20, 6, "kg");
      kilogramIntoTonne();
      break;
    case Picture::Weight2:
      label(10, 6, "g");
      label(20, 6, "kg");
      draw(kKilogram);
      draw(kGram);
      dotted(187, 345, 247, 387);
      dotted(187, 400, 247, 400);
      break;
    default:
      draw(kGram);
      draw(kMilligram);
      dotted(87, 400, 117, 400);
      dotted(87, 394, 117, 394);
      label(4, 6, "mg");
      label(10, 6, "g");
      break;
  }
}

}  // namespace

// The front face, then the top and right faces as one polygon, the edge between them, and the
// lines of the cubes in colour 0 across each face.
void cubeBlock(int x, int y, int s, int w, int h, int d, int f) {
  auto& sc = screen();
  const int W = s * w, H = s * h, e = s / 2, D = e * d;
  sc.box(x + 1, y, x - W, y - H - 1, 15, f, LineStyle::Solid);
  sc.polygon({{x, y}, {x, y - H}, {x - W, y - H}, {x - W + D, y - H - D}, {x + D, y - H - D}, {x + D, y - D}}, 15, f);
  solid(x, y - H, x + D, y - H - D, 15);
  for (int i = 1; i < w; ++i) {
    solid(x - s * i, y - H, x - s * i + D, y - H - D, 0);
    solid(x - s * i, y - H, x - s * i, y, 0);
  }
  for (int j = 1; j < d; ++j) {
    solid(x + e * j, y - H - e * j, x + e * j - W, y - H - e * j, 0);
    solid(x + e * j, y - H - e * j, x + e * j, y - e * j, 0);
  }
  for (int k = 1; k < h; ++k) {
    solid(x, y - s * k, x - W, y - s * k, 0);
    solid(x, y - s * k, x + D, y - s * k - D, 0);
  }
}

void gridSquare(int x, int y, int c) {
  screen().box(x, y, x - c, y - c, 15, 3, LineStyle::Solid);
  const int g = c / 10;
  for (int i = 1; i <= 9; ++i) {
    solid(x - g * i, y - c + 1, x - g * i, y - 1, kJoint);
    solid(x - 1, y - g * i, x - c + 1, y - g * i, kJoint);
  }
}

// Each pair of dotted lines runs from the right side of a square to the bottom left cell of the
// next, which the smaller square magnifies.
void squareChain(int from, int to) {
  for (int piece = from; piece <= to; ++piece) switch (piece) {
      case 1:
        screen().box(80, 390, 64, 374, kJoint, 3, LineStyle::Solid);
        dotted(84, 390, 117, 390);
        dotted(84, 376, 117, 383);
        break;
      case 2: gridSquare(200, 390, 80); break;
      case 3:
        dotted(204, 390, 237, 390);
        dotted(204, 314, 237, 377);
        break;
      case 4: gridSquare(360, 390, 120); break;
      case 5:
        dotted(364, 390, 397, 390);
        dotted(364, 276, 397, 372);
        break;
      default: gridSquare(560, 390, 160); break;
    }
}

void drawPicture(Picture picture, VolumeNames names, bool litreBoxDrawn) {
  switch (picture) {
    case Picture::Length1:
    case Picture::Length2:
    case Picture::Length3: lengthPicture(picture); break;
    case Picture::Volume1:
    case Picture::Volume2:
    case Picture::Volume3: volumePicture(picture, names, litreBoxDrawn); break;
    case Picture::Weight1:
    case Picture::Weight2:
    case Picture::Weight3: weightPicture(picture); break;
    default: areaPicture(picture); break;
  }
}

}  // namespace sora::units::metric
