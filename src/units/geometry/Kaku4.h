#pragma once
// KAKU4 "角", angles for grade 4: reading an angle on the half or full protractor, turning a ray to
// an angle with the arrow keys, right angles in degrees, the angles where two lines meet, and the
// angles of set squares. The questions, the unit's tables and the checks, apart from the screen.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "runtime/rng.h"
#include "units/geometry/protractor.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"

namespace sora::units::kaku4 {

inline constexpr auto questionCount =
    kit::countTable<" 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 7 3 4 3 4 4 4 5 6 ">;

// Exercises 27 to 29 ask three angles a question, "(ア)", "(イ)" and "(ウ)"; the others one.
int partsOf(int exercise);

// A typed angle is right from 0.01 below the right value to just under 0.09 above it: the tenths of
// the two, each 0.01 more and cut, are the same. Reckoned exactly on what was typed; a text that is
// no number is wrong.
bool angleIsRight(std::string_view typed, double right);

// --- Drawn numbers.

// The whole part of (a random number × m) + b.
int drawnNumber(double random, int m, int b);
// A number drawn so, again while it equals the previous question's (0 before the first), each draw
// mixed into the generator's running state.
int drawnAnew(rt::Rng& rng, int m, int b, int previous);
// Captions 1 to 4: the range of k by exercise; the right value is 5k.
struct Range {
  int m = 0;
  int b = 0;
};
Range angleRange(int exercise);
// Elements 1..m of an order set to 1..m and shuffled: element i swapped with a random one.
void shuffleFirst(std::array<int16_t, 101>& order, int m, rt::Rng& rng);

// --- Captions 3 and 4: the key turn. The up arrow turns the ray 5° further while it is below the
// limit (180 on the half protractor, 360 on the full), the down arrow 5° back while it is above 0;
// Enter hands the angle in, Esc breaks the run off; every other key does nothing.
kit::Keyed<int> turnKey(int angle, const std::string& key, int limit);
// The rays the tries handed in (entries of the side's table), try i drawn in colour 7 - 2i.
using TurnTries = std::array<std::optional<int>, 3>;
void drawTries(const ProtractorTables& tables, Side side, const TurnTries& tries);
// One key's turn from `before` to `after` degrees: the ray left behind goes back to black, or to
// the protractor's white line where one lay under it (every 10 degrees); the tries' rays, the base
// ray and the turned ray are drawn over.
void drawTurn(const ProtractorTables& tables, Side side, int before, int after, const TurnTries& tries);
// The base ray the turn starts from, 160 pixels to the side, in `color`.
void drawBaseRay(Side side, int color = 13);

// --- Caption 5: the right-angle marks, c of them around the centre: four small ones, then four
// large; each mark is two lines from the pen, which moves on.
std::vector<std::pair<platform::Point, platform::Point>> rightAngleMarks(int count);
// The ray of the right table that shows a typed count of degrees after its whole turns (t within
// one turn): entry t/5 rounded, a negative t counted back from 360.
int typedRayEntry(double t);

// --- Captions 6 and 7: two lines meeting at the centre.

// Where an arc begins or ends: the turns 0 and 0.5, the second ray's turn u, or the turn of the ray
// opposite it (u - 0.5).
enum class End { Zero, Half, U, Opposite };
struct MarkedArc {
  int radius = 40;
  End from = End::Zero;
  End to = End::Zero;
  int color = 13;
  int pen = 1;
};
// The arc of a typed angle: it ends at the anchor (from anchor - t/360) or starts there.
struct TypedArc {
  End anchor = End::U;
  bool endsAtAnchor = true;
};
enum class FirstLine { Straight, RayRight, RayLeft };

struct TwoLines {
  int m = 0, b = 0;
  FirstLine first = FirstLine::Straight;
  std::array<int, 2> givenCell{};  // where the given angle stands
  std::array<int, 2> labelCell{};  // where "(ア)" stands
  std::array<MarkedArc, 2> arcs;     // the two angles, in the order they are drawn; the given one thin
  MarkedArc rightArc;                // the asked angle once answered right (colour 11)
  TypedArc typedArc;
};
// Exercises 21 to 28.
const TwoLines& twoLinesOf(int exercise);
// The entry of the right ray table where the second ray points, and the asked angle of "(ア)".
int secondRayEntry(int exercise, int k);
int firstAngle(int exercise, int k);
// The turn of the second ray.
inline double secondRayTurn(int entry) { return 1 - (entry / 2) / 36.0; }
double turnAt(End end, double u);

// Parts "(イ)" and "(ウ)" of exercises 27 and 28: their marks and answers.
struct LaterPart {
  std::string_view label;
  int textColor;
  std::array<int, 2> labelCell;
  int fieldRow;
  MarkedArc arc;       // drawn with pen 3
  MarkedArc rightArc;  // the arc again once answered right
  TypedArc typedArc;
};
const LaterPart& laterPart(int part);  // 1 "(イ)", 2 "(ウ)"

// --- Caption 8: set squares.

// Exercise 29: one set square, its vertices and the arc and angle at each.
struct SetSquare {
  platform::Point v1, d1, d2;
  std::array<std::pair<double, double>, 3> arcs;
  std::array<int, 3> angles;
  std::array<platform::Point, 3> corners() const { return {v1, v1 + d1, v1 + d1 + d2}; }
};
const std::array<SetSquare, 9>& setSquares();

// Exercises 30 to 32: two set squares laid together and one angle they make, marked with an arc.
struct Layout {
  std::array<platform::Point, 3> first, second;
};
struct Arrangement {
  char layout = 'A';
  platform::Point vertex;
  int radius = 40;
  int color = 13;
  double from = 0, to = 0;
  int right = 0;
};
const std::array<Arrangement, 22>& arrangements();
const Layout& layoutOf(char name);

}  // namespace sora::units::kaku4
