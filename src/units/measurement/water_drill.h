#pragma once
// The run of the water-volume units KASA3 and KASA2: amounts of water in litres and decilitres (and,
// in KASA3, millilitres) shown as measures and cups (water_measures.h), asked one number at a time.
// Both units ask the same kinds of question in another order of captions; a unit is its Design: its
// count tables, its cups and what each caption asks at each level. Every try clears its answer
// cell, the typed number gets the answer's unit sign behind it, and a wrong one the shared
// "大きい"/"小さい" (HINT_MODE 0); the misses of a question's steps count together. Where a question
// pours water, it does so before the answer is asked or as the reward of a right one.
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "units/measurement/water_measures.h"

namespace sora::units::water {

enum class Kind {
  CountCups,             // how many decilitre cups
  LitresIntoDecilitres,  // k L is how many dL
  DecilitresIntoLitres,  // 10 k dL is how many L
  MixedIntoDecilitres,   // a L c dL is how many dL
  DecilitresIntoMixed,   // V dL is how many L and how many dL (two answers)
  Millilitres,           // dL and L into mL and back (KASA3, by level)
  WhichIsMore,           // which of two amounts is larger
  Sums,                  // a L c dL + b L e dL, worked in writing
  Differences,           // a L c dL − b L e dL
};

// What one level of a caption asks, and whether its water runs before the answer is asked (or
// after the right answer).
struct Asked {
  Kind kind = Kind::CountCups;
  bool poursFirst = false;
};
using CaptionDesign = std::array<Asked, 4>;

// A caption that asks one kind at every level; where it pours, it does so first at levels 1 and 2.
constexpr CaptionDesign atEveryLevel(Kind kind) {
  return {{{kind, true}, {kind, true}, {kind, false}, {kind, false}}};
}

struct Design {
  std::string_view questionCounts;  // per exercise, two characters a field
  std::string_view stepCounts;      // 0 for one step
  std::string_view ranges;          // of the random amounts; also the size of the run's orders
  CupLook cups;
  std::array<CaptionDesign, 8> captions;
};

int questionCount(const Design& design, int exercise);
int stepCount(const Design& design, int exercise);
// The range R of the exercise's random amounts, and the size N of its orders (R, at most 9).
int rangeOf(const Design& design, int exercise);
int orderSize(const Design& design, int exercise);

// An amount in decilitres drawn by INT(RND x range) + 11, again while it is one of `notThese` or,
// unless `wholeLitres`, a whole number of litres.
int drawnAmount(int range, std::initializer_list<int> notThese, bool wholeLitres,
                const std::function<double()>& draw);

// The run of exercise EXERCISE_NO of a unit of this design.
void runWaterDrill(const Design& design);

}  // namespace sora::units::water
