#pragma once
// GRAPH3 "ひょうとグラフ", tables and bar graphs for grade 3: a traffic count of vehicles counted
// into a table, bars raised with the arrow keys, kinds picked from the largest down, and a
// horizontal bar graph of pupils per class read into a table. The draws, the counts and the key
// rules, apart from the screen.
#include <array>
#include <functional>
#include <string>

#include "runtime/rng.h"
#include "units/kit/exercise.h"
#include "units/kit/key_input.h"

namespace sora::units::graph3 {

inline constexpr auto questionCount =
    kit::countTable<" 1 2 2 3 1 2 3 4 1 2 2 3 3 3 4 4 1 2 2 3 3 3 4 4 1 2 3 4 1 2 3 4">;

// The kinds of vehicles, as the picture CAR holds them from the top; the ambulance and the
// motorcycle are both counted as the others.
enum Kind { PassengerCar = 1, Bus, Truck, Ambulance, Motorcycle };
inline constexpr int kVehicles = 18;
// The most a bar of the graph stands for: ten vehicles fill its grid.
inline constexpr int kTallestBar = 10;

// Eighteen vehicles, each a kind 1 .. 5, and the counts of the table (kind 4 the others together).
struct Sheet {
  std::array<int, kVehicles> kinds{};
  std::array<int, 6> counts{};  // counts[1..5] by kind
  int shown(int row) const { return row < 4 ? counts[size_t(row)] : counts[4] + counts[5]; }
};
// The vehicles drawn at random: while the others together are more than 3 + the level, only cars,
// buses and trucks come, so that the others are never more than 4 + the level. Where the sheet is
// to be shown as bars (`withinGrid`), it is drawn again until no count of the table passes the
// grid's ten.
Sheet drawSheet(int level, bool withinGrid, rt::Rng& rng);
// The same from draws in [0, 1), one a vehicle.
using Draw = std::function<double()>;
Sheet drawSheet(int level, bool withinGrid, const Draw& draw);

// Captions 5 and 6: the counts of the table rows 1 .. 4, cars, buses and trucks holding three
// falling values in an order from the orders at q + 1 .. q + 3, the others any of 1 .. 9; and the
// values asked first, second and third.
struct Ranking {
  std::array<int, 5> counts{};  // counts[1..4]
  std::array<int, 4> asked{};   // asked[1..3]
};
Ranking rankingOf(int q, const std::array<int16_t, 101>& orderA, const std::array<int16_t, 101>& orderB,
                  const std::array<int16_t, 101>& orderC);

// Captions 7 and 8: the pupils of classes 1 .. 4 (eighteen drawn over five bins, the fifth never
// shown), and how many pupils a cell of the graph stands for.
std::array<int, 5> drawClasses(rt::Rng& rng);
std::array<int, 5> drawClasses(const Draw& draw);
int pupilsPerCell(int caption, int q);

// The bar being set: ↑ raises it one vehicle, up to ten, ↓ lowers it, down to none; any other key
// hands its height in; Esc breaks off.
kit::Keyed<int> barKey(int height, const std::string& key);
// The kind picked, 1 .. 4: ↑ and ↓ move the pick within the table; any other key hands it in.
kit::Keyed<int> pickKey(int row, const std::string& key);

}  // namespace sora::units::graph3
