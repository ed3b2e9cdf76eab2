#pragma once
// What the tests of the water-volume units share: a pupil who counts the water in the litre
// measures (by its height, 12 pixels a decilitre) and in the decilitre cups, reads the numbers of
// the questions that write them, and works the written sums.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "measurement_pupil.h"
#include "units/measurement/water_measures.h"

namespace sora::test {

inline constexpr int kWater = 3;

// A cup holds water where its inside, near its bottom left, shows the water's colour.
inline bool cupFull(const platform::Canvas& s, QPoint cup) { return s.point(cup.x() + 3, cup.y() + 36) == kWater; }

// The decilitres standing in the five measures at height 70 and in the fifty cups of the grid.
inline int waterShown(const platform::Canvas& s) {
  int decilitres = 0;
  for (int slot = 0; slot < 5; ++slot) {
    int rows = 0;
    for (int y = 71; y <= 190; ++y) rows += s.point(units::water::measureX(slot) + 50, y) == kWater ? 1 : 0;
    decilitres += (rows + 6) / 12;
  }
  for (int k = 0; k < 50; ++k) decilitres += cupFull(s, units::water::cupOf(k)) ? 1 : 0;
  return decilitres;
}

// The cups counted one by one in their rows of ten.
inline int cupsCounted(const platform::Canvas& s) {
  int n = 0;
  while (n < 50 && cupFull(s, units::water::countedCup(n + 1))) ++n;
  return n;
}

// What a caption of a water unit asks, as the pupil tells it from the question.
enum class Asks { Cups, IntoDecilitres, IntoLitres, IntoMixed, Millilitres, WhichIsMore, Sum, Difference };

// The right answer at the field of a question asking `asks` at `level`.
inline std::optional<std::string> waterAnswer(const platform::Canvas& s, Asks asks, int level) {
  const std::vector<int> row1 = numbersIn(s.rowText(1));
  switch (asks) {
    case Asks::Cups: return std::to_string(cupsCounted(s));
    case Asks::IntoDecilitres: return std::to_string(waterShown(s));
    case Asks::IntoLitres: return std::to_string(waterShown(s) / 10);
    case Asks::IntoMixed: {
      // The second step writes the litres found beside the amount.
      const int v = waterShown(s);
      return std::to_string(row1.size() >= 2 ? v % 10 : v / 10);
    }
    case Asks::Millilitres: {
      if (row1.empty()) return std::nullopt;
      const int given = row1[0];
      switch (level) {
        case 1: return std::to_string(100 * given);
        case 2: return std::to_string(given / 100);
        case 3: return std::to_string(1000 * given);
        default: return std::to_string(given / 1000);
      }
    }
    case Asks::WhichIsMore: {
      // "◎(1) a L b dL と, (2) v dL 大きいのは"
      if (row1.size() < 5) return std::nullopt;
      return 10 * row1[1] + row1[2] > row1[4] ? "1" : "2";
    }
    case Asks::Sum:
    case Asks::Difference: {
      // The expression in row 2; the level says which parts it leaves out.
      const std::vector<int> n = numbersIn(s.textAt(0, 2, 30));  // the written form stands right of it
      int a = 0, c = 0, b = 0, e = 0;
      if (level == 1 && n.size() == 3) a = n[0], c = n[1], e = n[2];
      else if (level == 2 && n.size() == 3) a = n[0], b = n[1], e = n[2];
      else if (level == 3 && n.size() == 3) a = n[0], c = n[1], b = n[2];
      else if (level == 4 && n.size() == 4) a = n[0], c = n[1], b = n[2], e = n[3];
      else return std::nullopt;
      const int result = asks == Asks::Sum ? 10 * (a + b) + c + e : 10 * (a - b) + c - e;
      // The decilitres first; once their digit stands under the line, the litres.
      const bool decilitresDone = !digitsAt(s, 37, 4, 2).empty();
      return std::to_string(decilitresDone ? result / 10 : result % 10);
    }
  }
  return std::nullopt;
}

// The pupil of exercise n of a unit whose captions ask as `asksOf` says.
inline Reader waterReader(int exercise, const std::function<Asks(int caption, int level)>& asksOf) {
  const int level = (exercise - 1) % 4 + 1;
  const Asks asks = asksOf(captionOf(exercise), level);
  return [asks, level](const platform::Canvas& s, Field) -> std::optional<Typed> {
    if (auto answer = waterAnswer(s, asks, level)) return *answer;
    return std::nullopt;
  };
}

}  // namespace sora::test
