#pragma once
// The pictures of the metric-system unit (METER6): each conversion step shows how its two units
// relate, as a chain of magnifications in the lower half of the screen. Weights and volumes are
// blocks of 10 x 10 x 10 cubes seen from the front with their depth drawn up and to the right (and,
// for the decilitre, the bottom tenth of a litre box), areas squares of 10 x 10 cells, lengths
// brackets of ten tenths; dotted lines join a small thing to the cell or the tenth of the next one
// that it magnifies. A question's pictures are never erased: each step adds its own.
namespace sora::units::metric {

enum class Picture {
  Length1,  // 1 m and 1 km
  Length2,  // 1 m in tenths and 1 cm
  Length3,  // 1 cm in tenths and 1 mm
  Area1,    // cm² and m² (1 m² of 100 x 100 cm², the first area caption)
  Area2,    // a, beside the m² square
  Area3,    // m² and a
  Land1,    // ha and km² (the second area caption: 1 km² of 100 ha)
  Land2,    // a and ha
  Land3,    // m² and a
  Volume1,  // kL or m³ and L
  Volume2,  // L and dL
  Volume3,  // dL and mL or cm³
  Weight1,  // kg and t
  Weight2,  // g and kg
  Weight3,  // mg and g
};

// How the volumes are named: kL and mL (the first volume caption) or m³ and cm³.
enum class VolumeNames { Litres, Cubed };

// Draws a picture in the text colour in force (7) for its labels; the litre, decilitre and cubed
// signs in colour 15. The litre box of the decilitre picture is drawn again for Volume3 where no
// Volume2 stood before it in the question (`litreBoxDrawn` false).
void drawPicture(Picture picture, VolumeNames names, bool litreBoxDrawn);

// The pieces, for the pictures and their tests.
// A block of w x h x d cubes of edge s, its front bottom right corner at (x, y), filled in f.
void cubeBlock(int x, int y, int s, int w, int h, int d, int f);
// A square of side c divided into 10 x 10 cells, its bottom right corner at (x, y).
void gridSquare(int x, int y, int c);
// Pieces from..to (1..6) of the chain of squares of 16, 80, 120 and 160 pixels with their dotted
// joints.
void squareChain(int from, int to);

}  // namespace sora::units::metric
